#pragma once

#include "engine/app/EngineView.h"
#include "engine/app/Renderer.h"
#include "engine/graphics/OffscreenContext.h"
#include "engine/scene/EngineScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace test {

/// A running engine on a real GL context, whose layer draws whatever a test gives it.
class Canvas {
public:
    static constexpr int kSide = 100;

    Canvas() {
        EngineView::Shared().SetFrameSize(kSide, kSide);
        EngineDirector::Shared().SetView(&EngineView::Shared());
        auto scene = MakeRef<EngineScene>();
        scene->SetChild(layer);
        EngineDirector::Shared().RunWithScene(scene);
    }

    void Paint(std::function<void()> drawing, EngineRasterisation rasterisation = EngineRasterisation::kDraw) {
        layer->drawing = std::move(drawing);
        engine::renderer::RenderFrame(rasterisation);
        layer->drawing = nullptr;
        frame = context->ReadFrame();
    }

    /// 0xRRGGBB, counted from the bottom left like the drawing.
    unsigned ColorAt(int x, int y) const {
        const EngineRgba pixel = frame.PixelAt(x, kSide - 1 - y);
        return pixel.r << 16 | pixel.g << 8 | pixel.b;
    }

    /// Left, bottom, right and top around everything that is not black.
    std::array<int, 4> InkBounds() const {
        std::array<int, 4> bounds{kSide, kSide, 0, 0};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (ColorAt(x, y) == 0) continue;
                bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x + 1), y + 1};
            }
        }
        return bounds;
    }

    const std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::Create(kSide, kSide);

private:
    struct Layer : EngineLayer {
        void Draw() override { drawing(); }

        std::function<void()> drawing;
    };

    const Ref<Layer> layer = MakeRef<Layer>();
    EngineImage frame;
};

} // namespace test
