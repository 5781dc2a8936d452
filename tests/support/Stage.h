#pragma once

#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/OffscreenContext.h"
#include "tests/support/ScratchPackage.h"

#include <vector>

namespace test {

/// The display framework alone: real GL, the main loop and a package of the given files, with no host or game. A
/// screen that the full stack refuses fails the test.
class Stage {
public:
    using Files = std::map<std::string, std::string>;

    explicit Stage(const Files& files = {}, int width = 1920, int height = 1080);
    ~Stage();

    /// Runs the frames' logic and draw calls without filling pixels.
    void Frames(int count);
    /// Runs one frame and keeps its pixels.
    void Shoot();
    /// The colour, 0xRRGGBB, that the last `Shoot` left at a world point.
    unsigned ColorAt(float x, float y) const;
    /// The same at a pixel of the frame, counted from its top left.
    unsigned FrameColorAt(int x, int y) const;

    /// In world points.
    void Press(float x, float y);
    void Move(float x, float y);
    void Release(float x, float y);
    void Tap(float x, float y);

    /// Pushes a new screen.
    template <class Screen = velisto::VLSGameScreen, class... Arguments>
    Screen* Show(Arguments&&... arguments) {
        const auto screen = MakeRef<Screen>(std::forward<Arguments>(arguments)...);
        Screens().AddScreen(screen);
        return screen;
    }

    static velisto::VLSScreenManager& Screens() { return *velisto::VLSScreenManager::GetInstance(); }
    static velisto::EngineUtils& Settings() { return *velisto::EngineUtils::GetInstance(); }
    engine::OffscreenContext& Context() { return *context; }

    /// Error reports, each as "title: message".
    std::vector<std::string> reports;

private:
    engine::LogSink previousLogSink;
    ScratchPackage package;
    std::unique_ptr<engine::OffscreenContext> context;
    EngineImage picture;
};

/// An untrimmed frame of a sheet, in pixels.
struct SheetFrame {
    std::string path;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The text of the sheet `name`.
std::string SheetJson(const std::string& name, const std::vector<SheetFrame>& frames);

/// A 64 by 64 PNG whose quarters are red and green above, blue and white below.
std::string QuartersPng();

inline constexpr unsigned kRed = 0xFF0000;
inline constexpr unsigned kGreen = 0x00FF00;
inline constexpr unsigned kBlue = 0x0000FF;
inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kBlack = 0x000000;

} // namespace test
