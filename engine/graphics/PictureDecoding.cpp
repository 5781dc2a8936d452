#include "engine/graphics/PictureDecoding.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

/// One thread is enough to keep ahead of the screens, and leaves the other cores to the frame and the driver.
class Decoder {
public:
    static Decoder& Shared() {
        // Never destroyed: the thread may still be waiting on it as the process ends.
        static auto* decoder = new Decoder;
        return *decoder;
    }

    void Add(const std::shared_ptr<PictureDecoding>& decoding) {
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(decoding);
            StartThreadOnce();
        }
        added.notify_one();
    }

private:
    void StartThreadOnce() {
        if (std::exchange(started, true)) return;
        try {
            std::thread([this] { Work(); }).detach();
        } catch (const std::system_error&) {
            // Then every picture is decoded by whoever takes it.
        }
    }

    void Work() {
        for (;;) {
            std::shared_ptr<PictureDecoding> next;
            {
                std::unique_lock lock(mutex);
                added.wait(lock, [this] { return !waiting.empty(); });
                next = waiting.front().lock();
                waiting.pop_front();
            }
            if (next) next->Run();
        }
    }

    std::mutex mutex;
    std::condition_variable added;
    /// A picture let go before its turn is skipped.
    std::deque<std::weak_ptr<PictureDecoding>> waiting;
    bool started = false;
};

} // namespace

std::shared_ptr<PictureDecoding> PictureDecoding::Start(std::string bytes, int width, int height) {
    auto decoding = std::make_shared<PictureDecoding>(std::move(bytes));
    const std::size_t pixelBytes =
        std::size_t(std::max(width, 0)) * std::size_t(std::max(height, 0)) * EngineImage::kBytesPerPixel;
    if (pixelBytes <= kLargestAhead) Decoder::Shared().Add(decoding);
    return decoding;
}

PictureDecoding::PictureDecoding(std::string bytes) : bytes(std::move(bytes)) {}

std::optional<EngineImage> PictureDecoding::Take() {
    Run();
    return decoded.get();
}

bool PictureDecoding::IsDecoded() const {
    return decoded.valid() && decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void PictureDecoding::Run() {
    if (claimed.exchange(true)) return;
    result.set_value(EngineImage::Decode(bytes));
    std::string().swap(bytes);
}
