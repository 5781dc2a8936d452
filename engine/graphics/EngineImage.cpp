#include "engine/graphics/EngineImage.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/ImageCodecs.h"

#include <GLES2/gl2.h>

#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>

namespace {

// Pixels come and go megabytes at a time. Once the first such block is freed, the C library would take the later ones
// from the heap, where each leaves a hole that the process keeps for good; mapped on their own, they go back to the
// system as they are freed.
constexpr int kLargestBlockInTheHeap = 1 << 20;
[[maybe_unused]] const int picturesMappedApart = mallopt(M_MMAP_THRESHOLD, kLargestBlockInTheHeap);

} // namespace
#endif

EngineImage EngineImage::Transparent(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kBytesPerPixel)};
}

std::optional<EngineImage> EngineImage::Decode(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG")) return engine::codecs::DecodePng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return engine::codecs::DecodeJpeg(bytes);
    return std::nullopt;
}

std::optional<EngineImage> EngineImage::Load(const std::string& name) {
    const auto bytes = engine::files::Read(name);
    auto image = bytes ? Decode(*bytes) : std::nullopt;
    if (!image) engine::Log("%s picture: %s", bytes ? "Damaged" : "Missing", name.c_str());
    return image;
}

EngineImage EngineImage::ReadFramebuffer(int width, int height) {
    EngineImage upsideDown = Transparent(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());

    EngineImage image = Transparent(width, height);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kBytesPerPixel;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&image.pixels[row * rowBytes], &upsideDown.pixels[(height - 1 - row) * rowBytes], rowBytes);
    }
    return image;
}

EngineRgba EngineImage::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * kBytesPerPixel];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

bool EngineImage::Save(const std::string& path, EngineImageFormat format) const {
    const auto save = format == EngineImageFormat::kJpeg ? engine::codecs::SaveJpeg : engine::codecs::SavePng;
    const bool saved = !pixels.empty() && save(*this, path);
    if (!saved) engine::Log("Cannot save the picture %s", path.c_str());
    return saved;
}
