/*
 * Drives the promotion popup through a real popup manager and checks what it shows, what it pays
 * and that it closes. Each test feeds a server reply in as JSON, which becomes the record the
 * popup is opened with; labels and buttons are then read by layout name. Coin payments are watched
 * as expectations on the casino mock, so these are set before the popup opens, while power-ups are
 * read back from the player's record.
 */
#include "features/bonuses/popups/AdjustRewardPopup.h"

#include "data/player/SunnyUserData.h"
#include "display/text/BitmapFontLabel.h"
#include "features/bonuses/PromoRewardVO.h"
#include "foundation/VLSString.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"

using namespace sunnyCove;
using tarnwick::SourceType;
using testing::_;

namespace {

class PromotionTest : public test::UtilityTest {
protected:
    // Replaces the popup held by the fixture, so the returned reference and the helpers below
    // serve only the latest one. The frames run here let a test read labels and tap as soon as
    // this returns.
    AdjustRewardPopup& Open(AdjustRewardState state, const std::string& replyJson) {
        record = tarnwick::TWBasicVO::Build<PromoRewardVO>(Tree(replyJson));
        popup = MakeRef<AdjustRewardPopup>(state, record, "url_rewards");
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(35);
        return *popup;
    }

    std::string Text(const std::string& label) const {
        return popup->GetLayoutObjectByName<velisto::BitmapFontLabel>(label)->GetText();
    }
    bool IsShown(const std::string& name) const { return popup->GetLayoutObjectByName(name)->IsVisible(); }
    // Waits on the popup manager being idle rather than on the popup itself.
    bool RunUntilClosed() {
        return RunUntil([] { return tarnwick::TWPopupManager::GetInstance()->PollIdleStatus(); });
    }

    Ref<PromoRewardVO> record;
    Ref<AdjustRewardPopup> popup;
};

TEST_F(PromotionTest, ClosingAnAvailableRewardStillBringsTheServersBalanceOntoTheDisplay) {
    // Read before opening, because the reply's balance is built from it: the 5,000 granted and the
    // new total have to agree.
    const std::int64_t shown = Record().coins;
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(5000)).Times(1);
    // Without a Times clause gMock expects exactly one call, so a second report of the coins fails
    // the test.
    EXPECT_CALL(casino, TriggerMachineEventCoinSource(SourceType::Free, "url_scheme", 5000, "metagame", ""));
    Open(AdjustRewardState::Available, R"({"status": "valid", "opt_label": "url_rewards", "coinBalance": )" +
                                           std::to_string(shown + 5000) +
                                           R"(, "data": {"coins": "5000", "urlType": "url_rewards"}})");
    EXPECT_EQ(Text("Title"), "Congratulations");
    EXPECT_EQ(Text("RewardText1"), "5,000");
    EXPECT_TRUE(IsShown("ClaimRewardBtn"));
    EXPECT_FALSE(IsShown("ContinueBtn"));
    Frames(30);
    Shot("PromotionReward");
    Tap("CloseBtn");
    EXPECT_TRUE(RunUntilClosed());
    EXPECT_EQ(Utility().getHasPromoRewardEvent(), AdjustRewardState::None);
}

TEST_F(PromotionTest, PowerUpsJoinThePlayersOwn) {
    Record().powerUps->Set("DoubleDaub", velisto::VLSString::createWithInt(1));
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(_)).Times(0);
    Open(AdjustRewardState::Available, R"({"opt_label": "retention_mailer", "data": {"powerup": "3",
        "powerups": {"DoubleDaub": 2, "FreeSpin": 1}}})");
    EXPECT_EQ(Text("RewardText1"), "3");
    Tap("ClaimRewardBtn");
    ASSERT_TRUE(RunUntilClosed());
    // One owned plus two granted makes 3; FreeSpin goes from none to 1.
    EXPECT_EQ(Record().GetPowerUPCountForItem("DoubleDaub"), 3);
    EXPECT_EQ(Record().GetPowerUPCountForItem("FreeSpin"), 1);
}

TEST_F(PromotionTest, EachOutcomeSaysItsOwnWords) {
    // The key matches the name that Open passes to the popup. The expired row takes both its texts
    // from this sheet, while the claimed row expects the built-in title and body despite the title
    // given here.
    SetSheet("popupMessages", R"([{"messageKey": "url_rewards", "messageTitleClaimed": "Taken!",
        "messageBodyClaimed": "", "messageTitleExpired": "Too late", "messageBodyExpired": "It ran out."}])");
    const struct {
        AdjustRewardState state;
        const char* reply;
        const char* title;
        const char* info;
    } rows[] = {
        {AdjustRewardState::Claimed, "{}", "We're Sorry",
         "This offer has already been claimed. \n Stay tuned for more great offers!"},
        {AdjustRewardState::Expired, "{}", "Too late", "It ran out."},
        {AdjustRewardState::Unavailable, "{}", "We're Sorry", "This offer is not available for you."},
        {AdjustRewardState::Available, R"({"data": {}})", "Error", "Something went wrong!"},
        {AdjustRewardState::Available, "{}", "Error", "Something went wrong!"},
    };
    // Covers all five rows, including the two Available ones whose replies carry no reward: they
    // show the error and pay nothing.
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(_)).Times(0);
    for (const auto& row : rows) {
        Open(row.state, row.reply);
        EXPECT_EQ(Text("Title"), row.title);
        EXPECT_EQ(Text("InfoTextField"), row.info);
        EXPECT_TRUE(IsShown("ContinueBtn"));
        EXPECT_FALSE(IsShown("ClaimRewardBtn"));
        if (row.state == AdjustRewardState::Unavailable) Shot("PromotionUnavailable");
        Tap("ContinueBtn");
        // The popup must be gone before the next row opens its own; a failure here ends the whole
        // test.
        ASSERT_TRUE(RunUntilClosed());
    }
}

} // namespace
