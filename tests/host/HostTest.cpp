#include "host/Host.h"

#include "engine/app/EngineDirector.h"
#include "engine/app/EngineView.h"
#include "engine/scene/EngineScene.h"
#include "host/Cairo.h"
#include "tests/support/HostTest.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace {

/// Fills the frame with one colour.
struct FillLayer : EngineLayer {
    void Draw() override {
        glClearColor(static_cast<float>(colour >> 16) / 255, static_cast<float>(colour >> 8 & 0xFF) / 255,
                     static_cast<float>(colour & 0xFF) / 255, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    unsigned colour = 0;
};

class HostFrameTest : public test::HostTest {
protected:
    HostFrameTest() {
        const host::FrameSize size = Host().GetFrameSize();
        EngineView::Shared().SetFrameSize(size.width, size.height);
        EngineDirector::Shared().SetView(&EngineView::Shared());
        auto scene = MakeRef<EngineScene>();
        scene->SetChild(layer);
        EngineDirector::Shared().RunWithScene(scene);
    }

    /// 0xRRGGBB of the painted frame, from the top left.
    unsigned PaintedColourAt(int x, int y) {
        const host::FrameSize size = Host().GetFrameSize();
        const host::CairoSurface image = host::MakeOpaqueImage(size.width, size.height);
        Host().PaintEngineFrame(host::MakeCanvas(image).get());
        cairo_surface_flush(image.get());
        const unsigned char* row =
            cairo_image_surface_get_data(image.get()) + y * cairo_image_surface_get_stride(image.get());
        return *reinterpret_cast<const std::uint32_t*>(row + x * 4) & 0xFFFFFF;
    }

    const Ref<FillLayer> layer = MakeRef<FillLayer>();
};

// What the web view's start-up does on the main thread: it probes the display that needs no window system, and
// terminates it again; other GL code may leave its own context current, or none.
TEST_F(HostFrameTest, KeepsDrawingWhatOtherGLCodeOnTheThreadDoes) {
    constexpr unsigned kSand = 0xFFCC66;
    constexpr unsigned kSea = 0x0066FF;
    layer->colour = kSand;
    Host().RunFrame(true);
    ASSERT_EQ(PaintedColourAt(10, 10), kSand);

    EGLDisplay probed = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    ASSERT_TRUE(eglInitialize(probed, nullptr, nullptr));
    eglTerminate(probed);
    layer->colour = kSea;
    Host().RunFrame(true);
    EXPECT_EQ(PaintedColourAt(10, 10), kSea);
    EXPECT_EQ(PaintedColourAt(600, 400), kSea);

    ASSERT_TRUE(eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT));
    layer->colour = kSand;
    Host().RunFrame(true);
    EXPECT_EQ(PaintedColourAt(10, 10), kSand);
}

} // namespace
