#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EngineImageFormat { kPng, kJpeg };

/// A picture in memory: R, G, B, A bytes with premultiplied alpha, the top row first.
struct EngineImage {
    static constexpr int kBytesPerPixel = 4;
    /// Larger pictures are refused, so that a damaged header cannot exhaust the memory.
    static constexpr int kMaxSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static EngineImage Transparent(int width, int height);
    /// PNG or JPEG, told apart by content. Nothing when the bytes are damaged.
    static std::optional<EngineImage> Decode(std::string_view bytes);
    /// From the package or an absolute path. Nothing, with a log line, when missing or damaged.
    static std::optional<EngineImage> Load(const std::string& name);
    /// The pixels of the bound GL frame buffer.
    static EngineImage ReadFramebuffer(int width, int height);

    /// `y` counts from the top.
    EngineRgba PixelAt(int x, int y) const;
    bool Save(const std::string& path, EngineImageFormat format = EngineImageFormat::kPng) const;
};
