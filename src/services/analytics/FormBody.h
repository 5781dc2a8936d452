#pragma once

#include "foundation/TreeReaders.h"

namespace tarnwick {

/// "key=value&..." in the dictionary's order, with nothing encoded, as the trackers read it.
inline std::string RawFormBody(const EngineDictionary* fields) {
    std::string body;
    for (const auto& [key, value] : tree::Entries(fields)) {
        if (!body.empty()) body += '&';
        body += key + '=' + tree::Text(value);
    }
    return body;
}

} // namespace tarnwick
