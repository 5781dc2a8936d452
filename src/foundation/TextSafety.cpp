/*
 * Escapes text for JSON, cuts and counts UTF-8, changes its case, and checks outside names and
 * paths. The letter work rests on `DecodeAt`, which gives length 0 for bytes that form no
 * character; the loops then stop or step one byte on, so malformed input cannot hold them in
 * place. The cuts first find a character boundary, then let `LetterStart` move back to where the
 * letter begins. Functions that return a view point into the caller's text, which must outlive the
 * result.
 */
#include "foundation/TextSafety.h"

#include "engine/text/Unicode.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace velisto {
namespace {

// Matched by index with the letters below: a newline is at 4 in both, so it is written as a
// backslash and "n". A new escape must take the same place in both.
constexpr std::string_view kShortEscapes = "\"\\\b\f\n\r\t";
constexpr std::string_view kShortEscapeLetters = "\"\\bfnrt";
constexpr std::string_view kSeparators = "/\\";
constexpr char kHexDigits[] = "0123456789abcdef";

/// A UTF-8 continuation byte, 10xxxxxx, which starts no character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

struct Character {
    char32_t point = 0;
    /// Bytes; 0 where the bytes start no whole character.
    std::size_t length = 0;
};

// `at` must be below the text's size, as the first byte is read unchecked. The lead byte gives the
// length, the mask keeps its payload bits, and each further byte adds six. For E2 82 AC the length
// is 3 and the mask 0x0F, so the point grows from 0x2 through 0x82 to 0x20AC.
Character DecodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80U) return {lead, 1};
    // Bytes from 0x80 to 0xC1 are continuation bytes or could only begin an overlong pair; those
    // from 0xF5 would lead past the last code point.
    const std::size_t length = lead < 0xC2U ? 0 : lead < 0xE0U ? 2 : lead < 0xF0U ? 3 : lead < 0xF5U ? 4 : 0;
    if (length == 0 || at + length > text.size()) return {};
    char32_t point = lead & (0x7FU >> length);
    for (std::size_t next = at + 1; next < at + length; ++next) {
        if (!IsContinuation(text[next])) return {};
        point = (point << 6U) | (static_cast<unsigned char>(text[next]) & 0x3FU);
    }
    // The shortest form only, and no surrogate halves.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    // E0 80 80, for example, has the right bit pattern but yields 0, below the 0x800 that three
    // bytes must reach.
    if (point < kShortest[length] || point > kLastCodePoint || (point >= kFirstSurrogate && point <= kLastSurrogate))
        return {};
    return {point, length};
}

void AppendEncoded(std::string& output, char32_t point) {
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (point < 0x80U) {
        output += byte(point);
    } else if (point < 0x800U) {
        output += {byte(0xC0U | (point >> 6U)), byte(0x80U | (point & 0x3FU))};
    } else if (point < 0x10000U) {
        output += {byte(0xE0U | (point >> 12U)), byte(0x80U | ((point >> 6U) & 0x3FU)), byte(0x80U | (point & 0x3FU))};
    } else {
        output += {byte(0xF0U | (point >> 18U)), byte(0x80U | ((point >> 12U) & 0x3FU)),
                   byte(0x80U | ((point >> 6U) & 0x3FU)), byte(0x80U | (point & 0x3FU))};
    }
}

/// From `at`, where a character starts, back to where its letter starts: over the marks and joiners that belong to
/// the letter before, so that a cut there does not take a letter's accent off it.
std::size_t LetterStart(std::string_view text, std::size_t at) {
    while (at > 0 && at < text.size()) {
        std::size_t previous = at - 1;
        while (previous > 0 && IsContinuation(text[previous])) --previous;
        const Character current = DecodeAt(text, at), before = DecodeAt(text, previous);
        if (current.length == 0 || before.length == 0 ||
            !engine::unicode::ContinuesCluster(before.point, current.point))
            break;
        at = previous;
    }
    return at;
}

/// Made once, never freed; null where the system has none.
locale_t Utf8Locale() {
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

// Uses a locale of its own, so the result does not depend on the process's locale. A mapped letter
// may take a different number of bytes, hence the new string.
std::string MapLetters(std::string_view text, bool upper) {
    const locale_t locale = Utf8Locale();
    if (!locale) return upper ? ToUpperAscii(text) : ToLowerAscii(text);
    std::string mapped;
    mapped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character character = DecodeAt(text, at);
        if (character.length == 0) {
            mapped += text[at++];
            continue;
        }
        const auto wide = static_cast<wint_t>(character.point);
        const auto changed = static_cast<char32_t>(upper ? towupper_l(wide, locale) : towlower_l(wide, locale));
        // `AppendEncoded` checks no range, so a result past the last code point gives way to the
        // original character.
        AppendEncoded(mapped, changed <= kLastCodePoint ? changed : character.point);
        at += character.length;
    }
    return mapped;
}

} // namespace

std::string EscapeJsonText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscapedJsonText(escaped, text);
    return escaped;
}

void AppendEscapedJsonText(std::string& output, std::string_view text) {
    for (const char byte : text) {
        // Without the cast, UTF-8 bytes would be negative where `char` is signed and would count
        // as control bytes.
        if (static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\') {
            output += byte;
        } else if (const std::size_t index = kShortEscapes.find(byte); index != std::string_view::npos) {
            output += {'\\', kShortEscapeLetters[index]};
        } else {
            output.append("\\u00", 4).append({kHexDigits[byte >> 4], kHexDigits[byte & 0xf]});
        }
    }
}

std::string QuoteJsonText(std::string_view text) { return '"' + EscapeJsonText(text) + '"'; }

std::string_view CutAtCharacterBoundary(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the byte that starts the character being cut.
    while (end > 0 && IsContinuation(text[end])) --end;
    // May be empty: "e" with a combining accent takes three bytes, so a bound of two keeps
    // nothing.
    return text.substr(0, LetterStart(text, end));
}

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t started = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // True at the first byte of character `count` + 1. The result can hold fewer than `count`:
        // for "ab" with a combining accent on the "b" and a count of 2, the cut falls before the
        // accent and moves back, leaving "a".
        if (!IsContinuation(text[at]) && started++ == count) return text.substr(0, LetterStart(text, at));
    }
    return text;
}

std::string_view FirstLetter(std::string_view text) {
    if (text.empty()) return text;
    Character previous = DecodeAt(text, 0);
    // A malformed first byte is taken alone, so a text that is not empty never gives an empty
    // letter.
    std::size_t end = std::max<std::size_t>(previous.length, 1);
    while (end < text.size()) {
        const Character next = DecodeAt(text, end);
        if (previous.length == 0 || next.length == 0 || !engine::unicode::ContinuesCluster(previous.point, next.point))
            break;
        end += next.length;
        previous = next;
    }
    return text.substr(0, end);
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string ToUpperLetters(std::string_view text) { return MapLetters(text, true); }

std::string ToLowerLetters(std::string_view text) { return MapLetters(text, false); }

std::string IsolatedText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Character character = DecodeAt(text, at);
        // One such character anywhere is enough, and the whole text is then wrapped.
        if (character.length > 0 && engine::unicode::IsWrittenFromTheRight(character.point))
            return "\u2068" + std::string(text) + "\u2069";
        at += std::max<std::size_t>(character.length, 1);
    }
    return std::string(text);
}

bool IsSafePathComponent(std::string_view name) {
    // Only "." and separators are refused here; empty names, ".." and NUL are left to the path
    // check.
    return name != "." && name.find_first_of(kSeparators) == std::string_view::npos && IsSafeRelativePath(name);
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.find_first_of(kSeparators) == 0 || path.find('\0') != std::string_view::npos) return false;
    while (true) {
        const std::size_t end = path.find_first_of(kSeparators);
        // Compares whole components, the last one included, so "..a" passes while "a/../b" is
        // refused at its second component, even though it would end up below the folder.
        if (path.substr(0, end) == "..") return false;
        if (end == std::string_view::npos) return true;
        path.remove_prefix(end + 1);
    }
}

} // namespace velisto
