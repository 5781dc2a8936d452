#pragma once

#include "casino/CasinoAccess.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "tests/support/AppGameTest.h"

#include <cstdint>
#include <string>

namespace test {

/// A day's coins of the daily millionaire.
constexpr std::int64_t kDaily = 1000000;
constexpr char kCollect[] = "User.collectSubscriptionSale";

/// The app, loaded as a new player, with subscriptions on sale.
class SubscriptionTest : public AppGameTest {
protected:
    explicit SubscriptionTest(host::FrameSize size = {}) : AppGameTest(size) {}

    void SetUp() override {
        EditServerFile("initConfig", [](Json::Value& reply) { reply["isSubscriptionEnabled"] = true; });
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\nwait saved");
    }

    static std::int64_t Coins() { return whitelabel::Casino().GetPrimaryCurrency(); }
    std::int64_t ServerCoins() { return Server().GetCoins(whitelabel::PlayerKey()); }

    /// Buys the week of the daily millionaire through its sale, as a player would.
    void Subscribe() {
        ASSERT_TRUE(RunUntil([] { return tarnwick::Sales().GetTaggedSaleActiveStatus("subscription"); }));
        tarnwick::Sales().ShowSaleWithTag("subscription", "main_lobby", 2, false);
        Play("wait popup TWSalePopup\nstore succeed\nwait ready buy_packIndex0");
        Shot("subscription-" + size + "-sale");
        Play("tap buy_packIndex0\nwait popup SubscriptionSaleSuccessPopup");
    }

    std::string size = "1136x640";
};

} // namespace test
