#pragma once

#include <string_view>

namespace tarnwick {

/// Whether a name from the server may begin the names of files that are only read, such as a sale's name or an
/// event's resource name: it may be empty, but may not leave its folder.
inline bool IsSafeFilePrefix(std::string_view name) {
    return name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

} // namespace tarnwick
