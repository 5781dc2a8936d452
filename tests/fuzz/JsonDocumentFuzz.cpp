#include "foundation/VLSJsonPrinter.h"

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VLSJson::Root root;
    try {
        root.parse(std::string(data, data + size).c_str());
    } catch (const VLSJson::JsonError&) {
        // What was read before the error must still be a sound document.
    }
    std::ostringstream text;
    VLSJson::Printer printer(text);
    root.clone()->traverse(printer);
    return 0;
}
