/*
 * Reads, writes and converts JSON for the rest of the server. ParseJson sends a text through two
 * gates: Grammar walks it once by recursive descent and builds nothing, then the jsoncpp reader
 * builds the value and refuses duplicate member names. ReadJsonFile turns a refusal into an
 * exception, while ParseJson itself answers nullopt.
 */
#include "server/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cctype>
#include <fstream>
#include <sstream>

namespace server {
namespace {

/// Deeper texts are refused, as the library would refuse them.
constexpr int kDeepest = 1000;

/// Checks a text against the JSON grammar alone, which the library's reader bends: it takes "01", "+1", "2." and raw
/// control characters in strings.
class Grammar {
public:
    // Holds a view, so the text must outlive the checker. One object serves one check, as the
    // position is never set back.
    explicit Grammar(std::string_view text) : text(text) {}

    bool IsWhole() {
        SkipSpace();
        if (!Value(0)) return false;
        // Whatever is left after the value and its trailing blanks makes the text invalid, which
        // is also how "01" or "nullx" at the top level fails.
        SkipSpace();
        return at == text.size();
    }

private:
    bool Value(int depth) {
        // Each nested object or array adds one to the depth, so the limit also bounds this class's
        // own recursion on the stack.
        if (depth > kDeepest || at == text.size()) return false;
        switch (text[at]) {
        case '{': return Members(depth + 1);
        case '[': return Items(depth + 1);
        case '"': return String();
        case 't': return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        // Any other character lands here and fails in Digits unless it starts a number. That
        // refuses a trailing comma too: after the comma in "[1,]" the "]" is tried as a value.
        default: return Number();
        }
    }

    bool Members(int depth) {
        ++at;
        SkipSpace();
        if (Take('}')) return true;
        do {
            SkipSpace();
            // String skips its first character without looking at it, so the quote has to be
            // checked before the call.
            if (at == text.size() || text[at] != '"' || !String()) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            if (!Value(depth)) return false;
            SkipSpace();
        } while (Take(','));
        return Take('}');
    }

    bool Items(int depth) {
        ++at;
        SkipSpace();
        if (Take(']')) return true;
        do {
            SkipSpace();
            if (!Value(depth)) return false;
            SkipSpace();
        } while (Take(','));
        return Take(']');
    }

    bool String() {
        ++at;
        while (at < text.size()) {
            const auto byte = static_cast<unsigned char>(text[at++]);
            if (byte == '"') return true;
            // Raw control characters must be escaped in JSON. Bytes from 0x80 up pass without a
            // check of their encoding.
            if (byte < 0x20) return false;
            if (byte != '\\') continue;
            if (at == text.size()) return false;
            const char escaped = text[at++];
            if (escaped == 'u') {
                for (int digit = 0; digit < 4; ++digit) {
                    if (at == text.size() || !std::isxdigit(static_cast<unsigned char>(text[at++]))) return false;
                }
            } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }

    bool Number() {
        // The sign is optional, so the result is ignored; a lone "-" fails at Digits.
        Take('-');
        // For "01" this takes the "0" and returns true with the "1" unread, and the caller then
        // finds neither a comma, a closing bracket nor the end there.
        if (Take('0')) {
            // Nothing but a fraction or an exponent may follow a leading zero.
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }

    /// At least one.
    bool Digits() {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
        return at > start;
    }

    bool Word(std::string_view word) {
        if (text.substr(at, word.size()) != word) return false;
        at += word.size();
        return true;
    }

    // Moves on only when the character matches, so a failed try leaves the position for the next
    // one.
    bool Take(char wanted) {
        if (at == text.size() || text[at] != wanted) return false;
        ++at;
        return true;
    }

    void SkipSpace() {
        while (at < text.size() && std::string_view(" \t\r\n").find(text[at]) != std::string_view::npos) ++at;
    }

    std::string_view text;
    std::size_t at = 0;
};

} // namespace

// Takes any JSON value at the top level, not just an object or array; an empty text gives nullopt.
std::optional<Json::Value> ParseJson(const std::string& text) {
    if (!Grammar(text).IsWhole()) return std::nullopt;
    // Made once: a builder's settings are a whole tree of values, and only read after.
    static const Json::CharReaderBuilder builder = [] {
        Json::CharReaderBuilder made;
        made["allowComments"] = false;
        made["allowTrailingCommas"] = false;
        made["failIfExtra"] = true;
        // A member named twice would leave it to the reader which of the two counts.
        made["rejectDupKeys"] = true;
        return made;
    }();
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
        return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt; // Nested too deeply.
    }
}

Json::Value ReadJsonFile(const std::filesystem::path& path) {
    std::ostringstream text;
    // A file that cannot be opened adds nothing, and the empty text then fails to parse, so a
    // missing and a broken file end in the same exception.
    text << std::ifstream(path).rdbuf();
    if (std::optional<Json::Value> value = ParseJson(text.str())) return std::move(*value);
    throw std::runtime_error(path.string() + " is missing or is not valid JSON");
}

std::string WriteJson(const Json::Value& value) {
    static const Json::StreamWriterBuilder builder = [] {
        Json::StreamWriterBuilder made;
        // An empty indentation puts everything on one line.
        made["indentation"] = "";
        made["emitUTF8"] = true;
        // Enough for every hand-written figure, and few enough to keep 4.99 as it is.
        made["precision"] = 15;
        return made;
    }();
    return Json::writeString(builder, value);
}

Json::Value MakeObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    // Starts as an object, so that an empty list gives "{}" and not null. Of two members with the
    // same name the later one wins.
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

// Never throws for a type it cannot convert: null, booleans, arrays and objects give 0. A text
// counts up to its first character that is not part of a number, so "12abc" gives 12 and "abc"
// gives 0.
std::int64_t ToInt64(const Json::Value& value) {
    if (value.isInt64()) return value.asInt64();
    // Passing through text rounds to six decimals before the fraction is cut: 28.999999999999996
    // becomes "29.000000" and gives 29, while 4.99 gives 4. Values out of range end at the nearest
    // limit of strtoll.
    if (value.isDouble()) return std::strtoll(std::to_string(value.asDouble()).c_str(), nullptr, 10);
    return value.isString() ? std::strtoll(value.asCString(), nullptr, 10) : 0;
}

} // namespace server
