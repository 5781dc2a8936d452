/*
 * Checks what a single icon shows and how it answers taps: its countdown text, its VIP overlay,
 * the glow of a locked icon and the gate on lounge machines. Most tests show one machine in a
 * container, take its icon and compare the visibility of named objects before and after a press,
 * some frames or a refresh. The player's level and tier decide the outcome, so they are set before
 * the container is shown or, in the table of gate refreshes, before each refresh.
 */
#include "lobby/icons/TWGenericIconView.h"

#include "display/text/BitmapFontLabel.h"
#include "features/vip/TWVIPManager.h"
#include "games/lounge/TWGenericIconJackpotOverlay.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "lobby/icons/TWGenericIconVIPOverlay.h"
#include "server/DevServer.h"
#include "tests/lobby/icons/IconTest.h"
#include "ui/widgets/TWButton.h"

namespace {

using namespace tarnwick;

TEST(IconCountdownTest, WritesHoursBelowADayAndRoundsLongerTimesUpToDays) {
    // A day of exactly 86400 seconds stays in hours, and one second more is rounded up to 2 days.
    // The upper end is 180 days, 180 * 86400 = 15552000 seconds; a second past it gives no text,
    // as zero does.
    const std::pair<std::int64_t, const char*> kTimes[] = {
        {0, ""},           {59, "00:00:59"},   {86399, "23:59:59"},    {86400, "24:00:00"},
        {86401, "2 Days"}, {172800, "2 Days"}, {15552000, "180 Days"}, {15552001, ""},
    };
    for (const auto& [seconds, text] : kTimes) EXPECT_EQ(TWGenericIconView::FormatTimeToHMS(seconds), text) << seconds;
}

/// The tier-up popup that the new tier brings stands over the lobby, so these press the icon's button directly.
class VIPOverlayTest : public test::IconTest {
protected:
    static void Press(TWGenericIconView& icon) {
        // The cast is used unchecked, so the icon must have an "IconHolder" that is a TWButton.
        dynamic_cast<TWButton*>(icon.GetIconObject("IconHolder"))->ProcessButton();
    }

    void SetUp() override {
        IconTest::SetUp();
        Delegate().popupNames.insert("VIPBenefitsPopup");
        // The answer has to be in place before the manager is initialized below, so that tier 2 is
        // what it finds.
        Server().Answer("Vip.getStatus", R"({"data": {"tier": 2, "statusPoints": 900, "rewardPoints": 10}})");
        TWVIPManager& vip = *TWVIPManager::GetInstance();
        vip.InitializeVIPManager(whitelabel::GameData().getSheetData("vipData"),
                                 whitelabel::GameData().getSheetData("vipPurchaseBenefits"));
        // The tier does not have to be there at once, so frames run until it is. If it never
        // comes, this fatal failure in SetUp keeps the test body from running.
        ASSERT_TRUE(RunUntil([&] { return vip.GetCurrentVIPTier() == 2; }));
    }
};

TEST_F(VIPOverlayTest, ATapShowsTheBubbleAndASecondOpensTheBenefits) {
    // Tier 4, and far above the player's level.
    constexpr char kMachine[] = "S_BreezyBay";
    ShowMachines({std::string(kMachine) + ":0:1"});
    TWGenericIconView& icon = *Icon(kMachine);
    TWGenericIconVIPOverlay& overlay = *icon.GetVIPOverlay();
    ASSERT_EQ(StateOf(kMachine), kMachineStateLocked);
    EXPECT_TRUE(overlay.GetSprite("VIPUnlockTag")->IsVisible());
    EXPECT_FALSE(overlay.GetSprite("VIPUnlockedTag")->IsVisible());
    // The frame is one below the tier: tier 4 is drawn by frame 3.
    EXPECT_EQ(overlay.GetSprite("VIPUnlockAt")->GetFrame(), 3);
    EXPECT_FALSE(Shows(icon, "MachineLock")) << "a VIP machine shows its tier instead";

    ASSERT_NE(overlay.GetSprite("VIPLockedInfo"), nullptr);
    Press(icon);
    EXPECT_TRUE(overlay.IsBubbleShown());
    EXPECT_TRUE(overlay.IsPulseRunning());
    // The pulse ends within these 60 frames while the bubble stays up, so the next press falls on
    // an open bubble and brings the benefits popup.
    Frames(60);
    EXPECT_FALSE(overlay.IsPulseRunning());
    Press(icon);
    Frames(2);
    EXPECT_THAT(Delegate().popupsMade, testing::Contains("VIPBenefitsPopup"));
    EXPECT_TRUE(overlay.IsBubbleShown());

    // With the 60 and 2 frames before, this makes 152 since the first press, by which time the
    // bubble has gone by itself.
    Frames(90);
    EXPECT_FALSE(overlay.IsBubbleShown());
}

TEST_F(VIPOverlayTest, AMachineOfTheTierOrBelowShowsItsUnlockedTagAndIgnoresTaps) {
    constexpr char kMachine[] = "S_SurfsideSpins";
    ShowMachines({std::string(kMachine) + ":0:1"});
    TWGenericIconVIPOverlay& overlay = *Icon(kMachine)->GetVIPOverlay();
    EXPECT_TRUE(overlay.GetSprite("VIPUnlockedTag")->IsVisible());
    EXPECT_FALSE(overlay.GetSprite("VIPUnlockTag")->IsVisible());
    // The player's tier 2 from SetUp is enough for this machine, so there is no tier to explain
    // and no bubble appears.
    Press(*Icon(kMachine));
    EXPECT_FALSE(overlay.IsBubbleShown());
}

using IconTapTest = test::IconTest;

TEST_F(IconTapTest, ALockedIconGlowsAndPulsesItsLevel) {
    constexpr char kMachine[] = "S_MarlinMadness";
    ShowMachines({std::string(kMachine) + ":0:1"});
    TWGenericIconView& icon = *Icon(kMachine);
    // Goes through the screen manager's touch handling, unlike Press. The glow must be there
    // before another frame runs.
    TapIcon(icon);
    EXPECT_TRUE(Shows(icon, "unlockGlowBase"));
    Frames(6);
    EXPECT_GT(icon.GetIconObject("UnlockAt")->GetScaleFromCenter(), 1.0f);
    // After 156 frames in all, both the glow and the scale are back at rest, so the effect leaves
    // nothing behind.
    Frames(150);
    EXPECT_FALSE(Shows(icon, "unlockGlowBase"));
    EXPECT_FLOAT_EQ(icon.GetIconObject("UnlockAt")->GetScaleFromCenter(), 1.0f);
    // A tap on a locked machine must not leave the lobby.
    EXPECT_EQ(Game().getCurrentScreen(), "main_lobby");
}

/// The lounge's machines carry its pots, which are played for from the lounge's level (3) on; a new player is below it.
using LoungeGateTest = test::IconTest;

TEST_F(LoungeGateTest, BelowTheLoungesLevelALockedMachineShowsThatLevelAndAnOpenOneItsBet) {
    const struct {
        const char* machine;
        TWMachineState state;
        bool gated;
    } kRows[] = {
        // Open from level 1, with its files still to come: a tap downloads it and lets the player in.
        {"S_CoralQueen", kMachineStateNotDownloaded, false},
        // Locked until level 3: the gate's caption and level, and its lock.
        {"S_PelicanPayday", kMachineStateLocked, true},
    };
    ShowMachines({"S_CoralQueen:0:1", "S_PelicanPayday:0:1"});
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.machine);
        TWGenericIconView& icon = *Icon(row.machine);
        // Without a visible jackpot overlay the machine would not count as the lounge's, and the
        // rows below would prove nothing about the gate.
        ASSERT_TRUE(icon.GetJackpotOverlay() && icon.GetJackpotOverlay()->getIsVisible()) << "a lounge machine";
        ASSERT_EQ(StateOf(row.machine), row.state);
        EXPECT_EQ(Shows(icon, "UnlockText"), row.gated);
        EXPECT_EQ(Shows(icon, "UnlockAt"), row.gated);
        EXPECT_EQ(Shows(icon, "MinBetText"), !row.gated);
        EXPECT_EQ(Shows(icon, "MinBet"), !row.gated);
        if (row.gated) {
            EXPECT_EQ(dynamic_cast<velisto::BitmapFontLabel*>(icon.GetIconObject("UnlockText"))->GetText(), "3");
        }
        // Not each icon layout has a lock. Shows gives false for a missing object, which would
        // fail the gated row for the wrong reason.
        if (icon.GetIconObject("MachineLock")) EXPECT_EQ(Shows(icon, "MachineLock"), row.gated);
    }
}

TEST_F(LoungeGateTest, EachRefreshOfTheGateShowsTheBetFromTheLoungesLevelOnInEveryStateButUnsupported) {
    // Untouched means that the refresh leaves each object as it was, whether shown or hidden.
    enum Outcome { Gated, Open, Untouched };
    const struct {
        TWMachineState state;
        long playerLevel;
        Outcome outcome;
    } kRows[] = {
        {kMachineStateLocked, 1, Gated},
        {kMachineStateUnavailable, 1, Gated},
        // Open to the player, whether its files are there or not: played below the lounge's level too.
        {kMachineStateNotDownloaded, 1, Open},
        {kMachineStateDownloading, 1, Open},
        {kMachineStateDownloaded, 1, Open},
        {kMachineStateReady, 1, Open},
        {kMachineStateNotDownloaded, 3, Open},
        {kMachineStateLocked, 3, Open},
        // Not yet available: its bet as well, which only the first showing after the layout keeps back.
        {kMachineStateUnavailable, 3, Open},
        {kMachineStateRestricted, 3, Open},
        {kMachineStateUnderMaintenance, 3, Open},
        {kMachineStateUnsupported, 1, Untouched},
        {kMachineStateUnsupported, 3, Untouched},
    };
    constexpr char kMachine[] = "S_PelicanPayday";
    ShowMachines({std::string(kMachine) + ":0:1"});
    TWGenericIconView& icon = *Icon(kMachine);
    const char* const kObjects[] = {"UnlockAt", "UnlockText", "UnlockInfo", "MinBet", "MinBetText"};
    // Shows cannot tell a missing object from a hidden one, so all five must exist before their
    // visibility means something.
    for (const char* name : kObjects) ASSERT_NE(icon.GetIconObject(name), nullptr) << name;
    for (const auto& row : kRows) {
        // From everything shown and from everything hidden, so that each object the gate leaves alone shows.
        for (const bool before : {true, false}) {
            SCOPED_TRACE(testing::Message() << "state " << row.state << ", level " << row.playerLevel << ", objects "
                                            << (before ? "shown" : "hidden"));
            Record().level = row.playerLevel;
            icon.GetIconModel()->setMachineState(row.state);
            // Set after the level and the state and right before the refresh, so that a difference
            // seen below comes from the refresh alone.
            for (const char* name : kObjects) icon.GetIconObject(name)->SetVisible(before);
            icon.UpdateJackpotMachineStatus();
            const bool gated = row.outcome == Gated;
            const bool open = row.outcome == Open;
            EXPECT_EQ(Shows(icon, "UnlockAt"), row.outcome == Untouched ? before : gated);
            EXPECT_EQ(Shows(icon, "UnlockText"), row.outcome == Untouched ? before : gated);
            // The gate hides this object for an open machine but does not show it for a gated one.
            // Locked at level 1 with all hidden, UnlockAt and UnlockText appear while UnlockInfo
            // stays hidden.
            EXPECT_EQ(Shows(icon, "UnlockInfo"), open ? false : before);
            EXPECT_EQ(Shows(icon, "MinBet"), row.outcome == Untouched ? before : open);
            EXPECT_EQ(Shows(icon, "MinBetText"), row.outcome == Untouched ? before : open);
        }
    }
}

TEST_F(LoungeGateTest, AMachineNotYetAvailableShowsNoBetAfterItsLayoutUntilTheGateIsRefreshed) {
    constexpr char kMachine[] = "S_PelicanPayday";
    Record().level = 3;
    TWMachineVO& record = *TWMachineManager::GetInstance()->GetMachineData(kMachine, TWMachineCategory::Slots);
    // Set before the container is shown, together with level 3, which would otherwise be enough to
    // pass the gate. The machine then comes out as unavailable rather than locked.
    record.crossPromoUrl = "https://store.test/pelican";
    ShowMachines({std::string(kMachine) + ":0:1"});
    TWGenericIconView& icon = *Icon(kMachine);
    ASSERT_EQ(StateOf(kMachine), kMachineStateUnavailable);
    EXPECT_FALSE(Shows(icon, "UnlockText"));
    EXPECT_FALSE(Shows(icon, "MinBet"));
    EXPECT_FALSE(Shows(icon, "MinBetText"));
    // Only the gate is refreshed here, with no new layout and no change of state by the test, and
    // that is enough to bring the bet back.
    icon.UpdateGoldParlorMachineStatus();
    EXPECT_TRUE(Shows(icon, "MinBet"));
    EXPECT_TRUE(Shows(icon, "MinBetText"));
}

} // namespace
