#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"

#include <string>

namespace velisto {

/// One picture of a sprite sheet; all sizes are in points.
class VLSSpriteFrame : public EngineObject {
public:
    VLSSpriteFrame* InitializeSpriteFrameWithRect(const EngineRect& sheetRect, EngineSize untrimmedSize,
                                                  EnginePoint trimOffset, bool isRotated) {
        rect = sheetRect;
        sourceSize = untrimmedSize;
        offset = trimOffset;
        rotated = isRotated;
        return this;
    }

    bool CheckFrameName(const std::string& candidate) const { return name == candidate; }

    /// Where the trimmed picture lies in the texture, with y counted down from the top row.
    EngineRect rect;
    /// Stored turned by a quarter turn.
    bool rotated = false;
    /// The trimmed picture's lower-left corner inside the untrimmed one.
    EnginePoint offset;
    EngineSize sourceSize;
    /// Without folder or extension.
    std::string name;
};

} // namespace velisto
