#pragma once

#include "display/screens/VLSScreenManager.h"
#include "tests/support/HostTest.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace test {

/// A running main loop with one empty screen, `stage`, for tests of widgets, popups and effects.
class UiTest : public HostTest {
protected:
    explicit UiTest(host::FrameSize size = {});
    ~UiTest() override;

    static velisto::VLSScreenManager& Screens() { return *velisto::VLSScreenManager::GetInstance(); }
    /// The finger, in points; no frame passes.
    static void Press(int x, int y) { Screens().HandleTouchAtX(2 * x, 2 * y); }
    static void MoveTo(int x, int y) { Screens().HandleTouchMoveAtX(2 * x, 2 * y); }
    static void Lift(int x, int y) { Screens().HandleTouchEndAtX(2 * x, 2 * y); }
    static void TapAt(int x, int y);
    static int TimesPlayed(const std::string& soundFile);
    /// A callback that counts its calls until the test's body has returned.
    Callback Count(int& calls) const {
        return ForTheTest([&calls] { ++calls; });
    }

    Ref<tarnwick::TWInteractiveScreen> stage = MakeRef<tarnwick::TWInteractiveScreen>();
};

} // namespace test
