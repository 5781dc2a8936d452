#include "core/loading/LoadingStrip.h"
#include "core/loading/SplashViews.h"
#include "core/loading/TWLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "tests/support/GameCoreTest.h"

namespace {

using namespace tarnwick;
using namespace velisto;

class LoadingWidgetsTest : public test::GameCoreTest {
protected:
    LoadingWidgetsTest() { Delegate().usesAppLoadingWidget = true; }

    static TWLoadingScreen& Screen() {
        return dynamic_cast<TWLoadingScreen&>(*VLSScreenManager::GetInstance()->GetTopScreen());
    }
    /// Null when no panel holds it.
    static TWWidgetView* FindWidget(const std::string& id) {
        for (VLSDrawable* child : Screen().getChildren()) {
            auto* panel = dynamic_cast<TWWidgetPanel*>(child);
            if (panel && panel->GetWidget(id)) return panel->GetWidget(id);
        }
        return nullptr;
    }
    std::string MessageAfter(int seconds) {
        engine::Clock::SetSeconds(start + seconds);
        Screen().Update(0);
        return FindWidget("LoadingProgressWidget")->GetLayoutObjectByName<TWBMFontLabel>("LoadingMessage")->GetText();
    }
    void LaunchAndStall() {
        Server().AddFault(server::Fault::Hold, "TimeEventData.getSalesV1");
        Launch();
        start = engine::Clock::Seconds();
    }

    std::time_t start = 0;
};

TEST_F(LoadingWidgetsTest, AFullBarWaitsForTheVipStatusEvenAFailedOne) {
    Load();
    Frames(300);
    EXPECT_EQ(Game().getCurrentScreen(), "");
    EXPECT_TRUE(EngineAudio::Shared().WasPlayed("MainLobbyBgMusic.mp3"));
    EXPECT_NEAR(EngineAudio::Shared().GetMusicVolume(), 1, 0.011);
    Post(TWVIPManager::GetVIPStatusFailed());
    Frames(1);
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
}

TEST_F(LoadingWidgetsTest, ASlowStartShowsLastRunsMessagesUntilTheNewOnesArrive) {
    UserDefaults().setString("old", "delay20");
    UserDefaults().setBool(true, "IS_CUSTOM_LOADING_COMPLETE");
    // The new texts come with the init config: held, or its reply could be read in the launch's first frame.
    Server().AddFault(server::Fault::Hold, "Game.getInitConfig");
    LaunchAndStall();
    EXPECT_FALSE(UserDefaults().getBool("IS_CUSTOM_LOADING_COMPLETE"));
    EXPECT_EQ(MessageAfter(20), "");
    EXPECT_EQ(MessageAfter(21), "old");

    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return Delegate().CountEvents("GAME DATA UPDATED") == 1; }));
    Frames(60);
    EXPECT_EQ(MessageAfter(40), "Polishing the seashells...");
    Shot("loading");
    EXPECT_EQ(MessageAfter(500), "Please check your connection.");
    EXPECT_EQ(UserDefaults().getString("delay20"), "Polishing the seashells...");
}

TEST_F(LoadingWidgetsTest, PlayingAsAGuestPutsTheLoadingPanelBack) {
    LaunchAndStall();
    Screen().ShowLoginFlow();
    Screen().HandleFBLogin(false);
    Shot("login");
    Tap("PlayAsGuestBtn");
    EXPECT_EQ(FindWidget("LoginWidget"), nullptr);
    EXPECT_NE(FindWidget("LoadingProgressWidget"), nullptr);
    EXPECT_FALSE(Game().getFbSyncingSession());
}

TEST_F(LoadingWidgetsTest, SplashesPlayBeforeTheBarAndUnknownOnesAreSkipped) {
    Delegate().splashes = {"NoSplash", "TarnwickSplash", "Unknown"};
    Launch();
    Frames(28);
    Shot("splash");
    Frames(120);
    EXPECT_NE(FindWidget("TarnwickSplash"), nullptr);
    EXPECT_FALSE(Game().getGameLoadingCompleted());
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_EQ(FindWidget("TarnwickSplash"), nullptr);
}

TEST_F(LoadingWidgetsTest, AStoppedReelSettlesWithItsSound) {
    LaunchAndStall();
    const VLSBasicObject* window = FindWidget("LoadingProgressWidget")->GetLayoutObjectByName("Logo");
    auto* strip = Screen().AddChild<LoadingStrip>();
    strip->InitFromLayout("", {"LoadingStrip", "Strip0", 284, 208}, false);
    strip->SetClippingRect(window);
    strip->Initialize(3, "LoadingScreen_00/Logo", "LoadingScreen_00/Logo", "LoadingScreen_00", "Stop.mp3");
    Frames(100);
    EXPECT_TRUE(strip->IsRolling());
    strip->StopRolling();
    Frames(200);
    EXPECT_FALSE(strip->IsRolling());
    EXPECT_TRUE(EngineAudio::Shared().WasPlayed("Stop.mp3"));
}

} // namespace
