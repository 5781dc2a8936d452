#include "features/challenges/DailyChallengePopup.h"

#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/files/Files.h"
#include "features/challenges/DCIntroUnlockWidgetView.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "tests/features/challenges/ChallengeTest.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using tarnwick::DailyChallengePopup;
using tarnwick::DCPopupType;

/// The words that the packer drew into the picture of a layout's entry.
std::string PackagedCaption(const std::string& layout, const std::string& entry) {
    const std::optional<std::string> file = engine::files::Read(layout + "_layout_iPhone5.json");
    const std::optional<Json::Value> root = file ? server::ParseJson(*file) : std::nullopt;
    if (!root) return "";
    for (const Json::Value& object : (*root)["objects"]) {
        if (object["name"].asString() == entry) return object["text"].asString();
    }
    return "";
}

/// The popups on the screens that the game supports, from the list to the weekly prize.
class DailyChallengePopupTest : public test::ChallengeTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    DailyChallengePopupTest() : ChallengeTest(test::kSlotQuest, test::kTwoSets, GetParam()) {}

    std::string Size() const { return std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height); }

    [[nodiscard]] bool RunUntilShown(DCPopupType type) {
        return RunUntil([&] {
            DailyChallengePopup* popup = Challenges().getDCPopup();
            return Challenges().getPopupActive() && popup && popup->GetType() == type && !popup->IsPopUpTweening();
        });
    }

    Row* QuestRow() {
        for (Row* row : tree::Each<Row>(Challenges().GetDailyChallengeListData()))
            if (row->questId == "q") return row;
        return nullptr;
    }
};

TEST_P(DailyChallengePopupTest, TheListCollectsARowAndTheWeeklyMeterOpensThePrize) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    for (int spin = 0; spin < 2; ++spin) Spin(100);
    Challenges().ShowDailyChallengeListPopup();
    ASSERT_TRUE(RunUntilShown(DCPopupType::kList));
    Frames(70);
    Shot("challenges-" + Size() + "-list");

    for (int spin = 0; spin < 2; ++spin) Spin(100);
    Row* row = QuestRow();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->buttonText, "COLLECT");
    row->buttonAction(row->callbackData);
    // The prize popup is not the manager's challenge popup: it is an overlay of its own.
    ASSERT_TRUE(RunUntil([&] { return Challenges().getPopupActive() && !Challenges().getDCPopup(); }));
    Frames(90);
    Shot("challenges-" + Size() + "-prize");
    // The 40 points of the reward reach the week's target of 40: the meter marks it and the weekly prize follows.
    ASSERT_TRUE(RunUntil([&] { return Challenges().getCurrentMegaChallengeData()->status == 1; }));
    EXPECT_EQ(tree::Text(tree::Dictionary(Record().dailyChallengeDetails, "megaChallenge"), "status"), "1");
    ASSERT_TRUE(RunUntil([&] {
        DailyChallengePopup* popup = Challenges().getDCPopup();
        return popup == nullptr && Challenges().getPopupActive();
    }));
    Frames(60);
    Shot("challenges-" + Size() + "-weekly");
    // The prize multiplies the next daily bonus, which may come as soon as tomorrow: the notice under the full meter
    // says so, whatever day of the week it is, and fits beside the meter.
    const auto drawn = [](const char* name) {
        const std::optional<velisto::InspectedObject> found = velisto::DisplayInspector::Find(name);
        return found && found->drawable && found->shown;
    };
    EXPECT_TRUE(drawn("ComeBack"));
    EXPECT_FALSE(drawn("BonusCollected"));
    EXPECT_EQ(PackagedCaption("DailyChallengePopup", "ComeBack"),
              "Prize unlocked! It multiplies your next daily bonus.");
    Play("check texts\n");
}

TEST_P(DailyChallengePopupTest, TheAllCompletedNoticeCountsDownAndFetchesTheNextDay) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    const std::int64_t now = Game().GetUserDataManager()->GetCurrentServerTime();
    Challenges().UpdateDailyChallengeFromServerSuccess(
        Tree(R"({"activeQuests":[{"id":"q","endTime":")" + std::to_string(now + 8) + R"("}]})"));
    for (const char* objective : {"spins", "later"}) {
        tarnwick::TWQuestManager::GetInstance()->SetUserObjectiveStatus(objective, Row::kCollected);
    }
    Challenges().ShowDailyChallengeListPopup();
    ASSERT_TRUE(RunUntilShown(DCPopupType::kAllCompleted));
    Shot("challenges-" + Size() + "-all-done");
    const int fetches = Server().CountRequests("TimeEventData.getEvents");
    Frames(9 * 60);
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("TimeEventData.getEvents") > fetches; }));
    EXPECT_NE(Server().GetRequests("TimeEventData.getEvents").back().body.find("dailyChallengeRefresh"),
              std::string::npos);
    ASSERT_TRUE(
        RunUntil([&] { return Challenges().IsQuestDataLoaded() && Challenges().getCurrentMegaChallengeData(); }));
}

TEST_P(DailyChallengePopupTest, TheRevealOpensTheChallengesAndOnlyThenDoSpinsCount) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Record().DCInfoPopupShown = false;
    Spin(100);
    EXPECT_EQ(Progress("spins", "ct"), "");

    Record().DCInfoPopupShown = true;
    Challenges().CreateDailyChallengeIntroPopup();
    auto* overlay = velisto::VLSScreenManager::GetInstance()->GetOverlay();
    auto* unlock = dynamic_cast<tarnwick::DCIntroUnlockWidgetView*>(overlay->GetUpdatable("DCIntroUnlockView"));
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->GetEmitterCount(), 4u) << "the coin burst and three confetti";
    ASSERT_TRUE(RunUntil([&] { return unlock->GetStep() >= 5; })) << "the curtain raiser hands over";
    Frames(20);
    Shot("challenges-" + Size() + "-unlock");
    ASSERT_TRUE(RunUntil([&] { return !overlay->GetUpdatable("DCIntroUnlockView"); }));
    Frames(400);
    Shot("challenges-" + Size() + "-intro");
    Tap("LetsGo");
    ASSERT_TRUE(RunUntilShown(DCPopupType::kList));
    Spin(100);
    EXPECT_EQ(Progress("spins", "ct"), "1");
}

TEST_P(DailyChallengePopupTest, ATapOffTheCloseButtonsCornerWithinItsOwnSizeClosesTheList) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Challenges().ShowDailyChallengeListPopup();
    ASSERT_TRUE(RunUntilShown(DCPopupType::kList));
    // Three quarters of its size past its right and bottom edges: the frame ends a little above it.
    TapBeside("CloseButton", 1.25f, -1.25f);
    ASSERT_TRUE(RunUntil([&] { return !Challenges().getPopupActive() && !Challenges().getDCPopup(); }));
}

// Once the challenges are revealed the menu carries their button, with a badge for each challenge to collect.
TEST_P(DailyChallengePopupTest, TheSideMenuOpensFromItsTabOnTheChallengesAndTheirBadge) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("dismiss\nwait frames 30");
    tarnwick::TWSideMenuManager& menu = *Game().GetSideMenuManager();
    menu.ClearSideMenu();
    menu.CheckAndAddSidemenuButtons();
    EXPECT_TRUE(menu.HaveButtonOnSideMenu(velisto::SideMenuDailyChallenge));
    menu.CreateSideMenu(false, true);
    Challenges().GetDailyChallengeListData();
    for (int spin = 0; spin < 4; ++spin) Spin(100);
    Frames(30);
    EXPECT_EQ(menu.GetMenuButtonBadgeCount(velisto::SideMenuDailyChallenge), 1) << "the completed quest";
    Tap("OpenBtn");
    ASSERT_TRUE(RunUntil([&] { return menu.GetSideMenuState() == tarnwick::SideMenuOpen; }));
    Frames(20);
    Shot("challenges-" + Size() + "-side-menu");
}

TEST(DailyChallengeStar, PointsAtTheArcTangentOfItsDropOverItsRunAndStraightUpOrDownAt90) {
    struct Row {
        EnginePoint to;
        float angle;
    };
    // From (100, 100), y upwards. 180 less the arc tangent, less 180 again above 180; straight up or down the ratio
    // is infinite and its arc tangent 90 or -90.
    const Row rows[] = {
        {{110, 90}, 135}, {{110, 110}, 45}, {{90, 90}, 45},    {{90, 110}, 135},
        {{100, 50}, 90},  {{100, 150}, 90}, {{100, 100}, 180},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(DailyChallengePopup::StarAngle({100, 100}, row.to), row.angle, 0.001)
            << row.to.x << ", " << row.to.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, DailyChallengePopupTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1624, 750},
                                         host::FrameSize{1024, 768}),
                         [](const testing::TestParamInfo<host::FrameSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
