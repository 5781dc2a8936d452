/*
 * Plays music and effects through Voice objects, which come from the speakers when a device is
 * open and are silent timers otherwise. Each play request is first written to a bounded history,
 * then a voice is started and stored; stopping a sound means destroying its voice. Volumes are
 * kept here as well as in the voices, so they carry over to sounds started later. Effects are
 * known to callers only by id, and an id whose effect is gone is simply not found.
 */
#include "engine/audio/EngineAudio.h"

#include "engine/audio/Voice.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::size_t kHistoryLength = 256;

// Written as a test for greater than 0 so that NaN also becomes 0. For example, -0.5 gives 0 and
// 1.7 gives 1.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0F) : 0; }

} // namespace

struct EngineAudio::Playback {
    engine::Voice* FindEffect(unsigned id) const {
        const auto found = effects.find(id);
        return found == effects.end() ? nullptr : found->second.get();
    }

    // Chooses the kind of voice for new sounds only; a silent voice already started stays silent
    // after OpenDevice.
    bool audible = false;
    std::unique_ptr<engine::Voice> music;
    std::map<unsigned, std::unique_ptr<engine::Voice>> effects;
    // Raised before use, so the first id is 1 and 0 is left to mean that nothing plays.
    unsigned lastEffectId = 0;
};

// The history's room is taken once, so that remembering a request never allocates for it.
EngineAudio::EngineAudio() : playback(std::make_unique<Playback>()) { history.reserve(kHistoryLength); }

EngineAudio::~EngineAudio() = default;

EngineAudio& EngineAudio::Shared() {
    static auto* audio = new EngineAudio;
    return *audio;
}

bool EngineAudio::OpenDevice() {
    if (!playback->audible) playback->audible = engine::speakers::Open();
    return playback->audible;
}

void EngineAudio::CloseDevice() {
    StopMusic();
    StopAllEffects();
    playback->audible = false;
}

void EngineAudio::PlayMusic(const std::string& file, bool loop) {
    Remember({file, true, loop});
    // The old voice must go before the new one starts, because the mixer has a single music track.
    // The old music therefore stops even when the new file cannot be played.
    StopMusic();
    playback->music = playback->audible ? engine::speakers::StartMusic(file, loop, musicVolume)
                                        : engine::StartSilentVoice(file, loop);
    if (!playback->music) engine::Log("Cannot play the music %s", file.c_str());
}

void EngineAudio::StopMusic(bool /*releaseData*/) { playback->music.reset(); }

void EngineAudio::PauseMusic() {
    if (playback->music) playback->music->SetPaused(true);
}

void EngineAudio::ResumeMusic() {
    if (playback->music) playback->music->SetPaused(false);
}

bool EngineAudio::IsMusicPlaying() const { return playback->music && playback->music->IsPlaying(); }

void EngineAudio::SetMusicVolume(float volume) {
    musicVolume = ClampVolume(volume);
    if (playback->music) playback->music->SetVolume(musicVolume);
}

unsigned EngineAudio::PlayEffect(const std::string& file, bool loop) {
    Remember({file, false, loop});
    // The entry of an effect that has ended is kept for the new one, so that playing one effect after another
    // allocates no entry.
    auto& effects = playback->effects;
    // For example, with effects 3 and 5 ended and 4 still playing, the entry of 3 is kept, that of
    // 5 is erased, and the new sound takes the kept entry as 6, which leaves 4 and 6.
    decltype(playback->effects)::node_type spare;
    for (auto effect = effects.begin(); effect != effects.end();) {
        if (!effect->second->HasEnded()) {
            ++effect;
        } else if (spare) {
            effect = effects.erase(effect);
        } else {
            // The iterator moves on before the entry is taken out, so the loop never steps from an
            // extracted node.
            spare = effects.extract(effect++);
            // The ended voice is destroyed before the new one is made, so that a silent voice's
            // storage is already free for reuse.
            spare.mapped().reset();
        }
    }
    auto voice = playback->audible ? engine::speakers::StartEffect(file, loop, effectsVolume)
                                   : engine::StartSilentVoice(file, loop);
    if (!voice) {
        engine::Log("Cannot play the effect %s", file.c_str());
        return 0;
    }
    if (spare) {
        // A map entry's key can be changed only while it is outside the map.
        spare.key() = ++playback->lastEffectId;
        spare.mapped() = std::move(voice);
        effects.insert(std::move(spare));
    } else {
        effects[++playback->lastEffectId] = std::move(voice);
    }
    return playback->lastEffectId;
}

void EngineAudio::StopEffect(unsigned id) { playback->effects.erase(id); }

void EngineAudio::PauseEffect(unsigned id) {
    if (engine::Voice* voice = playback->FindEffect(id)) voice->SetPaused(true);
}

bool EngineAudio::IsEffectPlaying(unsigned id) const {
    const engine::Voice* voice = playback->FindEffect(id);
    return voice && voice->IsPlaying();
}

void EngineAudio::StopAllEffects() { playback->effects.clear(); }

void EngineAudio::PauseAllEffects() {
    for (const auto& [id, voice] : playback->effects) voice->SetPaused(true);
}

void EngineAudio::ResumeAllEffects() {
    // This also resumes effects that were paused one by one with PauseEffect.
    for (const auto& [id, voice] : playback->effects) voice->SetPaused(false);
}

void EngineAudio::SetEffectsVolume(float volume) {
    effectsVolume = ClampVolume(volume);
    for (const auto& [id, voice] : playback->effects) voice->SetVolume(effectsVolume);
}

bool EngineAudio::WasPlayed(const std::string& file) const {
    return std::any_of(history.begin(), history.end(), [&](const Request& request) { return request.file == file; });
}

void EngineAudio::Remember(Request request) {
    // Request 257 pushes out the first one, which WasPlayed then no longer finds unless the same
    // file was asked for again.
    if (history.size() == kHistoryLength) history.erase(history.begin());
    history.push_back(std::move(request));
}
