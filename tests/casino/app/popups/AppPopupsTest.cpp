/*
 * Opens the app's popups over a running utility, works them by taps, typing and the back key, and
 * checks what they leave behind: player records, coins, opened addresses and the popups that
 * follow. Popups go through the shared popup manager and move by tweens, so the helpers wait out a
 * tween before a test reads or taps anything. Card linking takes the largest share, from typing
 * the name through a failed attempt to a reward that may be paid only once. Answers from the Java
 * side are set before the step that asks for them.
 */
#include "casino/app/popups/ForceReloadPopup.h"
#include "casino/app/popups/GClubConnect.h"
#include "casino/app/popups/GClubRedirection.h"
#include "casino/app/popups/GClubSuccess.h"
#include "casino/app/popups/PurchaseRestoredPopUp.h"
#include "casino/app/popups/RateUsPopup.h"
#include "casino/app/popups/RestoreBackupPopup.h"
#include "casino/app/popups/ScoreBoxRedirectionPopup.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/text/BitmapFontLabel.h"
#include "display/text/VLSTextFieldTTF.h"
#include "engine/app/EngineView.h"
#include "games/lounge/GoldParlorManager.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"

using namespace sunnyCove;
using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;

namespace {

// Long enough for a popup's opening movement to finish; tapping earlier could miss a button that
// is still moving.
constexpr int kTweenFrames = 35;

class AppPopupTest : public test::UtilityTest {
protected:
    // Waits until the popup has settled. The returned reference keeps it alive after the manager
    // lets go of it, so a test can still ask a closed popup for its state.
    template <class Popup, class... Arguments>
    Ref<Popup> Open(Arguments... arguments) {
        auto popup = MakeRef<Popup>(arguments...);
        TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(kTweenFrames);
        return popup;
    }

    // Null when the top screen is of another type, which lets callers use it both as a check and
    // as access.
    template <class Popup>
    static Popup* Top() {
        return dynamic_cast<Popup*>(VLSScreenManager::GetInstance()->GetTopScreen());
    }

    // The name must belong to a bitmap label in the popup's layout, because the result is used at
    // once.
    static std::string Text(const SCCPopupScreen* popup, const std::string& label) {
        return popup->GetLayoutObjectByName<BitmapFontLabel>(label)->GetText();
    }

    static bool IsShown(const SCCPopupScreen* popup, const std::string& name) {
        return popup->GetLayoutObjectByName(name)->IsVisible();
    }

    bool RunUntilNoPopup() {
        return RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); });
    }

    /// Types into a field and puts the keyboard away.
    void Fill(VLSTextFieldTTF* field, const std::string& text) {
        field->AttachIME();
        field->setString(text);
        field->DetachIME();
        Frames(kTweenFrames);
    }

    // An expectation is used because a gtest assertion cannot stand in a function that returns a
    // value. After a timeout the result may be null.
    GClubSuccess* WaitForSuccess() {
        EXPECT_TRUE(RunUntil([] { return Top<GClubSuccess>() != nullptr; }));
        Frames(kTweenFrames);
        return Top<GClubSuccess>();
    }

    // Reads the newest call, so at least one address must have been opened before.
    std::string LastOpenedURL() { return Java().CallsTo("OpenURL").back().Text(0); }
};

TEST_F(AppPopupTest, HidesTheWebGameAndHoldsTheSharedArtWhileOpen) {
    // Set before the event, since the popup hides the web views as it opens and shows them again
    // on closing.
    EXPECT_CALL(casino, SetVisibleHTMLViews(false));
    Deliver("TWInAppEvents::PurchaseRestoringFailed");
    Frames(kTweenFrames);
    ASSERT_TRUE(Top<PurchaseRestoredPopUp>());
    EXPECT_EQ(Text(Top<PurchaseRestoredPopUp>(), "Title"), "PURCHASE RESTORE ERROR!");
    // Taken while the popup is open; closing it must give back exactly one use of the shared art.
    const int uses = VLSTextureCache::GetUseCount("TWGenericPopup_00");
    Shot("RestorePurchasePopup");

    EXPECT_CALL(casino, SetVisibleHTMLViews(true));
    Tap("Continue");
    EXPECT_TRUE(RunUntilNoPopup());
    EXPECT_EQ(VLSTextureCache::GetUseCount("TWGenericPopup_00"), uses - 1);
}

TEST_F(AppPopupTest, LinkingACardFailsVisiblyThenPaysOnce) {
    SetSheet("incentives", "[]");
    Delegate().popupNames.insert("GiftCenter");
    const std::int64_t coins = Record().coins;
    const auto connect = Open<GClubConnect>(true, false, "123456");
    // A name that starts with a space does not ready the button.
    Fill(connect->getLastNameTextField(), " Smith");
    EXPECT_TRUE(connect->GetButtonByName("ConnectNowBtn")->IsDisabled());
    Shot("GClubConnect");

    // The quote mark gets past the popup's own check, but the validation answers 500, which leads
    // into the failed state with TRY AGAIN in place of the first button.
    Fill(connect->getLastNameTextField(), "O\"Neil");
    Tap("ConnectNowBtn");
    ASSERT_TRUE(RunUntil([&] { return IsShown(connect, "TryAgainText"); }));
    EXPECT_FALSE(IsShown(connect, "ConnectNowBtn"));
    EXPECT_FALSE(Record().clubGUpdateStatus);
    EXPECT_EQ(CountLogLines("Club G validation status: 500"), 1);
    Shot("GClubConnectFailed");

    Fill(connect->getLastNameTextField(), "Smith");
    Tap("TryAgain");
    const Ref<GClubSuccess> success = WaitForSuccess();
    EXPECT_TRUE(Record().clubGUpdateStatus);
    EXPECT_EQ(Record().clubGNumber, 123456);
    // The player's last name must not reach the log, even after a successful link.
    EXPECT_EQ(CountLogLines("Smith"), 0);
    EXPECT_THAT(Delegate().popupsMade, testing::Not(testing::Contains("GiftCenter")));
    Shot("GClubSuccess");

    // The button and the back key both collect. Using one after the other must still pay the
    // 50,000 once.
    success->GetButtonByName("Collect")->ProcessButton();
    success->HandleBackButton();
    EXPECT_EQ(Record().coins, coins + 50'000);
    // The popup stays up through 95 frames and begins to leave on the next, so the pair of checks
    // pins the exact frame.
    Frames(95);
    EXPECT_FALSE(success->getExitingPopUp());
    Frames(1);
    EXPECT_TRUE(success->getExitingPopUp());
}

// As in the desktop's window: typing readies the button at once, and one tap on it while the keyboard is still open
// both ends the typing and does what the button says, a failed attempt leaving TRY AGAIN ready for the next tap.
TEST_F(AppPopupTest, TypingReadiesTheLinkAndOneTapWhileTypingSendsIt) {
    EngineView::Shared().SetKeyboardOnScreen(false);
    SetSheet("incentives", "[]");
    const auto connect = Open<GClubConnect>(false, false, "123456");
    const TWButton* connectNow = connect->GetButtonByName("ConnectNowBtn");
    Tap("LastName");
    Frames(1);
    EXPECT_TRUE(connectNow->IsDisabled());
    // One letter short on purpose: this name fails to link, and the "h" typed later completes it
    // for the second attempt.
    Play("type Smit");
    Frames(1);
    EXPECT_FALSE(connectNow->IsDisabled()) << "the typing readies the button before the keyboard goes";

    Tap("ConnectNowBtn");
    ASSERT_TRUE(RunUntil([&] { return IsShown(connect, "TryAgainText"); }));
    EXPECT_FALSE(connect->GetButtonByName("TryAgain")->IsDisabled());

    Tap("LastName");
    // Typing continues from the text already in the field, so the second attempt sends "Smith".
    Play("type h");
    Frames(1);
    Tap("TryAgain");
    WaitForSuccess();
    EXPECT_EQ(Record().clubGNumber, 123456);
}

TEST_F(AppPopupTest, LiftedLinkPopupStillTakesTouchesAndTheBackKeyClosesItProperly) {
    Delegate().popupNames.insert("GiftCenter");
    const auto connect = Open<GClubConnect>(true, true, "");
    Tap("GClubNumber");
    Frames(kTweenFrames);
    Play("type 42");
    // The last-name field, 112 points above its place.
    connect->HandleTouchAtX(284, 248);
    connect->HandleTouchEndAtX(284, 248);
    // The number field had the keyboard until the touch. If the touch missed the lifted name
    // field, these letters would not arrive there and the checks below would show it.
    Play("type Lee");
    Frames(kTweenFrames);
    EXPECT_EQ(connect->getClubGTextField()->getString(), "42");
    EXPECT_EQ(connect->getLastNameTextField()->getString(), "Lee");
    Shot("GClubConnectLifted");

    // Leaving by the back key has to do the same tidying as any other close: the flag is reset and
    // the gift center is brought back.
    connect->HandleBackButton();
    EXPECT_FALSE(Utility().getisClubGConnectFromOOC());
    EXPECT_THAT(Delegate().popupsMade, testing::Contains("GiftCenter"));
}

TEST_F(AppPopupTest, CompanionAppLinksTheCardAndTheBackKeyCollects) {
    // The reward comes from this row, so the back key on the success popup must add 700 coins.
    SetSheet("freeCoinsConfig", R"([{"type": "CLUBG_RWRD", "rewardValue": 700}])");
    SetSheet("mobileDefaults", R"([{"disableZazizeRelaunchCheck": false}])");
    Java().Answer("GetZazizeLaunchOptionsEncodedString", [] { return std::string("c2FtcGxlLW1lbWJlcg=="); });
    Utility().setisClubGConnectFromOOC(true);
    const std::int64_t coins = Record().coins;
    Game().UpdateLobbyIdleAfterLoading();

    Deliver("kGameLaunchWithFBURLSchemeEvent");
    WaitForSuccess();
    Play("back");
    EXPECT_TRUE(RunUntilNoPopup());
    EXPECT_EQ(Record().coins, coins + 700);

    // The count covers the whole test, the launch event included. Asking for the launch tasks
    // again must not clear the options a second time.
    Utility().PerformAppLaunchTasksForZazize();
    EXPECT_EQ(Java().CallsTo("ClearZazizeLaunchOptionsEncodedString").size(), 1u);
}

TEST_F(AppPopupTest, RedirectionOpensTheCompanionAppOrItsStorePage) {
    Record().clubGNumber = 123456;
    Record().clubGLastName = "Smith";
    GameData().setGameConfig(Tree(R"({"zazizeAppURL": "https://store.test/app"})"));
    // An empty answer is enough, as the call is still recorded for LastOpenedURL to read.
    Java().Answer("OpenURL", [] {});
    // The Base64 of {"playerId":"Smith","lastName":"123456"}.
    const std::pair<bool, const char*> kCases[] = {
        {false, "https://store.test/app"},
        {true, "gfls://?data=eyJwbGF5ZXJJZCI6IlNtaXRoIiwibGFzdE5hbWUiOiIxMjM0NTYifQ=="}};

    for (const auto& [installed, url] : kCases) {
        // The value is copied under a new name because a C++17 lambda cannot capture a structured
        // binding directly.
        Java().Answer("IsAppInstalled", [answer = installed] { return answer; });
        Open<GClubRedirection>();
        Shot("GClubRedirection");
        Tap("TakeMeBtn");
        EXPECT_EQ(LastOpenedURL(), url);
        EXPECT_TRUE(RunUntilNoPopup());
    }
}

TEST_F(AppPopupTest, ForceReloadCannotBeDismissedWithoutReloading) {
    Utility().setForceReloadFlag(true);
    const auto popup = Open<ForceReloadPopup>("");
    EXPECT_EQ(Text(popup, "DisplayText"), "There's an Update Available. Please Reload the game.");
    Shot("ForceReloadPopup");

    // The back key goes through with the reload instead of just closing the popup: the game is
    // initialised again, and only then must the flag be down.
    Play("back");
    EXPECT_TRUE(RunUntil([this] { return Delegate().initialisations == 2; }));
    EXPECT_FALSE(Utility().getForceReloadFlag());
}

TEST_F(AppPopupTest, RestoreNoticeContinuesAndTheOfferConnects) {
    const auto notice = Open<RestoreBackupPopup>(RestoreBackupPopupType::Restored);
    EXPECT_EQ(Text(notice, "Title"), "Welcome back!");
    Shot("RestoreBackupNotice");
    Tap("Continue");
    EXPECT_TRUE(RunUntilNoPopup());

    const auto offer = Open<RestoreBackupPopup>(RestoreBackupPopupType::Connect);
    Shot("RestoreBackupOffer");
    Tap("FBConnect");
    // Connecting hands over to the account sync under this popup name, and the offer stays open
    // meanwhile, unlike the notice, which closes on Continue.
    EXPECT_EQ(Game().getFbSyncPopupName(), "AccountRestorePopup");
    EXPECT_FALSE(offer->getExitingPopUp());
}

TEST_F(AppPopupTest, ScoreboxInvitationOpensTheLoungeOnceItHasALoader) {
    SetSheet("goldParlorDefaults", R"([{"scoreboxAnalyticsID": "X_Scorebox"}])");
    Open<ScoreBoxRedirectionPopup>();
    Shot("ScoreboxRedirectPopup");
    // Without a loader the tap must neither open the lounge nor close the invitation, because the
    // same button is tapped again below.
    Tap("LetsGoBtn");
    EXPECT_FALSE(Delegate().getIsGoldParlorActive());

    goldparlor::GoldParlorManager::sharedManager()->SetJackpotLoaderDelegate(&Utility());
    Tap("LetsGoBtn");
    EXPECT_TRUE(Delegate().getIsGoldParlorActive());
    EXPECT_EQ(Delegate().getActiveLobbyNameForAnalytics(), "gold_parlor");
}

TEST_F(AppPopupTest, ScoreboxInvitationClosesOnATapOffItsCloseButtonsCornerWithinItsWidth) {
    Open<ScoreBoxRedirectionPopup>();
    // Three quarters of its size past its right and top edges, in margins of its width.
    TapBeside("CloseBtnBigBg", 1.25f, 1.25f);
    EXPECT_TRUE(RunUntilNoPopup());
}

TEST_F(AppPopupTest, RateUsClosesWhenItsFlowCompletes) {
    const auto popup = Open<RateUsPopup>();
    Shot("RateUsPopup");
    // Calls the completion directly; the popup has to close on it without any touch from the
    // player.
    popup->NotifyRatingFlowComplete();
    EXPECT_TRUE(RunUntilNoPopup());
}

} // namespace
