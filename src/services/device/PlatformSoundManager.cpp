/*
 * Plays music and effects by the ids of a JSON sound configuration. LoadSoundConfigFile fills the
 * sound map, PlaySound looks an id up in it, and the last music requested becomes currentMusic.
 * Update has to be called repeatedly: it moves the fades while music plays and starts the
 * successor once it has stopped. Start counts are kept apart from the map, so they survive a
 * reload.
 */
#include "services/device/PlatformSoundManager.h"

#include "core/TWGame.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "services/device/CustomSoundVO.h"

namespace tarnwick {
namespace {

// Volume change per Update call, so fade time depends on the call rate: going from 0 to 1 takes
// about 100 calls.
constexpr double kFadeStep = 0.01;

// Muting holds back only the engine call. The levels stored in the sound go on changing, so a fade
// keeps its pace while muted.
void SetMusicVolumeUnlessMuted(float volume) {
    if (TWGame::GetInstance()->getStatusMusic()) EngineAudio::Shared().SetMusicVolume(volume);
}

void LogMissingConfiguration() {
    constexpr const char* kRule = "***********************************************************";
    for (const char* line : {kRule, "* ERROR :  No matching sound id found in sound config!!!! *", kRule}) {
        engine::Log("%s", line);
    }
}

} // namespace

// Shared by all managers and keyed by configuration file, then sound id, so equal ids in two files
// are counted separately.
std::map<std::string, std::map<std::string, int>> PlatformSoundManager::_playedCount;

void PlatformSoundManager::LoadSoundConfigFile(const std::string& file, const std::string& path) {
    soundConfigFile = file;
    // Must be set before the file is read, because InCustomPath builds the location from it.
    customPath = path;
    // An empty name leaves the sounds already loaded in place.
    if (file.empty()) return;

    PurgeData();
    const std::string text = engine::files::Read(InCustomPath(file)).value_or("");
    const EngineDictionary* configuration = tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
    if (!configuration) return engine::Log("Please check sound config file....");
    sounds = TWBasicVO::GetVOMap<CustomSoundVO>(tree::Array(configuration, "sounds"), "id");
}

void PlatformSoundManager::PurgeData() { sounds.reset(); }

std::string PlatformSoundManager::InCustomPath(const std::string& file) const {
    if (customPath.empty()) {
        engine::Log("Stated as downloaded! Custom path not specified!");
        return file;
    }
    std::string path = customPath + '/' + file;
    engine::Log("soundFileName :  %s", path.c_str());
    return path;
}

// Null means either that no configuration is loaded or that the id is unknown; callers treat both
// as nothing to do.
CustomSoundVO* PlatformSoundManager::GetCustomSoundVOFromConfig(const std::string& id) const {
    if (!sounds) return nullptr;
    const auto found = sounds->find(id);
    return found != sounds->end() ? found->second.Get() : nullptr;
}

void PlatformSoundManager::PlaySound(const std::string& id) {
    // Returns before anything is counted, so a skipped request uses up no start and leaves
    // currentMusic as it was.
    if (skipping) return;
    if (!sounds) return LogMissingConfiguration();
    CustomSoundVO* sound = GetCustomSoundVOFromConfig(id);
    if (!sound) return;

    if (sound->soundType == CustomSoundVO::kMusic) {
        if (CountStart(*sound)) StartMusic(*sound);
        // Also when it may not start again, so that its successor plays in its place.
        currentMusic = sound;
    } else if (sound->soundType == CustomSoundVO::kEffect) {
        sound->effectHandle = EngineAudio::Shared().PlayEffect(sound->soundFileName, sound->isLoop);
    }
}

bool PlatformSoundManager::CountStart(CustomSoundVO& music) const {
    if (music.playLimit == 0) return true;
    int& starts = _playedCount[soundConfigFile][music.id];
    // With a limit of 2 the count goes to 1, then 2, and the third start is refused. The test for
    // more than 0 lets the first start through even if the limit is negative.
    if (starts > 0 && starts >= music.playLimit) return false;
    music.playedCount = ++starts;
    return true;
}

void PlatformSoundManager::StartMusic(const CustomSoundVO& music) const {
    // Set before playback so that the track begins at its own starting level and not at that of
    // the track before.
    SetMusicVolumeUnlessMuted(music.currentVolume);
    EngineAudio::Shared().PlayMusic(music.isLocal ? music.soundFileName : InCustomPath(music.soundFileName),
                                    music.isLoop);
}

void PlatformSoundManager::StopSound(const std::string& id) {
    CustomSoundVO* sound = GetCustomSoundVOFromConfig(id);
    if (!sound) return;
    if (sound->soundType == CustomSoundVO::kMusic) EngineAudio::Shared().StopMusic();
    if (sound->soundType == CustomSoundVO::kEffect) {
        // Clears the handle as it is used, so a second stop does not pass the old one again.
        EngineAudio::Shared().StopEffect(std::exchange(sound->effectHandle, 0));
    }
}

void PlatformSoundManager::PauseSound(const std::string& id) {
    const CustomSoundVO* sound = GetCustomSoundVOFromConfig(id);
    if (!sound) return;
    if (sound->soundType == CustomSoundVO::kMusic) EngineAudio::Shared().PauseMusic();
    if (sound->soundType == CustomSoundVO::kEffect) EngineAudio::Shared().PauseEffect(sound->effectHandle);
}

void PlatformSoundManager::Update() {
    if (!currentMusic) return;
    if (EngineAudio::Shared().IsMusicPlaying()) {
        StepFades();
    } else if (!currentMusic->playNext.empty()) {
        // Makes the successor current. If that one has used up its starts it stays silent, and the
        // next Update moves on to its own successor.
        PlaySound(currentMusic->playNext);
    }
}

void PlatformSoundManager::StepFades() {
    CustomSoundVO& music = *currentMusic;
    if (music.currentVolume < music.targetVolume) {
        music.currentVolume = static_cast<float>(music.currentVolume + kFadeStep);
        SetMusicVolumeUnlessMuted(music.currentVolume);
    }
    // The fade-out runs after the fade-in, so when both are active its volume is the one that
    // remains set.
    if (music.fadeOutLevel <= 0) return;
    // Never below zero, which would refuse every later fade of this track.
    music.fadeOutLevel = std::max(static_cast<float>(music.fadeOutLevel - kFadeStep), 0.0F);
    if (music.fadeOutLevel > 0) {
        SetMusicVolumeUnlessMuted(music.fadeOutLevel);
    } else {
        // Reaching 0 stops the track but keeps it as currentMusic, so a later Update can still
        // start its successor.
        StopSound(music.id);
    }
}

void PlatformSoundManager::FadeBGMSound() {
    // Begins at the present level, not at the target, to avoid a jump. The check for 0 keeps a
    // repeated call from restarting a fade that is under way.
    if (currentMusic && currentMusic->fadeOutLevel == 0) currentMusic->fadeOutLevel = currentMusic->currentVolume;
}

void PlatformSoundManager::UpdateMaxVolumeForCurrentSoundVO(float volume) {
    // StepFades climbs to a higher target over the following updates.
    if (currentMusic) currentMusic->targetVolume = volume;
}

void PlatformSoundManager::StopPlayNextBGMSound() {
    // Changes the loaded sound itself, so the successor stays removed for later plays until the
    // configuration is loaded again.
    if (currentMusic) currentMusic->playNext.clear();
}

void PlatformSoundManager::ClearPlayedList() { _playedCount.clear(); }

} // namespace tarnwick
