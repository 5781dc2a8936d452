#pragma once

#include "display/sprites/VLSSpriteFrame.h"
#include "engine/base/Ref.h"

#include <vector>

namespace velisto {

/// The pictures of one folder of a sprite sheet, in file order.
class VLSSpriteAnimation : public EngineObject {
public:
    int count() const { return static_cast<int>(frames.size()); }
    void AddFramesToAnimation(Ref<VLSSpriteFrame> frame) { frames.push_back(std::move(frame)); }
    /// -1 when there is none.
    int FrameIndexWithName(const std::string& frameName) const;
    /// Null when out of range.
    VLSSpriteFrame* FrameAtIndex(int index) const;

    /// The untrimmed size of the first frame.
    float getSourceWidth() const { return sourceWidth; }
    void setSourceWidth(float width) { sourceWidth = width; }
    float getSourceHeight() const { return sourceHeight; }
    void setSourceHeight(float height) { sourceHeight = height; }

    /// The folder's path.
    std::string name;
    /// The sheet's key in the texture cache.
    std::string textureName;

private:
    std::vector<Ref<VLSSpriteFrame>> frames;
    float sourceWidth = 0;
    float sourceHeight = 0;
};

} // namespace velisto
