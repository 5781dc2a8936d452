/*
 * Frames text as its byte count, a colon, the bytes and a comma, and strictly undoes that,
 * throwing NetstringException on a mismatch.
 */
#include "net/rpc/Netstring.h"

#include <algorithm>
#include <charconv>

namespace netstring {

std::string encode(std::string_view text) {
    std::string frame = std::to_string(text.size());
    frame += ':';
    frame += text;
    frame += ',';
    return frame;
}

std::string decode(std::string_view text) {
    // The first colon ends the length, so the content may hold colons itself. Finding one also
    // proves the text non-empty, which back() needs.
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) throw NetstringException("netstring: missing ':' character");
    if (text.back() != ',') throw NetstringException("netstring: missing ',' character");

    const std::string_view digits = text.substr(0, colon);
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        throw NetstringException("netstring: parsing error");
    }
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), length);
    // What lies between the colon and the final comma; a length too large to read cannot match it either.
    const std::size_t content = text.size() - colon - 2;
    // "5:hello," has 8 bytes and its colon at 1, so 8 - 1 - 2 = 5 matches the stated length.
    if (error != std::errc() || length != content) throw NetstringException("netstring: size mismatch");
    return std::string(text.substr(colon + 1, length));
}

} // namespace netstring
