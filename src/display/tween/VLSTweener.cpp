/*
 * Moves objects towards a goal by a fixed share of the remaining distance on each pass, so that
 * they slow down as they near it. `AddTween` puts a glide in one shared list, and `UpdateTweens`
 * runs the list and completes what has arrived. A glide is ended by clearing its `object`, which
 * also makes a pass in progress skip it.
 */
#include "display/tween/VLSTweener.h"

#include "display/sprites/VLSBasicObject.h"
#include "engine/base/Weak.h"
#include "foundation/VLSUtils.h"

#include <algorithm>
#include <iostream>
#include <vector>

namespace velisto {
namespace {

constexpr float kArrivalDistance = 0.1f;

/// One glide.
class VLSTween : public EngineObject {
public:
    // The divisor is at least 1, which rules out a division by zero; with 1 the glide arrives on
    // its first pass.
    VLSTween(VLSBasicObject* moved, EnginePoint goal, int divisor, Callback onComplete, Callback onUpdate)
        : object(moved), goal(goal), current{moved->GetCenterX(), moved->GetCenterY()},
          divisor(static_cast<float>(std::max(divisor, 1))), onComplete(std::move(onComplete)),
          onUpdate(std::move(onUpdate)) {}

    /// True on arrival.
    bool Run() {
        if (paused) return false;
        // With 100 left and a divisor of 4, the first pass moves 25 and the next 18.75. The steps
        // keep shrinking, so arrival needs a tolerance.
        current.x += (goal.x - current.x) / divisor;
        current.y += (goal.y - current.y) / divisor;
        const bool arrived = VLSUtils::DistanceBetween(current.x, current.y, goal.x, goal.y) <= kArrivalDistance;
        // Lands exactly on the goal. The arriving pass sends no update; the completion follows
        // instead.
        if (arrived) current = goal;
        object->SetCenter(current.x, current.y);
        if (!arrived) onUpdate(object);
        return arrived;
    }

    void FinishAndCleanUp() const { onComplete(object); }
    // Goes by the targets of the callbacks, not by the object that moves, so a glide without
    // callbacks cannot be paused through a target.
    bool BelongsTo(const CallbackTarget* target) const {
        return onComplete.HasTarget(target) || onUpdate.HasTarget(target);
    }

    /// Null once the glide is over, or its object has died.
    Weak<VLSBasicObject> object;
    bool paused = false;

private:
    EnginePoint goal;
    // Kept here and not read back from the object, so a centre set from elsewhere during the glide
    // is overwritten on the next pass.
    EnginePoint current;
    float divisor;
    Callback onComplete;
    Callback onUpdate;
};

using Glides = std::vector<Ref<VLSTween>>;

Glides& Running() {
    static auto* glides = new Glides;
    return *glides;
}

VLSTween* GlideOf(const VLSBasicObject* object) {
    for (VLSTween* glide : Running()) {
        // Without the null check, a null argument would match a glide whose object has died.
        if (object && glide->object == object) return glide;
    }
    return nullptr;
}

// Marks first and erases after, so `glides` may be the running list itself, as in
// `RemoveAllTweens`. The sweep also drops glides whose objects have died.
void End(const Glides& glides) {
    for (VLSTween* glide : glides) glide->object = nullptr;
    std::erase_if(Running(), [](const VLSTween* glide) { return !glide->object; });
}

void SetPaused(const CallbackTarget* target, bool paused) {
    for (VLSTween* glide : Running()) {
        if (glide->BelongsTo(target)) glide->paused = paused;
    }
}

} // namespace

void VLSTweener::AddTween(VLSBasicObject* object, float x, float y, int divisor, Callback onComplete,
                          Callback onUpdate) {
    // The glide already under way goes on unchanged. A null object is ignored without a message.
    if (IsTweenActiveForObject(object)) {
        std::cerr << "\nError adding tween...already tweening object" << std::endl;
    } else if (object) {
        Running().push_back(
            MakeRef<VLSTween>(object, EnginePoint{x, y}, divisor, std::move(onComplete), std::move(onUpdate)));
    }
}

void VLSTweener::UpdateTweens() {
    Glides arrived;
    // Runs over a copy, as callbacks may add or remove glides. One added now first moves on the
    // next pass.
    for (VLSTween* glide : Glides(Running())) {
        if (!glide->object || !glide->Run()) continue;
        glide->FinishAndCleanUp();
        // It stays in the list until the pass is over, so during its completion callback the
        // object still counts as tweening.
        arrived.emplace_back(glide);
    }
    // Called even when nothing has arrived, to sweep out glides whose objects have died.
    End(arrived);
}

bool VLSTweener::IsTweenActiveForObject(const VLSBasicObject* object) { return GlideOf(object) != nullptr; }

bool VLSTweener::IsTweenerActive() { return !Running().empty(); }

bool VLSTweener::RemoveTweenOfObject(const VLSBasicObject* object) {
    VLSTween* glide = GlideOf(object);
    if (glide) End({glide});
    return glide != nullptr;
}

void VLSTweener::RemoveAllTweens() { End(Running()); }

void VLSTweener::PauseTweensInAScreen(const CallbackTarget* target) { SetPaused(target, true); }

void VLSTweener::UnpauseTweensInAScreen(const CallbackTarget* target) { SetPaused(target, false); }

} // namespace velisto
