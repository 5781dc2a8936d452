#include "display/tween/Tweener.h"

#include "display/tween/Tween.h"
#include "foundation/ErrorReport.h"

#include <vector>

namespace velisto {
namespace {

/// The running tweens in the order of their adding, and the records of ended ones, kept to be started again. Callbacks
/// add and remove tweens in the middle of a pass, so the place that the pass has reached is kept here, where a removal
/// can correct it.
class TweenList {
public:
    TweenList() {
        tweens.reserve(Tweener::kMaxTweens);
        ending.reserve(Tweener::kMaxTweens);
        spare.reserve(Tweener::kMaxTweens);
    }

    int Count() const { return static_cast<int>(tweens.size()); }

    /// A spare record, or a new one.
    Ref<Tween> NewTween() {
        if (spare.empty()) return MakeRef<Tween>();
        Ref<Tween> tween = std::move(spare.back());
        spare.pop_back();
        return tween;
    }

    void Add(Ref<Tween> tween) { tweens.push_back(std::move(tween)); }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        // Released last: whatever a tween's callbacks hold may remove more tweens as it dies.
        for (std::size_t index = tweens.size(); index-- > 0;) {
            if (matches(*tweens[index])) ending.push_back(TakeAt(index));
        }
        while (!ending.empty()) {
            Ref<Tween> tween = std::move(ending.back());
            ending.pop_back();
            Recycle(std::move(tween));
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
            Ref<Tween> tween = tweens[next++];
            if (tween->HasOutlivedItsTarget() || tween->Run()) {
                TakeAt(next - 1);
                tween->finishAndCleanUp();
            }
            // Also one that removed itself while delivering its value.
            Recycle(std::move(tween));
        }
    }

    /// Keeps the record of an ended tween once nothing else holds it: one still in the list, or still delivering a
    /// value further up the stack, is left alone.
    void Recycle(Ref<Tween> tween) {
        if (tween->GetReferenceCount() != 1) return;
        // Only once it is clear may the record be handed out: releasing the callbacks may add tweens.
        tween->Clear();
        if (spare.size() < Tweener::kMaxTweens) spare.push_back(std::move(tween));
    }

private:
    Ref<Tween> TakeAt(std::size_t index) {
        Ref<Tween> tween = std::move(tweens[index]);
        tweens.erase(tweens.begin() + static_cast<std::ptrdiff_t>(index));
        if (index < next) --next;
        return tween;
    }

    std::vector<Ref<Tween>> tweens;
    /// Removed, but not yet released.
    std::vector<Ref<Tween>> ending;
    std::vector<Ref<Tween>> spare;
    std::size_t next = 0;
};

TweenList& Running() {
    static auto* list = new TweenList;
    return *list;
}

} // namespace

void Tweener::AddTween(std::string_view ease, float from, float to, int frames, Callback onComplete,
                       TweenUpdate onUpdate, float parameter) {
    Ref<Tween> tween = Running().NewTween();
    tween->Start(ease, from, to, frames, std::move(onComplete), std::move(onUpdate), parameter);
    if (!IsFull()) {
        Running().Add(std::move(tween));
        return;
    }
    tween->StartAndCompleteTween();
    Running().Recycle(std::move(tween));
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
