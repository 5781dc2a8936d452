#pragma once

#include "engine/graphics/EngineImage.h"

#include <atomic>
#include <future>
#include <memory>
#include <optional>
#include <string>

/// The pixels of one picture, decoded by a background thread that takes the pictures one at a time, in the order they
/// were asked for. Whoever needs them first takes them: it waits for a decoding under way, and does one that has not
/// begun itself, so that a picture drawn now never queues behind ones that are not.
class PictureDecoding {
public:
    /// PNG or JPEG bytes, as `EngineImage::Decode` takes them.
    static std::shared_ptr<PictureDecoding> Start(std::string bytes);

    explicit PictureDecoding(std::string bytes);
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;

    /// Nothing when the bytes are damaged. Once only.
    std::optional<EngineImage> Take();
    /// Decodes, unless someone has already begun.
    void Run();

private:
    std::atomic<bool> claimed = false;
    std::string bytes;
    std::promise<std::optional<EngineImage>> result;
    std::future<std::optional<EngineImage>> decoded = result.get_future();
};
