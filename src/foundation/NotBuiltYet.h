#pragma once

#include "engine/base/Log.h"

/// Marks an operation whose feature does not exist yet. Logs the first time that it is reached.
#define NOT_BUILT_YET(operation)                                                                                       \
    do {                                                                                                               \
        [[maybe_unused]] static const bool logged = (engine::Log("[NotBuiltYet] : %s", operation), true);              \
    } while (false)
