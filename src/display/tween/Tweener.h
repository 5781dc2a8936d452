#pragma once

#include "display/tween/EaseNames.h"
#include "display/tween/TweenUpdate.h"

#include <string_view>

namespace velisto {

/// The pool of frame-counted value tweens; main thread only. A tween of N frames delivers the values of frames 1 to N
/// on N passes, and completes on the pass after. It belongs to the target of its callbacks and ends with that target.
///
///     Tweener::AddTween(kTweenEaseOutBack, 0, 1, 20, Callback(this, &Popup::OnGrown), {this, &Popup::SetScale});
///     Tweener::AddDelay(60, Callback(this, &Popup::Close));
class Tweener {
public:
    /// A tween beyond this many plays to its end inside `AddTween`, and is reported.
    static constexpr int kMaxTweens = 200;

    /// An unknown ease is linear. `parameter` is the overshoot of "EaseInOutBack".
    static void AddTween(std::string_view ease, float from, float to, int frames, Callback onComplete,
                         TweenUpdate onUpdate = {}, float parameter = 0);
    /// A tween that only completes.
    static void AddDelay(int frames, Callback onComplete);

    static void UpdateTweens();

    /// Removal calls nothing. Despite the names, any kind of target will do.
    static void RemoveTweensInAScreen(const CallbackTarget* target);
    static void RemoveAllTweens();
    static void PauseTweensInAScreen(const CallbackTarget* target);
    static void UnpauseTweensInAScreen(const CallbackTarget* target);
    /// The next pass delivers the end value and the one after completes.
    static void SkipTweensInAScreen(const CallbackTarget* target);
    static void SpeedUpTweensInAScreen(const CallbackTarget* target, int framesPerPass);

    static bool IsTweenerActive();
    static int GetTweenCount();
    static bool IsFull() { return GetTweenCount() >= kMaxTweens; }
    /// The ease that animation files mean by a number.
    static const char* GetTweenType(int type);
    static void Initialize() {}
};

} // namespace velisto
