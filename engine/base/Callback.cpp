#include "engine/base/Callback.h"

void Callback::operator()(EngineObject* argument) const {
    if (token.expired()) return;
    const std::shared_ptr<const Invoker> running = invoker;
    (*running)(argument);
}

const CallbackTarget& Callback::Immortal() {
    static const auto* const immortal = new CallbackTarget;
    return *immortal;
}

void Callback::Bind(const CallbackTarget* newTarget, Invoker newInvoker) {
    if (!newTarget) return;
    target = newTarget;
    token = newTarget->GetLifetimeToken();
    invoker = std::make_shared<const Invoker>(std::move(newInvoker));
}
