/*
 * Checks the device utilities in both directions: calls going out to a scripted Java and to the
 * host, and callbacks coming in from Java. The fixture starts the main loop because callbacks and
 * rotations take effect in later frames. Alerts, loaders and the frame size are read from the
 * host, and buttons are tapped by name.
 */
#include "services/device/TWGenericUtils.h"

#include "display/EngineUtils.h"
#include "engine/app/EngineDirector.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "host/views/AlertView.h"
#include "host/views/LoaderView.h"
#include "jni/TWGenericUtilsJni.h"
#include "tests/support/HostTest.h"

namespace velisto {
namespace {

using testing::ElementsAre;
using Utils = TWGenericUtils;

class Device : public test::HostTest {
protected:
    Device() { StartMainLoop(); }
};

TEST_F(Device, AsksForAFactUntilItGetsOne) {
    // An empty answer is not kept, so Java is asked again. Once 2.1.0 has arrived it is kept, and
    // the later 3.0.0 changes nothing.
    for (const auto& [answer, expected] : {std::pair("", ""), {"2.1.0", "2.1.0"}, {"3.0.0", "2.1.0"}}) {
        Java().Answer("GetGameVersion", answer);
        EXPECT_EQ(Utils::GetGameVersion(), expected);
    }
    Java().Answer("GetPlatform", "Amazon");
    EXPECT_EQ(Utils::GetApplicationPlatform(), 1003);
}

TEST_F(Device, CountsThePlainLoaderButNotTheCustomOne) {
    const host::LoaderView& view = *Host().Find<host::LoaderView>();
    Utils& utils = *Utils::GetInstance();
    // Hiding with nothing shown must not take the count below zero, or two shows and one hide
    // would end at -1 + 2 - 1 = 0 and the loader would vanish too early.
    utils.HideLoader();
    utils.ShowLoader();
    utils.ShowLoader();
    utils.HideLoader();
    EXPECT_TRUE(view.IsShown());
    utils.HideLoader();
    EXPECT_FALSE(view.IsShown());

    Utils::ShowCustomLoader();
    Utils::ShowCustomLoader();
    EXPECT_FALSE(EngineDirector::Shared().IsTouchDispatchEnabled());
    Shot("native_loader");
    // Two shows were made, yet one hide is enough, and it also turns touches back on.
    Utils::HideCustomLoader();
    EXPECT_TRUE(EngineDirector::Shared().IsTouchDispatchEnabled());
    EXPECT_FALSE(view.IsShown());
}

TEST_F(Device, QuitsOnlyWhenThePlayerConfirms) {
    Utils::ShowQuitAlert();
    Shot("quit_alert");
    Host().PressBack();
    EXPECT_FALSE(Host().IsQuitRequested());
    Utils::ShowQuitAlert();
    Tap("Alert:Quit");
    EXPECT_TRUE(Host().IsQuitRequested());
}

TEST_F(Device, KeepsAForcedUpdateOnScreen) {
    Utils::ShowNativeForceUpdateAlert("New version", "Please update.", "Update", "", "");
    Tap("Alert:Update");
    Host().PressBack();
    EXPECT_TRUE(Host().Find<host::AlertView>()->GetAlert());
}

TEST_F(Device, TurnsForAPortraitGameAndBackByItself) {
    // A reset with no turn before it must not pause the director.
    Utils::ResetDeviceAfterPotraitGame();
    EXPECT_FALSE(EngineDirector::Shared().IsPaused());

    Utils::RotateDeviceForPotraitGame();
    EXPECT_TRUE(EngineDirector::Shared().IsPaused());
    Frames(1);
    EngineDirector::Shared().Resume();
    // A second request for portrait must not turn the frame back or swap its sides again.
    Utils::RotateDeviceForPotraitGame();
    Frames(2);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(Host().GetFrameSize(), (host::FrameSize{640, 1136}));

    Utils::ResetDeviceAfterPotraitGame();
    Frames(2);
    EXPECT_EQ(Host().GetFrameSize(), (host::FrameSize{1136, 640}));
    EXPECT_FALSE(EngineUtils::GetInstance()->getGameInPortraitMode());
}

TEST_F(Device, BacksUpTheFirstPlayerIdAndRestoresIt) {
    // The backup has to be a JSON object. An array offers no id to restore, so the key must stay
    // absent.
    BackUpInfoJni("[\"not an object\"]");
    Utils::CheckAndSaveBackupData("");
    EXPECT_FALSE(UserDefaults().haveKey("TW_ID_KEY"));

    Utils::CheckAndSaveBackupData("123");
    Utils::CheckAndSaveBackupData("456");
    EXPECT_EQ(tree::Text(Utils::GetBackedUpInfo(), "vendorId"), Utils::GetIdentifierForVendor());
    // Called without an id, the method restores the saved one: 123 comes back, because 456 did not
    // replace it.
    Utils::CheckAndSaveBackupData("");
    EXPECT_EQ(UserDefaults().getString("TW_ID_KEY"), "123");
}

TEST_F(Device, BringsJavaCallbacksToTheMainLoop) {
    struct Listener : YoutubePlayerWidgetDelegate {
        void YoutubePlayerStateChanged(const std::string&, bool ended) override {
            heard.emplace_back(ended ? "ended" : "other");
        }
        std::vector<std::string> heard;
    } listener;
    for (const char* name :
         {kTWActionSheetShareSuccessNotification, kTWActionSheetShareCancelNotification, kShowLoyaltyTooltip}) {
        // The name is captured by value, as the loop variable is gone when the observer runs.
        Observe(name, &listener,
                [&listener, name](EngineObject* object) { listener.heard.push_back(name + tree::Text(object)); });
    }
    Utils::GetInstance()->ShowYoutubeVideo("video", 0, 0, 1, 1, false, &listener);

    nativeActionSheetShareSuccess(":mail");
    nativeYoutubeVideoPlayerState("kYTPlayerStateEnded");
    nativeLoyaltyMallExitted();
    Utils::ShowShareActionSheet("text", "url");
    // Nothing may reach the listener from inside the calls above; delivery waits for the main
    // loop's next frames.
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    // The desktop's share sheet waits for the player, who backs out of it.
    Tap("Alert:Cancel");
    Frames(2);
    // Events arrive in the order they were raised, with the cancel last because its button was
    // tapped after the others. The tooltip brings no text, so its name stands alone.
    EXPECT_THAT(listener.heard, ElementsAre("kTWActionSheetShareSuccessNotification:mail", "ended",
                                            "SHOW_LOYALTY_TOOLTIP", "kTWActionSheetShareCancelNotification"));
}

} // namespace
} // namespace velisto
