#include "store/subscriptions/SubscriptionSaleCollect.h"

#include "data/player/SunnyUserData.h"
#include "display/screens/DisplayInspector.h"
#include "display/text/BitmapFontLabel.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "store/subscriptions/SubscriptionSaleVO.h"
#include "tests/store/subscriptions/SubscriptionTest.h"
#include "tests/support/QueuedEvents.h"
#include "tests/support/ReportedErrors.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>

using namespace tarnwick;

namespace {

using test::kCollect;
using test::kDaily;
using test::SubscriptionTest;

class SubscriptionCollectTest : public SubscriptionTest {
protected:
    void SetUp() override {
        SubscriptionTest::SetUp();
        Server().Answer("User.getActiveSubscriptionSale", [this](const server::RpcCall& call) {
            return server::MakeObject({{"status", true}, {"subscriptionArray", Day(call.world.Now(), dueDay)}});
        });
        Server().Answer(kCollect, [this](const server::RpcCall& call) {
            ++paid;
            return server::MakeObject({{"status", "success"},
                                       {"coinsRewarded", kDaily},
                                       {"rewardedDay", dueDay},
                                       {"subscriptionArray", Day(call.world.Now(), dueDay + 1)}});
        });
        Manager().InitManager();
        ASSERT_TRUE(RunUntil([] { return Manager().getSaleVOFromPackName("gold") != nullptr; }));
    }

    static SubscriptionSaleManager& Manager() { return *SubscriptionSaleManager::GetInstance(); }

    /// The week's record, its second day missed and every other day before the next one collected. Past the last day
    /// it has no coins to name, as the server's own.
    Json::Value Day(std::int64_t now, int nextDay) const {
        Json::Value collected(Json::arrayValue);
        for (int day = 1; day < nextDay; ++day) {
            if (day != 2) collected.append(day);
        }
        Json::Value record =
            server::MakeObject({{"packName", "gold"},
                                {"subscriptionPeriod", kPeriod},
                                {"nextDay", nextDay},
                                {"endTime", Json::Int64(now + 5 * 86400)},
                                {"nextAvailableTime", Json::Int64(nextDay > dueDay ? now + 86400 : now - 10)},
                                {"status", "active"},
                                {"collectedDays", collected}});
        if (nextDay <= kPeriod) record["nextCoins"] = kDaily;
        return record;
    }

    static constexpr int kPeriod = 7;

    Ref<SubscriptionSaleCollect> Open() {
        auto popup = MakeRef<SubscriptionSaleCollect>(Manager().getSaleVOFromPackName("gold"));
        TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
        Play("wait popup SubscriptionSalePopup");
        return popup;
    }

    static bool Shown(const Weak<velisto::VLSBasicObject>& object) { return object && object->IsVisible(); }

    /// The day that the server has due: the day of the record that it answers, and the one that a collect pays.
    int dueDay = 3;
    int paid = 0;
};

TEST_F(SubscriptionCollectTest, ADueDayIsCollectedByItselfAndCreditedOnce) {
    test::ReportedErrors errors;
    const std::int64_t before = Coins();
    const std::int64_t paidBefore = Record().paidCoins;
    const Ref<SubscriptionSaleCollect> popup = Open();
    ASSERT_TRUE(RunUntil([&] { return paid == 1 && Coins() == before + kDaily; }));
    Play("wait frames 30");
    Shot("subscription-collect");
    EXPECT_EQ(Record().paidCoins, paidBefore + kDaily);
    auto* day = popup->GetLayoutObjectByName<velisto::BitmapFontLabel>("DayTxt");
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->GetText(), "DAY 3");
    // Seven cells: the third, today's, is the gap; the first is ticked and the second, missed, crossed out.
    ASSERT_EQ(popup->getDayCells().size(), 7U);
    EXPECT_FALSE(Shown(popup->getDayCells()[2]));
    EXPECT_TRUE(Shown(popup->getDayCells()[0]) && Shown(popup->getDayCells()[3]));
    EXPECT_TRUE(Shown(popup->getTickMarks()[0]));
    EXPECT_FALSE(Shown(popup->getTickMarks()[1]));
    EXPECT_TRUE(Shown(popup->getUntickMarks()[1]));
    EXPECT_FALSE(Shown(popup->getUntickMarks()[3]));
    // The gap is no hole in the row: a tile of the art lies under it, shown and centred on the place of the cell.
    const std::vector<velisto::InspectedObject> objects = velisto::DisplayInspector::List(*popup);
    const auto placeOf = [&](const velisto::VLSDrawable* drawable) {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const velisto::InspectedObject& object) {
            return object.drawable == drawable;
        });
        return found == objects.end() ? std::optional<EnginePoint>() : found->center;
    };
    const std::optional<EnginePoint> gap = placeOf(popup->getDayCells()[2].Get());
    ASSERT_TRUE(gap);
    const auto underTheGap = std::find_if(objects.begin(), objects.end(), [&](const velisto::InspectedObject& object) {
        const auto isMark = [&](const auto& marks) {
            return std::any_of(marks.begin(), marks.end(),
                               [&](const auto& mark) { return mark.Get() == object.drawable; });
        };
        return object.shown && object.drawable && !isMark(popup->getDayCells()) && !isMark(popup->getTickMarks()) &&
               !isMark(popup->getUntickMarks()) && std::abs(object.center.x - gap->x) < 1 &&
               std::abs(object.center.y - gap->y) < 1;
    });
    EXPECT_NE(underTheGap, objects.end()) << "today's place in the row is empty";
    // The packaged art stood in for the pack's, which is said once.
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].message, "SubscriptionSaleCollect::BUNDLED Texture");

    // Acknowledged: the popup moves on to the next day and counts down to it.
    Play("tap CollectBtn\nwait frames 70");
    EXPECT_EQ(popup->getAvailableState(), SubscriptionSaleCollect::AvailableState::WAITING);
    EXPECT_EQ(day->GetText(), "DAY 4");
    Play("back\nwait popup none\nwait saved");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Coins(), before + kDaily);
}

TEST_F(SubscriptionCollectTest, APopupClosedBeforeTheReplyStillCreditsTheDay) {
    const std::int64_t before = Coins();
    const std::int64_t paidBefore = Record().paidCoins;
    test::QueueAnalyticsEvents();
    Server().AddFault(server::Fault::Hold, kCollect);
    const Ref<SubscriptionSaleCollect> popup = Open();
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    // The loader keeps the player's touches away meanwhile, but the popup may still be closed under it.
    popup->HandleBackButton();
    Play("wait popup none");
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return Coins() == before + kDaily; }));
    Play("wait frames 60");
    EXPECT_FALSE(velisto::DisplayInspector::Find("DayTxt")) << "nothing of the collect is shown again";
    EXPECT_EQ(Coins(), before + kDaily);
    EXPECT_EQ(Record().paidCoins, paidBefore + kDaily);
    EXPECT_EQ(paid, 1);
    const std::vector<std::string> events = test::QueuedEvents();
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(),
                      [](const std::string& event) { return event.find("purchase_bonus_day3") != std::string::npos; }),
        1)
        << testing::PrintToString(events);
}

TEST_F(SubscriptionCollectTest, WithTheServerDownTheCollectIsSentFourTimesAndReportedOnce) {
    test::ReportedErrors errors;
    const std::int64_t before = Coins();
    Server().AddFault(server::Fault::Fail, kCollect, server::DevServer::kAlways);
    std::vector<std::string> messages;
    const auto retriesExceeded = [&] {
        for (const auto& report : errors.Take()) messages.push_back(report.message);
        return std::count(messages.begin(), messages.end(),
                          "SubscriptionSaleCollect::OnCollectFailed->Day:3 Exceeded Retry");
    };
    Open();
    // The server counts the fourth request before its failure reaches the popup, which then gives up.
    ASSERT_TRUE(RunUntil([&] { return retriesExceeded() >= 1; }));
    Play("wait frames 120");
    EXPECT_EQ(retriesExceeded(), 1);
    EXPECT_EQ(Server().CountRequests(kCollect), 4);
    EXPECT_EQ(Coins(), before);
}

// The last day's collect, acknowledged by the collect button or by the way out. The server's record then names the day
// after the week, with no coins: the popup keeps the last day collected on show, and goes.
class SubscriptionLastDayTest : public SubscriptionCollectTest, public testing::WithParamInterface<const char*> {
protected:
    SubscriptionLastDayTest() { dueDay = kPeriod; }
};

TEST_P(SubscriptionLastDayTest, TheLastDayStaysShownUntilThePopupClosesAndNoEighthDayFollows) {
    const std::int64_t before = Coins();
    const Ref<SubscriptionSaleCollect> popup = Open();
    ASSERT_TRUE(RunUntil([&] { return paid == 1 && Coins() == before + kDaily; }));
    Play("wait ready CollectBtn\n"
         "expect text.DayTxt DAY 7\n"
         "expect text.CoinTxt 1,000,000\n");
    if (std::string(GetParam()) == "tap CollectBtn") Shot("subscription-last-day");

    Play(GetParam());
    // Its close may surface an offer, as the end of a purchase does.
    Play("wait frames 30 never text.DayTxt DAY 8\n"
         "wait popup none|TWGeneralAdDummyPopup\n"
         "dismiss\n"
         "wait saved\n");
    auto* day = popup->GetLayoutObjectByName<velisto::BitmapFontLabel>("DayTxt");
    auto* coins = popup->GetLayoutObjectByName<velisto::BitmapFontLabel>("CoinTxt");
    ASSERT_TRUE(day && coins);
    EXPECT_EQ(day->GetText(), "DAY 7");
    EXPECT_EQ(coins->GetText(), "1,000,000");
    // The seventh day is the one on show, collected; the second was missed.
    ASSERT_EQ(popup->getDayCells().size(), 7U);
    EXPECT_FALSE(Shown(popup->getDayCells()[6]));
    EXPECT_TRUE(Shown(popup->getTickMarks()[6]));
    EXPECT_TRUE(Shown(popup->getUntickMarks()[1]));
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Coins(), before + kDaily);
    // Nothing is left to collect: a tap that comes late asks for nothing, and the popup does not come back.
    EXPECT_TRUE(popup->OnCollectClick(nullptr));
    Manager().ShowSubscriptionCollectPopup(false);
    Play("wait frames 30\n"
         "expect popup none\n");
    EXPECT_EQ(Server().CountRequests(kCollect), 1);
}

INSTANTIATE_TEST_SUITE_P(Acknowledged, SubscriptionLastDayTest, testing::Values("tap CollectBtn", "back"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "back" ? "ByTheBackKey" : "ByTheCollectButton";
                         });

} // namespace
