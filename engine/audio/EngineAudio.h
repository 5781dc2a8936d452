#pragma once

#include <memory>
#include <string>
#include <vector>

/// One music track and any number of effects, from the package or from absolute paths. Until a device is opened
/// it is silent but keeps its state: a sound then "plays" for its length on the engine's clock. A file that cannot
/// be read does not play.
class EngineAudio {
public:
    /// One request to play, whether or not the file could be read.
    struct Request {
        std::string file;
        bool music = false;
        bool loop = false;
    };

    static EngineAudio& Shared();

    /// Sends what is played from now on to the speakers. False when there are none.
    bool OpenDevice();
    /// Back to silence, as before `OpenDevice`: what plays stops, and what is played next keeps time on the clock.
    void CloseDevice();

    void PlayMusic(const std::string& file, bool loop = false);
    /// The track's memory is given back either way.
    void StopMusic(bool releaseData = false);
    void PauseMusic();
    void ResumeMusic();
    /// False while paused and once the track has ended.
    bool IsMusicPlaying() const;
    float GetMusicVolume() const { return musicVolume; }
    /// Clamped to 0..1.
    void SetMusicVolume(float volume);

    /// The effect's id, or 0 when it does not play.
    unsigned PlayEffect(const std::string& file, bool loop = false);
    void StopEffect(unsigned id);
    void PauseEffect(unsigned id);
    bool IsEffectPlaying(unsigned id) const;
    void StopAllEffects();
    void PauseAllEffects();
    void ResumeAllEffects();
    float GetEffectsVolume() const { return effectsVolume; }
    void SetEffectsVolume(float volume);

    /// The latest requests, oldest first.
    const std::vector<Request>& GetHistory() const { return history; }
    bool WasPlayed(const std::string& file) const;
    void ClearHistory() { history.clear(); }

private:
    struct Playback;

    EngineAudio();
    ~EngineAudio();
    void Remember(Request request);

    std::unique_ptr<Playback> playback;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::vector<Request> history;
};
