/*
 * Plays sounds through SDL_mixer, which must have been opened with Open first. Music is decoded
 * from the file's bytes while it plays, so its voice owns those bytes; effects are decoded whole
 * into a cache and played on a fixed set of channels. Both start functions set the volume before
 * the sound starts and return null on failure, when the unfinished voice's destructor cleans up.
 */
#include "engine/audio/Voice.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

namespace engine::speakers {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kForEver = -1;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64 and 0.3 gives 38.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Ours to close: the mixer leaks a stream that it was handed when it cannot decode it.
using Stream = std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)>;

// The stream reads the string's memory in place, so the string must outlive it and stay unchanged.
Stream StreamOf(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

class MusicVoice : public Voice {
public:
    explicit MusicVoice(std::string fileBytes)
        : bytes(std::move(fileBytes)), stream(StreamOf(bytes)),
          music(Mix_LoadMUS_RW(stream.get(), SDL_FALSE), Mix_FreeMusic) {}

    bool Start(bool loop) {
        // The music call counts plays, so 1 means once, whereas the channel call in StartEffect
        // counts repeats and takes 0 for once.
        if (!music || Mix_PlayMusic(music.get(), loop ? kForEver : 1) != 0) return false;
        // Pausing acts on the mixer's music as a whole, so a pause left by the previous track is
        // lifted here.
        Mix_ResumeMusic();
        return true;
    }

    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool IsPaused() const override { return Mix_PausedMusic() != 0; }
    bool HasEnded() const override { return Mix_PlayingMusic() == 0; }
    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

private:
    // Decoded while it plays; freeing the music also halts it.
    std::string bytes;
    // The order of the members matters: the stream is built over the bytes and the music over the
    // stream, and destruction in reverse frees the music before what it reads from.
    Stream stream;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music;
};

/// The mixer hands a channel to the next effect as soon as one ends, so a voice acts only while it is the owner.
class EffectVoice : public Voice {
public:
    // Taking the channel cuts off the voice that held it before, whose calls then do nothing and
    // which reports that it has ended.
    explicit EffectVoice(int mixerChannel) : channel(mixerChannel) { owners[channel] = this; }

    ~EffectVoice() override {
        // Without this test, destroying an old voice would halt the newer effect that now plays on
        // its channel.
        if (!OwnsChannel()) return;
        Mix_HaltChannel(channel);
        owners[channel] = nullptr;
    }

    void SetPaused(bool paused) override {
        if (OwnsChannel()) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

    bool IsPaused() const override { return OwnsChannel() && Mix_Paused(channel) != 0; }
    bool HasEnded() const override { return !OwnsChannel() || Mix_Playing(channel) == 0; }

    void SetVolume(float volume) override {
        if (OwnsChannel()) Mix_Volume(channel, MixerVolume(volume));
    }

private:
    bool OwnsChannel() const { return owners[channel] == this; }

    // Indexed by mixer channel, with as many entries as Open allocates. The pointers own nothing,
    // which is why a voice clears its own entry when it dies.
    static inline std::array<const EffectVoice*, kEffectChannels> owners{};
    int channel;
};

/// Effects are decoded once and kept for the whole run.
Mix_Chunk* LoadEffect(const std::string& file) {
    static auto& chunks = *new std::map<std::string, Mix_Chunk*>;
    // A file that fails to load leaves a null entry, so the next request tries it again.
    Mix_Chunk*& chunk = chunks[file];
    if (chunk) return chunk;
    // The temporary stream lasts until the call returns and closes itself, hence SDL_FALSE. The
    // bytes can go too, since the chunk holds decoded samples.
    if (const auto bytes = files::Read(file)) chunk = Mix_LoadWAV_RW(StreamOf(*bytes).get(), SDL_FALSE);
    return chunk;
}

} // namespace

bool Open() {
    // Set before the mixer starts SDL's audio, so that SDL leaves the process's signal handling
    // alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        Log("No sound device: %s", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    return true;
}

std::unique_ptr<Voice> StartMusic(const std::string& file, bool loop, float volume) {
    auto bytes = files::Read(file);
    if (!bytes) return nullptr;
    auto voice = std::make_unique<MusicVoice>(std::move(*bytes));
    voice->SetVolume(volume);
    return voice->Start(loop) ? std::move(voice) : nullptr;
}

std::unique_ptr<Voice> StartEffect(const std::string& file, bool loop, float volume) {
    Mix_Chunk* chunk = LoadEffect(file);
    // Gives the first free channel, or -1 when all 32 are busy, in which case the new effect is
    // not played.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return nullptr;
    auto voice = std::make_unique<EffectVoice>(channel);
    // A channel keeps the volume of its last effect, so it is set each time.
    voice->SetVolume(volume);
    return Mix_PlayChannel(channel, chunk, loop ? kForEver : 0) == channel ? std::move(voice) : nullptr;
}

} // namespace engine::speakers
