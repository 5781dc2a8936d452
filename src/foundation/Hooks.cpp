/*
 * Holds the process's single set of hooks, made on first use and never destroyed.
 */
#include "foundation/Hooks.h"

namespace velisto {

Hooks& GetHooks() {
    static auto* hooks = new Hooks;
    return *hooks;
}

} // namespace velisto
