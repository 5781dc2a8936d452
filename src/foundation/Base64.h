#pragma once

#include <string>
#include <string_view>

namespace velisto {

/// The standard alphabet, padded, without line breaks.
std::string base64_encode(std::string_view bytes);
std::string base64_encode(const unsigned char* bytes, unsigned length);
/// Never fails: decoding stops at the first character outside the alphabet.
std::string base64_decode(std::string_view text);

} // namespace velisto
