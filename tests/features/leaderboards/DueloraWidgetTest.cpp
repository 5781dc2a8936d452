#include "features/leaderboards/DueloraWidget.h"

#include "display/screens/DisplayInspector.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "features/leaderboards/DueloraDataVO.h"
#include "features/leaderboards/TournamentManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "tests/support/AppGameTest.h"

using namespace tarnwick;

namespace {

constexpr std::int64_t kHour = 3600;
constexpr char kTick[] = "Countdown.mp3";
constexpr char kGo[] = "Go.mp3";

int TimesPlayed(const std::string& file) {
    const auto& history = EngineAudio::Shared().GetHistory();
    return static_cast<int>(
        std::count_if(history.begin(), history.end(), [&](const auto& request) { return request.file == file; }));
}

/// What the HUD shows of that name: the bubble and the timer are drawn by the HUD, above every screen.
velisto::VLSDrawable* OnHud(const std::string& name) {
    TWGenericHud* hud = whitelabel::GenericHud();
    const auto found = hud ? velisto::DisplayInspector::Find(*hud, name) : std::nullopt;
    return found && found->shown ? found->drawable : nullptr;
}

/// The main lobby a minute before a tournament, with the HUD's timer in the place of the cart button, and a
/// countdown that starts at 5 seconds, past the four sounds of its bubble.
class DueloraWidgetTest : public test::AppGameTest {
protected:
    void SetUp() override {
        const std::int64_t now = static_cast<std::int64_t>(engine::Clock::Seconds());
        engine::Clock::SetSeconds((now / kHour + 2) * kHour - 60);
        SetServerSheet("Duelora", R"([{"tournamentType": "internal", "TimerRevealTime": 600, "TimeAboutToStart": 300,
            "ToggleStartTime": 300, "ToggleEndTime": 120, "TimeToShowToolTip": 10, "ToggleTimeInterval": 5,
            "CountDownStartTime": 5, "UserDataRefreshBuffer": 5, "EnableAnnouncementPopup": false,
            "FirstTournamentStartTime": 1767225600, "DayInSec": 86400, "isDueloraEnabled": true}])");
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    static std::string BubbleText() {
        const auto* label = dynamic_cast<velisto::TWBMFontLabel*>(OnHud("Message"));
        return label ? label->GetText() : "(none)";
    }

    /// Taps the bubble at the start, that many points under the middle of its PLAY, which the tap takes off the HUD.
    void TapTheBubbleAtTheStart(float below) {
        Play("wait ready GoBtn");
        const auto play = velisto::DisplayInspector::Find(*whitelabel::GenericHud(), "GoBtn");
        ASSERT_TRUE(play);
        Tap(velisto::DisplayInspector::ToFrame({play->center.x, play->center.y - below}));
        Frames(10);
        EXPECT_FALSE(OnHud("GoBtn"));
    }

    /// Until the bubble shows that text; gives the ticks heard by then.
    int TicksWhenShowing(const std::string& text) {
        EXPECT_TRUE(RunUntil([&] { return BubbleText() == text; })) << text << ", not " << BubbleText();
        return TimesPlayed(kTick);
    }
};

TEST_F(DueloraWidgetTest, TheBubbleCountsEverySecondItShowsAndSoundsOnlyThoseItHasSoundsFor) {
    const int ticks = TimesPlayed(kTick);
    const int goes = TimesPlayed(kGo);
    EXPECT_EQ(TicksWhenShowing("5"), ticks);
    EXPECT_EQ(TicksWhenShowing("4"), ticks);
    EXPECT_EQ(TicksWhenShowing("3"), ticks + 1);
    EXPECT_EQ(TicksWhenShowing("1"), ticks + 3);
    EXPECT_EQ(TimesPlayed(kGo), goes);
    ASSERT_TRUE(RunUntil([&] { return TimesPlayed(kGo) == goes + 1; }));
    EXPECT_EQ(TimesPlayed(kTick), ticks + 3);
    EXPECT_EQ(BubbleText(), "");
    // The timer took the cart button's place, unfolded to its own height however often it was asked to.
    const velisto::VLSDrawable* timer = OnHud("DueloraWidget");
    ASSERT_TRUE(timer);
    EXPECT_FLOAT_EQ(timer->GetYScale(), 1.0f);
}

TEST_F(DueloraWidgetTest, PlayOnTheBubbleAtTheStartOpensTheTournamentsMachine) {
    TapTheBubbleAtTheStart(0);
    Play("wait screen S_CoralQueen");
}

TEST_F(DueloraWidgetTest, ATapOnTheBubbleBesidePlayOnlyClosesIt) {
    TapTheBubbleAtTheStart(20);
    Frames(120);
    Play("expect screen main_lobby");
}

/// The main lobby as a headless run starts it, on the development server's own schedule.
using HeadlessStartTest = test::AppGameTest;

// What every test that buys from the lobby relies on: a run starts minutes before the next tournament is announced,
// with the cart button in the place that the tournament's timer takes from then on.
TEST_F(HeadlessStartTest, LeavesMinutesBeforeTheNextTournamentIsAnnouncedWithTheCartInItsPlace) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("dismiss");
    TournamentManager& tournaments = whitelabel::Tournaments();
    ASSERT_TRUE(RunUntil([&] { return tournaments.getDueloraStartTime() > 0; }));
    EXPECT_EQ(tournaments.getCurrentTournamentStatus(), DUELORA_STATUS_WAITING);
    const DueloraDataVO& row = *tournaments.getDueloraDataVO();
    EXPECT_GE(tournaments.getDueloraStartTime() - row.timerRevealTime - row.timeAboutToStart, 8 * 60);
    EXPECT_FALSE(OnHud("DueloraWidget"));
    EXPECT_TRUE(OnHud("PurchaseCartButtonWidget"));
}

} // namespace
