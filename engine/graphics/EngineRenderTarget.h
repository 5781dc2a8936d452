#pragma once

#include "engine/graphics/EngineTexture.h"
#include "engine/graphics/MatrixStack.h"

#include <array>
#include <string>

/// An RGBA picture that takes all drawing between `Begin` and `End`, one unit to a pixel.
class EngineRenderTarget : public EngineObject {
public:
    /// Null when GL cannot make one of that size.
    static Ref<EngineRenderTarget> Create(int width, int height);

    EngineRenderTarget(int width, int height);
    ~EngineRenderTarget() override;

    void Begin();
    void End();

    EngineImage ReadImage();
    /// A relative path is taken from the writable folder.
    bool SaveToFile(const std::string& path, EngineImageFormat format);
    /// As JPEG when the path ends in ".jpg" or ".jpeg", else as PNG.
    bool SaveToFile(const std::string& path);

private:
    /// Returns the frame buffer that was bound before.
    unsigned Bind();

    Ref<EngineTexture> texture;
    unsigned framebuffer = 0;
    unsigned generation = 0;
    unsigned outerFramebuffer = 0;
    std::array<int, 4> outerViewport{};
    engine::matrix::Matrix outerProjection{};
};
