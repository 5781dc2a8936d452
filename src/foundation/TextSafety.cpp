#include "foundation/TextSafety.h"

#include <algorithm>

namespace velisto {
namespace {

constexpr std::string_view kShortEscapes = "\"\\\b\f\n\r\t";
constexpr std::string_view kShortEscapeLetters = "\"\\bfnrt";
constexpr std::string_view kSeparators = "/\\";
constexpr char kHexDigits[] = "0123456789abcdef";

/// A UTF-8 continuation byte, 10xxxxxx, which starts no character.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

} // namespace

std::string EscapeJsonText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscapedJsonText(escaped, text);
    return escaped;
}

void AppendEscapedJsonText(std::string& output, std::string_view text) {
    for (const char byte : text) {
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
    return text.substr(0, end);
}

std::size_t CountCharacters(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return !IsContinuation(byte); }));
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t started = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsContinuation(text[at]) && started++ == count) return text.substr(0, at);
    }
    return text;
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

bool IsSafePathComponent(std::string_view name) {
    return name != "." && name.find_first_of(kSeparators) == std::string_view::npos && IsSafeRelativePath(name);
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.find_first_of(kSeparators) == 0 || path.find('\0') != std::string_view::npos) return false;
    while (true) {
        const std::size_t end = path.find_first_of(kSeparators);
        if (path.substr(0, end) == "..") return false;
        if (end == std::string_view::npos) return true;
        path.remove_prefix(end + 1);
    }
}

} // namespace velisto
