#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Length-prefixed framing of a message: its byte length in decimal, ":", the message, ",".
namespace netstring {

/// A frame that `decode` cannot read; `what()` says how it is wrong.
class NetstringException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string encode(std::string_view text);

/// The content of one whole frame; throws `NetstringException` for anything else.
std::string decode(std::string_view text);

} // namespace netstring
