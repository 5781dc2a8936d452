#pragma once

#include <string>

namespace velisto {

/// One entry of a layout file. It lives only for the call that it is passed to: copy it to keep it.
struct layoutData {
    std::string type;
    std::string name;
    /// The centre, in world points.
    float x = 0;
    float y = 0;
    /// The size in layout pixels, two to a world point.
    float w = 0;
    float h = 0;
};

} // namespace velisto
