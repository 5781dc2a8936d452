#include "tools/pack/Fonts.h"

#include "tools/pack/Pictures.h"
#include "tools/pack/theme/Text.h"

#include <fontconfig/fontconfig.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace pack {
namespace {

// Larger fonts show amounts and titles, and do without accented letters to keep their pages small: the engine draws
// any letter that a font lacks from the TrueType files below.
constexpr int kLargestFullFont = 64;

// The TrueType files of the package from which the engine draws the letters that a bitmap font lacks (the names of
// players, in any script), by the packaged names under which the core asks for them: Lato Regular for the regular
// style, Lato Bold for all others. What Lato lacks comes from the files after it, in turn: DejaVu Sans for Greek,
// Cyrillic, Arabic and Hebrew, then WenQuanYi Micro Hei for Chinese, Japanese and Korean, then Symbola for symbols and
// emoji, drawn in the text's colours as its letters are. A letter that none has shows as a box.
constexpr const char* kRegularLetters = "SourceSansPro-Regular.ttf";
constexpr const char* kBoldLetters = "UbuntuMonoCustomBold.ttf";
constexpr const char* kMoreRegularLetters = "LettersSans.ttf,LettersEastAsian.ttf,LettersSymbols.ttf";
constexpr const char* kMoreBoldLetters = "LettersSansBold.ttf,LettersEastAsian.ttf,LettersSymbols.ttf";

struct Glyph {
    char32_t code = 0;
    std::string text;
    int left = 0, top = 0, advance = 0;
    Size size;
};

std::u32string Alphabet(int pixels) {
    std::u32string codes = U"‘’“”–—…•€™";
    for (char32_t code = U' '; code <= U'~'; ++code) codes += code;
    if (pixels > kLargestFullFont) return codes + U"£¥©®×";
    for (char32_t code = 0xa0; code <= 0xff; ++code) codes += code;
    return codes;
}

Glyph Measure(char32_t code, const theme::TextStyle& style, int pixels) {
    char utf8[8] = {};
    g_unichar_to_utf8(code, utf8);
    const theme::TextMetrics metrics = theme::MeasureLine(utf8, style, pixels);
    const int left = static_cast<int>(std::floor(metrics.ink.x)), top = static_cast<int>(std::floor(metrics.ink.y));
    // Glyphs are drawn one over the other, so each leaves room for the outline of the next.
    const int advance = static_cast<int>(std::lround(metrics.advance + 0.6 * style.OutlineWidth(pixels)));
    return {code,
            utf8,
            left,
            top,
            advance,
            {static_cast<int>(std::ceil(metrics.ink.Right())) - left,
             static_cast<int>(std::ceil(metrics.ink.Bottom())) - top}};
}

std::string Hex(const theme::Color& color) {
    const auto byte = [](double channel) {
        return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    };
    char text[9] = {};
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return text;
}

/// How the engine draws what the pages lack, in the style's colours and outline.
std::string FallbackLine(const theme::TextStyle& style, int pixels, const theme::TextMetrics& line) {
    const bool regular = style.face == theme::TextStyle::Named("regular")->face;
    std::ostringstream text;
    text << "fallback file=\"" << (regular ? kRegularLetters : kBoldLetters) << "\" also=\""
         << (regular ? kMoreRegularLetters : kMoreBoldLetters) << "\" size=" << pixels
         << " base=" << std::lround(line.baseline) << " top=" << Hex(style.top) << " bottom=" << Hex(style.bottom)
         << " outline=" << Hex(style.outline) << " outlineWidth=" << style.OutlineWidth(pixels) << "\n";
    return text.str();
}

Files MakeBitmapFont(const std::string& name, const theme::TextStyle& style, int pixels) {
    std::vector<Glyph> glyphs;
    std::vector<Size> sizes;
    for (const char32_t code : Alphabet(pixels))
        sizes.push_back(glyphs.emplace_back(Measure(code, style, pixels)).size);
    const Atlas atlas = Atlas::Pack(sizes);
    const theme::TextMetrics line = theme::MeasureLine("H", style, pixels);

    Image page(atlas.size);
    std::ostringstream text;
    text << "info face=\"" << name << "\" size=" << pixels << " unicode=1 padding=0,0,0,0 spacing=2,2\n"
         << "common lineHeight=" << std::lround(line.lineHeight) << " base=" << std::lround(line.baseline)
         << " scaleW=" << atlas.size.w << " scaleH=" << atlas.size.h << " pages=1 packed=0\n"
         << FallbackLine(style, pixels, line) << "page id=0 file=\"" << name
         << "-hd.png\"\nchars count=" << glyphs.size() << "\n";
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        const auto [x, y] = atlas.places[index];
        theme::DrawLine(page.Canvas(), glyph.text, {1.0 * x - glyph.left, 1.0 * y - glyph.top}, style, pixels);
        text << "char id=" << static_cast<unsigned>(glyph.code) << " x=" << x << " y=" << y << " width=" << glyph.size.w
             << " height=" << glyph.size.h << " xoffset=" << glyph.left << " yoffset=" << glyph.top
             << " xadvance=" << glyph.advance << " page=0 chnl=15\n";
    }
    return {{name + "-hd.fnt", text.str()}, {name + "-hd.png", page.Png()}};
}

std::string ReadInstalledFont(const std::string& fileName) {
    const FcFontSet* fonts = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int index = 0; fonts && index < fonts->nfont; ++index) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[index], FC_FILE, 0, &file) != FcResultMatch) continue;
        const Path path = reinterpret_cast<const char*>(file);
        if (path.filename() == fileName) return ReadFile(path);
    }
    throw std::runtime_error("the font " + fileName + " is not installed");
}

} // namespace

Files MakeFont(const std::string& name, const Json::Value& recipe) {
    if (recipe.isMember("trueType")) return {{name + ".ttf", ReadInstalledFont(recipe["trueType"].asString())}};

    std::optional<theme::TextStyle> style = theme::TextStyle::Named(recipe["style"].asString());
    if (!style) throw std::runtime_error("unknown text style " + JsonText(recipe["style"]));
    if (recipe["pixels"].asInt() <= 0) throw std::runtime_error("a bitmap font needs \"pixels\"");
    if (recipe.isMember("color")) style = style->InColor(ColorOf(recipe["color"].asString()));
    return MakeBitmapFont(name, *style, recipe["pixels"].asInt());
}

Json::Value ThemeFontRecipe(const std::string& name) {
    Json::Value recipe;
    // A data-driven sale's archive names its files after the sale, its fonts too: "OOCDeal_Gold_26".
    if (!g_regex_match_simple("^([A-Za-z0-9]+_)?(Body|Heading|Gold|Script)_[1-9][0-9]{0,2}$", name.c_str(), {}, {}))
        return recipe;
    const size_t separator = name.rfind('_');
    const size_t start = name.rfind('_', separator - 1) == std::string::npos ? 0 : name.rfind('_', separator - 1) + 1;
    recipe["style"] = static_cast<char>(std::tolower(name[start])) + name.substr(start + 1, separator - start - 1);
    recipe["pixels"] = std::stoi(name.substr(separator + 1));
    // White, because a label's colour multiplies it.
    if (recipe["style"] == "body") recipe["color"] = "white";
    return recipe;
}

} // namespace pack
