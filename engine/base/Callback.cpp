/*
 * Runs the stored invoker only while the target's lifetime token is live.
 */
#include "engine/base/Callback.h"

void Callback::operator()(EngineObject* argument) const {
    if (token.expired()) return;
    invoker(argument);
}

const CallbackTarget& Callback::Immortal() {
    // Never destroyed, so its token does not expire while the process runs.
    static const auto* const immortal = new CallbackTarget;
    return *immortal;
}
