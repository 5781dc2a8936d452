#pragma once

#include <cstdint>

namespace tarnwick {

enum IdleAnimationStatus : std::int32_t {
    /// The next button's idle animation is due.
    IdleAnimationNext = 0,
    IdleAnimationPlaying = 1,
    /// A custom animation broke into a cycle, which starts again from the first button after the full wait.
    IdleAnimationRestart = 2,
    IdleAnimationDone = 3,
};

/// What a side-menu button tells its menu about the menu's cycle of idle animations.
class SMMenuWidgetDelegate {
public:
    /// `closeMenu` asks the menu to slide closed.
    virtual void SetAnimationStatus(IdleAnimationStatus status, bool closeMenu) = 0;
    virtual IdleAnimationStatus GetAnimationStatus() = 0;

protected:
    ~SMMenuWidgetDelegate() = default;
};

} // namespace tarnwick
