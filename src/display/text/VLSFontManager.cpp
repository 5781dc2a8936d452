/*
 * Reads a bitmap font once and then draws strings with it, moving a single sprite over the atlas
 * from glyph to glyph. InitializeWithFontTexture prepares the sprite and the divisor and then
 * parses the font file; the parser reports elements to StartElement, which fills the letter table
 * in points. Measuring and drawing share that table and take text as bytes, so a multi-byte UTF-8
 * character is looked up as several codes.
 */
#include "display/text/VLSFontManager.h"

#include "display/EngineUtils.h"
#include "display/XmlAttributes.h"
#include "engine/files/Files.h"

namespace velisto {

void VLSFontManager::InitializeWithFontTexture(VLSTexture2D* texture, float atlasX, float atlasY,
                                               const std::string& fontName, float spacing, int textOrientation,
                                               bool keepStandardResolution) {
    // The sprite's texture marks the font as loaded; without this test a second call would append
    // another font's letters to the same table.
    if (glyphSprite->GetTexture()) return;
    orientation = textOrientation;
    atlasOrigin = {atlasX, atlasY};
    letterSpacing = spacing;
    glyphSprite->InitializeSimple(0, 0, 10, 10, texture);
    if (orientation == kVertical) {
        glyphSprite->SetRotationCenter(0, 0);
        glyphSprite->SetRotation(-90);
    }

    const bool isHD = EngineUtils::GetInstance()->UsesHDFiles(keepStandardResolution);
    // Must be set before Parse, because StartElement divides by it: an xadvance of 25 in the "-hd"
    // file becomes 12.5 points.
    divisor = isHD ? 2 : 1;
    EngineSaxParser parser;
    parser.Init("UTF-8");
    parser.SetDelegate(this);
    parser.Parse(engine::files::FullPath(fontName + (isHD ? "-hd.fnt" : ".fnt")));
}

void VLSFontManager::StartElement(const char* name, const char** attributes) {
    const std::string_view element = name;
    const XmlAttributes values(attributes);
    const auto points = [&](const char* key) { return values.Number(key) / divisor; };
    if (element == "common") {
        lineHeight = std::trunc(values.Number("lineHeight")) / divisor;
    } else if (element == "char" && letters.size() < kMaxLetters) {
        letters.push_back({values.Integer("id"),
                           {{points("x"), points("y")}, {points("width"), points("height")}},
                           {points("xoffset"), points("yoffset")},
                           points("xadvance")});
    } else if (element == "kerning") {
        kerningPairs.push_back({values.Integer("first"), values.Integer("second"), points("amount")});
    }
}

const VLSFontLetter* VLSFontManager::GetLetterForIndex(int code) const {
    for (const VLSFontLetter& letter : letters) {
        if (letter.code == code) return &letter;
    }
    return letters.empty() ? nullptr : &letters.back();
}

int VLSFontManager::SumAdvances(const std::string& text, float spacing) const {
    if (letters.empty()) return 0;
    int width = 0;
    // The width is cut to a whole number after each glyph: two advances of 7.6 without spacing
    // give 7, then 14, not 15.
    for (const unsigned char code : text)
        width = static_cast<int>(width + (GetLetterForIndex(code)->advance + spacing));
    return width;
}

int VLSFontManager::AlignmentShift(const std::string& text, int alignment) const {
    if (alignment == kAlignStart) return 0;
    // Spacing is added once for the whole text here, so it escapes the cut after each glyph.
    const float total = SumAdvances(text, 0) + text.size() * letterSpacing;
    return static_cast<int>(alignment == kAlignMiddle ? total / 2 : total);
}

void VLSFontManager::DrawString(float x, float y, const std::string& text, int alignment) {
    if (letters.empty()) return;
    const bool horizontal = orientation == kHorizontal;
    const float direction = horizontal ? 1 : -1;
    // Vertical text runs towards smaller y, so the direction flips both this shift and the
    // advance.
    float pen = std::trunc(horizontal ? x : y) - direction * AlignmentShift(text, alignment);
    for (const unsigned char code : text) {
        const VLSFontLetter& letter = *GetLetterForIndex(code);
        const auto [origin, size] = letter.rect;
        const float along = std::trunc(pen + direction * letter.offset.x);
        // Measured down from the top of the line: with y 100, line height 20, glyph height 12 and
        // offset 3, the glyph is placed at 105.
        const float across = std::trunc((horizontal ? y : x) - size.height + lineHeight - letter.offset.y);
        glyphSprite->SetRect(atlasOrigin.x + origin.x, atlasOrigin.y + origin.y, size.width, size.height);
        glyphSprite->SetObjectLocation(horizontal ? EnginePoint{along, across} : EnginePoint{across, along});
        glyphSprite->Draw();
        pen = std::trunc(pen + direction * (letter.advance + letterSpacing));
    }
}

void VLSFontManager::DrawMultipleLineString(int lineLength, float x, float y, const std::string& text, int alignment) {
    std::size_t lineStart = 0;
    for (int index = 0, limit = lineLength; lineLength != 0 && index < std::ssize(text); ++index) {
        if (index < limit || text[index] != ' ') continue;
        DrawString(x, y, text.substr(lineStart, index + 1 - lineStart), alignment);
        lineStart = index + 1;
        // The limit grows by a fixed step, not from the break: with length 10 and spaces at 12, 19
        // and 21, the lines break at 12 and 21.
        limit += lineLength;
        y -= getHeightOfString();
    }
    DrawString(x, y, text.substr(lineStart), alignment);
}

} // namespace velisto
