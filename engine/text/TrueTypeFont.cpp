/*
 * Renders text with FreeType in two ways: whole strings into white pictures, and single letters
 * with a coloured fill and outline that sit among a bitmap font's letters. For a string, `Render`
 * sizes the face, breaks the lines with advances from `Advance`, shapes the lines that
 * `NeedsShaping` picks, then paints each line by the plain or the shaped path. Both paths end in
 * `PaintGlyph`, or in `PaintBox` for a character without a font. Single letters go through
 * `RenderGlyph`, which turns an outline into `Coverage` and colours it in `Compose`. The FreeType
 * face carries its current pixel size as state, and fonts are shared through the chains, so the
 * size is set again before glyphs are loaded.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextShaping.h"
#include "engine/text/Unicode.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace engine {
namespace {

// FreeType gives sizes and positions in 26.6 fixed point, so 640 units are 10 pixels.
constexpr float kUnitsPerPixel = 64;
constexpr float kMaxPixelSize = 1024;
// Measuring and painting use the same flags, so that the widths a line was broken by match what is
// painted. Without embedded bitmaps the slot holds an outline, which the stroker needs.
constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;

// One library for the whole process, made at the first call; faces and strokers both come from it.
FT_Library Library() {
    static FT_Library library = nullptr;
    if (!library) FT_Init_FreeType(&library);
    return library;
}

float ToPixels(FT_Pos units) { return static_cast<float>(units) / kUnitsPerPixel; }

// A `wanted` of 0 or less takes the needed length. Rounding up keeps the last partial pixel: 0
// wanted and 41.2 needed give 42.
int SideLength(float wanted, float needed) {
    const float length = std::ceil(wanted > 0 ? wanted : needed);
    return static_cast<int>(std::clamp<float>(length, 0, EngineImage::kMaxSide));
}

/// The package's file of a font name: named with or without ".ttf", at the top or under "fonts/".
std::string FontFile(const std::string& name) {
    const std::string file = name.ends_with(".ttf") ? name : name + ".ttf";
    // When neither place has the file, the name at the top is returned, and `Load` then fails on
    // reading it.
    return files::Exists(file) || !files::Exists("fonts/" + file) ? file : "fonts/" + file;
}

// A placeholder box, of the em: as wide as a narrow letter, as high as a capital, its stroke a twelfth.
constexpr float kBoxWidth = 0.5F;
// At 24 pixels the box is 12 wide and 17 high with a stroke of 2, and moves the pen by 16.
constexpr float kBoxHeight = 0.7F;
constexpr float kBoxStroke = 1.0F / 12;
constexpr float kBoxAdvance = 0.65F;
// The package's fonts for the letters that another lacks: Greek, Cyrillic, Arabic and Hebrew, then Chinese, Japanese
// and Korean, then symbols and emoji.
constexpr const char* kMoreLetters[] = {"LettersSans", "LettersEastAsian", "LettersSymbols"};
// Where the packer's fill runs from its top colour to its bottom one, in lines.
constexpr float kFillStart = 0.25F;
constexpr float kFillLength = 0.55F;

// Glyphs taken out of the slot by `FT_Get_Glyph` or `FT_Glyph_Copy` belong to the caller and must
// be released one by one.
struct GlyphDeleter {
    void operator()(FT_Glyph glyph) const { FT_Done_Glyph(glyph); }
};
using GlyphPicture = std::unique_ptr<FT_GlyphRec_, GlyphDeleter>;

/// Coverage from 0 to 255 of a box of `size` pixels, with `left` and `top` where it sits.
struct Coverage {
    // Relative to the pen on the baseline, with y downwards, so a letter standing on the baseline
    // has a negative `top`.
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> values;

    // Reads as 0 outside the box, which lets `Compose` sample a fill and a larger outline over one
    // common rectangle.
    std::uint8_t At(int x, int y) const {
        x -= left;
        y -= top;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return values[static_cast<std::size_t>(y * width + x)];
    }
};

// The glyph must already have been turned into a bitmap, as the cast is not checked. The values
// are copied, so the glyph may be released afterwards. FreeType measures `top` upwards, hence the
// minus, and its rows lie `pitch` bytes apart, which can be more than the width.
Coverage FromBitmap(FT_Glyph glyph) {
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    Coverage coverage{
        bitmap->left, -bitmap->top, static_cast<int>(bitmap->bitmap.width), static_cast<int>(bitmap->bitmap.rows), {}};
    coverage.values.resize(static_cast<std::size_t>(coverage.width * coverage.height));
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x)
            coverage.values[static_cast<std::size_t>(y * coverage.width + x)] =
                bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x];
    }
    return coverage;
}

/// A hollow box standing on the baseline, in pixels from the pen on the baseline.
Coverage HollowBox(float pixelSize) {
    // At least one pixel, and below at least three strokes a side, so that a tiny box still has a
    // hole: a size of 1 gives 3 by 3 with one empty pixel in the middle.
    const int stroke = std::max(1, static_cast<int>(std::lround(pixelSize * kBoxStroke)));
    const int width = std::max(3 * stroke, static_cast<int>(std::lround(pixelSize * kBoxWidth)));
    const int height = std::max(3 * stroke, static_cast<int>(std::lround(pixelSize * kBoxHeight)));
    Coverage box{stroke, -height, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < stroke || y < stroke || x >= width - stroke || y >= height - stroke;
            box.values[static_cast<std::size_t>(y * width + x)] = edge ? 255 : 0;
        }
    }
    return box;
}

// The difference is taken as an int, so a channel can fall as well as rise. `t` must lie within 0
// and 1 for the result to fit a byte.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * t));
}

/// The fill and the outline, each premultiplied, with the fill's colour by its height in the line.
TrueTypeFont::Letter Compose(const Coverage& fill, const Coverage* outline, float advance,
                             const TrueTypeFont::LetterStyle& style) {
    const Coverage& outer = outline ? *outline : fill;
    // Both pictures cover the union of the two boxes, so one offset places them both and their
    // pixels line up. A fill from 1 to 9 and an outline from -1 to 11 give a width of 12 and a
    // left of -1.
    const int left = std::min(fill.left, outer.left), top = std::min(fill.top, outer.top);
    const int right = std::max(fill.left + fill.width, outer.left + outer.width);
    const int bottom = std::max(fill.top + fill.height, outer.top + outer.height);
    const int width = std::max(right - left, 0), height = std::max(bottom - top, 0);
    TrueTypeFont::Letter letter{EngineImage::Transparent(width, height),
                                outline ? EngineImage::Transparent(width, height) : EngineImage{},
                                {static_cast<float>(left), style.baseline + static_cast<float>(top)},
                                advance};
    // `coverage` already includes the colour's alpha, so scaling all four channels by it, the last
    // from 255, gives premultiplied pixels.
    const auto paint = [](std::uint8_t* pixel, EngineRgba color, float coverage) {
        const std::uint8_t channels[] = {color.r, color.g, color.b, 255};
        for (std::size_t channel = 0; channel < std::size(channels); ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::lround(channels[channel] * coverage));
    };
    for (int y = top; y < bottom; ++y) {
        // Taken at the pixel's centre, from the top of the line and not of the letter, so that
        // neighbours of different heights share one gradient. The lower bound keeps a line height
        // of 0 from dividing by zero.
        const float down = (style.baseline + static_cast<float>(y) + 0.5F) / std::max(style.lineHeight, 1.0F);
        const float t = std::clamp((down - kFillStart) / kFillLength, 0.0F, 1.0F);
        const EngineRgba color{Mix(style.top.r, style.bottom.r, t), Mix(style.top.g, style.bottom.g, t),
                               Mix(style.top.b, style.bottom.b, t), Mix(style.top.a, style.bottom.a, t)};
        for (int x = left; x < right; ++x) {
            const auto at = static_cast<std::size_t>(((y - top) * width + (x - left)) * EngineImage::kBytesPerPixel);
            paint(&letter.image.pixels[at], color, fill.At(x, y) / 255.0F * color.a / 255.0F);
            if (outline)
                paint(&letter.outline.pixels[at], style.outline, outline->At(x, y) / 255.0F * style.outline.a / 255.0F);
        }
    }
    return letter;
}

float OutlineSpacing(const TrueTypeFont::LetterStyle& style) { return 0.6F * style.outlineWidth; }

// Clips the glyph to the picture, so `left` and `top` may be negative. The same value goes into
// every channel, which is premultiplied white, and so the first channel is enough to compare with.
// Where glyphs overlap the stronger ink stays, and a faint edge cannot wear away its neighbour.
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

/// Where a line starts in a picture that leaves it `spareRoom`. A one-line text too wide for it loses the end it hides.
float LineStart(TextOverflow overflow, int horizontal, float spareRoom) {
    // A line of 130 in a picture of 100 has a spare room of -30: showing the end starts it at -30,
    // which cuts off its beginning, and otherwise it starts at 0 and loses its end.
    if (spareRoom >= 0 || overflow == TextOverflow::kWrap) return TextLayout::AlignedStart(horizontal, spareRoom);
    return overflow == TextOverflow::kShowEnd ? spareRoom : 0;
}

} // namespace

TrueTypeFont* TrueTypeFont::Load(const std::string& name) {
    // By file, so that a font asked for by several names ("LettersSans", "LettersSans.ttf") is read once.
    static auto& loaded = *new std::map<std::string, std::unique_ptr<TrueTypeFont>>;
    const std::string file = FontFile(name);
    if (const auto found = loaded.find(file); found != loaded.end()) return found->second.get();

    // The face points into `fileBytes`, so the font must stay where it is made; moving the pointer
    // into the map leaves the object in place.
    auto font = std::make_unique<TrueTypeFont>();
    font->fileBytes = files::Read(file).value_or("");
    const auto* bytes = reinterpret_cast<const FT_Byte*>(font->fileBytes.data());
    // A file that could not be read arrives here as empty bytes and fails like a damaged one; only
    // the log tells them apart. A failure is not kept in the map, so a later call tries again.
    if (FT_New_Memory_Face(Library(), bytes, static_cast<FT_Long>(font->fileBytes.size()), 0, &font->face) != 0) {
        Log("%s TrueType font: %s", font->fileBytes.empty() ? "Missing" : "Damaged", name.c_str());
        return nullptr;
    }
    return (loaded[file] = std::move(font)).get();
}

EngineImage TrueTypeFont::Render(const std::string& text, float pixelSize, EngineSize box, int horizontal, int vertical,
                                 TextOverflow overflow) {
    const bool saneSize = pixelSize >= 1 && pixelSize <= kMaxPixelSize;
    // Everything below reads the size from the face, including `Advance` while the layout is being
    // made. Empty text, a size out of range or a refused size gives an empty picture.
    if (text.empty() || !saneSize || FT_Set_Pixel_Sizes(face, 0, std::lround(pixelSize)) != 0) return {};

    const float wrapWidth = overflow == TextOverflow::kWrap ? box.width : 0;
    TextLayout layout(text, wrapWidth, false,
                      [this](char32_t previous, char32_t character) { return Advance(previous, character); });
    // A shaped line is as wide as its shaping lays it out, with its ligatures and kerning: it is sized and aligned so.
    std::vector<ShapedLine> shapes(layout.lines.size());
    // Measured anew, since shaping can make a line wider or narrower than the sum of advances it
    // was broken by.
    layout.width = 0;
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        TextLayout::Line& line = layout.lines[index];
        if (NeedsShaping(line.characters)) {
            ShapeLine(line.characters, shapes[index]);
            line.width = shapes[index].width;
        }
        layout.width = std::max(layout.width, line.width);
    }
    const FT_Size_Metrics& metrics = face->size->metrics;
    // Some fonts give a height smaller than their letters reach. The descender is negative: 1216
    // up and 320 down make 1536 units, or 24 pixels, even if `height` says 1472.
    const float lineHeight = ToPixels(std::max(metrics.height, metrics.ascender - metrics.descender));
    const float textHeight = lineHeight * static_cast<float>(layout.lines.size());
    EngineImage image =
        EngineImage::Transparent(SideLength(box.width, layout.width), SideLength(box.height, textHeight));

    float baseline =
        TextLayout::AlignedStart(vertical, static_cast<float>(image.height) - textHeight) + ToPixels(metrics.ascender);
    // A second pass, because aligning needs the picture's final width. `NeedsShaping` answers as
    // in the first pass, so a shaped line finds its entry in `shapes` filled.
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const TextLayout::Line& line = layout.lines[index];
        const float left = LineStart(overflow, horizontal, static_cast<float>(image.width) - line.width);
        if (NeedsShaping(line.characters)) {
            PaintShapedLine(image, shapes[index], {left, baseline});
        } else {
            PaintLine(image, line.characters, {left, baseline});
        }
        baseline += lineHeight;
    }
    return image;
}

// The vector starts at zero, so a failed lookup adds nothing. The result is for the face's current
// size.
float TrueTypeFont::Kerning(char32_t previous, char32_t character) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, previous), FT_Get_Char_Index(face, character), FT_KERNING_DEFAULT,
                   &kerning);
    return ToPixels(kerning.x);
}

// Made on first use, with this font at index 0 as already loaded; the others are only named here.
// `ShapedLine` glyphs refer to fonts by their index in this order.
FontChain& TrueTypeFont::Chain() {
    if (chain.Size() == 0) {
        chain = FontChain({this});
        for (const char* name : kMoreLetters) chain.Add(name);
    }
    return chain;
}

// The width used for breaking lines; the face must have its size set. A character that this font
// lacks is measured in the first chain font that has it, brought to the same pixel size and
// without kerning across the two fonts. If none has it or loading fails, it counts as a box: 13
// pixels at a size of 20.
float TrueTypeFont::Advance(char32_t previous, char32_t character) {
    if (unicode::IsInvisible(character)) return 0;
    if (FT_Get_Char_Index(face, character) == 0) {
        const FT_UShort pixels = face->size->metrics.x_ppem;
        const int found = Chain().FirstHaving(character);
        TrueTypeFont* other = found >= 0 ? chain.At(static_cast<std::size_t>(found)) : nullptr;
        if (other && FT_Set_Pixel_Sizes(other->face, 0, pixels) == 0 &&
            FT_Load_Char(other->face, character, kLoadFlags) == 0)
            return ToPixels(other->face->glyph->advance.x);
        return std::round(pixels * kBoxAdvance);
    }
    if (FT_Load_Char(face, character, kLoadFlags) != 0) return 0;
    return Kerning(previous, character) + ToPixels(face->glyph->advance.x);
}

// Invisible characters do not count as lacking, since `PaintLine` skips them; otherwise a lone
// zero-width space would send a plain line through shaping.
bool TrueTypeFont::NeedsShaping(const std::u32string& characters) const {
    const auto plain = [this](char32_t character) {
        return !unicode::IsWrittenFromTheRight(character) &&
               (unicode::IsInvisible(character) || FT_Get_Char_Index(face, character) != 0);
    };
    return !std::all_of(characters.begin(), characters.end(), plain);
}

// Shapes at the face's current size, without a bitmap font and with no extra spacing. The box
// advance is the one `Advance` uses.
void TrueTypeFont::ShapeLine(const std::u32string& characters, ShapedLine& line) {
    const FT_UShort pixels = face->size->metrics.x_ppem;
    line.Shape(characters, nullptr, Chain(), {static_cast<float>(pixels), 0, std::round(pixels * kBoxAdvance)});
}

// Must move the pen as `Advance` measures, or the line would not fit its width. The pen keeps its
// fraction and only the drawing position is cut to whole pixels, so rounding does not add up along
// the line.
void TrueTypeFont::PaintLine(EngineImage& image, const std::u32string& characters, EnginePoint pen) {
    char32_t previous = 0;
    for (const char32_t character : characters) {
        if (unicode::IsInvisible(character)) continue;
        if (FT_Load_Char(face, character, kLoadFlags | FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlotRec& glyph = *face->glyph;
        // Kerning moves the pen before the glyph is placed; `previous` becomes this character in
        // the same step. Skipped characters leave it as it was.
        pen.x += Kerning(std::exchange(previous, character), character);
        PaintGlyph(image, glyph.bitmap, static_cast<int>(pen.x) + glyph.bitmap_left,
                   static_cast<int>(pen.y) - glyph.bitmap_top);
        pen.x += ToPixels(glyph.advance.x);
    }
}

// Expects a line from `ShapeLine`: a glyph's font is either `kBox` or an index into the chain.
// Positions are already final, so the pen does not advance here.
void TrueTypeFont::PaintShapedLine(EngineImage& image, const ShapedLine& line, EnginePoint pen) {
    const FT_UShort pixels = face->size->metrics.x_ppem;
    for (const ShapedLine::Glyph& glyph : line.glyphs) {
        // Glyph offsets point upwards and picture rows run downwards, hence the minus.
        const EnginePoint at{pen.x + glyph.x, pen.y - glyph.y};
        if (glyph.font == ShapedLine::kBox) {
            PaintBox(image, at);
            continue;
        }
        FT_Face source = Chain().At(static_cast<std::size_t>(glyph.font))->face;
        // The source font may have been left at another size by other text, so it is sized for
        // each glyph. `glyph.glyph` is an index in that font and not a character.
        if (FT_Set_Pixel_Sizes(source, 0, pixels) != 0 ||
            FT_Load_Glyph(source, glyph.glyph, kLoadFlags | FT_LOAD_RENDER) != 0)
            continue;
        PaintGlyph(image, source->glyph->bitmap, static_cast<int>(at.x) + source->glyph->bitmap_left,
                   static_cast<int>(at.y) - source->glyph->bitmap_top);
    }
}

// With a size of 24 and the baseline at row 30, the box fills rows 13 to 29. Pixels outside the
// picture are skipped, and the hole leaves what lies under it.
void TrueTypeFont::PaintBox(EngineImage& image, EnginePoint pen) const {
    const Coverage box = HollowBox(static_cast<float>(face->size->metrics.x_ppem));
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const int column = static_cast<int>(pen.x) + box.left + x, row = static_cast<int>(pen.y) + box.top + y;
            if (column < 0 || row < 0 || column >= image.width || row >= image.height) continue;
            std::uint8_t* pixel = &image.pixels[(row * image.width + column) * EngineImage::kBytesPerPixel];
            const std::uint8_t ink = box.values[static_cast<std::size_t>(y * box.width + x)];
            if (ink > *pixel) std::fill_n(pixel, EngineImage::kBytesPerPixel, ink);
        }
    }
}

float TrueTypeFont::LetterSpacing(const LetterStyle& style) { return OutlineSpacing(style); }

// Needs no font at all. The box gets no outline, yet its advance includes the outline's spacing,
// to keep pace with the letters around it.
TrueTypeFont::Letter TrueTypeFont::Placeholder(const LetterStyle& style) {
    const Coverage box = HollowBox(style.pixelSize);
    return Compose(box, nullptr, std::round(style.pixelSize * kBoxAdvance) + OutlineSpacing(style), style);
}

unsigned TrueTypeFont::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

hb_font_t* TrueTypeFont::Shaper() {
    if (shaper) return shaper;
    // The blob refers to `fileBytes` without copying, so the bytes must stay unchanged while the
    // shaper is in use.
    hb_blob_t* blob = hb_blob_create(fileBytes.data(), static_cast<unsigned>(fileBytes.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    // The same face of the file as FreeType opened, so that glyph indices mean the same in both
    // libraries.
    hb_face_t* shapedFace = hb_face_create(blob, static_cast<unsigned>(face->face_index));
    shaper = hb_font_create(shapedFace);
    // HarfBuzz counts references: the font holds the face and the face holds the blob, so these
    // calls give up only the local references.
    hb_face_destroy(shapedFace);
    hb_blob_destroy(blob);
    return shaper;
}

TrueTypeFont::Letter TrueTypeFont::RenderLetter(char32_t character, const LetterStyle& style) {
    // A character that the font lacks has index 0, which `RenderGlyph` turns into the placeholder.
    return RenderGlyph(GlyphOf(character), style);
}

TrueTypeFont::Letter TrueTypeFont::RenderGlyph(unsigned glyph, const LetterStyle& style) {
    const bool saneSize = style.pixelSize >= 1 && style.pixelSize <= kMaxPixelSize;
    const FT_UInt index = glyph;
    if (!saneSize || index == 0 || FT_Set_Pixel_Sizes(face, 0, std::lround(style.pixelSize)) != 0 ||
        FT_Load_Glyph(face, index, kLoadFlags) != 0)
        return Placeholder(style);
    // Read before the slot is used again, and rounded to whole pixels with the outline's share
    // included.
    const float advance = std::round(ToPixels(face->glyph->advance.x) + OutlineSpacing(style));
    FT_Glyph loaded = nullptr;
    if (FT_Get_Glyph(face->glyph, &loaded) != 0) return Placeholder(style);
    GlyphPicture shape(loaded);

    FT_Glyph filled = nullptr;
    // Rendering replaces the glyph it is given, so it works on a copy; the outline in `shape` is
    // still needed for the stroke.
    FT_Glyph_Copy(shape.get(), &filled);
    if (FT_Glyph_To_Bitmap(&filled, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return Placeholder(style);
    // The temporary owner releases the bitmap at the end of this statement, once its values are
    // copied.
    const Coverage fill = FromBitmap(GlyphPicture(filled).get());
    if (style.outlineWidth <= 0) return Compose(fill, nullptr, advance, style);

    FT_Stroker stroker = nullptr;
    FT_Stroker_New(Library(), &stroker);
    // The radius is in 26.6 units, so a width of 2.5 becomes 160. The stroke reaches that far to
    // both sides of the contour, and its inner half lies beneath the fill.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(style.outlineWidth * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroked = nullptr;
    FT_Glyph_Copy(shape.get(), &stroked);
    const bool strokedWell = FT_Glyph_Stroke(&stroked, stroker, true) == 0 &&
                             FT_Glyph_To_Bitmap(&stroked, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    FT_Stroker_Done(stroker);
    // Takes over the glyph whether or not stroking worked, so both ways out below release it.
    // After a failure the letter is drawn without an outline.
    GlyphPicture rim(stroked);
    if (!strokedWell) return Compose(fill, nullptr, advance, style);
    const Coverage outline = FromBitmap(rim.get());
    return Compose(fill, &outline, advance, style);
}

} // namespace engine
