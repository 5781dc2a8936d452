#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "engine/files/EngineSaxParser.h"

#include <string>
#include <vector>

namespace velisto {

/// One glyph, in points.
struct VLSFontLetter {
    int code = 0;
    EngineRect rect;
    EnginePoint offset;
    float advance = 0;
};

struct VLSFontKerning {
    int first = 0;
    int second = 0;
    float amount = 0;
};

/// Draws text byte by byte with one sprite, from a bitmap font in the XML form of the BMFont format. Until a font has
/// been read it draws nothing.
class VLSFontManager : public EngineSaxDelegate, public EngineObject {
public:
    static constexpr int kHorizontal = 251;
    /// Reading downwards.
    static constexpr int kVertical = 252;
    /// The text starts at the point, or is centred on it; with any other alignment it ends there.
    static constexpr int kAlignStart = -1;
    static constexpr int kAlignMiddle = 0;
    static constexpr std::size_t kMaxLetters = 200;

    /// Only the first call counts. The glyphs start at (`atlasX`, `atlasY`) in the texture.
    void InitializeWithFontTexture(VLSTexture2D* texture, float atlasX, float atlasY, const std::string& fontName,
                                   float spacing, int textOrientation, bool keepStandardResolution);

    /// The last letter stands in for one that the font lacks; null without a font.
    const VLSFontLetter* GetLetterForIndex(int code) const;
    /// Always null: kerning is read but never applied.
    const VLSFontKerning* GetKerningForIndex(int /*index*/) const { return nullptr; }

    void DrawString(float x, float y, const std::string& text, int alignment);
    /// Breaks after the first space at or beyond each multiple of `lineLength` bytes; 0 breaks nothing.
    void DrawMultipleLineString(int lineLength, float x, float y, const std::string& text, int alignment);
    int getWidthOfString(const std::string& text) const { return SumAdvances(text, letterSpacing); }
    int getHeightOfString() const { return static_cast<int>(lineHeight * glyphSprite->GetYScale()); }
    void setAlpha(float alpha) { glyphSprite->SetAlpha(alpha); }
    float getAlpha() const { return glyphSprite->GetAlpha(); }

    void StartElement(const char* name, const char** attributes) override;
    void EndElement(const char* /*name*/) override {}

private:
    int SumAdvances(const std::string& text, float spacing) const;
    int AlignmentShift(const std::string& text, int alignment) const;

    Ref<VLSBasicObject> glyphSprite = MakeRef<VLSBasicObject>();
    std::vector<VLSFontLetter> letters;
    std::vector<VLSFontKerning> kerningPairs;
    EnginePoint atlasOrigin;
    /// Pixels of the font file to a point.
    float divisor = 1;
    float lineHeight = 0;
    float letterSpacing = 0;
    int orientation = kHorizontal;
};

} // namespace velisto
