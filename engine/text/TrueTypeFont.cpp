#include "engine/text/TrueTypeFont.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/TextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace engine {
namespace {

constexpr float kUnitsPerPixel = 64;
constexpr float kMaxPixelSize = 1024;
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

float ToPixels(FT_Pos units) { return static_cast<float>(units) / kUnitsPerPixel; }

int SideLength(float wanted, float needed) {
    const float length = std::ceil(wanted > 0 ? wanted : needed);
    return static_cast<int>(std::clamp<float>(length, 0, EngineImage::kMaxSide));
}

std::optional<std::string> ReadFontFile(const std::string& name) {
    const std::string file = name.ends_with(".ttf") ? name : name + ".ttf";
    auto bytes = files::Read(file);
    return bytes ? bytes : files::Read("fonts/" + file);
}

void PaintGlyph(EngineImage& image, const FT_Bitmap& coverage, int left, int top) {
    const int right = std::min(image.width, left + static_cast<int>(coverage.width));
    const int bottom = std::min(image.height, top + static_cast<int>(coverage.rows));
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            std::uint8_t* pixel = &image.pixels[(y * image.width + x) * EngineImage::kBytesPerPixel];
            const std::uint8_t ink = coverage.buffer[(y - top) * coverage.pitch + (x - left)];
            if (ink > *pixel) std::fill_n(pixel, EngineImage::kBytesPerPixel, ink);
        }
    }
}

} // namespace

TrueTypeFont* TrueTypeFont::Load(const std::string& name) {
    static auto& loaded = *new std::map<std::string, std::unique_ptr<TrueTypeFont>>;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second.get();

    auto font = std::make_unique<TrueTypeFont>();
    font->fileBytes = ReadFontFile(name).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(font->fileBytes.data());
    if (FT_New_Memory_Face(Library(), bytes, static_cast<FT_Long>(font->fileBytes.size()), 0, &font->face) != 0) {
        Log("%s TrueType font: %s", font->fileBytes.empty() ? "Missing" : "Damaged", name.c_str());
        return nullptr;
    }
    return (loaded[name] = std::move(font)).get();
}

EngineImage TrueTypeFont::Render(const std::string& text, float pixelSize, EngineSize box, int horizontal,
                                 int vertical) {
    const bool saneSize = pixelSize >= 1 && pixelSize <= kMaxPixelSize;
    if (text.empty() || !saneSize || FT_Set_Pixel_Sizes(face, 0, std::lround(pixelSize)) != 0) return {};

    const TextLayout layout(text, box.width, false,
                            [this](char32_t previous, char32_t character) { return Advance(previous, character); });
    const FT_Size_Metrics& metrics = face->size->metrics;
    const float lineHeight = ToPixels(std::max(metrics.height, metrics.ascender - metrics.descender));
    const float textHeight = lineHeight * static_cast<float>(layout.lines.size());
    EngineImage image =
        EngineImage::Transparent(SideLength(box.width, layout.width), SideLength(box.height, textHeight));

    float baseline =
        TextLayout::AlignedStart(vertical, static_cast<float>(image.height) - textHeight) + ToPixels(metrics.ascender);
    for (const TextLayout::Line& line : layout.lines) {
        const float left = TextLayout::AlignedStart(horizontal, static_cast<float>(image.width) - line.width);
        PaintLine(image, line.characters, {left, baseline});
        baseline += lineHeight;
    }
    return image;
}

float TrueTypeFont::Kerning(char32_t previous, char32_t character) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), FT_Get_Char_Index(face, character), FT_KERNING_DEFAULT,
                   &kerning);
    return ToPixels(kerning.x);
}

float TrueTypeFont::Advance(char32_t previous, char32_t character) {
    if (FT_Load_Char(face, character, kLoadFlags) != 0) return 0;
    return Kerning(previous, character) + ToPixels(face->glyph->advance.x);
}

void TrueTypeFont::PaintLine(EngineImage& image, const std::u32string& characters, EnginePoint pen) {
    char32_t previous = 0;
    for (const char32_t character : characters) {
        if (FT_Load_Char(face, character, kLoadFlags | FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlotRec& glyph = *face->glyph;
        pen.x += Kerning(std::exchange(previous, character), character);
        PaintGlyph(image, glyph.bitmap, static_cast<int>(pen.x) + glyph.bitmap_left,
                   static_cast<int>(pen.y) - glyph.bitmap_top);
        pen.x += ToPixels(glyph.advance.x);
    }
}

} // namespace engine
