#include "engine/text/TextShaping.h"

#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Unicode.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Characters of one font and one direction, which are shaped together.
struct Run {
    std::uint32_t start = 0, end = 0;
    int font = ShapedLine::kOwnLetter;
    FriBidiLevel level = 0;
};

/// Which font draws each character. Marks, joiners and the like go with the letter before them, so that a cluster is
/// never split between fonts.
void ChooseFonts(std::u32string_view line, const BitmapFont* own, FontChain& chain, std::vector<int>& fonts) {
    const auto firstHaving = [&chain](char32_t character) { return chain.FirstHaving(character); };
    fonts.assign(line.size(), ShapedLine::kOwnLetter);
    std::size_t letter = 0;
    for (std::size_t index = 0; index < line.size(); ++index) {
        const char32_t character = line[index];
        const bool invisible = unicode::IsInvisible(character);
        if (index > 0 && (invisible || unicode::ContinuesCluster(line[index - 1], character))) {
            fonts[index] = fonts[index - 1];
            // A mark that the pages lack takes its letter along into an outline font, which places it on the letter.
            if (fonts[index] == ShapedLine::kOwnLetter && !invisible && !(own && own->Find(character))) {
                const int font = firstHaving(line[letter]);
                if (font != ShapedLine::kBox) std::fill(fonts.begin() + letter, fonts.begin() + index + 1, font);
            }
            continue;
        }
        letter = index;
        if ((own && own->Find(character)) || invisible) continue;
        fonts[index] = firstHaving(character);
    }
}

/// The embedding levels of the line's characters: all 0 for a line without a character written from the right.
void FindLevels(std::u32string_view line, std::vector<FriBidiLevel>& levels) {
    levels.assign(line.size(), 0);
    const auto* characters = reinterpret_cast<const FriBidiChar*>(line.data());
    std::vector<FriBidiCharType> types(line.size());
    fribidi_get_bidi_types(characters, static_cast<FriBidiStrIndex>(line.size()), types.data());
    if (std::none_of(types.begin(), types.end(), [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); })) return;
    std::vector<FriBidiBracketType> brackets(line.size());
    fribidi_get_bracket_types(characters, static_cast<FriBidiStrIndex>(line.size()), types.data(), brackets.data());
    // A line of the interface runs left to right whatever its first letter: a sentence that starts with a name
    // written from the right stays an English sentence, the name reversed inside its own place.
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), static_cast<FriBidiStrIndex>(line.size()),
                                            &direction, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), 0);
}

/// The runs from the left: from the highest level down to the lowest odd one, each sequence of runs at that level or
/// above is reversed.
std::vector<Run> VisualRuns(const std::vector<int>& fonts, const std::vector<FriBidiLevel>& levels) {
    std::vector<Run> runs;
    for (std::uint32_t index = 0; index < fonts.size(); ++index) {
        if (runs.empty() || runs.back().font != fonts[index] || runs.back().level != levels[index])
            runs.push_back({index, index, fonts[index], levels[index]});
        runs.back().end = index + 1;
    }
    FriBidiLevel highest = 0, lowestOdd = 127;
    for (const Run& run : runs) {
        highest = std::max(highest, run.level);
        if (run.level % 2 == 1) lowestOdd = std::min(lowestOdd, run.level);
    }
    for (FriBidiLevel level = highest; level >= lowestOdd && level > 0; --level) {
        for (auto from = runs.begin(); from != runs.end();) {
            if (from->level < level) {
                ++from;
                continue;
            }
            const auto to = std::find_if(from, runs.end(), [level](const Run& run) { return run.level < level; });
            std::reverse(from, to);
            from = to;
        }
    }
    return runs;
}

} // namespace

FontChain::FontChain(const std::vector<TrueTypeFont*>& loaded) {
    for (TrueTypeFont* font : loaded) fonts.push_back({{}, font, true});
}

TrueTypeFont* FontChain::At(std::size_t index) {
    Font& font = fonts.at(index);
    if (!std::exchange(font.tried, true)) font.loaded = TrueTypeFont::Load(font.name);
    return font.loaded;
}

int FontChain::FirstHaving(char32_t character) {
    for (std::size_t index = 0; index < fonts.size(); ++index) {
        if (TrueTypeFont* font = At(index); font && font->GlyphOf(character) != 0) return static_cast<int>(index);
    }
    return ShapedLine::kBox;
}

void ShapedLine::Shape(std::u32string_view line, const BitmapFont* own, FontChain& chain, const Sizes& sizes) {
    glyphs.clear();
    width = 0;
    if (line.empty()) return;
    ChooseFonts(line, own, chain, fonts);
    FindLevels(line, levels);

    float pen = 0;
    for (const Run& run : VisualRuns(fonts, levels)) {
        const bool fromRight = run.level % 2 == 1;
        if (run.font == kOwnLetter || run.font == kBox) {
            char32_t previous = 0;
            for (std::uint32_t step = 0; step < run.end - run.start; ++step) {
                const std::uint32_t index = fromRight ? run.end - 1 - step : run.start + step;
                char32_t character = line[index];
                if (fromRight) fribidi_get_mirror_char(character, reinterpret_cast<FriBidiChar*>(&character));
                const BitmapFont::Glyph* letter = own && run.font == kOwnLetter ? own->Find(character) : nullptr;
                if (!letter && (run.font == kOwnLetter || unicode::IsInvisible(character))) continue;
                if (letter && !fromRight) pen += own->Kerning(previous, character);
                glyphs.push_back({run.font, static_cast<std::uint32_t>(character), pen, 0, index});
                pen += letter ? letter->advance : sizes.boxAdvance;
                previous = character;
            }
            continue;
        }

        hb_font_t* font = chain.At(static_cast<std::size_t>(run.font))->Shaper();
        const float scale = sizes.pixelSize / static_cast<float>(hb_face_get_upem(hb_font_get_face(font)));
        hb_buffer_t* buffer = hb_buffer_create();
        // The whole line goes in as context, so that a letter joins across a change of font.
        hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(line.data()),
                                 static_cast<int>(line.size()), run.start, static_cast<int>(run.end - run.start));
        hb_buffer_set_direction(buffer, fromRight ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font, buffer, nullptr, 0);
        // Letters written from the right may join, as Arabic ones do: the room for the outline goes after the run, as
        // room within it would break the strokes that join them.
        const float spacing = fromRight ? 0 : sizes.spacing;
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned index = 0; index < count; ++index) {
            const bool lacking = infos[index].codepoint == 0;
            glyphs.push_back({lacking ? kBox : run.font, infos[index].codepoint,
                              pen + std::round(static_cast<float>(places[index].x_offset) * scale),
                              std::round(static_cast<float>(places[index].y_offset) * scale), infos[index].cluster});
            if (lacking) {
                pen += sizes.boxAdvance;
            } else if (places[index].x_advance != 0) {
                pen += std::round(static_cast<float>(places[index].x_advance) * scale + spacing);
            }
        }
        if (fromRight && count > 0) pen += std::round(sizes.spacing);
        hb_buffer_destroy(buffer);
    }
    width = pen;
}

} // namespace engine
