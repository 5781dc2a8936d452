#pragma once

#include "casino/TWCasinoManager.h"
#include "core/FeatureDelegates.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "features/bonuses/daily/DailyBonusWheelWidget.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWDailyChallengeRecords.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "lobby/hud/Hud.h"
#include "server/DevServer.h"
#include "server/Identities.h"
#include "server/PlayerRecord.h"
#include "server/SocialNetwork.h"
#include "server/World.h"
#include "store/purchases/TWInAppManager.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/widgets/TWIncrementerLabel.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {

inline constexpr const char* kReport = "User.getDailyBonusStatusV2";
/// The wheel's sheet with only the fourth wedge, of 25,000 coins, to be drawn.
inline constexpr const char* kWheelStoppingOnWedge3 = R"([
  {"id": "Segment_00", "payout": 5000, "type": 0, "weight": 0},
  {"id": "Segment_01", "payout": 15000, "type": 0, "weight": 0},
  {"id": "Segment_02", "payout": 2500, "type": 0, "weight": 0},
  {"id": "Segment_03", "payout": 25000, "type": 0, "weight": 1},
  {"id": "Segment_04", "payout": 7500, "type": 0, "weight": 0},
  {"id": "Segment_05", "payout": 50000, "type": 0, "weight": 0},
  {"id": "Segment_06", "payout": 10000, "type": 0, "weight": 0},
  {"id": "Segment_07", "payout": 100000, "type": 0, "weight": 0}])";
/// 25,000 from the wheel, 1,000 for the first day of a streak and 500 for the one friend of a player not logged in.
inline constexpr std::int64_t kDayOnePayout = 26500;

/// The app's side, which only counts what it is told.
class RecordingHost : public tarnwick::DailyBonusDelegate {
public:
    void DailyBonusCollected(std::int64_t amount, float, float) override { collected.push_back(amount); }
    void TrackDailyBonusPayoutAsPaid(std::int64_t amount) override { paid.push_back(amount); }
    void DailyBonusGameOver() override { ++gameOvers; }
    void ShowAd() override {}

    std::vector<std::int64_t> collected;
    std::vector<std::int64_t> paid;
    int gameOvers = 0;
};

/// The game loaded on the real server, whose daily bonus opens this screen with the host above.
class DailyBonusScreenTest : public GameCoreTest {
protected:
    DailyBonusScreenTest() {
        Delegate().makeScreen = [this](const std::string& name) -> Ref<velisto::VLSGameScreen> {
            if (name != tarnwick::DailyBonusScreen::kScreenName) return nullptr;
            const tarnwick::TWUserDataManager& player = *tarnwick::TWGame::GetUserDataManager();
            // As the app opens it: for a bought spin alone once the day is collected.
            const bool boughtSpin = !player.isDailyBonusAvailable && player.dailyBonusBoughtSpins > 0;
            auto made = MakeRef<tarnwick::DailyBonusScreen>(&host, "DailyBonusFontConfig.json",
                                                            player.dailyBonusPickedCount, player.daysSinceJoining,
                                                            boughtSpin, 1, false, "DailyBonusScreen_02", 0, true);
            made->SetLayoutConfigurations({{"DailyBonusScreen", 3}});
            screen = made.Get();
            return made;
        };
        JoinedDaysAgo(2);
        SetServerSheet("dailyBonusSpinWheel", kWheelStoppingOnWedge3);
    }

    void JoinedDaysAgo(int days) {
        Server().WithWorld([days](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.SetNumber("blobVersion", 10);
            player.SetNumber("joiningDate", world.Now() - days * 86400);
            player.Save();
        });
    }

    /// Once the buttons are there to be pressed.
    void LaunchUntilTheReportGoesOut() {
        Launch();
        ASSERT_TRUE(RunUntilScreen(tarnwick::DailyBonusScreen::kScreenName));
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kReport) == 2; }));
    }

    velisto::DailyBonusWheelWidgetView* Wheel() const {
        return screen ? screen->GetLayoutObjectByName<velisto::DailyBonusWheelWidgetView>("DailyBonusHolder") : nullptr;
    }

    /// Until the report has gone out and been answered, and the new balance has been fetched.
    [[nodiscard]] bool RunUntilReported(int sends) {
        return RunUntil(
            [&] { return Server().CountRequests(kReport) == 1 + sends && screen && !screen->IsReportInFlight(); });
    }

    /// The error reports that the screen has filed.
    int ScreenErrors() {
        const auto errors = Server().GetTracked("errors");
        return static_cast<int>(std::count_if(errors.begin(), errors.end(), [](const std::string& error) {
            return error.find(R"("error_tag":"DailyBonusServerNotificationFailed")") != std::string::npos &&
                   error.find("refused") != std::string::npos;
        }));
    }

    /// The week's meter full on the server, its prize not yet paid.
    void UnlockTheWeeklyPrize() {
        Server().WithWorld([](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            constexpr std::int64_t kWeek = 7 * 86400;
            player.SetNumber("dailyChallengeWeekEnd", (world.Now() / kWeek + 1) * kWeek);
            player.SetDocument("dailyChallengeDetails",
                               server::MakeObject({{"megaChallenge",
                                                    server::MakeObject({{"status", "1"}, {"currentPoints", "300"}})}}));
            player.Save();
        });
    }

    std::int64_t ClientCoins() const {
        return tarnwick::TWGame::GetUserDataManager()->getTWUserObject()->GetPrimaryCurrency();
    }

    /// Whether the tracker has had the economy event of that action and label, with the amount and detail.
    bool TrackedEconomy(const std::string& action, const std::string& label, const std::string& amount,
                        const std::string& detail) {
        const auto events = Server().GetTracked("analytics");
        return std::any_of(events.begin(), events.end(), [&](const std::string& text) {
            const Json::Value event = ParseJson(text);
            return event["category"] == "economy" && event["action"] == action && event["opt_label"] == label &&
                   event["opt_value1"] == amount && event["opt_value3"] == detail;
        });
    }

    RecordingHost host;
    Weak<tarnwick::DailyBonusScreen> screen;
};

inline constexpr std::int64_t kPackCoins = 60000;
inline constexpr std::int64_t kSecondSpin = 25000;

} // namespace test
