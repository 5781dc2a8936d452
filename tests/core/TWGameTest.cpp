/*
 * Drives the launched game through its core and checks what shows at the edges: the screen stack,
 * the popup queue, calls to Java, request counts on the server and events heard by the delegate.
 * The fixture's constructor leaves each test in the lobby. Many effects come in a later frame or
 * with a reply, so a test asks, runs frames or waits for a condition, and then looks. The
 * delegate's event list is shared, so it is emptied before an exact list is compared.
 */
#include "core/TWGameEvents.h"
#include "core/TWNetworkManager.h"
#include "core/TWPlatformEventServiceAPI.h"
#include "core/TWPlatformMediator.h"
#include "core/TWPlatformSDKManager.h"
#include "core/popups/ActionSheetAutoShareScreen.h"
#include "core/popups/GameReloadPopup.h"
#include "core/popups/UnavailablePopup.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/audio/EngineAudio.h"
#include "foundation/Base64.h"
#include "foundation/Thread.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "server/DevServer.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/World.h"
#include "services/device/TWGenericUtils.h"
#include "tests/support/GameCoreTest.h"
#include "ui/animation/StarEmitter.h"
#include "ui/popups/TWPopupManager.h"

#include <gmock/gmock.h>

namespace {

using namespace tarnwick;
using namespace velisto;
using testing::ElementsAre;

class TWGameTest : public test::GameCoreTest {
protected:
    // The config is changed before the launch, because the loading fetches it. The events of the
    // loading are dropped at the end, so a test can compare the whole list with what it caused
    // itself.
    TWGameTest() {
        // The marketing SDK is started by the tests that need it.
        EditServerFile("initConfig",
                       [](Json::Value& config) { config["gameConfig"]["config"]["leanplumEnabled"] = false; });
        Launch();
        EXPECT_TRUE(RunUntilScreen("main_lobby"));
        Delegate().events.clear();
    }
    static int PopupCount() { return TWPopupManager::GetInstance()->GetPopupQueueSize(); }
    static VLSScreenManager& Screens() { return *VLSScreenManager::GetInstance(); }
};

TEST_F(TWGameTest, OnlyTheLastScreenAskedForInAFrameIsShown) {
    // A type other than None is set first, to tell a refused screen, which leaves it alone, from
    // an accepted one, which resets it.
    Game().setCurrentMachineType(TWMachineCategory::Keno);
    EXPECT_FALSE(Game().LoadScreen("nowhere", false));
    EXPECT_EQ(Game().getCurrentMachineType(), TWMachineCategory::Keno);

    Game().LoadScreen("main_lobby", false);
    Game().LoadScreen("DailyBonus", false);
    // All three requests fall in one frame: DailyBonus replaces the lobby asked for just before
    // it, and the unknown popup adds nothing, so the screen count stays at 1.
    Game().LoadPopup("nowhere", true, true);
    Frames(2);
    EXPECT_EQ(Screens().GetScreenCount(), 1);
    EXPECT_EQ(Game().getCurrentScreen(), "DailyBonus");
    EXPECT_EQ(Game().getCurrentMachineType(), TWMachineCategory::None);
}

TEST_F(TWGameTest, TheCoreKeepsSomeEventsAndMarketingHearsNothingBeforeItStarts) {
    // Sent before marketing has started. The single SetNPSActive call found at the end carries
    // false, from NPS_INACTIVE, so this event never reached Java.
    Game().HandleEvent("NPS_ACTIVE");
    EXPECT_EQ(TWPlatformSDKManager::GetInstance()->GetInboxMessages(), nullptr);
    for (const char* key : {"first", "second"})
        TWPlatformSDKManager::GetInstance()->InitializeLeanplum(true, key, "", "");
    for (const char* event :
         {"NPS_INACTIVE", "CurtainRaiser:Unknown", "BETUNLOCK_CLOSE", "RESET_SURVEY_COUNT", "OTHER"})
        Game().HandleEvent(event);

    // NPS_INACTIVE and the unknown CurtainRaiser are missing because the core keeps them; the
    // other three go on in the order sent.
    EXPECT_THAT(Delegate().events, ElementsAre("BETUNLOCK_CLOSE", "RESET_SURVEY_COUNT", "OTHER"));
    ASSERT_EQ(Java().CallsTo("SetNPSActive").size(), 1u);
    EXPECT_FALSE(Java().CallsTo("SetNPSActive")[0].Bool(0));
}

TEST_F(TWGameTest, APlaceholderBlocksPopupsOnlyWhileARevealIsOnScreen) {
    // After this event the queue must be empty: a placeholder left in it would block later popups.
    Game().HandleEvent("CurtainRaiser:WelcomeCelebrationScreen");
    EXPECT_EQ(PopupCount(), 0);

    Game().HandleEvent("CurtainRaiser:VipLMBothUnlock");
    const auto* stars = dynamic_cast<StarEmitter*>(Screens().GetTopScreen());
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getAnimationType(), AnimationType::VipAndLoyaltyMallUnlock);
    EXPECT_EQ(PopupCount(), 1);
    Post("ExitSurfacing");
    EXPECT_TRUE(RunUntil([] { return PopupCount() == 0; }));
}

TEST_F(TWGameTest, ALaunchLinkDuringLoadingWaitsForItsEnd) {
    std::string options = base64_encode(R"({"type":"news"})");
    // The string is captured by reference, so the assignment further down changes what Java
    // answers from then on.
    Java().Answer("GetLaunchOptionsEncodedString", [&](const host::Arguments&) { return options; });
    Game().ReloadGame();
    Game().PerformAppLaunchTasks();
    EXPECT_EQ(TWGenericUtils::GetInstance()->GetAppLaunchParam("type"), "news");
    EXPECT_TRUE(TWGame::GetUserDataManager()->HaveNewLinkEventInQueue());

    // An array holds no named parameters. By the end of the loading the queued event has been
    // taken and the type no longer reads as news.
    options = base64_encode("[1]");
    ASSERT_TRUE(RunUntilLoaded());
    EXPECT_FALSE(TWGame::GetUserDataManager()->HaveNewLinkEventInQueue());
    EXPECT_EQ(TWGenericUtils::GetInstance()->GetAppLaunchParam("type"), "");
}

// No server can be reached without a certificate bundle: the player is told as of a lost network, and the game goes
// on once the bundle is back.
TEST_F(TWGameTest, ABundleThatCannotBeReadIsALostNetworkUntilItIsBack) {
    const std::filesystem::path bundle = VLSFileSaverAdapter::GetCACertPath();
    const std::string packaged = test::ReadFile(bundle);
    // Polled now, while the bundle is there, the game's own count of frames starts again and stays out of the way.
    TWNetworkManager::UpdateNetworkStatus(-1);
    // With this answer the copy from the packaged assets does nothing; otherwise it could put the
    // bundle back after its removal.
    Java().Answer("CopyFromAssets", [](const host::Arguments&) {});
    std::filesystem::remove(bundle);
    // Polls once, runs a frame to let the news arrive, and returns the network news heard since
    // the last call. The exchange empties the list, so no poll sees the news of an earlier one.
    const auto poll = [&] {
        TWNetworkManager::updateStatus();
        Frames(1);
        std::vector<std::string> heard = std::exchange(Delegate().events, {});
        std::erase_if(heard, [](const std::string& news) {
            return news != TWGameEvents::NetworkDisabled && news != TWGameEvents::NetworkEnabled;
        });
        return VLSString::Join(heard, ",");
    };
    // As for the network itself, one failed poll is not yet a loss.
    EXPECT_EQ(poll(), "");
    EXPECT_EQ(poll(), TWGameEvents::NetworkDisabled);
    TWNetworkManager::SetPopupStatus(true);
    test::WriteFile(bundle, packaged);
    EXPECT_EQ(poll(), TWGameEvents::NetworkEnabled);
}

TEST_F(TWGameTest, TwoFailedPollsLoseTheNetworkAndTheNewsRepeatsUntilThePopupAgrees) {
    // The rows build on each other. The success in row 2 wipes out the failure in row 1, so row 3
    // is a first failure again and row 4 the second, which brings the loss. Row 5 repeats it
    // because no popup shows yet; row 6 is quiet because one does. Rows 7 and 8 announce the
    // return in the same way, until row 9 says that the popup has gone.
    const struct {
        bool online;
        bool popupShowing;
        const char* event;
    } polls[] = {
        {false, false, ""},         {true, false, ""},          {false, false, ""},
        {false, false, "Disabled"}, {false, false, "Disabled"}, {false, true, ""},
        {true, true, "Enabled"},    {true, true, "Enabled"},    {true, false, ""},
    };
    // Polling now restarts the game's own count of frames between polls, which would otherwise fire in the middle
    // of the table after however many frames the loading took.
    TWNetworkManager::UpdateNetworkStatus(-1);
    for (const auto& [online, popupShowing, event] : polls) {
        Host().SetOnline(online);
        TWNetworkManager::SetPopupStatus(popupShowing);
        TWNetworkManager::updateStatus();
        Frames(1);
        // The disconnect popup that a loss opens retries by itself when the connection is back, and the game's own
        // check for a quiet screen may fall in any of these frames, depending on how long the loading took.
        std::vector<std::string> heard = std::exchange(Delegate().events, {});
        std::erase_if(heard, [](const std::string& news) {
            return news == TWGameEvents::NetworkRetry || !news.starts_with("TWGameEvents::Network");
        });
        EXPECT_EQ(VLSString::Join(heard, ","), *event ? std::string("TWGameEvents::Network") + event : "");
    }
}

TEST_F(TWGameTest, EachRestReplyReachesTheOwnerAndANonObjectIsNull) {
    std::vector<int> heard;
    const auto request = MakeRef<TWPlatformEventServiceAPI>(
        "https://platform.sunnycove.test/x",
        ForTheTest([&](EngineObject* reply) { heard.push_back(reply ? tree::Int(reply, "n") : -1); }), Callback(),
        "X-Key: 1");
    // An error status does not hide a readable body: the reply with status 500 is delivered like
    // the first. The array parses but is no object, so the owner gets null, noted as -1.
    for (const server::Reply& reply : {server::Reply{R"({"n":1})"}, {R"({"n":2})", 500}, {"[3]"}}) {
        Server().AnswerRaw("/x", reply);
        request->SendData("");
        // Without this wait the next round could replace the server's answer before the request
        // has fetched it.
        ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(30)));
    }
    Frames(1);
    EXPECT_THAT(heard, ElementsAre(1, 2, -1));
    EXPECT_EQ(Server().GetRequests("/x")[0].Header("x-key"), "1");
}

TEST_F(TWGameTest, AFreeCoinRewardArrivesWithTheRefreshAndOnlyOnce) {
    // The reward is for a login that the player has linked, the 25,000 that its offer shows.
    Server().WithWorld([](server::World& world) {
        world.store.Put(server::kLogins, "email:ann@ex.io", server::MakeObject({{"blob_id", kPlayerKey}}));
    });
    const std::int64_t before = TWGame::GetUserData()->GetPrimaryCurrency();
    TWPlatformMediator::GetInstance()->RewardInGameCurrecny(TWPlatformMediator::IN_GAME_REWARD_EMAIL_SHARED);
    ASSERT_TRUE(RunUntil([&] { return TWGame::GetUserData()->GetPrimaryCurrency() == before + 25000; }));

    // Asked again, as after a lost reply, the server answers as it did the first time and pays nothing more.
    TWPlatformMediator::GetInstance()->RewardInGameCurrecny(TWPlatformMediator::IN_GAME_REWARD_EMAIL_SHARED);
    // Nothing marks a payment that does not come, so the spinner must close, the workers finish
    // and two more frames pass before the balance is compared.
    ASSERT_TRUE(RunUntil([&] { return Delegate().spinners == 0; }));
    ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(30)));
    Frames(2);
    // Two requests show that the second call did reach the server and was not dropped on the way.
    EXPECT_EQ(Server().CountRequests("InGamePurchase.updateReward"), 2);
    EXPECT_EQ(CountLogLines("RewardInGameCurrecnyFailed"), 0);
    EXPECT_EQ(TWGame::GetUserData()->GetPrimaryCurrency(), before + 25000);
}

TEST_F(TWGameTest, TheBackKeyOfTheReloadPopupRecoversOnce) {
    struct Listener : whitelabel::GameReloadDelegate {
        void GameReloaded() override { ++reloads; }
        int reloads = 0;
    } listener;
    const int fetches = Server().CountRequests("User.getData");
    Game().LoadPopup(MakeRef<whitelabel::GameReloadPopup>(&listener, "", "SourceSansRegPurple_100", false, 0.4f, true),
                     false, false);
    Frames(40);
    Shot("game-reload");
    // Two presses in a row, of which the second must neither call the listener nor fetch the
    // player again.
    Play("back\nback\nwait popup none");
    EXPECT_EQ(listener.reloads, 1);
    EXPECT_EQ(Server().CountRequests("User.getData"), fetches + 1);
}

TEST_F(TWGameTest, TheUnavailablePopupLowersOnlyMusicAtFullVolume) {
    // Music at 1.0 goes down to 0.6 while the popup shows; music at 0.5 stays there. Either way,
    // closing must leave the starting volume.
    for (const auto& [volume, lowered] : {std::pair(1.0f, 0.6f), std::pair(0.5f, 0.5f)}) {
        EngineAudio::Shared().SetMusicVolume(volume);
        Game().LoadPopup(MakeRef<sunnyCove::UnavailablePopup>(sunnyCove::UnavailablePopupType::Trivia), false, false);
        // The weak reference turns null when the popup is destroyed, which is what the wait after
        // the tap looks for.
        const Weak<VLSGameScreen> popup = Screens().GetTopScreen();
        Frames(40);
        Shot("unavailable");
        EXPECT_EQ(EngineAudio::Shared().GetMusicVolume(), lowered);
        Tap("CloseBtnSmallBg");
        ASSERT_TRUE(RunUntil([&] { return !popup; }));
        EXPECT_EQ(EngineAudio::Shared().GetMusicVolume(), volume);
    }
}

TEST_F(TWGameTest, TheAutoShareScreenIgnoresTheBackKeyAndClosesOnAFailedLink) {
    // The link request is kept waiting, so its reply cannot close the screen in place of the
    // notification posted below.
    Server().AddFault(server::Fault::Hold, "Gifting.createGiftingLink");
    Game().LoadPopup(MakeRef<ActionSheetAutoShareScreen>("duelora", "lobby", "duelora_win", 0.8f), false, false);
    Screens().GetTopScreen()->HandleBackButton();
    Frames(2);
    EXPECT_EQ(PopupCount(), 1);
    Post("ShareLinkGenerationFailed");
    Frames(3);
    EXPECT_EQ(PopupCount(), 0);
}

} // namespace
