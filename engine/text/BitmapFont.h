#pragma once

#include "engine/base/Geometry.h"
#include "engine/text/TrueTypeFont.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The metrics of a font in the BMFont text format.
struct BitmapFont {
    struct Glyph {
        /// In pixels from the top left of its page.
        EngineRect source;
        /// From the pen and the top of the line, downwards.
        EnginePoint offset;
        float advance = 0;
        unsigned page = 0;
    };

    /// Read once per file. Null, with a log line, when it is missing or damaged.
    static std::shared_ptr<const BitmapFont> Load(const std::string& path);
    static std::optional<BitmapFont> Parse(const std::string& description);

    /// Null when the font lacks the character.
    const Glyph* Find(char32_t character) const;
    float Kerning(char32_t first, char32_t second) const;

    /// Where the letters that the pages lack are drawn from, so that none is lost: a TrueType file, relative to the
    /// font file, then the files for the letters that it lacks in turn (other scripts), and how their letters look
    /// among the pages' own.
    struct Fallback {
        std::string file;
        std::vector<std::string> more;
        TrueTypeFont::LetterStyle style;
    };

    float lineHeight = 0;
    std::optional<Fallback> fallback;
    /// Picture files, relative to the font file.
    std::vector<std::string> pages;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

} // namespace engine
