#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;
using testing::HasSubstr;

namespace {

constexpr char kOrder[] = "Loyaltymall.createOrder";

class LoyaltyMallOrders : public test::ServerTest {
protected:
    LoyaltyMallOrders() : player(NewPlayer()) { Call("User.setRewardPoints", Params({player, 1200})); }

    Json::Value Order(const std::string& product, const Json::Value& price, const std::string& user = "") const {
        const Json::Value order = MakeObject(
            {{"userId", user.empty() ? player : user}, {"productId", product}, {"price", price}, {"sessionId", "s1"}});
        return Params({player, Sign(order), "android", "1.0.0"});
    }

    std::int64_t Points() const {
        return ToInt64(Result("User.getRewardPoints", Params({player, "android", "1.0.0"}))["data"]);
    }

    const std::string player;
};

TEST_F(LoyaltyMallOrders, AnOrderIsPaidInPointsOnceWhateverIsRepeated) {
    const Json::Value order = Order("coins_50k", "500");
    const Json::Value first = Call(kOrder, order);
    ASSERT_THAT(first["result"].asString(), HasSubstr(R"("coinRewarded":50000)"));
    EXPECT_EQ(Call(kOrder, order), first);
    EXPECT_EQ(Points(), 700);
    // A new order is a new signature.
    EXPECT_THAT(Call(kOrder, Order("coins_50k", 500))["result"].asString(), HasSubstr(R"("rewardPoints":200)"));
}

TEST_F(LoyaltyMallOrders, WrongPricesUnknownProductsOtherPlayersAndTooFewPointsBuyNothing) {
    for (const Json::Value& params :
         {Order("coins_50k", "5"), Order("coins_50k", "-500"), Order("coins_50k", "5e2"), Order("gold_bar", "500"),
          Order("coins_50k", "500", "someone_else"), Order("coins_250k", "2000")}) {
        EXPECT_FALSE(Call(kOrder, params).isMember("result")) << params.toStyledString();
    }
    EXPECT_EQ(Points(), 1200);
}

// Play earns the points that the mall spends: a point for each twenty XP that a save books, the rest carried over.
TEST_F(LoyaltyMallOrders, XpBookedByPlayEarnsPointsOnceForEachSave) {
    const auto xpDelta = [&](const char* xp) {
        const Json::Value delta =
            MakeObject({{"xp", MakeObject({{"Value", MakeObject({{"N", xp}})}})}, {"sessionId", "s1"}});
        return Params({player, Sign(delta)});
    };
    const Json::Value first = xpDelta("250");
    ASSERT_THAT(Call("User.setOffsetDataWithHashing", first)["result"].asString(), HasSubstr("success"));
    EXPECT_EQ(Points(), 1212);
    Call("User.setOffsetDataWithHashing", first);
    EXPECT_EQ(Points(), 1212);
    // The ten XP left over from the first save make a point with the next ten.
    Call("User.setOffsetDataWithHashing", xpDelta("10"));
    EXPECT_EQ(Points(), 1213);
    // XP taken back takes its points with it: a net 160 XP is worth 8.
    Call("User.setOffsetDataWithHashing", xpDelta("-100"));
    EXPECT_EQ(Points(), 1208);
}

} // namespace
