#include "store/purchases/InGameCurrencyPurchaseManager.h"

#include "data/config/InGameItemsVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "store/purchases/InGameCurrencyCartControllerDelegate.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/NotificationCounter.h"

#include <gmock/gmock.h>

namespace {

using velisto::InGameCurrencyPurchaseManager;

constexpr const char* kMethod = "InGamePurchase.updatePowerUpsV1";

/// What the cart hears: "bought ID COUNT" or "failed ERROR", one line each.
struct RecordingCart : velisto::InGameCurrencyCartControllerDelegate {
    void InGamePurchaseSuccess(EngineDictionary* reply) override {
        heard.push_back("bought " + tree::Text(reply, "id") + " " + tree::Text(reply, "count"));
    }
    void InGamePurchaseFailed(EngineDictionary* reply) override {
        heard.push_back("failed " + tree::Text(reply, "error"));
    }

    std::vector<std::string> heard;
};

class InGameCurrencyPurchaseManagerTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        const test::NotificationCounter fullSaves(tarnwick::TWUserDataManager::kFullSaveCompleted);
        ASSERT_NO_FATAL_FAILURE(Load());
        // A new player's first full save carries the whole record, coins too: its reply must not land on the test's.
        ASSERT_TRUE(RunUntil([&] { return fullSaves.count > 0; }));
        Manager().Init();
        ASSERT_TRUE(GiveCoins(10000));
    }

    static InGameCurrencyPurchaseManager& Manager() { return *InGameCurrencyPurchaseManager::GetInstance(); }
    static std::int64_t AppCoins() { return tarnwick::TWGame::GetUserData()->GetPrimaryCurrency(); }

    void SetServerCoins(std::int64_t coins) {
        Server().WithWorld([coins](server::World& world) {
            server::PlayerRecord player(world, kPlayerKey);
            player.SetNumber("coins", coins);
            // A record without its format's version is one that the app does not take over its own.
            if (player.Number("blobVersion") == 0) player.SetNumber("blobVersion", 10);
            player.Save();
        });
    }

    /// On the server and in the app, as after a save.
    [[nodiscard]] bool GiveCoins(std::int64_t coins) {
        Play("wait saved\ncoins " + std::to_string(coins) + "\nwait saved");
        return AppCoins() == coins && Server().GetCoins(kPlayerKey) == coins;
    }

    Json::Value ServerPowerUps() {
        Json::Value counts;
        Server().WithWorld(
            [&](server::World& world) { counts = server::PlayerRecord(world, kPlayerKey).Document("powerUps"); });
        return counts;
    }

    [[nodiscard]] bool RunUntilHeard(std::size_t lines) {
        return RunUntil([&] { return cart.heard.size() == lines && !Manager().IsPurchaseInFlight(); });
    }

    /// Until no save or fetch is under way and nothing is unsent.
    [[nodiscard]] bool RunUntilSaved() {
        tarnwick::TWGame::GetUserDataManager()->SaveOffsetUserData();
        Play("wait saved");
        return !testing::Test::HasFatalFailure();
    }

    RecordingCart cart;
};

TEST_F(InGameCurrencyPurchaseManagerTest, TheItemsAndTheirRewardsComeFromTheGameData) {
    const velisto::InGameItemsVO* item = Manager().GetInGameItem("GI_02");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->sink_value, 3500);
    EXPECT_EQ(item->r_id, "pu_6");
    EXPECT_EQ(Manager().GetInGameItem("GI_99"), nullptr);
    // The test's delegate makes no reward records: none, and no crash.
    EXPECT_EQ(Manager().GetRewardRecord("powerUpRewards", "pu_6"), nullptr);
}

TEST_F(InGameCurrencyPurchaseManagerTest, AnItemBoughtWithCoinsLowersTheBalanceOnceOnBothSides) {
    const std::int64_t before = AppCoins();
    ASSERT_TRUE(RunUntilSaved());
    ASSERT_EQ(Server().GetCoins(kPlayerKey), before);
    const Json::Value powerUpsBefore = ServerPowerUps();
    Manager().PurchaseItem("GI_01", &cart);
    ASSERT_TRUE(RunUntilHeard(1));
    EXPECT_THAT(cart.heard, testing::ElementsAre("bought GI_01 3"));
    EXPECT_EQ(AppCoins(), before - 2000);
    // The server took the price: the next delta save carries no coins.
    EXPECT_EQ(Server().GetCoins(kPlayerKey), before - 2000);
    EXPECT_FALSE(tree::Has(tarnwick::TWGame::GetUserData()->GetOffsetTWUserDataDictionary(), "coins"));
    // Three power-ups, shared out as the reward "pu_3" says.
    const Json::Value powerUps = ServerPowerUps();
    const auto gained = [&](const char* kind) {
        return std::stoi(powerUps[kind].asString()) - std::atoi(powerUpsBefore[kind].asString().c_str());
    };
    EXPECT_EQ(gained("powerItem1"), 2);
    EXPECT_EQ(gained("powerItem2"), 1);
}

TEST_F(InGameCurrencyPurchaseManagerTest, APlayerWhoCannotPayIsToldSoAndKeepsTheCoins) {
    // The app knows it at once and asks nothing.
    ASSERT_TRUE(GiveCoins(100));
    Manager().PurchaseItem("GI_01", &cart);
    EXPECT_THAT(cart.heard, testing::ElementsAre("failed outofcredits"));
    EXPECT_EQ(Server().CountRequests(kMethod), 0);

    // The server knows better than a balance that changed elsewhere.
    ASSERT_TRUE(GiveCoins(5000));
    SetServerCoins(1500);
    Manager().PurchaseItem("GI_01", &cart);
    ASSERT_TRUE(RunUntilHeard(2));
    EXPECT_EQ(cart.heard.back(), "failed outofcredits");
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 1500);
}

// A purchase whose answer never came is never told as refused: the cart waits for the record, which tells whether
// the server took the price, and hears that once, with the app's balance the server's. While the record cannot be
// fetched, the cart hears that the purchase is being confirmed, and a second one is not sent.
TEST_F(InGameCurrencyPurchaseManagerTest, APurchaseWhoseAnswerNeverCameIsToldOnceTheRecordHasTold) {
    const struct {
        const char* name;
        server::Fault fault;
        bool recordFailsFirst;
        std::vector<std::string> heard;
        std::int64_t price;
    } kRows[] = {
        {"lost", server::Fault::Lose, false, {"bought GI_01 3"}, 2000},
        {"failed", server::Fault::Fail, false, {"failed not_booked"}, 0},
        {"lost, its record's first fetch failing",
         server::Fault::Lose,
         true,
         {"failed being_confirmed", "failed being_confirmed", "bought GI_01 3"},
         2000},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(GiveCoins(10000));
        cart.heard.clear();
        const int sent = Server().CountRequests(kMethod);
        Server().AddFault(row.fault, kMethod);
        if (row.recordFailsFirst) Server().AddFault(server::Fault::Fail, "User.getData");
        Manager().PurchaseItem("GI_01", &cart);
        if (row.recordFailsFirst) {
            ASSERT_TRUE(RunUntilHeard(1));
            Manager().PurchaseItem("GI_01", &cart);
            // Another call of the game gets through.
            tarnwick::TWGame::GetUserDataManager()->UserDataRefreshServer("", nullptr);
        }
        ASSERT_TRUE(RunUntilHeard(row.heard.size()));
        EXPECT_EQ(cart.heard, row.heard);
        EXPECT_EQ(Server().GetCoins(kPlayerKey), 10000 - row.price);
        EXPECT_EQ(AppCoins(), 10000 - row.price);
        EXPECT_EQ(Server().CountRequests(kMethod), sent + 1) << "never sent again";
    }
}

} // namespace
