#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BitmapFont;
class TrueTypeFont;

/// The outline fonts that a letter is looked for in, in turn. Each is loaded when a letter is first looked for in it,
/// so that a text of one script never costs the memory of the fonts for the others.
class FontChain {
public:
    FontChain() = default;
    /// Of fonts already loaded; null stands for one that failed to.
    explicit FontChain(const std::vector<TrueTypeFont*>& loaded);

    /// A font tried after the others, by a name that `TrueTypeFont::Load` takes.
    void Add(std::string name) { fonts.push_back({std::move(name)}); }

    std::size_t Size() const { return fonts.size(); }
    /// Null when that font cannot be loaded.
    TrueTypeFont* At(std::size_t index);
    /// The index of the first font that has the character; `ShapedLine::kBox` when none has.
    int FirstHaving(char32_t character);

private:
    struct Font {
        std::string name;
        TrueTypeFont* loaded = nullptr;
        bool tried = false;
    };
    std::vector<Font> fonts;
};

/// One line of text as it is drawn, from the left: the letters that a bitmap font holds come from its pages, every
/// other one from the first outline font of a chain that has it, shaped with its neighbours in that font (so that
/// Arabic letters join), and the line runs in the directions of its scripts (Arabic and Hebrew from the right).
struct ShapedLine {
    /// Where a glyph comes from, when it is not a font of the chain (0 and up).
    static constexpr int kOwnLetter = -1;
    /// A hollow box, for a character that no font has.
    static constexpr int kBox = -2;

    struct Glyph {
        /// `kOwnLetter`, `kBox`, or the index of the font in the chain.
        int font = kOwnLetter;
        /// The character itself for `kOwnLetter`, else the glyph's index in its font.
        std::uint32_t glyph = 0;
        /// From the start of the line on its baseline, in pixels, upwards.
        float x = 0, y = 0;
        /// The first character of the glyph's cluster, in the line.
        std::uint32_t cluster = 0;
    };

    /// What the chain's glyphs are drawn at.
    struct Sizes {
        float pixelSize = 0;
        /// Added to each glyph that moves the pen, as the bitmap fonts leave room for an outline.
        float spacing = 0;
        /// How far a box moves the pen.
        float boxAdvance = 0;
    };

    /// Lays out `line` in place of what this held. `own` may be null.
    void Shape(std::u32string_view line, const BitmapFont* own, FontChain& chain, const Sizes& sizes);

    std::vector<Glyph> glyphs;
    float width = 0;

private:
    // Kept for the next line.
    std::vector<int> fonts;
    std::vector<std::int8_t> levels;
};

} // namespace engine
