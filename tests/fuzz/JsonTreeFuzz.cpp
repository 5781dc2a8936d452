/*
 * Parses raw bytes into a tree and writes it by two routes, aborting when the validator rejects
 * the escaped text; the plain text goes unchecked.
 */
#include "foundation/VLSJSONParser.h"

#include <cstdint>
#include <cstdlib>

using velisto::VLSJSONParser;

// Whatever parses must be writable as valid JSON.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto root = VLSJSONParser::ParseDataWithoutAutorelease({reinterpret_cast<const char*>(data), size});
    VLSJSONParser::GetJsonString(root);
    if (root && !VLSJSONParser::ValidateJSON(VLSJSONParser::GetEscapedJsonString(root))) std::abort();
    return 0;
}
