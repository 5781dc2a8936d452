/*
 * Runs the engine on an offscreen context with an empty scene, so that a test can show display
 * objects, touch them and read back colours. The constructor replaces the log sink and the hooks,
 * and the destructor puts the sink back and clears the hooks and the shared screens, tweens and
 * caches, which would otherwise carry over into the next test of the process. Frames moves the
 * engine on, Shoot keeps a picture, and the colour readers look only at the last picture kept.
 */
#include "tests/support/Stage.h"

#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSGameLayer.h"
#include "display/screens/VLSGameScene.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "display/tween/VLSTweener.h"
#include "engine/app/EngineView.h"
#include "engine/app/Renderer.h"
#include "engine/base/Log.h"
#include "foundation/Hooks.h"
#include "tests/support/RefusedScreens.h"

namespace test {
namespace {

using namespace velisto;

// Turns display points into the frame's pixels, which the renderer takes. The finger is number 0
// in each call, so a press, its moves and its release belong to one touch.
std::vector<engine::renderer::Finger> FingerAt(float x, float y) {
    const EnginePoint pixel = DisplayInspector::ToFrame({x, y});
    return {{0, pixel.x, pixel.y}};
}

} // namespace

Stage::Stage(const Files& files, int width, int height)
    : package(files), context(engine::OffscreenContext::Create(width, height)) {
    // SetLogSink hands back the sink it replaces, so an empty one is set first to get hold of the
    // sink that the new one passes its lines to.
    previousLogSink = engine::SetLogSink({});
    engine::SetLogSink([previous = previousLogSink](const std::string& line) {
        FailOnRefusedScreen(line);
        if (previous) previous(line);
    });
    GetHooks().isHDDisplay = [] { return Settings().getIsHDDisplay(); };
    // Both hooks write to this stage's own list, whichever of the two a report comes through.
    GetHooks().reportError = GetHooks().reportErrorFromMainThread =
        [this](const std::string& title, const std::string& message, const std::string&) {
            reports.push_back(title + ": " + message);
        };

    EngineView::Shared().SetFrameSize(width, height);
    EngineDirector::Shared().SetView(&EngineView::Shared());
    const auto scene = MakeRef<VLSGameScene>(MakeRef<VLSGameLayer>(nullptr));
    scene->Init();
    EngineDirector::Shared().RunWithScene(scene);
    Frames(1);
}

Stage::~Stage() {
    Screens().RemoveAllScreens(true);
    Screens().GetOverlay()->removeAllDisplayChildren();
    // A finger that the test left down would make every removal of the next test wait for its touch-up.
    if (Screens().IsTouchActive()) Screens().HandleTouchEndAtX(-1, -1);
    Tweener::RemoveAllTweens();
    VLSTweener::RemoveAllTweens();
    // The caches are emptied after the screens and tweens, which may still use their textures.
    VLSTextureCache::forceRemoveAllTextures();
    VLSSpriteFrameCache::GetInstance()->PurgeCachedData();
    EngineDirector::Shared().RunWithScene(nullptr);
    Frames(1);
    // With a view still set, an app that a later test launches in this process would take itself for one that returns
    // to its graphics, and never start.
    EngineDirector::Shared().SetView(nullptr);
    // Last, as any frame makes it again: the fade's cover is sized for the frame it was first made in, and the next
    // stage's frame may be larger.
    VLSLoadingScreen::Purge();
    // The report hooks point to this stage and must not outlive it.
    GetHooks() = {};
    engine::SetLogSink(previousLogSink);
}

// Leaves the picture as it was, so colours read after this are still those of the last Shoot.
void Stage::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine::renderer::RenderFrame(EngineRasterisation::kDiscard);
}

void Stage::Shoot() {
    engine::renderer::RenderFrame();
    // Reads the frame just drawn. After a change to the display, a test must shoot again before it
    // reads colours.
    picture = context->ReadFrame();
}

unsigned Stage::ColorAt(float x, float y) const {
    const EnginePoint pixel = DisplayInspector::ToFrame({x, y});
    // The cast drops the fraction, so a point that falls at pixel 12.7 reads pixel 12.
    return FrameColorAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

unsigned Stage::FrameColorAt(int x, int y) const {
    const EngineRgba color = picture.PixelAt(x, y);
    // Red 0x11, green 0x22 and blue 0x33 give 0x112233; alpha is left out.
    return color.r << 16 | color.g << 8 | color.b;
}

void Stage::Press(float x, float y) { engine::renderer::TouchesBegan(FingerAt(x, y)); }

void Stage::Move(float x, float y) { engine::renderer::TouchesMoved(FingerAt(x, y)); }

void Stage::Release(float x, float y) { engine::renderer::TouchesEnded(FingerAt(x, y)); }

// Calls no Frames between the press and the release, so whatever needs a frame to show follows
// only when the test runs one.
void Stage::Tap(float x, float y) {
    Press(x, y);
    Release(x, y);
}

// Describes frames that are neither rotated nor trimmed, so the source size equals the frame size.
// The sheet ui names the image ui-hd.png, and a frame path gets .png added. Names go in as they
// are, so they must hold no quotes or backslashes.
std::string SheetJson(const std::string& name, const std::vector<SheetFrame>& frames) {
    std::string list;
    for (const SheetFrame& frame : frames) {
        if (!list.empty()) list += ',';
        list +=
            engine::Format(R"({"filename": "%s.png", "rotated": false, "spriteSourceSize": {"x": 0, "y": 0},
                                   "frame": {"x": %d, "y": %d, "w": %d, "h": %d}, "sourceSize": {"w": %d, "h": %d}})",
                           frame.path.c_str(), frame.x, frame.y, frame.width, frame.height, frame.width, frame.height);
    }
    return R"({"meta": {"image": ")" + name + R"(-hd.png"}, "frames": [)" + list + "]}";
}

std::string QuartersPng() {
    constexpr int kSide = 64;
    constexpr unsigned kQuarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
    EngineImage image = EngineImage::Transparent(kSide, kSide);
    auto byte = image.pixels.begin();
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        // The comparisons pick the row and the column as 0 or 1: pixel 2080 is at row 32, column
        // 32, and takes kQuarters[1][1], white. Red is at the top left, green at the top right and
        // blue at the bottom left.
        const unsigned rgb = kQuarters[pixel / kSide >= kSide / 2][pixel % kSide >= kSide / 2];
        // The cast keeps the low byte of each shifted value, and the last channel makes the pixel
        // opaque.
        for (const unsigned channel : {rgb >> 16, rgb >> 8, rgb, 0xFFU}) *byte++ = static_cast<std::uint8_t>(channel);
    }
    const TemporaryDirectory folder;
    const std::string path = folder.Path() / "quarters.png";
    image.Save(path);
    // The bytes are read before the temporary folder goes, and the file with it.
    return ReadFile(path);
}

} // namespace test
