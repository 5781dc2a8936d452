#pragma once

#include "engine/graphics/EngineImage.h"

#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <string>

/// The pixels of one picture, decoded by a background thread that takes the pictures one at a time, in the order they
/// were asked for. Whoever needs them first takes them: it waits for a decoding under way, and does one that has not
/// begun itself, so that a picture drawn now never queues behind ones that are not.
class PictureDecoding {
public:
    /// Decoded pixels wait in memory until they are taken, and a picture that is loaded may never be drawn. Ahead of
    /// time only pictures up to this size are decoded (a full-screen sheet on a tablet); a larger one, such as a cover
    /// that a screen keeps for its transitions, is decoded by whoever first draws it.
    static constexpr std::size_t kLargestAhead = std::size_t{16} << 20;

    /// PNG or JPEG bytes, as `EngineImage::Decode` takes them, of the size that their header gives.
    static std::shared_ptr<PictureDecoding> Start(std::string bytes, int width, int height);

    explicit PictureDecoding(std::string bytes);
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;

    /// Nothing when the bytes are damaged. Once only.
    std::optional<EngineImage> Take();
    /// Decodes, unless someone has already begun.
    void Run();
    /// True once the pixels (or the finding that the bytes are damaged) wait to be taken.
    bool IsDecoded() const;

private:
    std::atomic<bool> claimed = false;
    std::string bytes;
    std::promise<std::optional<EngineImage>> result;
    std::future<std::optional<EngineImage>> decoded = result.get_future();
};
