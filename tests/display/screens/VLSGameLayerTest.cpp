/*
 * Drives the game layer through a stage and checks how it fits a window, orders the work of a
 * frame, turns fingers into touches, pinches or scrolling, and saves a screenshot. Window sizes
 * and raw touches are in pixels, while screens work in points, so most expected numbers come from
 * converting between the two. Zoom and camera are kept in the engine settings, and the tests that
 * change them reset them at the end.
 */
#include "display/screens/VLSGameLayer.h"

#include "display/tween/Tweener.h"
#include "engine/app/Renderer.h"
#include "engine/files/Files.h"
#include "foundation/Hooks.h"
#include "tests/display/Probes.h"

namespace {

using namespace velisto;
using test::Stage;
namespace renderer = engine::renderer;

// Width and height in points, then half the pixels per point, then the left and vertical margins
// in pixels.
auto Sizing() {
    const EngineUtils& settings = Stage::Settings();
    return std::tuple(settings.screenWidth, settings.screenHeight, settings.getResolutionHandler(),
                      settings.getscreenWidthOffset(), settings.getscreenHeightOffset());
}

TEST(GameLayer, FitsTheNearestDeviceClassIntoTheFrame) {
    const struct {
        EngineSize frame;
        decltype(Sizing()) sizing;
        bool tablet;
        bool extraWide;
    } devices[] = {
        {{1920, 1080}, {568, 320, 1.6875f, 1, 0}, false, false},
        {{2048, 1536}, {512, 384, 2.0f, 0, 0}, true, false},
        {{852, 568}, {568, 320, 0.75f, 0, 44}, false, false},
        {{3000, 1304}, {706, 326, 2.0f, 88, 0}, false, true},
    };
    Stage stage;
    // One stage takes all four frames in turn, so flags from the previous device must be cleared.
    // For 1920 by 1080 a point is 1080 / 320 = 3.375 pixels, which gives the factor 1.6875, and
    // the margin (1920 - 1917) / 2 = 1.5 is cut to 1.
    for (const auto& device : devices) {
        EngineDirector::Shared().ReshapeProjection(device.frame);
        stage.Settings().rootLayer->ResizeEngine();
        EXPECT_EQ(Sizing(), device.sizing);
        EXPECT_EQ(stage.Settings().getIsIPad(), device.tablet);
        // An extra-wide phone reports this flag as well as its own.
        EXPECT_EQ(stage.Settings().getIsIPhone5(), !device.tablet);
        EXPECT_EQ(stage.Settings().getIsIPhoneX(), device.extraWide);
    }
}

TEST(GameLayer, PortraitKeepsItsFirstWindowSizeAndLandscapeComesBack) {
    Stage stage;
    VLSGameLayer& layer = *stage.Settings().rootLayer;
    for (const EngineSize window : {EngineSize{1080, 1920}, EngineSize{500, 900}}) {
        EngineDirector::Shared().ReshapeProjection(window);
        layer.ResizeEngineForPortrait(true);
        // Both windows give the numbers of the first. A point is 2 * 1.0546875 = 2.109375 pixels,
        // so the width offset is (1080 - 1198.125) / 2, cut to -59, and the height offset (1920 -
        // 675) / 2, cut to 622.
        EXPECT_EQ(Sizing(), std::tuple(568, 320, 1.0546875f, -59, 622));
        EXPECT_EQ(stage.Settings().getNativeResolutionFactor(), 1.6875f);
    }
    layer.ResizeEngineToLandscape();
    EXPECT_EQ(Sizing(), std::tuple(568, 320, 1.6875f, 1, 0));
}

TEST(GameLayer, AFrameDeliversNotificationsThenTweensThenUpdatesThenDraws) {
    test::Journal journal;
    Stage stage;
    auto* screen = stage.Show<test::ProbeScreen>(journal, "screen");
    screen->AddChild<test::Probe>(journal, "child");
    GetHooks().hudPostDraw = [&] { journal.Add("hud"); };
    // Even a delay of 0 waits for the frame: it is added before the notification is posted but
    // runs after it.
    Tweener::AddDelay(0, Callback(screen, [&] { journal.Add("tween"); }));
    Observe("Ping", screen, [&] { journal.Add("notification"); });
    Post("Ping");
    stage.Frames(1);
    EXPECT_EQ(journal.Take(), "screen load, notification, tween, screen update, child draw, hud");
}

TEST(GameLayer, ASecondFingerPinchesInsteadOfTouching) {
    test::Journal journal;
    Stage stage;
    stage.Show<test::ProbeScreen>(journal, "A")->EnableZoom();
    journal.Take();
    renderer::TouchesBegan({{0, 10, 20}});
    renderer::TouchesBegan({{1, 110, 20}});
    renderer::TouchesMoved({{1, 310, 20}});
    // The first finger lands at (10 - 1) / 3.375 = 2 and 320 - 20 / 3.375 = 314, both cut to whole
    // points. The second finger sends the screen neither a down nor a move.
    EXPECT_EQ(journal.Take(), "A down 2 314");
    EXPECT_EQ(stage.Settings().getScreenZoomFactor(), 1.5f);

    stage.Settings().rootLayer->ClearTouchArray();
    renderer::TouchesMoved({{0, 10, 20}});
    // Cancelled fingers reach the screen as ups, one for each finger.
    renderer::TouchesCancelled({{0, 10, 20}, {1, 339, 1080}});
    EXPECT_EQ(journal.Take(), "A move 2 314, A up 2 314, A up 100 0");
    stage.Settings().ResetScreenToOriginalSize();
}

TEST(GameLayer, ADragScrollsTheCameraFromItsThirdMove) {
    Stage stage;
    stage.Settings().setWorldWidth(1000);
    stage.Show()->EnableScreenScroll();
    for (int drag = 1; drag <= 2; ++drag) {
        stage.Press(300, 100);
        for (const float x : {290, 270, 240, 200}) stage.Move(x, 100);
        stage.Release(200, 100);
        // The moves to 290 and 270 do not scroll. The next two add 30 + 40 = 70, and the second
        // drag starts its count afresh, so the camera ends at 140.
        EXPECT_EQ(stage.Settings().getCameraX(), 70 * drag);
    }
    stage.Settings().ResetScreenToOriginalSize();
}

TEST(GameLayer, AScreenshotIsSavedOnce) {
    Stage stage({}, 568, 320);
    const std::string file = engine::files::GetWritableFolder() + "screenshot-hd.jpg";
    VLSGameLayer::CaptureScreen();
    stage.Shoot();
    EXPECT_EQ(EngineImage::Load(file).value().width, 568);
    // With the file gone, it could only come back if the next frame saved again without a new
    // request.
    std::filesystem::remove(file);
    stage.Shoot();
    EXPECT_FALSE(engine::files::Exists(file));
}

} // namespace
