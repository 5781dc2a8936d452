#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

class EngineArray;
class EngineDictionary;

namespace velisto {
class VLSDrawable;
class VLSLayouter;
class VLSString;
} // namespace velisto

namespace tarnwick {

class ActionVO;

/// Plays the named animations of one animation file (see docs/screens.md) on the objects of a layout.
/// Dropping the last reference stops everything that it runs.
class TWAnimationSequenceV2 : public EngineObject {
public:
    class AnimationHolder;

    explicit TWAnimationSequenceV2(velisto::VLSLayouter* layouter);
    ~TWAnimationSequenceV2() override;

    /// Stops whatever is playing. Without a readable file, plays do nothing and never call back.
    bool PreLoadAnimations(const std::string& path);
    /// The same, from the text of a file.
    bool LoadAnimationsFromText(const std::string& json);
    /// Whether the file has an animation of that name with at least one group.
    bool HasAnimation(const std::string& name) const;

    /// Receives the name of the animation that ended, as a `VLSString`; at once for a name that the file lacks. It may
    /// play again or drop the sequencer. An animation's "CompleteAction" is followed only while a callback is set.
    void SetAnimationEndCallback(Callback callback) { endCallback = std::move(callback); }

    /// The delay is in frames.
    void PlayAnimationAndInit(std::string_view name, int delay = 0);
    void PlayAnimationWithoutInit(std::string_view name, int delay = 0);
    /// Applies the initial states. They are relative, so applying them twice moves the objects twice.
    void InitObjectStates();

    void Pause();
    void Resume();
    /// Rushes this and every later animation to its end, silently. There is no way back.
    void Skip();
    /// Advances that many frames per update. Any factor but 1 mutes the sounds.
    void SpeedUp(int factor);

private:
    using Step = void (TWAnimationSequenceV2::*)();

    void Request(std::string_view name, int delay, Step start);
    void PlayAnimation();
    void PlayAnimationNoInit();
    void StartAnimationsForSequenceGroup(const EngineObject* group);
    /// Returns the action's duration.
    int StartGroupEntry(const std::string& objectName, const EngineObject* entry);
    Ref<AnimationHolder> NewHolder();
    void HolderEnded(AnimationHolder* holder);
    void TriggerNextSequeceGroup();
    void NotifyEnd();
    void MakeEndNames();
    void PlayActionOnObject(velisto::VLSDrawable* object, const std::string& actionName) const;

    /// Read once from the file, and shared by every play.
    const ActionVO* FindAction(const std::string& name) const;
    velisto::VLSDrawable* FindObject(const std::string& name) const;
    void StartTimer(int frames, Step onElapsed);
    void Defer(Step step);
    void RunDeferredSteps();
    void Stop();

    Weak<velisto::VLSLayouter> layouter;
    Ref<EngineDictionary> root;
    Ref<EngineArray> groups;
    int groupsRemaining = 0;
    std::string currentName;
    /// The key of the animation that follows the current one.
    std::string completeActionKey;
    /// Each animation's name as the end callback receives it, made when the file is loaded so that an animation ends
    /// without allocating.
    std::map<std::string, Ref<velisto::VLSString>, std::less<>> endNames;
    mutable std::map<std::string, Ref<ActionVO>, std::less<>> actions;
    std::vector<Ref<AnimationHolder>> holders;
    /// Holders whose action has ended, to play the next ones.
    std::vector<Ref<AnimationHolder>> idleHolders;
    Callback endCallback;
    bool paused = false;
    bool skipping = false;
    int speedFactor = 1;
    bool addingTimer = false;
    std::vector<Step> deferredSteps;
};

} // namespace tarnwick
