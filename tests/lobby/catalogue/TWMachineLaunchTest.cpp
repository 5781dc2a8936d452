/*
 * Follows a slot machine from the tap on its lobby icon through the transition screen, the loader
 * and the opening popup to the point where its web page is shown. The tests advance the game frame
 * by frame, or until a condition holds, and check timing, downloads, the balance check made on
 * entry and the ways a launch can be stopped. A scripted server supplies balances and failures,
 * while mocks and recorders show what reaches the web view and the page. Both suite names use the
 * same fixture, so the helpers for opening and waiting serve them alike.
 */
#include "display/screens/VLSScreenManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWDummyScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/Hud.h"
#include "lobby/icons/RotateObject.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconView.h"
#include "lobby/icons/TWMachineOpenPopup.h"
#include "net/rpc/VLSDataConnection.h"
#include "server/DevServer.h"
#include "tests/lobby/icons/IconTest.h"
#include "tests/support/ReportedErrors.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWIncrementerLabel.h"
#include "ui/widgets/TWMeterObject.h"

#include <algorithm>

namespace {

using namespace tarnwick;

constexpr char kDownloadable[] = "S_CoralQueen";
constexpr char kReady[] = "S_LighthouseLuck";
constexpr char kRefresh[] = "User.getUserCurrentDataObjects";
// The transition screen counts its frames down; from this remainder on, the helper below takes the
// loader as asked.
constexpr int kLoaderFramesLeft = 20;

class MachineLaunchTest : public test::IconTest {
protected:
    /// Taps the machine's icon, and returns how many frames pass until the loader is asked for the machine and
    /// until the machine becomes current.
    std::pair<int, int> Open(const std::string& machineId) {
        ShowMachines({machineId + ":0:1"});
        TapIcon(*Icon(machineId));
        int loaderFrame = 0;
        int frame = 0;
        // The limit keeps a launch that never finishes from hanging the test; it then returns 200
        // as the second number.
        while (Game().getCurrentScreen() != machineId && frame < 200) {
            Frames(1);
            ++frame;
            // Looked at after each frame and kept from the first hit on. A zero means that the
            // loader was not asked at all.
            if (!loaderFrame && LoaderAsked()) loaderFrame = frame;
        }
        return {loaderFrame, frame};
    }

    /// Whether the transition screen has come to the frame on which it asks the loader for the machine.
    static bool LoaderAsked() {
        // The cast gives null while another kind of screen is on top, so the answer is simply no
        // before and after the transition.
        const auto* transition = dynamic_cast<TWDummyScreen*>(Screens().GetTopScreen());
        return transition && transition->getFramesLeft() <= kLoaderFramesLeft;
    }

    // Null unless the popup is the topmost screen, which lets tests wait for it to appear. Once
    // another screen covers it, it can no longer be reached this way.
    static TWMachineOpenPopup* OpenPopup() { return dynamic_cast<TWMachineOpenPopup*>(Screens().GetTopScreen()); }

    static velisto::VLSScreenManager& Screens() { return *velisto::VLSScreenManager::GetInstance(); }

    /// Runs until the server has had at least that many balance checks, and the client has read the last one's reply.
    [[nodiscard]] bool RunUntilRefreshesRead(int count) {
        auto* inFlight = velisto::VLSDataConnectionContainer::sharedVLSDataConnections();
        return RunUntil([&] {
            // A request counts on the server before its reply is handled by the client. Without
            // the second condition a test could compare coins that the reply has not touched yet.
            return Server().CountRequests(kRefresh) >= count && !inFlight->CheckCurrentVLSDataConnections(kRefresh);
        });
    }

    void AnswerCoins(std::int64_t coins) {
        // The amount travels as text inside the reply: 5000 is sent as `{"coins": {"N": "5000"}}`.
        Server().Answer(kRefresh, R"({"status": 200, "data": {"coins": {"N": ")" + std::to_string(coins) + R"("}}})");
    }

    test::ReportedErrors errors;
};

TEST_F(MachineLaunchTest, DownloadsAMachineOnTheFirstTapAndShowsItsPlayButtonWhenDone) {
    ShowMachines({std::string(kDownloadable) + ":0:1"});
    TWGenericIconView& icon = *Icon(kDownloadable);
    ASSERT_EQ(StateOf(kDownloadable), kMachineStateNotDownloaded);
    EXPECT_FALSE(Shows(icon, "PlayBtn"));

    // The state changes with the tap itself, but what the icon shows follows with the next frame,
    // hence the single frame before the animation is checked.
    TapIcon(icon);
    EXPECT_EQ(StateOf(kDownloadable), kMachineStateDownloading);
    Frames(1);
    EXPECT_TRUE(Shows(icon, "DownloadingAnimation"));
    EXPECT_FALSE(Shows(icon, "LoadingIcon"));

    ASSERT_TRUE(RunUntil([&] { return StateOf(kDownloadable) == kMachineStateDownloaded; }));
    Frames(2);
    EXPECT_TRUE(Shows(icon, "PlayBtn"));
    EXPECT_TRUE(Shows(icon, "MinBet"));
    EXPECT_FALSE(Shows(icon, "DownloadingAnimation"));
    // A finished download leaves the player in the lobby; the machine is not launched by the tap
    // that fetched it.
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby") << "the download opens nothing";
}

TEST_F(MachineLaunchTest, AsksTheLoaderOnFrame32AndRevealsTheMachineOnFrame53) {
    // The gap between the two numbers is 21 frames, the same as for the portrait machine further
    // down, where the loader comes at 90 and the machine at 111.
    const auto [loaderFrame, currentFrame] = Open(kReady);
    EXPECT_EQ(loaderFrame, 32);
    EXPECT_EQ(currentFrame, 53);
    // The popup is looked for one frame after the machine has become current, not on the same
    // frame.
    Frames(1);
    EXPECT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(TWMachineManager::GetInstance()->getMachineLoadStarted());
}

TEST_F(MachineLaunchTest, ShowsTheWebViewOnlyOnceThePageHasLoadedEarlyOrLate) {
    // Hiding the views is allowed at any time so that the strict counts below concern showing them
    // alone.
    EXPECT_CALL(casino, SetVisibleHTMLViews(false)).Times(testing::AnyNumber());
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "early" : "late");
        ShowMachines({std::string(kReady) + ":0:1"});
        TapIcon(*Icon(kReady));
        // Lies between the loader's start at 32 and the machine's turn at 53, so an early page
        // reports before there is a popup to hear it.
        Frames(35);
        // Before the popup is made: a page that loads at once.
        if (early) velisto::Post(TWMachineOpenPopup::kGameLoaded);
        ASSERT_TRUE(RunUntil([] { return OpenPopup() != nullptr; }));
        // Once it has closed, the machine's screen is on top of it.
        const Ref<TWMachineOpenPopup> popup = OpenPopup();
        EXPECT_CALL(casino, SetVisibleHTMLViews(true)).Times(early ? 1 : 0);
        // Long enough for the early case to run to its end, and for the late case to prove that it
        // goes on waiting however much time passes.
        Frames(900);
        // Settles the count of this phase and removes the expectations, including the permission
        // to hide the views, which is therefore given again.
        testing::Mock::VerifyAndClearExpectations(&casino);
        EXPECT_CALL(casino, SetVisibleHTMLViews(false)).Times(testing::AnyNumber());
        EXPECT_EQ(popup->getExitDone(), early);
        // The early case is finished here. Its screens are removed and the lobby is loaded again,
        // so that the late case starts from the same place.
        if (early) {
            Screens().RemoveAllScreens(true);
            Game().LoadScreen("main_lobby", false);
            Frames(2);
            continue;
        }

        // Set before the message is posted, since the views may be shown as soon as the popup
        // hears it.
        EXPECT_CALL(casino, SetVisibleHTMLViews(true)).Times(1);
        velisto::Post(TWMachineOpenPopup::kGameLoaded);
        ASSERT_TRUE(RunUntil([&] { return popup->getExitDone(); }));
        EXPECT_GE(popup->getAnimationStep(), 5);
        testing::Mock::VerifyAndClearExpectations(&casino);
    }
}

TEST_F(MachineLaunchTest, TakesTheServersBalanceWhenEveryCoinIsSaved) {
    Record().ForceSetLocalCoins(4800);
    whitelabel::PlayerService().SaveOffsetUserData();
    // `GetCoins` is the local balance and the "coins" parameter the saved one. Once they agree
    // nothing is waiting to be saved, which is the condition under which the server's figure may
    // replace the local one.
    ASSERT_TRUE(RunUntil([] { return Record().GetCoins() == tree::Int64(Record().getParameters(), "coins"); }));
    // Clears out reports from the preparation, so that the single report expected later can only
    // stem from the launch.
    errors.Take();
    AnswerCoins(5000);

    Open(kReady);
    ASSERT_TRUE(RunUntil([&] { return Record().GetCoins() == 5000; }));
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "Machine Entry Refresh Change in Coin Balance");
    EXPECT_EQ(reports[0].message, "Local value : 4800 and server value : 5000");
    EXPECT_EQ(tree::Int64(Record().getParameters(), "coins"), 5000) << "no offset for the next delta save";
    // No page has reported as loaded in this launch, so the new balance is still marked as due to
    // the machine. In the next test a page is open and the mark is gone.
    EXPECT_TRUE(TWMachineManager::GetInstance()->getPostCoinUpdateToMachine());
}

// The record that the server sends is the player's: every figure of it shows at once, and the page of the machine that
// is open hears the new balance once.
TEST_F(MachineLaunchTest, AChangedBalanceShowsTheWholeRecordAtOnceAndReachesTheOpenPageOnce) {
    Record().ForceSetLocalCoins(4800);
    whitelabel::PlayerService().SaveOffsetUserData();
    ASSERT_TRUE(RunUntil([] { return Record().GetCoins() == tree::Int64(Record().getParameters(), "coins"); }));
    sunnyCove::Hud* hud = sunnyCove::Hud::Install(&Delegate());
    hud->RefreshHUD(false);
    const auto shown = [hud](const char* label) { return hud->GetHudLabel(label)->GetText(); };
    ASSERT_EQ(shown("PrimaryCurrency"), "4,800");
    // A level that the HUD has not been told of yet.
    Record().SetUserLevel(Record().GetUserLevel() + 3);
    const std::string level = std::to_string(Record().GetUserLevel());
    // Makes sure that the label is out of date first; otherwise the check after the refresh would
    // pass without anything having been updated.
    ASSERT_NE(shown("Level"), level);
    SetActiveMachine(kReady);
    dorodavir::WebviewBaseScreen::SetGameLoaded(true);
    AnswerCoins(5000);
    // Forgets earlier calls to Java so that the messages collected below belong to this refresh.
    Java().ForgetCalls();

    TWMachineManager::GetInstance()->HandleMachineEntryRefresh();
    const bool taken = RunUntil([&] { return Record().GetCoins() == 5000; });
    // The flag is static and would outlive the test. It is reset before the assertion, because a
    // failed assertion leaves the function at once.
    dorodavir::WebviewBaseScreen::SetGameLoaded(false);
    ASSERT_TRUE(taken);
    EXPECT_EQ(shown("PrimaryCurrency"), "5,000") << "shown at once, not counted up";
    EXPECT_EQ(shown("Level"), level);
    std::vector<std::string> balances;
    for (const auto& call : Java().CallsTo("PostMessagesToTWMachine")) {
        // The page may receive other messages too; only those about the balance are counted.
        if (call.Text(0).find("update_primary_currency") != std::string::npos) balances.push_back(call.Text(0));
    }
    ASSERT_EQ(balances.size(), 1u);
    EXPECT_THAT(balances[0], testing::HasSubstr(R"("value":5000)"));
    EXPECT_FALSE(TWMachineManager::GetInstance()->getPostCoinUpdateToMachine());
}

TEST_F(MachineLaunchTest, KeepsUnsavedCoinsWhenTheSaveFails) {
    const std::int64_t saved = Record().GetCoins();
    Record().AddCoins(200);
    // Makes the save fail, so the 200 added coins stay unsaved while the server goes on answering
    // with the old balance.
    Server().AddFault(server::Fault::Fail, "User.setOffsetDataWithHashing", 10);
    AnswerCoins(saved);

    Open(kReady);
    // The reply has to be read first: until then the local balance is unchanged anyway and the
    // comparison would prove nothing.
    ASSERT_TRUE(RunUntilRefreshesRead(1));
    EXPECT_EQ(Record().GetCoins(), saved + 200);
}

TEST_F(MachineLaunchTest, GivesUpTheBalanceCheckAfterFourFailuresAndStillOpens) {
    Server().AddFault(server::Fault::Fail, kRefresh, 4);
    errors.Take();
    Open(kReady);
    ASSERT_TRUE(RunUntilRefreshesRead(4));
    // Time for a fifth attempt to show itself; the count of four below says that none was made.
    Frames(120);
    EXPECT_EQ(Server().CountRequests(kRefresh), 4);
    int failures = 0;
    // Adds one for each title that matches. Four failed attempts must lead to a single report, not
    // one each.
    for (const auto& report : errors.Take()) failures += report.title.starts_with("Machine Exit Call Failed");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Game().getCurrentScreen(), kReady);
}

TEST_F(MachineLaunchTest, RefusesAMachineThatTheCatalogueDoesNotKnow) {
    TWMachineManager::GetInstance()->LoadMachineViaDummyScreen("S_Nowhere", TWMachineCategory::Slots, true, false, "");
    // Well past frame 53, at which a known machine would have become current.
    Frames(80);
    EXPECT_EQ(Server().CountRequests(kRefresh), 0);
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
}

using MachineOpenPopupTest = MachineLaunchTest;

TEST_F(MachineOpenPopupTest, SpinsTheIconInThenSwellsItOnceThePageHasLoaded) {
    ShowMachines({std::string(kReady) + ":0:1"});
    // The popup is to show the icon's picture, so the picture has to be there before the tap.
    ASSERT_TRUE(RunUntil([&] { return Icon(kReady)->IsIconImageLoaded(); }));
    TapIcon(*Icon(kReady));
    ASSERT_TRUE(RunUntil([] { return OpenPopup() && OpenPopup()->getContentLoaded(); }));
    TWMachineOpenPopup& popup = *OpenPopup();
    ASSERT_NE(popup.getIconImage(), nullptr);
    const float turn = popup.getIconImage()->getYRotation();
    // The next twelve frames turn the icon back by 15 degrees each, 180 in all. Starting above 300
    // leaves more than 120, so the spin does not end within the frames being measured.
    EXPECT_GT(turn, 300);
    Frames(12);
    EXPECT_EQ(popup.getIconImage()->getYRotation(), turn - 12 * 15);
    // The page has not reported yet; the popup reaches this step without it, and the swelling is
    // checked only after the message.
    ASSERT_TRUE(RunUntil([&] { return popup.getAnimationStep() == 4; }));
    Frames(25);
    Shot("machine_open_popup");

    velisto::Post(TWMachineOpenPopup::kGameLoaded);
    ASSERT_TRUE(RunUntil([&] { return popup.getDrawPhase() == 3; }));
    EXPECT_GE(popup.getIconImage()->GetScale(), 1.3f);
}

TEST_F(MachineOpenPopupTest, AFrameKindThatTheLayoutLacksStillRevealsTheMachine) {
    // Replaces the catalogue by a single machine, whose icon type is the one the popup has no
    // frame for.
    whitelabel::GameData().setMachineData(Tree(R"({"MachineConfig": {"machine": [
        {"machine_identifier": "S_Plain", "machine_jsGameType": 4, "machine_iconType": 7}]}})"));
    TWMachineManager::GetInstance()->LoadMachineViaDummyScreen("S_Plain", TWMachineCategory::Slots, true, false, "");
    ASSERT_TRUE(RunUntil([] { return OpenPopup() && OpenPopup()->getContentLoaded(); }));
    EXPECT_EQ(OpenPopup()->getIconImage(), nullptr);
    velisto::Post(TWMachineOpenPopup::kGameLoaded);
    // The missing picture must not hold up the reveal: the popup has to get to its end without an
    // icon to animate.
    EXPECT_TRUE(RunUntil([] { return OpenPopup()->getExitDone(); }));
}

} // namespace

namespace {

TEST_F(MachineLaunchTest, APortraitMachineCountsOnlyOnceTheDeviceHasTurned) {
    // A portrait game, opened whatever its lock.
    TWMachineManager::GetInstance()->LoadMachineViaDummyScreen("S_PearlDiver", TWMachineCategory::Slots, true, false,
                                                               "");
    // Almost three times the 53 frames a landscape machine needs, yet without the rotation message
    // neither loader nor machine may appear.
    Frames(150);
    EXPECT_EQ(whitelabel::MachineLoader::getInstance()->getActiveLoader(), nullptr);
    EXPECT_NE(Game().getCurrentScreen(), "S_PearlDiver");

    velisto::Post("kDeviceRotationCompleted");
    int frame = 0;
    int loaderAt = 0;
    while (Game().getCurrentScreen() != "S_PearlDiver" && frame < 300) {
        Frames(1);
        ++frame;
        // Keeps the first frame, counted from the rotation message, on which a loader is active.
        if (!loaderAt && whitelabel::MachineLoader::getInstance()->getActiveLoader()) loaderAt = frame;
    }
    EXPECT_EQ(loaderAt, 90);
    EXPECT_EQ(frame, 111);
}

// The back key during the reveal is the HUD's back button, once however often it is pressed while the screens change,
// and the reveal stops there: the page that loads meanwhile does not bring the machine's views back over the room.
TEST_F(MachineOpenPopupTest, TheBackKeyLeavesTheMachineOnceAndStopsTheReveal) {
    EXPECT_CALL(casino, SetVisibleHTMLViews(false)).Times(testing::AnyNumber());
    // Covers the whole test, so a single showing of the views at any moment fails it.
    EXPECT_CALL(casino, SetVisibleHTMLViews(true)).Times(0);
    ShowMachines({std::string(kReady) + ":0:1"});
    TapIcon(*Icon(kReady));
    ASSERT_TRUE(RunUntil([] { return OpenPopup() && OpenPopup()->getContentLoaded(); }));
    const Ref<TWMachineOpenPopup> popup = OpenPopup();
    // The second press comes one frame later, while the screens are still changing, and must not
    // produce another event.
    for (int press = 0; press < 2; ++press) {
        Screens().HandleBackButton();
        Frames(1);
    }
    EXPECT_EQ(std::ranges::count(Delegate().events, TWGameDelegate::kBackButton), 1);

    velisto::Post(TWMachineOpenPopup::kGameLoaded);
    // The same wait that lets an early page finish its reveal in the web view test; here the popup
    // must still be at the step where the back key caught it.
    Frames(900);
    EXPECT_FALSE(popup->getExitDone());
    EXPECT_EQ(popup->getAnimationStep(), 1);
}

} // namespace
