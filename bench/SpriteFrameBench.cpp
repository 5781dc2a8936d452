// A frame of 300 sprites should stay within 1.3 times a bare GL loop that draws the same quads, and a steady frame
// should allocate nothing through `new` (the GL driver's own allocations are not counted).

#include "bench/Allocations.h"
#include "bench/Casino.h"
#include "bench/Limits.h"
#include "bench/Steady.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/app/Renderer.h"
#include "engine/base/Log.h"
#include "engine/graphics/EngineShaderProgram.h"
#include "engine/graphics/EngineTexture.h"
#include "engine/graphics/GLState.h"
#include "tests/support/Stage.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace {

using namespace velisto;

constexpr int kSpriteCount = 300;
/// In points; the stage has two pixels to a point.
constexpr float kSide = 32;

EnginePoint PlaceOf(int sprite) {
    const int column = sprite % 20;
    const int row = sprite / 20;
    return {static_cast<float>(column * 28), static_cast<float>(row * 20)};
}

test::Stage::Files Package() {
    engine::SetLogSink({});
    return {{"Sprite-hd.png", test::QuartersPng()}};
}

/// A stage of sprites, laid out and loaded, so that each frame from now on is steady.
class SpriteStage {
public:
    SpriteStage() : stage(Package(), 1136, 640) {
        VLSGameScreen* screen = stage.Show();
        for (int index = 0; index < kSpriteCount; ++index) {
            auto* sprite = screen->AddChild<VLSBasicObject>();
            sprite->InitializeSimple(0, 0, kSide, kSide, VLSTextureCache::LoadTexture("Sprite"));
            sprite->SetObjectLocation(PlaceOf(index));
        }
        for (int frame = 0; frame < 3; ++frame) DrawFrame();
    }

    static void DrawFrame() {
        engine::renderer::RenderFrame();
        glFinish();
    }

    /// The same quads straight through GL.
    static void DrawBareFrame() {
        EngineTexture& texture = *VLSTextureCache::LoadTexture("Sprite")->engineTexture;
        engine::gl::BindTexture(texture.GetName());
        texture.GetShaderProgram()->Use();
        texture.GetShaderProgram()->LoadBuiltInUniforms();
        engine::gl::EnableVertexAttributes(engine::gl::kPositionColorTexCoordFlags);
        const EngineColor4F colors[4];
        const EnginePoint texCoords[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        glClear(GL_COLOR_BUFFER_BIT);
        for (int index = 0; index < kSpriteCount; ++index) {
            const auto [x, y] = PlaceOf(index) * 2;
            const EnginePoint corners[] = {
                {x, y}, {x + 2 * kSide, y}, {x, y + 2 * kSide}, {x + 2 * kSide, y + 2 * kSide}};
            glVertexAttribPointer(engine::gl::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0, corners);
            glVertexAttribPointer(engine::gl::kColorAttribute, 4, GL_FLOAT, GL_FALSE, 0, colors);
            glVertexAttribPointer(engine::gl::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        glFinish();
    }

private:
    test::Stage stage;
};

void SpriteFrame(benchmark::State& state) {
    const SpriteStage stage;
    long allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const bench::CountedAllocations frame;
        SpriteStage::DrawFrame();
        allocations += frame.Count();
    }
    if (!bench::CountedAllocations::AreCounted()) return;
    bench::SetFigure(state, "allocations", static_cast<double>(allocations), 0);
    state.SetLabel(bench::LimitsLabel(state));
}

void SpriteFrameInBareGL(benchmark::State& state) {
    const SpriteStage stage;
    for ([[maybe_unused]] auto iteration : state) SpriteStage::DrawBareFrame();
}

/// Should stay within 1.3 times the bare loop, both drawn on one thread.
void SpriteFrameAgainstBareGL(benchmark::State& state) {
    if (bench::RanInItsOwnProcess(state, "SpriteFrameAgainstBareGL", bench::Rasteriser::kOneThread)) return;
    const SpriteStage stage;
    for ([[maybe_unused]] auto iteration : state) {
        bench::Report(state, bench::Compare(&SpriteStage::DrawBareFrame, &SpriteStage::DrawFrame), 1.3);
    }
}

BENCHMARK(SpriteFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteFrameInBareGL)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteFrameAgainstBareGL)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
