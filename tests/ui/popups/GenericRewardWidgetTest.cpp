/*
 * Runs the generic reward popup frame by frame and checks which reward slots it fills, when it
 * pays the coins and when it closes. Step advances the frame counter, the casino mock and the
 * close observer stamp their events with it, and the tests compare the differences. A claim comes
 * from the button, from a wait that runs out, or from the back key. Frames run by PopupGone are
 * not counted, so it comes after the last step of a timed test.
 */
#include "ui/popups/GenericRewardWidget.h"

#include "display/sprites/VLSBasicObject.h"
#include "display/text/TWBMFontLabel.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetsManager.h"

using namespace tarnwick;
using testing::_;

namespace {

constexpr int kGrowFrames = 35;

/// Shows the popup as the game's factory makes it, and counts every frame from then on, so that the frames of the
/// credit and of the close notification can be told.
class GenericRewardTest : public test::UtilityTest, public virtual CallbackTarget {
protected:
    void SetUp() override {
        UtilityTest::SetUp();
        // Only the default action is set here. The tests add expectations without actions of their
        // own, and gMock then falls back to this one, so a credit is both checked and recorded.
        // The counter moves on after a frame has run, which makes the frame in progress frame + 1.
        ON_CALL(casino, AddPrimaryCurrencyForDisplay(_)).WillByDefault([this](std::int64_t coins) {
            credits.push_back({frame + 1, coins});
        });
        velisto::Observe(GenericRewardWidgetView::kCloseNotification, this,
                         [this](EngineObject*) { closeFrames.push_back(frame + 1); });
    }

    void Open(std::initializer_list<std::pair<std::string_view, tree::Value>> reward) {
        TWPopupManager::GetInstance()->AddPopup(MakeGenericRewardPopup(tree::MakeDictionary(reward)));
        Step(kGrowFrames);
    }

    void Step(int count = 1) {
        for (int i = 0; i < count; ++i, ++frame) Frames(1);
    }

    /// A press and a release through the host's touch path, one frame each.
    void Press(const std::string& name) {
        // The asserts need a helper that returns void, and a failed one leaves only Press: the
        // test itself goes on.
        const std::optional<EnginePoint> point = host::probe::FindLayoutObject(name);
        ASSERT_TRUE(point) << name;
        Host().Touch(host::TouchPhase::Began, *point);
        Step();
        Host().Touch(host::TouchPhase::Ended, *point);
        Step();
    }

    static GenericRewardWidgetView* View() {
        auto* controller = velisto::TWWidgetsManager::GetController("SettingsController");
        return controller ? controller->GetView<GenericRewardWidgetView>() : nullptr;
    }

    // An absent popup, an absent object and an invisible one all read as "(hidden)", so the rows
    // do not tell them apart. A visible object that is no label reads as "shown".
    static std::string Shown(const std::string& name) {
        const GenericRewardWidgetView* view = View();
        const auto* object = view ? view->GetLayoutObjectByName<velisto::VLSBasicObject>(name) : nullptr;
        if (!object || !object->IsVisible()) return "(hidden)";
        const auto* label = dynamic_cast<const velisto::TWBMFontLabel*>(object);
        return label ? label->GetText() : "shown";
    }

    bool PopupGone() {
        return RunUntil([] { return TWPopupManager::GetInstance()->PollIdleStatus(); });
    }

    int frame = 0;
    std::vector<std::pair<int, std::int64_t>> credits;
    std::vector<int> closeFrames;
};

TEST_F(GenericRewardTest, ShowsEachKindOfRewardInItsPlace) {
    // Coins or power-ups alone take the centre slot with RewardText1; together they take the pair,
    // coins in RewardText3 and power-ups in RewardText2. In the last row coins of -5 leave the
    // centre slot empty, and the energy does not fill it either.
    const struct {
        const char* coins;
        const char* powerUps;
        const char* energy;
        std::vector<std::pair<const char*, const char*>> expected;
    } rows[] = {
        {"2500",
         "",
         "",
         {{"RewardText1", "2,500"},
          {"RewardIconCenter", "shown"},
          {"SingleRewardBg", "shown"},
          {"RewardIcon1", "(hidden)"},
          {"CombinationsRewardBg", "(hidden)"}}},
        {"", "3", "", {{"RewardText1", "3"}, {"RewardIconCenter", "shown"}, {"RewardText3", "(hidden)"}}},
        {"1200000",
         "4",
         "",
         {{"RewardText3", "1,200,000"},
          {"RewardText2", "4"},
          {"RewardIcon1", "shown"},
          {"RewardIcon2", "shown"},
          {"CombinationsRewardBg", "shown"},
          {"RewardIconCenter", "(hidden)"},
          {"RewardText1", "(hidden)"}}},
        {"-5",
         "",
         "40",
         {{"RewardText1", "(hidden)"}, {"RewardIconCenter", "(hidden)"}, {"SingleRewardBg", "(hidden)"}}},
    };
    for (const auto& row : rows) {
        Open({{"coins", row.coins}, {"powerup", row.powerUps}, {"energy", row.energy}});
        if (std::string_view(row.coins) == "1200000") Shot("generic_reward_both");
        for (const auto& [name, expected] : row.expected) EXPECT_EQ(Shown(name), expected) << row.coins << " " << name;
        // Without this the next row's popup would wait behind the present one, and Shown would
        // read the old content.
        Host().PressBack();
        ASSERT_TRUE(PopupGone());
    }
}

TEST_F(GenericRewardTest, CreditsOnceWhenClaimedTwiceAndClosesOnTheHundredAndFirstFrame) {
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(2500)).Times(1);
    // The reward names no analyticsValue here, so the source is reported as url_scheme; the back
    // key test passes its own.
    EXPECT_CALL(casino, TriggerMachineEventCoinSource(SourceType::Free, "url_scheme", 2500, "metagame", "")).Times(1);
    Open({{"coins", "2500"}});
    Shot("generic_reward");
    EXPECT_EQ(Shown("RewardText1"), "2,500");

    Press("ClaimRewardBtn");
    Press("ClaimRewardBtn");
    // If the credit falls in frame 37, the close is posted in frame 137 and heard in 138, which
    // these frames reach.
    Step(120);
    ASSERT_EQ(credits.size(), 1u);
    ASSERT_EQ(closeFrames.size(), 1u);
    // Counting the claim's frame as the first, the popup is told to close on the 101st; notifications are heard in
    // the frame after their post.
    EXPECT_EQ(closeFrames[0] - credits[0].first, 100 + 1);
    EXPECT_TRUE(PopupGone());
}

TEST_F(GenericRewardTest, ClaimsByItselfOnFrame351AndClosesOn176ThFrameAfter) {
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(2500)).Times(1);
    // Open is not used, as its 35 frames could run past the moment the content loads, which is
    // where the count starts.
    TWPopupManager::GetInstance()->AddPopup(MakeGenericRewardPopup(tree::MakeDictionary({{"coins", "2500"}})));
    int initFrame = 0;
    while (!(View() && View()->GetinitLoadCompletedStatus()) && frame < 10) Step();
    initFrame = frame;
    // The credit comes 350 frames after initFrame and the close is heard 177 later, so 527 of
    // these 600 frames are needed.
    Step(600);
    ASSERT_EQ(credits.size(), 1u);
    // The content's first frame counts as frame 1.
    EXPECT_EQ(credits[0].first - initFrame + 1, 351);
    ASSERT_EQ(closeFrames.size(), 1u);
    EXPECT_EQ(closeFrames[0] - credits[0].first, 176 + 1);
    EXPECT_TRUE(PopupGone());
}

TEST_F(GenericRewardTest, BackKeyClaimsAndClosesAtOnce) {
    EXPECT_CALL(casino, AddPrimaryCurrencyForDisplay(700)).Times(1);
    Open({{"coins", "700"}, {"analyticsValue", "inbox"}});
    EXPECT_CALL(casino, TriggerMachineEventCoinSource(SourceType::Free, "inbox", 700, "metagame", "")).Times(1);
    Host().PressBack();
    EXPECT_TRUE(PopupGone());
    // The back key closes the popup directly, so its close notification is not heard.
    EXPECT_TRUE(closeFrames.empty());
}

} // namespace
