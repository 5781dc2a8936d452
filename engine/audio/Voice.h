#pragma once

#include <memory>
#include <string>

namespace engine {

/// One sound that has been started. Destroying it stops it.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
    virtual bool HasEnded() const = 0;
    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;

    bool IsPlaying() const { return !IsPaused() && !HasEnded(); }
};

/// Makes no sound, and lasts as long as the file would on the engine's clock. Null when the file cannot be read.
std::unique_ptr<Voice> StartSilentVoice(const std::string& file, bool loop);

/// The sound card.
namespace speakers {

bool Open();
/// There is one music track: the last one must be gone first. Both give null when the file cannot be played.
std::unique_ptr<Voice> StartMusic(const std::string& file, bool loop, float volume);
std::unique_ptr<Voice> StartEffect(const std::string& file, bool loop, float volume);

} // namespace speakers
} // namespace engine
