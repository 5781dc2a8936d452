#pragma once

#include "engine/base/Geometry.h"
#include "engine/graphics/EngineImage.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextShaping.h"

#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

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
        /// The fill.
        EngineImage image;
        /// The outline alone, of the fill's size and place; empty without one. Drawn under the fills of every letter
        /// around it, so that the outline of one never covers the stroke that joins it to the next.
        EngineImage outline;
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
    /// A glyph of this font by its index, as shaping chose it; a hollow box for an index that it does not have.
    Letter RenderGlyph(unsigned glyph, const LetterStyle& style);
    /// The index of the character's glyph; 0 when this font lacks it.
    unsigned GlyphOf(char32_t character) const;
    /// The same font for shaping, in font units; made on first use and kept with the font.
    hb_font_t* Shaper();
    /// A hollow box of a capital's height, that stands for a character that no font has, so that it is not lost.
    static Letter Placeholder(const LetterStyle& style);
    /// What each letter in the style adds to its advance, so that the outline of one does not cover the next.
    static float LetterSpacing(const LetterStyle& style);

private:
    float Kerning(char32_t previous, char32_t character) const;
    float Advance(char32_t previous, char32_t character);
    /// This font, then the package's fonts for the letters of other scripts, which those that it lacks come from.
    FontChain& Chain();
    /// Whether a line has letters that this font lacks, or is written from the right.
    bool NeedsShaping(const std::u32string& characters) const;
    void ShapeLine(const std::u32string& characters, ShapedLine& line);
    /// `pen` starts on the baseline, measured from the top left.
    void PaintLine(EngineImage& image, const std::u32string& characters, EnginePoint pen);
    void PaintShapedLine(EngineImage& image, const ShapedLine& line, EnginePoint pen);
    void PaintBox(EngineImage& image, EnginePoint pen) const;

    // The face reads from these bytes for as long as it lives.
    std::string fileBytes;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    FontChain chain;
};

} // namespace engine
