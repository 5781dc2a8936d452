/*
 * Drives the casino's utility object through the events, settings sheets and clock that it reacts
 * to, and checks the state it leaves in player records, saved defaults, popups and the casino
 * mock. Most tests set a sheet first, deliver an event next and then run frames, because settings
 * are read when the event arrives and the timed work happens frame by frame. Time comes from a
 * clock the tests move by hand, so session windows and boost endings can be hit to the second.
 */
#include "casino/app/SunnyCoveDeepLinkDelegate.h"
#include "core/loading/TWGameLoader.h"
#include "data/player/UDUnlockedGiftsManager.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "features/bonuses/PromoRewardVO.h"
#include "features/bonuses/popups/AdjustRewardPopup.h"
#include "features/bonuses/popups/DoubleXpGiftingPopup.h"
#include "foundation/TWTimeUtils.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/support/HelpShiftTagsVO.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTInfoVO.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>
#include <functional>

using namespace sunnyCove;
using namespace tarnwick;
using namespace whitelabel;
using engine::Clock;
using std::chrono::seconds;

namespace {

constexpr char kValidPromotion[] = "TWGameTrackerEvents::HavePromotionReward";

class SunnyCoveUtilsTest : public test::UtilityTest {
protected:
    // The end time travels as text in server seconds; a negative argument gives a boost that is
    // already over.
    static EngineDictionary* XpBlastReply(int secondsLeft) {
        return Tree(R"({"data": {"xp_blast": {"xp_multiplier": "3", "endTime": ")" +
                    std::to_string(ServerTime() + secondsLeft) + "\"}}}");
    }

    // Looks at the locally saved gifts, as opposed to the boost now in force.
    static int SavedXpBlasts() {
        return tree::Count(UDUnlockedGiftsManager::GetInstance()->GetFromLocalUnlockedGift("unlocked_gift_xp_blast",
                                                                                           UDDataType::Dictionary));
    }
};

TEST(SunnyCoveTextsTest, CountdownsAndRounding) {
    // Time already past reads as zero. 3725 is one hour, two minutes and five seconds, and 86399
    // is the last second shown as a clock before the text turns to days.
    const std::pair<long, const char*> kCases[] = {
        {-90000, "00:00:00"}, {3725, "01:02:05"}, {86399, "23:59:59"}, {86400, "1 DAY"}, {172800, "2 DAYS"}};
    for (const auto& [left, text] : kCases) EXPECT_EQ(TWTimeUtils::FormatTimeToDaysOrHMS(left), text);
    EXPECT_EQ(SunnyCoveUtils::RoundDownValue(12345), 12300);
    // Rounding goes towards zero: -150 becomes -100, not -200.
    EXPECT_EQ(SunnyCoveUtils::RoundDownValue(-150), -100);
}

TEST_F(SunnyCoveUtilsTest, SessionWindowRestartsAfterTwentyFiveHours) {
    EXPECT_EQ(WLUtility::GetInstance(), &Utility());
    EXPECT_EQ(Utility().getSessionCounter(), 1);

    // Twenty-five hours are 90,000 seconds. At 89,999 the purge still counts a second session in
    // the same window; one second later the count starts again at 1.
    Clock::SetSeconds(velisto::UserDefaults().getLongLong("GAME_START_TIME") + 89'999);
    Utility().Purge();
    EXPECT_EQ(Utility().getSessionCounter(), 2);
    Clock::Advance(seconds(1));
    Utility().Purge();
    EXPECT_EQ(Utility().getSessionCounter(), 1);
}

TEST_F(SunnyCoveUtilsTest, LoadingInPlaceKeepsTheSessionButNotTheWatch) {
    Utility().setIsMainLobbyFirstEntry(false);
    Utility().setCoinPackPurchaseTime(5);
    Utility().ReloadGame();
    EXPECT_EQ(Utility().getCoinPackPurchaseTime(), 5) << "there is no HUD yet";

    // With this flag set the purge counts as a reload in place. The purchase time is cleared, but
    // the counter stays at 1, where a plain purge would have raised it to 2.
    TWGame::GetGameLoader()->UpdateFlagsForReload(true);
    Utility().Purge();
    EXPECT_EQ(Utility().getCoinPackPurchaseTime(), 0);
    EXPECT_FALSE(Utility().getIsMainLobbyFirstEntry());
    EXPECT_EQ(Utility().getSessionCounter(), 1);
}

TEST_F(SunnyCoveUtilsTest, XpBlastBoostsUntilItEndsAndItsPopupWaitsForTheLobby) {
    SetSheet("activefeatures", R"([{"xpMultiplierEvents": true}])");
    Deliver(kValidPromotion, XpBlastReply(60));
    // The boost takes hold and is saved without the lobby; only its popup is held back, so the
    // reward stays Available.
    Frames(150);
    Utility().CheckAndAddPromoRewardPopup();
    EXPECT_EQ(Casino().getXPMultiplierFactor(), 3);
    EXPECT_EQ(SavedXpBlasts(), 1);
    EXPECT_EQ(Utility().getHasPromoRewardEvent(), AdjustRewardState::Available);

    // Once the lobby's animation is done, the same call uses the reward up, and the state falls
    // back to None.
    Delegate().setIsMainLobbyAnimationComplete(true);
    Utility().CheckAndAddPromoRewardPopup();
    EXPECT_EQ(Utility().getHasPromoRewardEvent(), AdjustRewardState::None);

    // The clock jumps to the very end of the boost, and the frames after it let the utility
    // notice.
    Clock::Advance(seconds(60));
    Frames(2);
    EXPECT_EQ(Casino().getXPMultiplierFactor(), 1);
}

TEST_F(SunnyCoveUtilsTest, AGiftedXpBoostsPopupShowsAtOnceOverAPopupOnShow) {
    SetSheet("activefeatures", R"([{"xpMultiplierEvents": true}])");
    Deliver(kValidPromotion, XpBlastReply(3600));
    // Any popup would do here; it only has to occupy the screen when the boost's popup arrives.
    const auto onShow = MakeRef<AdjustRewardPopup>(
        AdjustRewardState::Expired, TWBasicVO::Build<PromoRewardVO>(Tree(R"({"data": {}})")), "url_rewards");
    TWPopupManager::GetInstance()->AddPopup(onShow);
    Frames(35);
    ASSERT_EQ(velisto::VLSScreenManager::GetInstance()->GetTopScreen(), onShow.Get());

    Delegate().setIsMainLobbyAnimationComplete(true);
    Utility().CheckAndAddPromoRewardPopup();
    Frames(2);
    // Its countdown runs from now: it is not left waiting behind the popup on show, which stays open beneath it.
    const auto& screens = velisto::VLSScreenManager::GetInstance()->GetScreens();
    // An assertion rather than an expectation, because the lines below index from the end of the
    // list.
    ASSERT_GE(screens.size(), 2U);
    EXPECT_NE(dynamic_cast<DoubleXpGiftingPopup*>(screens.back().Get()), nullptr);
    EXPECT_EQ(screens[screens.size() - 2], onShow.Get());
    EXPECT_EQ(TWPopupManager::GetInstance()->getVisiblePopUpCount(), 2);
    Frames(35);
    Shot("double_xp_gifting_over_a_popup");
}

// The status check is what keeps the casino's XP factor, and it stops watching once the event is over: were it to hand
// over the stored multiplier then, every spin after the event would still earn it.
TEST_F(SunnyCoveUtilsTest, XpEarnedAfterAnXpBlastIsNotBoosted) {
    SetSheet("activefeatures", R"([{"xpMultiplierEvents": true}])");
    // A boost can start from a delivered promotion or straight from a stored record. The two use
    // different keys, xp_multiplier and multiplier, and must end alike.
    const std::pair<const char*, std::function<void()>> kStarts[] = {
        {"promotion", [this] { Deliver(kValidPromotion, XpBlastReply(60)); }},
        {"restored",
         [] {
             Utility().ActivateXpBlast(
                 Tree(R"({"multiplier": "3", "endTime": ")" + std::to_string(ServerTime() + 60) + "\"}"));
         }},
    };
    for (const auto& [name, start] : kStarts) {
        SCOPED_TRACE(name);
        start();
        Frames(90);
        // An amount of 500 goes in and must reach the mock as 1500, three times as much.
        EXPECT_CALL(casino, AddXPForCoinAmount(1500));
        Casino().AddXPForCoinAmount(500);
        // Settles this expectation now, so that the one for the unboosted 500 starts from a clean
        // mock.
        testing::Mock::VerifyAndClearExpectations(&casino);

        Clock::Advance(seconds(60));
        Frames(90);
        // A further hour shows that the factor stays off long after the end, not just in the
        // frames around it.
        Clock::Advance(seconds(3600));
        Frames(90);
        const SunnyCoveUtils::XPMultiplierStatus status = Utility().CheckStatusOfXPMultiplierEvent();
        EXPECT_FALSE(status.active);
        EXPECT_EQ(status.remainingTime, "00:00:00");
        // The multiplier text outlives the event, so a reader has to go by the active flag.
        EXPECT_EQ(status.multiplier, "x3");
        EXPECT_CALL(casino, AddXPForCoinAmount(500));
        Casino().AddXPForCoinAmount(500);
        testing::Mock::VerifyAndClearExpectations(&casino);
        EXPECT_FALSE(Casino().getIsXPBoostActive());
    }
}

TEST_F(SunnyCoveUtilsTest, XpBlastThatIsOverOrSwitchedOffIsDropped) {
    // Two separate reasons to drop a boost: the feature is on but the end was a second ago, or a
    // minute is left but the feature is off. Neither may leave anything saved.
    for (const auto& [rows, secondsLeft] : {std::pair{R"([{"xpMultiplierEvents": true}])", -1}, {"[]", 60}}) {
        SetSheet("activefeatures", rows);
        Deliver(kValidPromotion, XpBlastReply(secondsLeft));
        EXPECT_EQ(Utility().getHasPromoRewardEvent(), AdjustRewardState::None);
        EXPECT_EQ(Utility().getXpMultiplierValue(), 1);
    }
    EXPECT_EQ(SavedXpBlasts(), 0);
}

TEST_F(SunnyCoveUtilsTest, GiftedSlotsReachTheCatalogueAndOddRepliesDoNoHarm) {
    // A missing payload and a slots gift without event id, spins or unlock time come first.
    // Neither may add a machine, so S_X is absent from the count of two.
    Deliver(kValidPromotion);
    Deliver(kValidPromotion, Tree(R"({"data": {"metatype": {"type": "slots", "machine_name": ["S_X"]}}})"));
    Deliver(kValidPromotion, Tree(R"({"data": {"metatype": {"type": "slots", "event_id": "e1", "free_spin": "10",
                                      "unlock_time": "4000000000", "machine_name": ["S_A", "S_B"]}}})"));

    const EngineDictionary* gifts = TWMachineManager::GetInstance()->getGiftedMachines();
    EXPECT_EQ(tree::Count(gifts), 2);
    EXPECT_EQ(tree::Int(tree::Dictionary(gifts, "S_B"), "free_spin"), 10);
}

TEST_F(SunnyCoveUtilsTest, OnlyRunningUnlockEventsUnlockMachines) {
    // Returns the event because the disabling message further down has to carry the same object.
    const auto enable = [this](const char* info, int secondsLeft) {
        const auto event = MakeRef<LTEMEventVO>();
        event->setLTInfoVO(TWBasicVO::Build<LTInfoVO>(Tree(info)));
        event->infoEndTime = ServerTime() + secondsLeft;
        Deliver("LTEventManagerEvents::InfoEventEnabled", event);
        return event;
    };
    // One event ends this very second and the next has another info type, so neither unlocks its
    // machine.
    enable(R"({"infoType": 1, "machinesToUnlock": ["1"]})", 0);
    enable(R"({"infoType": 2, "machinesToUnlock": ["2"]})", 60);
    // The id "03" comes out under the key "3", so the leading zero is dropped.
    const auto running = enable(R"({"infoType": 1, "machinesToUnlock": ["03"]})", 60);
    EXPECT_THAT(Utility().GetLimtedTimeUnlockMachines()->Keys(), testing::ElementsAre("3"));

    Deliver("LTEventManagerEvents::InfoEventDisabled", running);
    EXPECT_TRUE(Utility().GetLimtedTimeUnlockMachines()->IsEmpty());
}

TEST_F(SunnyCoveUtilsTest, TierUpWaitsForThePlayerToLeaveAMachineOrTheLounge) {
    SetSheet("mobileDefaults", "[{}]");
    SetActiveMachine("S_A");
    Record().isVipSurfacingShown = false;
    // The paying player goes first, so that a flag saved for the other one cannot affect the
    // result.
    for (float paid : {0.4f, 0.0f}) {
        Record().monetizationFactor = paid;
        Deliver("TW_VIP_TIER_UPDATED", NumberBox<int>::numberWithValue(6));
        EXPECT_EQ(velisto::UserDefaults().getBool("triggerVipSurfacing"), paid == 0);
    }

    // With the surfacing already shown and the lounge active, the tier-up is noted for the exit
    // from the lounge instead.
    Record().isVipSurfacingShown = true;
    Delegate().setIsGoldParlorActive(true);
    Deliver("TW_VIP_TIER_UPDATED", NumberBox<int>::numberWithValue(2));
    EXPECT_TRUE(Utility().getShowVIPonExitFromLounge());
}

TEST_F(SunnyCoveUtilsTest, CancelledPurchasesAskForFeedbackALimitedNumberOfTimes) {
    constexpr char kQuestion[] = "PurchaseCancelledFeedbackQuestion";
    SetSheet("mobileDefaults", R"([{"purchaseCancelledFeedbackCount": 2}])");
    Delegate().popupNames.insert(kQuestion);
    // Three cancellations against a limit of two: the last one must pass without a question.
    for (int attempt = 0; attempt < 3; ++attempt) Deliver("TWInAppEvents::PurchaseCancelled");
    EXPECT_EQ(std::count(Delegate().popupsMade.begin(), Delegate().popupsMade.end(), kQuestion), 2);
}

TEST_F(SunnyCoveUtilsTest, SupportTagsFollowTheSpendingThresholds) {
    SetSheet("mobileDefaults", R"([{"spender": 0.5, "whaleSpender": 20}])");
    // Both thresholds include their own value: 0.5 already makes a monetizer and 20 a whale, while
    // 0.25 is neither. All three numbers are exact as floats, so comparing them directly holds.
    for (float factor : {0.25f, 0.5f, 20.0f}) {
        Record().monetizationFactor = factor;
        EXPECT_EQ(Utility().GetHSTags()->isMonetizer, factor > 0.25f);
        EXPECT_EQ(Utility().GetHSTags()->isWhale, factor == 20);
    }
    WLUtility::GetInstance()->OpenHelpShift("settings");
    EXPECT_EQ(Java().CallsTo("showFAQs").size(), 1u);
}

TEST_F(SunnyCoveUtilsTest, MusicFadesEvenlyToItsTarget) {
    EngineAudio::Shared().SetMusicVolume(1);
    // From 1 to 0.2 over 40 frames is 0.02 a frame, so 20 frames in the volume is 0.6. The
    // tolerance of 0.03 leaves room for a step either way.
    Utility().FadeBGM(0.2f, 40, true);
    Frames(20);
    EXPECT_NEAR(EngineAudio::Shared().GetMusicVolume(), 0.6f, 0.03f);
    // This makes 42 frames, past the end of the fade, where the volume must sit on the target
    // without overshooting.
    Frames(22);
    EXPECT_FLOAT_EQ(EngineAudio::Shared().GetMusicVolume(), 0.2f);
}

TEST_F(SunnyCoveUtilsTest, DeepLinksOpenLobbiesByTheirExactIds) {
    Delegate().screenNames.insert({"keno_lobby", "slots_lobby"});
    SunnyCoveDeepLinkDelegate links;
    // The middle entry is the name of a screen, not a link id. The delegate knows that screen, yet
    // the keno lobby is the one that must come up.
    for (const char* id : {"BINGO_LOBBY", "slots_lobby", "TRIVIA_LOBBY"}) links.NavigateToScreen(id);
    EXPECT_TRUE(RunUntilScreen("keno_lobby"));
}

} // namespace
