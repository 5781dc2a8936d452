#include "display/tween/Tweener.h"

#include "display/tween/Tween.h"
#include "foundation/ErrorReport.h"

#include <vector>

namespace velisto {
namespace {

/// The running tweens in the order of their adding. Callbacks add and remove tweens in the middle of a pass, so the
/// place that the pass has reached is kept here, where a removal can correct it.
class TweenList {
public:
    TweenList() { tweens.reserve(Tweener::kMaxTweens); }

    int Count() const { return static_cast<int>(tweens.size()); }
    void Add(Ref<Tween> tween) { tweens.push_back(std::move(tween)); }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        // Released last: whatever a tween's callbacks hold may remove more tweens as it dies.
        std::vector<Ref<Tween>> removed;
        for (std::size_t index = tweens.size(); index-- > 0;) {
            if (matches(*tweens[index])) removed.push_back(TakeAt(index));
        }
    }

    template <class Action>
    void ForEachOf(const CallbackTarget* target, Action action) {
        for (Tween* tween : tweens) {
            if (tween->BelongsTo(target)) action(*tween);
        }
    }

    void RunPass() {
        for (next = 0; next < tweens.size();) {
            const Ref<Tween> tween = tweens[next++];
            if (!tween->HasOutlivedItsTarget() && !tween->Run()) continue;
            TakeAt(next - 1);
            tween->finishAndCleanUp();
        }
    }

private:
    Ref<Tween> TakeAt(std::size_t index) {
        Ref<Tween> tween = std::move(tweens[index]);
        tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(index));
        if (index < next) --next;
        return tween;
    }

    std::vector<Ref<Tween>> tweens;
    std::size_t next = 0;
};

TweenList& Running() {
    static auto* list = new TweenList;
    return *list;
}

} // namespace

void Tweener::AddTween(std::string_view ease, float from, float to, int frames, Callback onComplete,
                       TweenUpdate onUpdate, float parameter) {
    auto tween = MakeRef<Tween>(ease, from, to, frames, std::move(onComplete), std::move(onUpdate), parameter);
    if (!IsFull()) {
        Running().Add(std::move(tween));
        return;
    }
    tween->StartAndCompleteTween();
    ReportError("Handled Error", "Tween Count exceeds limit. Additional tween dropped");
}

void Tweener::AddDelay(int frames, Callback onComplete) {
    AddTween(kTweenEaseNone, 0, 1, frames, std::move(onComplete));
}

void Tweener::UpdateTweens() { Running().RunPass(); }

void Tweener::RemoveTweensInAScreen(const CallbackTarget* target) {
    Running().RemoveIf([target](const Tween& tween) { return tween.BelongsTo(target); });
}

void Tweener::RemoveAllTweens() {
    Running().RemoveIf([](const Tween&) { return true; });
}

void Tweener::PauseTweensInAScreen(const CallbackTarget* target) {
    Running().ForEachOf(target, [](Tween& tween) { tween.SetPaused(true); });
}

void Tweener::UnpauseTweensInAScreen(const CallbackTarget* target) {
    Running().ForEachOf(target, [](Tween& tween) { tween.SetPaused(false); });
}

void Tweener::SkipTweensInAScreen(const CallbackTarget* target) {
    Running().ForEachOf(target, [](Tween& tween) { tween.SkipTween(); });
}

void Tweener::SpeedUpTweensInAScreen(const CallbackTarget* target, int framesPerPass) {
    Running().ForEachOf(target, [framesPerPass](Tween& tween) { tween.ChageProgressionUpdate(framesPerPass); });
}

bool Tweener::IsTweenerActive() { return GetTweenCount() > 0; }

int Tweener::GetTweenCount() { return Running().Count(); }

const char* Tweener::GetTweenType(int type) { return Tween::EaseNameOfType(type); }

} // namespace velisto
