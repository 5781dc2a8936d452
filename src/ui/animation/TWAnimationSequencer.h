#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <map>
#include <string>

class EngineDictionary;

namespace velisto {

class TWAnimator;

/// The owner of a `TWAnimationSequencer`. It must also be the `VLSLayouter` whose objects are animated.
class AnimationCompletionDelegate : public virtual CallbackTarget {};

/// The first animation player: in a sequence, one sprite after another slides in, plays its frames and slides out.
/// New screens use `TWAnimationSequenceV2`.
class TWAnimationSequencer {
public:
    explicit TWAnimationSequencer(AnimationCompletionDelegate* delegate);
    ~TWAnimationSequencer();

    /// An empty file name keeps the rows that are loaded.
    void LoadAnimConfigFile(const std::string& file, const std::string& path = {});
    void PurgeData();
    void RegisterSequence(const std::string& id, Callback onCompleted);
    bool IsSequenceReady(const std::string& id) const { return animators.contains(id); }
    void PlayAnim(const std::string& id);
    void RemoveAllAnimations();

    const std::string& getCustomPath() const { return customPath; }
    void setCustomPath(const std::string& path) { customPath = path; }
    /// Despite the name, the animation file.
    const std::string& getFontConfigFile() const { return configFile; }
    void setFontConfigFile(const std::string& file) { configFile = file; }

private:
    Ref<EngineDictionary> actions;
    Ref<EngineDictionary> animData;
    Ref<EngineDictionary> sequences;
    std::map<std::string, Ref<TWAnimator>> animators;
    Weak<AnimationCompletionDelegate> delegate;
    std::string customPath;
    std::string configFile;
};

} // namespace velisto
