/*
 * Decodes a text and cuts it into lines: first at line feeds, then, given a positive width,
 * wherever the next character would not fit. Each pass takes one line off the front of what
 * remains. The advance callback is asked more than once for the same character when wrapping, so
 * its answers must not change between calls.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/TextAlignment.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr auto kNone = std::u32string_view::npos;

float Measure(std::u32string_view line, const TextLayout::Advance& advance) {
    float width = 0;
    char32_t previous = 0;
    for (const char32_t character : line) width += advance(std::exchange(previous, character), character);
    return width;
}

/// How many characters go on the first line of a paragraph, without the spaces at which it breaks.
std::size_t FirstLineLength(std::u32string_view paragraph, float maxWidth, bool breakInsideWords,
                            const TextLayout::Advance& advance) {
    float width = 0;
    std::size_t lastWordEnd = 0;
    char32_t previous = 0;
    for (std::size_t index = 0; index < paragraph.size(); previous = paragraph[index++]) {
        width += advance(previous, paragraph[index]);
        // Spaces never cause a break, so trailing ones may pass the width. With advances of 10 and
        // a width of 35, "ab cd" overflows at "c" (40) and breaks at 2, the end of "ab".
        if (paragraph[index] == ' ') {
            if (previous != ' ') lastWordEnd = index;
        } else if (width > maxWidth && index > 0) {
            if (breakInsideWords && previous != ' ') {
                // Between letters: a mark stays with the letter that it is on.
                std::size_t cut = index;
                while (cut > 0 && unicode::ContinuesCluster(paragraph[cut - 1], paragraph[cut])) --cut;
                // At 0 the whole start is one cluster, which sticks out rather than giving an
                // empty line that would never end the loop.
                if (cut > 0) return cut;
            }
            if (lastWordEnd > 0) return lastWordEnd;
        }
    }
    return paragraph.size();
}

} // namespace

TextLayout::TextLayout(const std::string& text, float maxWidth, bool breakInsideWords, const Advance& advance) {
    Assign(text, maxWidth, breakInsideWords, advance);
}

void TextLayout::Assign(std::string_view text, float maxWidth, bool breakInsideWords, const Advance& advance) {
    unicode::DecodeUtf8(text, characters);
    width = 0;
    std::size_t count = 0;
    std::u32string_view rest = characters;
    for (bool more = !rest.empty(); more;) {
        const std::size_t lineFeed = rest.find('\n');
        const std::u32string_view paragraph = rest.substr(0, lineFeed);
        const std::size_t length =
            maxWidth > 0 ? FirstLineLength(paragraph, maxWidth, breakInsideWords, advance) : paragraph.size();

        const std::u32string_view line = paragraph.substr(0, length);
        if (count == lines.size()) lines.emplace_back();
        Line& placed = lines[count++];
        placed.characters.assign(line);
        // Measured afresh, as the sum made while breaking includes the character that did not fit.
        placed.width = Measure(line, advance);
        width = std::max(width, placed.width);

        if (length < paragraph.size()) {
            // Always finds one: a break needs a character other than a space at or after it.
            rest.remove_prefix(paragraph.find_first_not_of(' ', length));
        } else if (lineFeed != kNone) {
            // A line feed at the end leaves an empty rest, which becomes a last, empty line: "a\n"
            // gives two.
            rest.remove_prefix(lineFeed + 1);
        } else {
            more = false;
        }
    }
    lines.resize(count);
}

float TextLayout::AlignedStart(int alignment, float spareRoom) {
    static_assert(kAlignCenter == kAlignMiddle && kAlignRight == kAlignBottom);
    // Rounded down to a whole number: 7 to spare starts at 3.
    if (alignment == kAlignCenter) return std::floor(spareRoom / 2);
    return alignment == kAlignRight ? spareRoom : 0;
}

} // namespace engine
