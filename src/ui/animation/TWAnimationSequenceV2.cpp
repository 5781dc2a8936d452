/*
 * Plays animations that a JSON file describes as lists of groups. A request notes the name,
 * applies the initial states if asked, and starts the first group; the entries of a group run side
 * by side, each in a holder, while one timer waits for the longest. When that timer elapses the
 * next group starts, and after the last one either a follow-up animation is played or the end
 * callback is told. A file must be loaded before anything can play, and all plays share one
 * current name, group list and counter.
 */
#include "ui/animation/TWAnimationSequenceV2.h"

#include "display/screens/VLSLayouter.h"
#include "display/tween/Tweener.h"
#include "engine/files/Files.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "ui/animation/ActionVO.h"
#include "ui/animation/AnimationHolder.h"
#include "ui/widgets/PlaySoundEffect.h"

#include <algorithm>

namespace tarnwick {

using velisto::Tweener;

namespace {

constexpr const char* kNextUpdate = "TWAnimationSequenceV2::NextUpdate";
// Caps a duration read from the file, so that adding one frame to the longest cannot overflow an
// int.
constexpr int kLongestAction = 1'000'000;
// Appended to an animation's name to form a key at the top of the file: "loopAnim" looks up
// "loopAnimCompleteAction".
constexpr std::string_view kCompleteAction = "CompleteAction";

} // namespace

TWAnimationSequenceV2::TWAnimationSequenceV2(velisto::VLSLayouter* layouter) : layouter(layouter) {}

TWAnimationSequenceV2::~TWAnimationSequenceV2() { Stop(); }

// Ends the timers, deferred steps and holders, but leaves paused, skipping and speedFactor as they
// are, so a file loaded after Skip is still rushed through.
void TWAnimationSequenceV2::Stop() {
    Tweener::RemoveTweensInAScreen(this);
    if (!deferredSteps.empty()) velisto::StopObserving(kNextUpdate, this);
    deferredSteps.clear();
    holders.clear();
    idleHolders.clear();
    groups = nullptr;
    groupsRemaining = 0;
}

bool TWAnimationSequenceV2::PreLoadAnimations(const std::string& path) {
    return LoadAnimationsFromText(engine::files::Read(path).value_or(""));
}

bool TWAnimationSequenceV2::LoadAnimationsFromText(const std::string& json) {
    Stop();
    // The cached actions were built from the previous file, and the new one may define the same
    // names differently.
    actions.clear();
    root = tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    MakeEndNames();
    return root != nullptr;
}

void TWAnimationSequenceV2::MakeEndNames() {
    endNames.clear();
    for (const auto& [name, value] : tree::Entries(root)) {
        // Only arrays are animations. The "init" and "action" dictionaries and the follow-up texts
        // lie beside them and get no end name.
        if (tree::Array(value)) endNames[name] = velisto::VLSString::createWithString(name);
    }
}

bool TWAnimationSequenceV2::HasAnimation(const std::string& name) const {
    return tree::Count(tree::Array(root, name)) > 0;
}

void TWAnimationSequenceV2::PlayAnimationAndInit(std::string_view name, int delay) {
    Request(name, delay, &TWAnimationSequenceV2::PlayAnimation);
}

void TWAnimationSequenceV2::PlayAnimationWithoutInit(std::string_view name, int delay) {
    Request(name, delay, &TWAnimationSequenceV2::PlayAnimationNoInit);
}

void TWAnimationSequenceV2::Request(std::string_view name, int delay, Step start) {
    if (!root) return;
    // Assigned, not made anew, so that a looping animation reuses the texts' memory.
    currentName.assign(name);
    completeActionKey.assign(name).append(kCompleteAction);
    if (delay != 0) {
        StartTimer(delay, start);
    } else {
        (this->*start)();
    }
}

void TWAnimationSequenceV2::PlayAnimation() {
    // The initial states are relative, so a name without groups must not move the objects.
    if (HasAnimation(currentName)) InitObjectStates();
    PlayAnimationNoInit();
}

void TWAnimationSequenceV2::PlayAnimationNoInit() {
    groups = tree::Array(root, currentName);
    groupsRemaining = tree::Count(groups);
    if (groupsRemaining > 0) {
        StartAnimationsForSequenceGroup(groups->At(0));
    } else {
        // An absent or empty animation ends here directly, without a look at its follow-up key.
        NotifyEnd();
    }
}

void TWAnimationSequenceV2::InitObjectStates() {
    // The "init" section belongs to the whole file, so every animation played with init applies
    // all of it. Objects that the layout lacks are passed over.
    for (const auto& [objectName, actionNames] : tree::Entries(tree::Child(root, "init"))) {
        velisto::VLSDrawable* object = FindObject(objectName);
        if (!object) continue;
        for (const std::string& actionName : tree::Texts(actionNames)) PlayActionOnObject(object, actionName);
    }
}

void TWAnimationSequenceV2::PlayActionOnObject(velisto::VLSDrawable* object, const std::string& actionName) const {
    if (const ActionVO* action = FindAction(actionName)) AnimationHolder::ApplyAtOnce(*object, *action, speedFactor);
}

void TWAnimationSequenceV2::StartAnimationsForSequenceGroup(const EngineObject* group) {
    if (!skipping && speedFactor == 1) velisto::PlaySoundEffect(tree::Text(group, "SoundEffect"));
    int longest = 0;
    for (const auto& [objectName, entry] : tree::Entries(group)) {
        longest = std::max(longest, StartGroupEntry(objectName, entry));
    }
    // The extra frame puts the next group after the longest action: durations of 10 and 25 wait 26
    // frames. A group with nothing to play still waits one, so the sequence goes on.
    StartTimer(longest + 1, &TWAnimationSequenceV2::TriggerNextSequeceGroup);
}

int TWAnimationSequenceV2::StartGroupEntry(const std::string& objectName, const EngineObject* entry) {
    velisto::VLSDrawable* object = FindObject(objectName);
    const EngineDictionary& durations = tree::Entries(entry);
    if (!object || durations.IsEmpty()) return 0;
    // Only the first pair of an entry counts: its key names the action and its value is the
    // duration in frames.
    const ActionVO* action = FindAction(durations.begin()->key);
    if (!action) return 0;

    const int duration = std::clamp(tree::Int(durations.begin()->value), 0, kLongestAction);
    const Ref<AnimationHolder> holder = NewHolder();
    // Listed before it starts, because HolderEnded ignores a holder that it does not find here,
    // and one could end while its action is being set up.
    holders.push_back(holder);
    holder->SetAnimationParams(object, action, duration);
    return duration;
}

Ref<TWAnimationSequenceV2::AnimationHolder> TWAnimationSequenceV2::NewHolder() {
    if (idleHolders.empty()) return MakeRef<AnimationHolder>(skipping, speedFactor, this);
    Ref<AnimationHolder> holder = std::move(idleHolders.back());
    idleHolders.pop_back();
    // Skipping and speed may have changed since this holder last played, so it takes the current
    // values.
    holder->Restart(skipping, speedFactor);
    return holder;
}

void TWAnimationSequenceV2::HolderEnded(AnimationHolder* holder) {
    const auto found = std::find(holders.begin(), holders.end(), holder);
    if (found == holders.end()) return;
    // Moving the reference keeps the holder alive in the idle list, since it may still be running
    // its own code when it reports its end.
    idleHolders.push_back(std::move(*found));
    holders.erase(found);
}

void TWAnimationSequenceV2::TriggerNextSequeceGroup() {
    // Overlapping plays share one counter, and leave a timer over.
    if (groupsRemaining == 0) return;
    if (--groupsRemaining > 0) {
        // The counter gives the index of the next group: of three groups, 2 remaining selects
        // index 1, then 1 remaining selects index 2.
        StartAnimationsForSequenceGroup(groups->At(groups->Count() - groupsRemaining));
        return;
    }
    if (!endCallback) return;
    // A follow-up takes the place of the end callback, which therefore hears only of the last
    // animation in a chain.
    if (const auto* next = tree::Object<EngineString>(root, completeActionKey)) {
        PlayAnimationAndInit(next->GetText());
    } else {
        NotifyEnd();
    }
}

void TWAnimationSequenceV2::NotifyEnd() {
    // Held here: the callback may drop this sequencer, and the names with it.
    Ref<velisto::VLSString> name;
    if (const auto found = endNames.find(currentName); found != endNames.end()) {
        name = found->second;
    } else {
        // An animation that the file does not have.
        name = velisto::VLSString::createWithString(currentName);
    }
    endCallback(name);
}

const ActionVO* TWAnimationSequenceV2::FindAction(const std::string& name) const {
    if (const auto found = actions.find(name); found != actions.end()) return found->second;
    EngineDictionary* definition = tree::Dictionary(tree::Child(root, "action"), name);
    if (!definition) return nullptr;
    // The map owns the action, so the returned pointer lasts at least until the next load clears
    // the cache. A name without a definition is not cached.
    return actions.emplace(name, TWBasicVO::Build<ActionVO>(definition)).first->second;
}

velisto::VLSDrawable* TWAnimationSequenceV2::FindObject(const std::string& name) const {
    // Looked up again for each entry. Once the layouter is gone every object is null, and the
    // remaining groups pass with nothing to animate.
    return layouter ? layouter->GetLayoutObjectByName<velisto::VLSDrawable>(name) : nullptr;
}

void TWAnimationSequenceV2::StartTimer(int frames, Step onElapsed) {
    // A full tween pool ends the timer as it is added. Going on from there would recurse through a looping animation.
    addingTimer = true;
    // The flag is read when the callback runs: still true means that the timer ended inside
    // AddDelay, so the step is put off; otherwise it runs directly.
    Tweener::AddDelay(frames,
                      Callback(this, [this, onElapsed] { addingTimer ? Defer(onElapsed) : (this->*onElapsed)(); }));
    addingTimer = false;

    // Pausing, skipping and speed act on tweens that already exist, so the new timer, and the
    // holders just started, must be told again.
    if (paused) Pause();
    if (skipping) Skip();
    if (speedFactor != 1) SpeedUp(speedFactor);
}

void TWAnimationSequenceV2::Defer(Step step) {
    velisto::Observe(kNextUpdate, this, &TWAnimationSequenceV2::RunDeferredSteps);
    deferredSteps.push_back(step);
    velisto::PostReplacing(kNextUpdate);
}

void TWAnimationSequenceV2::RunDeferredSteps() {
    // Observing ends before the steps run, so that a step deferred meanwhile can register anew.
    velisto::StopObserving(kNextUpdate, this);
    const Ref<TWAnimationSequenceV2> keepAlive = this;
    // The list is emptied first, so steps added during the loop wait for a later update. While
    // paused, each step is put off again instead of run.
    for (const Step step : std::exchange(deferredSteps, {})) paused ? Defer(step) : (this->*step)();
}

void TWAnimationSequenceV2::Pause() {
    paused = true;
    Tweener::PauseTweensInAScreen(this);
    // The timer and the holders stop together; otherwise the next group would start while the
    // objects stood still.
    for (AnimationHolder* holder : holders) holder->Pause();
}

void TWAnimationSequenceV2::Resume() {
    paused = false;
    Tweener::UnpauseTweensInAScreen(this);
    for (AnimationHolder* holder : holders) holder->Resume();
}

void TWAnimationSequenceV2::Skip() {
    skipping = true;
    Tweener::SkipTweensInAScreen(this);
    for (AnimationHolder* holder : holders) holder->Skip();
}

void TWAnimationSequenceV2::SpeedUp(int factor) {
    // Zero and negative factors become 1, the normal speed. Timer and holders get the same factor,
    // which keeps the groups in step with their actions.
    speedFactor = std::max(1, factor);
    Tweener::SpeedUpTweensInAScreen(this, speedFactor);
    for (AnimationHolder* holder : holders) holder->SpeedUp(speedFactor);
}

} // namespace tarnwick
