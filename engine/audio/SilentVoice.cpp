#include "engine/audio/Voice.h"
#include "engine/base/Clock.h"
#include "engine/files/Files.h"

#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <vector>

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

    /// A voice that has ended leaves its storage to the next one, so that a sound played again and again allocates
    /// nothing after its first time.
    static void* operator new(std::size_t size) {
        std::vector<void*>& spare = Spare();
        if (size != sizeof(SilentVoice) || spare.empty()) return ::operator new(size);
        void* memory = spare.back();
        spare.pop_back();
        return memory;
    }
    static void operator delete(void* memory, std::size_t size) {
        std::vector<void*>& spare = Spare();
        if (size != sizeof(SilentVoice) || spare.size() == kSpareVoices) return ::operator delete(memory);
        spare.push_back(memory);
    }

    bool IsPaused() const override { return pausedAt.has_value(); }
    bool HasEnded() const override { return !loops && pausedAt.value_or(Clock::Milliseconds()) >= endsAt; }
    void SetVolume(float) override {}

private:
    static constexpr std::size_t kSpareVoices = 16;

    static std::vector<void*>& Spare() {
        static auto* spare = [] {
            auto* kept = new std::vector<void*>;
            kept->reserve(kSpareVoices);
            return kept;
        }();
        return *spare;
    }

    std::int64_t endsAt;
    bool loops;
    std::optional<std::int64_t> pausedAt;
};

} // namespace

std::unique_ptr<Voice> StartSilentVoice(const std::string& file, bool loop) {
    // A file's length is all that a silent voice needs of it: it is read once, when first played, and kept.
    static auto* lengths = new std::map<std::string, std::int64_t, std::less<>>;
    auto known = lengths->find(file);
    if (known == lengths->end()) {
        const auto bytes = files::Read(file);
        if (!bytes) return nullptr;
        known = lengths->emplace(file, LengthInMilliseconds(*bytes)).first;
    }
    return std::make_unique<SilentVoice>(known->second, loop);
}

} // namespace engine
