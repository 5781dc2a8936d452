// A frame of 300 sprites should stay within 1.3 times a bare GL loop that draws the same quads, and a steady frame
// should allocate nothing through `new` (the GL driver's own allocations are not counted).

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

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define SUNNYCOVE_SANITIZED 1
#endif
#endif

namespace {
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocations{0};
} // namespace

#ifndef SUNNYCOVE_SANITIZED
// The sanitizers bring their own; elsewhere these count while a frame is measured.
void* operator new(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace {

using namespace velisto;

constexpr int kSpriteCount = 300;
/// In points; the stage has two pixels to a point.
constexpr float kSide = 32;

EnginePoint PlaceOf(int sprite) { return {static_cast<float>(sprite % 20 * 28), static_cast<float>(sprite / 20 * 20)}; }

test::Stage::Files Package() {
    engine::SetLogSink({});
    return {{"Sprite-hd.png", test::QuartersPng()}};
}

void SpriteFrame(benchmark::State& state) {
    test::Stage stage(Package(), 1136, 640);
    VLSGameScreen* screen = stage.Show();
    for (int index = 0; index < kSpriteCount; ++index) {
        auto* sprite = screen->AddChild<VLSBasicObject>();
        sprite->InitializeSimple(0, 0, kSide, kSide, VLSTextureCache::LoadTexture("Sprite"));
        sprite->SetObjectLocation(PlaceOf(index));
    }
    // The first frames load and lay out; from then on a frame is steady.
    for (int frame = 0; frame < 3; ++frame) engine::renderer::RenderFrame();
    allocations = 0;
    countingAllocations = true;
    for ([[maybe_unused]] auto iteration : state) {
        engine::renderer::RenderFrame();
        glFinish();
    }
    countingAllocations = false;
#ifndef SUNNYCOVE_SANITIZED
    state.counters["allocations/frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    if (allocations > 0) state.SkipWithError("a steady frame allocated");
#endif
}

void SpriteFrameInBareGL(benchmark::State& state) {
    test::Stage stage(Package(), 1136, 640);
    stage.Shoot();
    EngineTexture& texture = *VLSTextureCache::LoadTexture("Sprite")->engineTexture;
    engine::gl::BindTexture(texture.GetName());
    texture.GetShaderProgram()->Use();
    texture.GetShaderProgram()->LoadBuiltInUniforms();
    engine::gl::EnableVertexAttributes(engine::gl::kPositionColorTexCoordFlags);
    const EngineColor4F colors[4];
    const EnginePoint texCoords[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};

    for ([[maybe_unused]] auto iteration : state) {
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
}

BENCHMARK(SpriteFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpriteFrameInBareGL)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
