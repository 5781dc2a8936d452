#include "engine/base/CallbackTarget.h"

#include <mutex>

namespace {
// Workers make callbacks too, so two threads may ask for an object's first token at once.
constinit std::mutex tokenMutex;
} // namespace

CallbackTarget::~CallbackTarget() = default;

CallbackTarget::Token CallbackTarget::GetLifetimeToken() const {
    const std::lock_guard lock(tokenMutex);
    if (!lifetime) lifetime = std::make_shared<char>();
    return lifetime;
}

void CallbackTarget::RevokeCallbacks() {
    const std::lock_guard lock(tokenMutex);
    lifetime.reset();
}
