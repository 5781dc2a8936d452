#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;

namespace {

constexpr char kMethod[] = "RewardsManager.updateReward";

class EmailConnectReward : public test::ServerTest {
protected:
    EmailConnectReward() : player(NewPlayer()) {}

    Json::Value ConnectParams(const std::string& type, const Json::Value& contact, const std::string& key = {}) const {
        return Params(
            {key.empty() ? player : key, "android", "1.0", MakeObject({{"type", type}, {"blobData", contact}})});
    }

    /// The result; null when refused.
    Json::Value Connect(const std::string& type, const Json::Value& contact) const {
        return Result(kMethod, ConnectParams(type, contact));
    }

    bool Refused(const std::string& type, const Json::Value& contact, const std::string& key = {}) const {
        return Call(kMethod, ConnectParams(type, contact, key)).isMember("error");
    }

    static Json::Value Contact(const std::string& email) {
        return MakeObject({{"email", email}, {"firstName", "Ann"}, {"lastName", ""}});
    }

    Json::Value Rewards() const {
        Json::Value rewards;
        running->WithWorld([&](World& world) { rewards = PlayerRecord(world, player).Document("rewardList"); });
        return rewards;
    }

    Json::Value Stored(const char* collection) const {
        Json::Value document;
        running->WithWorld([&](World& world) { document = world.store.Get(collection, player); });
        return document;
    }

    const std::string player;
};

TEST_F(EmailConnectReward, TheGiftCentresFormEarnsOneGiftOfTheSheetsCoinsHoweverOftenItComes) {
    const Json::Value first = Connect("EmailConnect", Contact("ann@ex.io"));
    ASSERT_FALSE(first.isNull());
    const Json::Value& gift = first["data"]["rewardData"]["newReward"]["emailConnect_" + player];
    EXPECT_EQ(gift["placement"], "GiftingCenter");
    EXPECT_EQ(gift["content"], "SocialConnectReward") << "the content of the gift centre's tile that claims itself";
    EXPECT_EQ(gift["custom"]["coins"], 10000);

    for (const char* email : {"ann@ex.io", "ann@other.io"}) {
        const Json::Value again = Connect("EmailConnect", Contact(email));
        ASSERT_FALSE(again.isNull()) << email;
        EXPECT_FALSE(again["data"]["rewardData"].isMember("newReward")) << email;
    }
    EXPECT_EQ(Rewards().size(), 1u);
    EXPECT_EQ(Stored("emailContacts")["email"], "ann@other.io");
    EXPECT_EQ(Coins(player), 0) << "the gift pays when it is claimed";
    const Json::Value claim = Params({player, "android", "1.0", "emailConnect_" + player});
    for (int round = 0; round < 2; ++round) ASSERT_FALSE(Call("RewardsManager.claimReward", claim).isMember("error"));
    EXPECT_EQ(Coins(player), 10000) << "once";
    EXPECT_TRUE(Rewards().empty());
}

TEST_F(EmailConnectReward, TheOutOfCoinsFormKeepsTheAddressAndEarnsNothing) {
    const Json::Value reply = Connect("EmailConnectWithoutReward", Contact("ann@ex.io"));
    ASSERT_FALSE(reply.isNull());
    EXPECT_FALSE(reply["data"]["rewardData"].isMember("newReward"));
    EXPECT_TRUE(Rewards().isNull() || Rewards().empty());
    EXPECT_EQ(Stored("emailContacts")["firstName"], "Ann");
}

TEST_F(EmailConnectReward, FormsWithoutAnAddressOrOfAnUnknownPlayerAreRefusedAndKeepNothing) {
    const Json::Value kBad[] = {Json::Value(), Contact(""), Contact("no address"), MakeObject({{"email", 5}}),
                                MakeObject({{"email", "a@b.io"}, {"firstName", 1}})};
    for (const Json::Value& contact : kBad) {
        EXPECT_TRUE(Refused("EmailConnect", contact)) << WriteJson(contact);
    }
    EXPECT_TRUE(Refused("EmailConnect", Contact("ann@ex.io"), "forged"));
    EXPECT_TRUE(Rewards().isNull() || Rewards().empty());
    EXPECT_TRUE(Stored("emailContacts").isNull());
}

} // namespace
