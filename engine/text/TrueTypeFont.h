#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/EngineImage.h"
#include "engine/text/TextAlignment.h"

#include <string>

struct FT_FaceRec_;

namespace engine {

/// An outline font that renders text, in white, into a picture.
class TrueTypeFont {
public:
    /// How a letter that a bitmap font lacks is drawn, so that it sits among the bitmap font's own letters.
    struct LetterStyle {
        float pixelSize = 0;
        /// From the top of the line, as the bitmap font has them.
        float baseline = 0;
        float lineHeight = 0;
        /// The fill runs from `top`, a quarter of the line down, to `bottom`, four fifths down.
        EngineRgba top;
        EngineRgba bottom;
        EngineRgba outline;
        /// Around the fill; none when 0.
        float outlineWidth = 0;
    };

    /// A letter's picture and its place, as a bitmap font's glyph has them.
    struct Letter {
        EngineImage image;
        /// From the pen and the top of the line, downwards.
        EnginePoint offset;
        float advance = 0;
    };

    /// Read once and kept for the whole run. Null, with a log line, when it is missing or damaged.
    static TrueTypeFont* Load(const std::string& name);

    /// A side of `box` that is 0 follows the text; what does not fit is cut off.
    EngineImage Render(const std::string& text, float pixelSize, EngineSize box, int horizontal, int vertical,
                       TextOverflow overflow = TextOverflow::kWrap);

    /// The character in the style; a hollow box, as `Placeholder`, when this font lacks it too.
    Letter RenderLetter(char32_t character, const LetterStyle& style);
    /// A hollow box of a capital's height, that stands for a character that no font has, so that it is not lost.
    static Letter Placeholder(const LetterStyle& style);

private:
    float Kerning(char32_t previous, char32_t character) const;
    float Advance(char32_t previous, char32_t character);
    /// `pen` starts on the baseline, measured from the top left.
    void PaintLine(EngineImage& image, const std::u32string& characters, EnginePoint pen);
    void PaintBox(EngineImage& image, EnginePoint pen) const;

    // The face reads from these bytes for as long as it lives.
    std::string fileBytes;
    FT_FaceRec_* face = nullptr;
};

} // namespace engine
