/*
 * Reads the metrics of a bitmap font from its text description and answers lookups for glyphs and
 * kerning. Load fetches the file and keeps the result; Parse goes through it line by line, wraps
 * each line in a Record that finds values by key, and accepts the font only if IsUsable agrees.
 * Missing numbers read as 0, so a sparse line does not fail by itself.
 */
#include "engine/text/BitmapFont.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace engine {
namespace {

/// One line of the file: a tag, then `key=value` pairs.
struct Record {
    // Only a view, so the string it was made from must outlive the record.
    std::string_view line;

    std::string_view Tag() const { return line.substr(0, line.find(' ')); }

    /// Everything after `key=`.
    std::string_view After(const std::string& key) const {
        // The space stops a key from matching the end of a longer one, and the equals sign stops
        // "x" from matching "xoffset".
        const std::string marker = ' ' + key + '=';
        const std::size_t start = line.find(marker);
        return start == std::string_view::npos ? std::string_view() : line.substr(start + marker.size());
    }

    int Integer(const std::string& key) const {
        const std::string_view text = After(key);
        int value = 0;
        // Stops at the first character that is not part of the number. If there is none, or it
        // does not fit an int, value stays 0.
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    float Pixels(const std::string& key) const { return static_cast<float>(Integer(key)); }

    float Real(const std::string& key) const {
        const std::string_view text = After(key);
        float value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    /// "RRGGBBAA" in hexadecimal; opaque white when it is missing.
    EngineRgba Color(const std::string& key) const {
        const std::string_view text = After(key);
        std::uint32_t value = 0xFFFFFFFF;
        // Reads at most eight digits: "FF8000C0" gives 255, 128, 0, 192. With fewer digits the
        // channels shift down, as nothing pads the number on the right.
        std::from_chars(text.data(), text.data() + std::min<std::size_t>(text.size(), 8), value, 16);
        return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    }

    std::string Text(const std::string& key) const {
        const std::string_view text = After(key);
        // A quoted value may hold spaces and ends before the closing quote: for "a.png" that quote
        // is at index 6, so 5 characters are taken.
        if (text.starts_with('"')) return std::string(text.substr(1, text.find('"', 1) - 1));
        // The carriage return counts as an end too, since getline leaves it on lines that end in
        // CR LF.
        return std::string(text.substr(0, text.find_first_of(" \r")));
    }
};

// A negative page wraps to a huge unsigned number, which IsUsable then refuses.
BitmapFont::Glyph ReadGlyph(const Record& record) {
    return {.source = {{record.Pixels("x"), record.Pixels("y")}, {record.Pixels("width"), record.Pixels("height")}},
            .offset = {record.Pixels("xoffset"), record.Pixels("yoffset")},
            .advance = record.Pixels("xadvance"),
            .page = static_cast<unsigned>(record.Integer("page"))};
}

/// A list of names parted by commas; none when it is empty.
std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start < list.size();) {
        // Without a further comma the name runs to the end of the list. In "a,,b" the empty middle
        // part is skipped, which leaves a and b.
        const std::size_t end = std::min(list.find(',', start), list.size());
        if (end > start) names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// The style's line height is not set here, because the common line may come later in the file;
// Parse fills it in at the end.
BitmapFont::Fallback ReadFallback(const Record& record) {
    return {record.Text("file"),
            Names(record.Text("also")),
            {.pixelSize = record.Pixels("size"),
             .baseline = record.Pixels("base"),
             .top = record.Color("top"),
             .bottom = record.Color("bottom"),
             .outline = record.Color("outline"),
             .outlineWidth = record.Real("outlineWidth")}};
}

// Guarantees that each glyph's page is a valid index into pages. It runs after the whole file is
// read, so char lines may stand before their page lines.
bool IsUsable(const BitmapFont& font) {
    const auto hasPage = [&](const auto& entry) { return entry.second.page < font.pages.size(); };
    return font.lineHeight > 0 && !font.glyphs.empty() && std::all_of(font.glyphs.begin(), font.glyphs.end(), hasPage);
}

} // namespace

std::optional<BitmapFont> BitmapFont::Parse(const std::string& description) {
    BitmapFont font;
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        const Record record{line};
        // Tags are compared whole, so "chars" is not taken for "char"; lines with other tags are
        // ignored.
        const std::string_view tag = record.Tag();
        if (tag == "char") {
            font.glyphs[record.Integer("id")] = ReadGlyph(record);
        } else if (tag == "kerning") {
            font.kernings[{record.Integer("first"), record.Integer("second")}] = record.Pixels("amount");
        } else if (tag == "common") {
            font.lineHeight = record.Pixels("lineHeight");
        } else if (tag == "fallback") {
            font.fallback = ReadFallback(record);
        } else if (tag == "page") {
            // Glyphs refer to pages by index, so the ids have to run 0, 1, 2 in file order; a gap
            // or a repeat refuses the font.
            if (record.Integer("id") != static_cast<int>(font.pages.size())) return std::nullopt;
            font.pages.push_back(record.Text("file"));
        }
    }
    if (!IsUsable(font)) return std::nullopt;
    if (font.fallback) font.fallback->style.lineHeight = font.lineHeight;
    return font;
}

std::shared_ptr<const BitmapFont> BitmapFont::Load(const std::string& path) {
    // Keeps each font that loads until the program ends. Failures are not kept, so a later call
    // for the same path tries the file again and logs again.
    static std::map<std::string, std::shared_ptr<const BitmapFont>> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;

    const auto description = files::Read(path);
    auto font = description ? Parse(*description) : std::nullopt;
    if (!font) {
        Log("%s bitmap font: %s", description ? "Damaged" : "Missing", path.c_str());
        return nullptr;
    }
    return loaded[path] = std::make_shared<const BitmapFont>(std::move(*font));
}

const BitmapFont::Glyph* BitmapFont::Find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

// The order of the pair matters: an entry for A then V says nothing about V then A. A pair without
// an entry needs no shift and gives 0.
float BitmapFont::Kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

} // namespace engine
