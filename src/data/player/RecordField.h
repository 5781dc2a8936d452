#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tarnwick {

/// One row of a player record's format: a key of the server's record, the member behind it, and how it travels.
struct RecordField {
    enum Use : unsigned {
        /// Loaded from a fetched record.
        kRead = 1,
        /// Part of the whole-record form: a new player's first save and the local copy.
        kWhole = 2,
        /// Sent by the full save when it has changed.
        kFull = 4,
        /// Sent by the delta save as a difference, which the server adds to its own value.
        kDifference = 8,
        /// Sent by the delta save as it stands.
        kAbsolute = 16,
        kSaved = kRead | kWhole | kFull,
    };

    using Member = std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*, Ref<EngineDictionary>*,
                                Ref<EngineArray>*>;

    const char* key;
    Member member;
    unsigned uses = kSaved;
};

using RecordFormat = std::vector<RecordField>;

} // namespace tarnwick
