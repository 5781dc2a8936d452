#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// One sound of a sound configuration file, and its state while it plays.
class CustomSoundVO : public TWBasicVO {
public:
    static constexpr int kMusic = 0;
    static constexpr int kEffect = 1;

    void SetVOVariables() override {
        TWBasicVO::SetVOVariables();
        currentVolume = std::min(currentVolume, targetVolume);
    }

    std::string id;
    std::string soundFileName;
    int soundType = kMusic;
    bool isLoop = false;
    /// False: the file lies under the manager's custom path.
    bool isLocal = true;
    std::string playNext;
    /// Starts allowed in one run of the app; 0 is any number.
    int playLimit = 0;
    int playedCount = 0;

    float currentVolume = 1;
    float targetVolume = 1;
    /// 0 unless fading out.
    float fadeOutLevel = 0;
    unsigned effectHandle = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("soundFileName", soundFileName);
        fields.Bind("soundType", soundType);
        fields.Read("isLoop", isLoop);
        fields.BindOrKeep("startFade", currentVolume);
        fields.BindOrKeep("volume", targetVolume);
        fields.Bind("playNext", playNext);
        fields.Bind("session", playLimit);
        fields.Read("isLocal", isLocal, true);
    }
};

} // namespace tarnwick
