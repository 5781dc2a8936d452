#include "foundation/TextSafety.h"

#include "engine/base/Log.h"

namespace velisto {
namespace {

constexpr std::string_view kShortEscapes = "\"\\\b\f\n\r\t";
constexpr std::string_view kShortEscapeLetters = "\"\\bfnrt";
constexpr std::string_view kSeparators = "/\\";

} // namespace

std::string EscapeJsonText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        if (static_cast<unsigned char>(byte) >= ' ' && byte != '"' && byte != '\\') {
            escaped += byte;
        } else if (const std::size_t index = kShortEscapes.find(byte); index != std::string_view::npos) {
            escaped += {'\\', kShortEscapeLetters[index]};
        } else {
            escaped += engine::Format("\\u%04x", byte);
        }
    }
    return escaped;
}

std::string QuoteJsonText(std::string_view text) { return '"' + EscapeJsonText(text) + '"'; }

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
