#pragma once

#include "engine/graphics/EngineImage.h"

#include <cstdint>
#include <memory>

namespace engine {

/// An OpenGL ES 2 context with a surface of its own, current on the thread that made it. It needs no display.
class OffscreenContext {
public:
    /// Null, with a log line, when EGL cannot give one.
    static std::unique_ptr<OffscreenContext> Create(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    /// Replaces the surface; textures and programs stay.
    bool Resize(int newWidth, int newHeight);
    /// Makes the context current on this thread again, when other GL code there has taken its place.
    void MakeCurrent() const;
    /// Throws away the context with everything in it and makes a new one, as a phone may at any pause.
    bool Recreate();

    /// The last frame drawn. `ReadFrame().Save("shot.png")` is a screenshot.
    EngineImage ReadFrame() const;
    /// The same into `width * height * 4` bytes as B, G, R, A, with the BOTTOM row first: the cheap way to a window.
    void ReadFrameBgra(std::uint8_t* pixels) const;

private:
    OffscreenContext() = default;
    void Destroy();

    void* display = nullptr;
    void* config = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace engine
