#include "engine/audio/Voice.h"
#include "engine/base/Clock.h"
#include "engine/files/Files.h"

#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kWaveByteRateOffset = 28;
constexpr std::size_t kWaveHeaderSize = 44;
constexpr std::uint32_t kUsualCompressedByteRate = 128000 / 8;

/// Exact for a plain WAV file and an estimate for a compressed one.
std::int64_t LengthInMilliseconds(const std::string& bytes) {
    std::uint32_t byteRate = kUsualCompressedByteRate;
    std::size_t size = bytes.size();
    if (bytes.starts_with("RIFF") && size >= kWaveHeaderSize) {
        std::memcpy(&byteRate, &bytes[kWaveByteRateOffset], sizeof byteRate);
        size -= kWaveHeaderSize;
    }
    return byteRate == 0 ? 0 : static_cast<std::int64_t>(size * 1000 / byteRate);
}

class SilentVoice : public Voice {
public:
    SilentVoice(std::int64_t milliseconds, bool loop) : endsAt(Clock::Milliseconds() + milliseconds), loops(loop) {}

    void SetPaused(bool paused) override {
        if (paused == IsPaused()) return;
        if (paused) {
            pausedAt = Clock::Milliseconds();
        } else {
            endsAt += Clock::Milliseconds() - *pausedAt;
            pausedAt.reset();
        }
    }

    bool IsPaused() const override { return pausedAt.has_value(); }
    bool HasEnded() const override { return !loops && pausedAt.value_or(Clock::Milliseconds()) >= endsAt; }
    void SetVolume(float) override {}

private:
    std::int64_t endsAt;
    bool loops;
    std::optional<std::int64_t> pausedAt;
};

} // namespace

std::unique_ptr<Voice> StartSilentVoice(const std::string& file, bool loop) {
    const auto bytes = files::Read(file);
    return bytes ? std::make_unique<SilentVoice>(LengthInMilliseconds(*bytes), loop) : nullptr;
}

} // namespace engine
