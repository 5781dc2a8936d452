#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <optional>
#include <string>

namespace tarnwick {

class CustomSoundVO;

/// Plays the music and effects that a sound configuration file names by id. It fades music in and out, chains one
/// track to the next, and limits how often a track starts in one run of the app.
class PlatformSoundManager {
public:
    virtual ~PlatformSoundManager() = default;

    /// An empty `file` keeps the sounds that are loaded.
    void LoadSoundConfigFile(const std::string& file, const std::string& path = {});
    void PurgeData();
    bool ValidateLoadedData() const { return sounds.has_value(); }
    CustomSoundVO* GetCustomSoundVOFromConfig(const std::string& id) const;

    void PlaySound(const std::string& id);
    void StopSound(const std::string& id);
    void PauseSound(const std::string& id);
    /// Once a frame.
    void Update();

    void FadeBGMSound();
    void UpdateMaxVolumeForCurrentSoundVO(float volume);
    /// Nothing will follow the current track.
    void StopPlayNextBGMSound();
    /// While set, nothing starts.
    void SetSkipSatus(bool skip) { skipping = skip; }
    static void ClearPlayedList();

    const std::string& getCustomPath() const { return customPath; }
    void setCustomPath(const std::string& path) { customPath = path; }
    const std::string& getSoundConfigFile() const { return soundConfigFile; }
    void setSoundConfigFile(const std::string& file) { soundConfigFile = file; }

private:
    std::string InCustomPath(const std::string& file) const;
    bool CountStart(CustomSoundVO& music) const;
    void StartMusic(const CustomSoundVO& music) const;
    void StepFades();

    /// Starts of each track, by configuration file and id; shared by all managers.
    static std::map<std::string, std::map<std::string, int>> _playedCount;

    std::optional<std::map<std::string, Ref<CustomSoundVO>>> sounds;
    Ref<CustomSoundVO> currentMusic;
    std::string customPath;
    std::string soundConfigFile;
    bool skipping = false;
};

} // namespace tarnwick
