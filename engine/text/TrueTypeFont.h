#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/EngineImage.h"

#include <string>

struct FT_FaceRec_;

namespace engine {

/// An outline font that renders text, in white, into a picture.
class TrueTypeFont {
public:
    /// Read once and kept for the whole run. Null, with a log line, when it is missing or damaged.
    static TrueTypeFont* Load(const std::string& name);

    /// A side of `box` that is 0 follows the text; what does not fit is cut off.
    EngineImage Render(const std::string& text, float pixelSize, EngineSize box, int horizontal, int vertical);

private:
    float Kerning(char32_t previous, char32_t character) const;
    float Advance(char32_t previous, char32_t character);
    /// `pen` starts on the baseline, measured from the top left.
    void PaintLine(EngineImage& image, const std::u32string& characters, EnginePoint pen);

    // The face reads from these bytes for as long as it lives.
    std::string fileBytes;
    FT_FaceRec_* face = nullptr;
};

} // namespace engine
