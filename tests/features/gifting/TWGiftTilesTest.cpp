#include "data/config/FBAppRequestDetailsVO.h"
#include "features/bonuses/TWRewardingVO.h"
#include "features/gifting/TWGiftTileModels.h"
#include "features/gifting/TWGiftTileWidget.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "tests/support/UtilityTest.h"

#include <json/reader.h>

using namespace tarnwick;
using server::Fault;

namespace {

constexpr char kTileClaim[] = "RewardsManager.claimReward";

class GiftTilesTest : public test::UtilityTest {
protected:
    static Ref<TWRewardingVO> Reward(const std::string& customJson) {
        return TWBasicVO::Build<TWRewardingVO>(
            Tree(R"({"keyId":"k1","placement":"GiftingCenter","custom":)" + customJson + "}"));
    }

    /// Gives the player, on the server, the rewards of the JSON object by key id.
    void HoldOnServer(const std::string& rewardsJson) {
        Json::Value rewards;
        ASSERT_TRUE(Json::Reader().parse(rewardsJson, rewards)) << rewardsJson;
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) {
            server::PlayerRecord player(world, key);
            player.SetDocument("rewardList", rewards);
            player.Save();
        });
    }

    /// Runs frames, updating the tile before each as its list does, until the condition holds or the frames run out.
    bool UpdateUntil(TWGiftTileWidget& tile, int frames, const std::function<bool()>& condition) {
        for (int frame = 0; frame < frames; ++frame) {
            tile.OnViewUpdate();
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    /// A tile that has not loaded: enough for its result handlers.
    static velisto::Owned<TWGiftTileWidget> Tile(std::unique_ptr<TWGiftTileModel> model, int type) {
        auto tile = velisto::MakeOwned<TWGiftTileWidget>(type, "claim0");
        tile->LazyInitWithModel(std::move(model));
        return tile;
    }
};

TEST_F(GiftTilesTest, ARewardTileTakesItsFirstAmountAndIsDueHalfASecondAfterActivation) {
    TWRewardTileModel both(Reward(R"({"coins":500,"energy":20,"message":"Two<br>lines"})"));
    EXPECT_EQ(both.giftType, "coins");
    EXPECT_EQ(both.GetRewardValue(), "500");
    EXPECT_EQ(both.GetMessage(GIFT_TYPE_HOST_REWARD), "Two\nlines");
    TWGameDataGiftTileModel* offer = nullptr;
    TWFBConnectTileModel connect(Tree(R"({"coins":500,"energy":20,"message":"Hi"})"));
    offer = &connect;
    EXPECT_EQ(offer->GetRewardValue(), "20");

    EXPECT_FALSE(both.GetAutoClaimStatus());
    EXPECT_TRUE(both.ActivateAutoClaim());
    EXPECT_FALSE(both.GetAutoClaimStatus());
    Frames(20);
    EXPECT_FALSE(both.GetAutoClaimStatus());
    Frames(20);
    EXPECT_TRUE(both.GetAutoClaimStatus());
    EXPECT_TRUE(both.ActivateAutoClaim());
    EXPECT_TRUE(both.GetAutoClaimStatus());

    both.PerformCollectAction(0, 0);
    EXPECT_TRUE(both.IsCollected());
    EXPECT_FALSE(both.ActivateAutoClaim());
    EXPECT_FALSE(both.GetAutoClaimStatus());
}

// Each failed claim goes out again at the update after its failure, however many fail, and never while another is on
// its way. The server fails five, takes the reward at the sixth and loses its reply, and holds the reply to the
// seventh, which it answers as it answered the sixth: the reward is paid once.
TEST_F(GiftTilesTest, ADueRewardIsClaimedAgainAfterEveryFailureOneClaimAtATimeAndPaidOnce) {
    Play("coins 1000");
    HoldOnServer(R"({"k1":{"placement":"GiftingCenter","type":"Gift","content":"G2PReward","custom":{"coins":500}}})");
    auto owned = std::make_unique<TWRewardTileModel>(Reward(R"({"coins":500})"));
    TWRewardTileModel& model = *owned;
    auto tile = Tile(std::move(owned), GIFT_TYPE_HOST_REWARD);
    Server().AddFault(Fault::Fail, kTileClaim, 5);
    Server().AddFault(Fault::Lose, kTileClaim);
    Server().AddFault(Fault::Hold, kTileClaim);
    ASSERT_TRUE(model.ActivateAutoClaim());

    // Half a second until the reward is due, then a round trip for each claim: well within two seconds.
    ASSERT_TRUE(UpdateUntil(*tile, 120, [&] { return Server().CountRequests(kTileClaim) == 7; }))
        << Server().CountRequests(kTileClaim) << " claims";
    EXPECT_TRUE(Server().IsHoldingReplies());
    EXPECT_FALSE(UpdateUntil(*tile, 30, [&] { return Server().CountRequests(kTileClaim) > 7; }))
        << "a claim went out while another was on its way";
    EXPECT_FALSE(model.IsCollected());

    Server().ReleaseHeldReplies();
    ASSERT_TRUE(UpdateUntil(*tile, 600, [&] { return model.IsCollected(); }));
    EXPECT_FALSE(UpdateUntil(*tile, 30, [&] { return Server().CountRequests(kTileClaim) > 7; }));
    EXPECT_EQ(Record().coins, 1500);
}

// The server has booked the reward: the balance and its baseline move by the reward, and what the player won and has
// not saved yet stays to be sent.
TEST_F(GiftTilesTest, ACollectedRewardMovesTheBalanceAndItsBaselineByItsAmountOnly) {
    Play("coins 1000");
    Record().AddCoins(250);
    const std::int64_t baseline = tree::Int64(Record().getParameters(), "coins");
    auto model = std::make_unique<TWRewardTileModel>(Reward(R"({"coins":500})"));
    auto tile = Tile(std::move(model), GIFT_TYPE_HOST_REWARD);
    tile->HandleRewardCollection(Tree(R"({"coins":500})"));
    EXPECT_EQ(Record().coins, 1750);
    EXPECT_EQ(tree::Int64(Record().getParameters(), "coins"), baseline + 500);
}

TEST_F(GiftTilesTest, AFriendsNameAndMessageAreShownWhole) {
    SetSheet("TWGiftingConfig",
             R"([{"type":"coins","isDefault":true,"value":"100","sLimit":2,"sMessage":"Send {name} {value}"}])");
    TWGame::GetGiftingSystem()->InitManager();
    // Names and messages well past 24 and 90 bytes, of letters of two bytes and more.
    const std::pair<const char*, const char*> kTexts[] = {
        {"Дмитрий Иванов", "Дмитрий Иванов прислал тебе монеты! Забери их, пока не поздно, и крути барабаны дальше!"},
        {"Abcdefghijklmnopqrstuvwéxyz",
         "Ça, c'est un cadeau: ôte-toi de là, Émilie, et prends tes pièces avant minuit!"},
        {"Zoë Ødegaard-Çelik 翔太",
         "翔太 sent you coins. 翔太 sent you coins. 翔太 sent you coins. 翔太 sent you coins!"},
    };
    for (const auto& [name, message] : kTexts) {
        SCOPED_TRACE(name);
        Ref<TWGiftingUserDetails> user = MakeRef<TWGiftingUserDetails>();
        user->InitWithDictionary(tree::MakeDictionary({{"id", "9"}, {"name", name}}));
        TWFBGiftTileModel sending(TWGame::GetGiftingSystem()->GetGiftObject(""), user);
        EXPECT_EQ(sending.GetMessage(GIFT_TYPE_SEND), std::string("Send ") + name + " 100");
        EXPECT_EQ(sending.GetUserID(), "9");
        EXPECT_EQ(sending.GetMessage(GIFT_TYPE_CLAIM), "");

        Ref<FBAppRequestDetailsVO> request = MakeRef<FBAppRequestDetailsVO>();
        request->InitWithDictionary(tree::MakeDictionary({{"id", "7"}, {"message", message}, {"data", "{}"}}));
        TWFBGiftTileModel claiming(request);
        EXPECT_EQ(claiming.GetMessage(GIFT_TYPE_CLAIM), message);
    }
}

// A received gift's sentence puts its sender's name, or the first name that the sender wrote it with, in a span of its
// own, as a send row does, when the name is written from the right; a sentence without the name, or with a name of
// Latin letters, is shown as it came.
TEST_F(GiftTilesTest, AReceivedGiftIsolatesItsSendersNameWrittenFromTheRight) {
    struct Row {
        const char* name;
        const char* message;
        const char* shown;
    };
    const Row kRows[] = {
        {"محمد", "محمد sent you 100 free coins!", "\u2068محمد\u2069 sent you 100 free coins!"},
        {"דוד", "דוד sent you 100 free coins!", "\u2068דוד\u2069 sent you 100 free coins!"},
        {"محمد علي", "محمد sent you 100 free coins!", "\u2068محمد\u2069 sent you 100 free coins!"},
        {"Ann", "Ann sent you 100 free coins!", "Ann sent you 100 free coins!"},
        {"דוד", "A friend sent you 100 free coins!", "A friend sent you 100 free coins!"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.message);
        Ref<FBAppRequestDetailsVO> request = MakeRef<FBAppRequestDetailsVO>();
        request->InitWithDictionary(
            tree::MakeDictionary({{"id", "7"}, {"name", row.name}, {"message", row.message}, {"data", "{}"}}));
        TWFBGiftTileModel claiming(request);
        EXPECT_EQ(claiming.GetMessage(GIFT_TYPE_CLAIM), row.shown);
    }
}

} // namespace
