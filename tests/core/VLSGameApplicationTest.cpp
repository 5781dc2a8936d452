#include "core/VLSGameApplication.h"

#include "core/TWGameEvents.h"
#include "display/EngineUtils.h"
#include "engine/app/EngineDirector.h"
#include "games/web/WebviewBaseScreen.h"
#include "jni/EngineRendererJni.h"
#include "services/device/TWGenericUtils.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/NotificationCounter.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using velisto::EngineUtils;

/// The launched application on a 1136 x 640 phone, whose device the tests turn.
class DeviceRotation : public test::GameCoreTest {
protected:
    DeviceRotation() {
        Launch();
        Frames(2);
    }

    static EngineUtils& Display() { return *EngineUtils::GetInstance(); }

    /// The device turns its window, and the app's renderer tells the engine of the new surface. The application was
    /// not launched by the host, which would have told it.
    void LetTheDeviceTurn() {
        Frames(1);
        const host::FrameSize size = Host().GetFrameSize();
        velisto::nativeInit(size.width, size.height);
        Frames(1);
    }

    /// As the Java side does: the engine waits, paused, while the device turns.
    void Turn(bool portrait) {
        EngineDirector::Shared().Pause();
        Host().Rotate(portrait);
        LetTheDeviceTurn();
    }
};

TEST_F(DeviceRotation, TheEndOfATurnSizesTheEngineForTheNewOrientationAndResumesIt) {
    Turn(true);
    EXPECT_FALSE(EngineDirector::Shared().IsPaused());
    EXPECT_EQ(Display().frameWidth, 640);
    EXPECT_EQ(Display().frameHeight, 1136);
    // Upright, the frame's width shows 1024 design units.
    EXPECT_FLOAT_EQ(Display().getResolutionHandler(), 0.625F);

    Turn(false);
    EXPECT_FALSE(EngineDirector::Shared().IsPaused());
    EXPECT_EQ(Display().frameWidth, 1136);
    EXPECT_EQ(Display().frameHeight, 640);
    EXPECT_FLOAT_EQ(Display().getResolutionHandler(), 1.0F);
}

TEST_F(DeviceRotation, APortraitGameHoldsTheDirectorUntilTheDeviceHasTurnedEachWay) {
    velisto::TWGenericUtils::RotateDeviceForPotraitGame();
    EXPECT_TRUE(EngineDirector::Shared().IsPaused());
    LetTheDeviceTurn();
    EXPECT_EQ(Host().GetFrameSize(), (host::FrameSize{640, 1136}));
    EXPECT_FALSE(EngineDirector::Shared().IsPaused());

    velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    EXPECT_TRUE(EngineDirector::Shared().IsPaused());
    // The device turns back by itself once it sees the engine waiting.
    Frames(1);
    LetTheDeviceTurn();
    EXPECT_EQ(Host().GetFrameSize(), (host::FrameSize{1136, 640}));
    EXPECT_FALSE(EngineDirector::Shared().IsPaused());
    EXPECT_EQ(Display().frameWidth, 1136);
}

// Exactly one hears that the turn has ended: a way back out of a portrait game that waited for it, else the web game
// on screen, else whoever observes the notification (the machine's transition screen).
TEST_F(DeviceRotation, TheEndOfATurnGoesToTheOneThatWaitsForIt) {
    const struct {
        const char* who;
        bool backPending;
        bool gameLoaded;
        int backPresses;
        int notices;
        bool layoutPortrait;
    } kRows[] = {
        {"the way back", true, true, 1, 0, false},
        {"the web game", false, true, 0, 0, true},
        {"the observers", false, false, 0, 1, false},
    };
    for (const auto& [who, backPending, gameLoaded, backPresses, notices, layoutPortrait] : kRows) {
        SCOPED_TRACE(who);
        Delegate().events.clear();
        Display().setHandleBackButtonInPortraitMode(backPending);
        Display().setIsCurrentAutoRotateLayoutPortrait(false);
        dorodavir::WebviewBaseScreen::SetGameLoaded(gameLoaded);
        const test::NotificationCounter rotated(tarnwick::TWGameEvents::DeviceRotationCompleted);

        Turn(true);
        // The delegate also hears of the loading, which goes on meanwhile.
        EXPECT_EQ(std::count(Delegate().events.begin(), Delegate().events.end(), "BackButton"), backPresses);
        EXPECT_EQ(rotated.count, notices);
        EXPECT_EQ(Display().getIsCurrentAutoRotateLayoutPortrait(), layoutPortrait);

        Display().setHandleBackButtonInPortraitMode(false);
        dorodavir::WebviewBaseScreen::SetGameLoaded(false);
        Turn(false);
    }
}

} // namespace
