/*
 * Checks what the loading screen shows while the game loads: the bar that waits for the VIP
 * status, timed messages, the login panel, splashes, the reel strip and fireworks. The fixture
 * turns the app's loading widget on before any launch, and several tests hold back a server reply
 * to keep the loading screen on top while they look. Time passes by running frames or by setting
 * the engine's clock.
 */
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
#include "ui/effects/LoadingFireWork.h"

namespace {

using namespace tarnwick;
using namespace velisto;

class LoadingWidgetsTest : public test::GameCoreTest {
protected:
    LoadingWidgetsTest() { Delegate().usesAppLoadingWidget = true; }

    // The cast to a reference throws when another kind of screen is on top, so this is for use
    // while the loading screen shows.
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
    // Seconds count from the start noted by LaunchAndStall, not from the last call: 20 and then 21
    // are one second apart. The update with 0 lets the screen choose its message by the clock
    // alone.
    std::string MessageAfter(int seconds) {
        engine::Clock::SetSeconds(start + seconds);
        Screen().Update(0);
        return FindWidget("LoadingProgressWidget")->GetLayoutObjectByName<TWBMFontLabel>("LoadingMessage")->GetText();
    }
    // While the sales reply is held the loading cannot finish and take its screen away. The start
    // is read after the launch, and MessageAfter depends on it.
    void LaunchAndStall() {
        Server().AddFault(server::Fault::Hold, "TimeEventData.getSalesV1");
        Launch();
        start = engine::Clock::Seconds();
    }

    std::time_t start = 0;
};

TEST_F(LoadingWidgetsTest, AFullBarWaitsForTheVipStatusEvenAFailedOne) {
    // The loading's fetch of the status stays on its way.
    Server().AddFault(server::Fault::Hold, "Vip.getStatus");
    Load();
    TWVIPManager::GetInstance()->InitializeVIPManager(nullptr, nullptr);
    // By now the lobby's music plays at nearly full volume, yet no screen may be current while the
    // status is outstanding.
    Frames(300);
    EXPECT_EQ(Game().getCurrentScreen(), "");
    EXPECT_TRUE(EngineAudio::Shared().WasPlayed("MainLobbyBgMusic.mp3"));
    EXPECT_NEAR(EngineAudio::Shared().GetMusicVolume(), 1, 0.011);
    Post(TWVIPManager::GetVIPStatusFailed());
    Frames(1);
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
}

// As in a loading started over on the first frame of a start, whose widget comes only once its steps are done: the
// answer that it waits for has come before it.
TEST_F(LoadingWidgetsTest, AFullBarGoesOnWhenTheVipStatusCameBeforeIt) {
    Launch();
    Game().ReloadGame();
    TWVIPManager::GetInstance()->InitializeVIPManager(nullptr, nullptr);
    ASSERT_TRUE(RunUntil([] { return !TWVIPManager::GetInstance()->IsFetchingStatus(); }));
    // The new loading screen, and its widget, have not come yet.
    ASSERT_EQ(dynamic_cast<TWLoadingScreen*>(VLSScreenManager::GetInstance()->GetTopScreen()), nullptr);
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_TRUE(RunUntil([] { return Game().getCurrentScreen() == "main_lobby"; }));
}

TEST_F(LoadingWidgetsTest, ASlowStartShowsLastRunsMessagesUntilTheNewOnesArrive) {
    // The value comes first and the key second. The text kept under delay20 is still hidden at 20
    // seconds and shows at 21, so the delay must be passed, not just reached.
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
    // The new text has replaced the old one in the store, where the next start can find it.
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
    // With the 28 frames before the picture this makes 148, and the splash still shows. The names
    // around it in the list must not keep it from playing.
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
    // The stop need not take effect at once, so the strip gets 200 frames to settle.
    strip->StopRolling();
    Frames(200);
    EXPECT_FALSE(strip->IsRolling());
    EXPECT_TRUE(EngineAudio::Shared().WasPlayed("Stop.mp3"));
}

TEST_F(LoadingWidgetsTest, EachFireworkBurstsOnceHidesAndFiresAgainElsewhere) {
    LaunchAndStall();
    const std::vector<VLSDrawable*> fireworks = FindWidget("LoadingProgressWidget")->getChildrenByType("FireWork");
    ASSERT_EQ(fireworks.size(), 3u);
    // Frame by frame, '#' while a firework shows; and where each burst began.
    std::vector<std::string> shown(fireworks.size());
    std::vector<std::vector<EnginePoint>> places(fireworks.size());
    // The wait between two bursts is at most 259 frames, so two of each begin within 600.
    const auto firedTwice = [&] {
        return std::ranges::all_of(places, [](const auto& starts) { return starts.size() >= 2; });
    };
    for (int frame = 0; frame < 600 && !firedTwice(); ++frame) {
        Frames(1);
        for (std::size_t index = 0; index < fireworks.size(); ++index) {
            auto* firework = dynamic_cast<LoadingFireWork*>(fireworks[index]);
            ASSERT_NE(firework, nullptr);
            const bool visible = firework->IsVisible();
            // A burst begins where a firework shows and the frame before was dark, or there was
            // none. This has to come before the frame's own mark is added, as it reads the last
            // mark.
            if (visible && (shown[index].empty() || shown[index].back() == '.'))
                places[index].push_back({firework->GetCenterX(), firework->GetCenterY()});
            shown[index] += visible ? '#' : '.';
        }
    }
    // A burst of the layout's eight pictures at a quarter of a picture a frame shows for 32 frames, then hides.
    for (std::size_t index = 0; index < fireworks.size(); ++index) {
        std::vector<std::size_t> bursts;
        // Measures each run of '#'. In ".###." the run starts at 1 and the next '.' is at 4, which
        // gives 3. A run still open at the end has no known length and is left out.
        for (std::size_t at = shown[index].find('#'); at != std::string::npos;) {
            const std::size_t end = shown[index].find('.', at);
            if (end == std::string::npos) break;
            bursts.push_back(end - at);
            at = shown[index].find('#', end);
        }
        // Two beginnings mean that the first burst has ended, so the list of lengths is not empty
        // and the next check has something to test. It also guards the two places read after it.
        ASSERT_GE(places[index].size(), 2u) << shown[index];
        EXPECT_THAT(bursts, testing::Each(testing::AllOf(testing::Ge(31u), testing::Le(34u)))) << shown[index];
        EXPECT_NE(places[index][0], places[index][1]);
    }
}

} // namespace
