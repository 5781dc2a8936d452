#pragma once

#include <memory>

/// Base of everything that can be called back or pointed at weakly. Derive from it *virtually*: its address is the
/// object's identity, the same through every base class and in every destructor.
class CallbackTarget {
public:
    /// Expires when its target dies.
    using Token = std::weak_ptr<const void>;

    CallbackTarget() = default;
    /// A copy is a new target: nothing registered for the original reaches it.
    CallbackTarget(const CallbackTarget&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): assignment copies nothing, so self-assignment is harmless.
    CallbackTarget& operator=(const CallbackTarget&) { return *this; }
    virtual ~CallbackTarget();

    Token GetLifetimeToken() const;

protected:
    /// Cuts every `Callback` and `Weak` made so far, as if the object had died. Later ones work as usual.
    void RevokeCallbacks();

private:
    // Made on first use: most strings and dictionaries are never a target.
    mutable std::shared_ptr<const void> lifetime;
};
