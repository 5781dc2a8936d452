#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines, for any font that can say how far a character moves the pen.
struct TextLayout {
    /// The advance of `character` with its kerning after `previous`, which is 0 at the start of a line.
    using Advance = std::function<float(char32_t previous, char32_t character)>;

    struct Line {
        std::u32string characters;
        float width = 0;
    };

    /// Breaks at "\n" and, when `maxWidth` is positive, before what would not fit: at the last space or, with
    /// `breakInsideWords`, between any two letters (never between a letter and its marks). Otherwise a word wider than
    /// a line sticks out.
    TextLayout(const std::string& text, float maxWidth, bool breakInsideWords, const Advance& advance);
    TextLayout() = default;

    /// Lays out another text in the same place, reusing what the last one took: a label whose text changes every few
    /// frames, as a counter's does, allocates nothing once its lines have been as long.
    void Assign(std::string_view text, float maxWidth, bool breakInsideWords, const Advance& advance);

    /// Where something starts that leaves `spareRoom` over, for a horizontal or a vertical alignment.
    static float AlignedStart(int alignment, float spareRoom);

    std::vector<Line> lines;
    /// Of the longest line.
    float width = 0;

private:
    std::u32string characters;
};

} // namespace engine
