#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "data/player/WLUserData.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "foundation/VLSJSONParser.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "tests/support/HostTest.h"
#include "tests/support/ReportedErrors.h"

#include <json/reader.h>

#include <algorithm>

namespace {

using server::Fault;

constexpr char kClaim[] = "RewardsManager.claimReward";
constexpr char kClaimReward[] =
    R"({"k1":{"placement":"GiftingCenter","type":"Gift","content":"SocialConnectReward","custom":{"coins":500}}})";

/// That reward under another key id.
std::string RewardAs(const std::string& keyId) {
    std::string json = kClaimReward;
    return json.replace(json.find("k1"), 2, keyId);
}

/// The real app, whose new player has linked an e-mail address and the club, so that a reward for linking is the first
/// tile of the gift centre's list, claimed by itself as the list opens. The app holds the reward as its record brought
/// it; the server holds it only where a test says so.
class GiftCentreClaimTest : public test::HostTest {
protected:
    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\ndismiss");
        List(kClaimReward);
    }

    /// The rewards of the JSON object by key id, as the app's record brought them, first in the gift centre's list: the
    /// linking tiles come before the rewards' while the record does not say that the player has linked.
    static void List(const std::string& rewardsJson) {
        Linked();
        const Ref<EngineObject> list = velisto::VLSJSONParser::ParseDataWithoutAutorelease(rewardsJson);
        Rewards().UpdateRewardingSystem(dynamic_cast<EngineDictionary*>(list.Get()));
    }

    /// Again after each load of the record, which the server's player has not linked.
    static void Linked() {
        whitelabel::PlayerRecord().UpdateSSORewardedStatus();
        whitelabel::PlayerRecord().clubGUpdateStatus = true;
    }

    void HoldOnServer(const std::string& rewardsJson = kClaimReward) {
        Json::Value reward;
        ASSERT_TRUE(Json::Reader().parse(rewardsJson, reward));
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) {
            server::PlayerRecord player(world, key);
            player.SetDocument("rewardList", reward);
            player.Save();
        });
    }

    std::int64_t ServerCoins() {
        std::int64_t coins = 0;
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) { coins = server::PlayerRecord(world, key).Number("coins"); });
        return coins;
    }

    static std::int64_t Coins() { return whitelabel::PlayerRecord().coins; }
    static tarnwick::TWRewardingSystem& Rewards() { return *tarnwick::TWGame::GetRewardingSystem(); }

    std::size_t ClaimReports() {
        const auto taken = reports.Take();
        return static_cast<std::size_t>(std::count_if(taken.begin(), taken.end(), [](const auto& report) {
            return report.title == std::string("JSONRPCFAIL:") + kClaim;
        }));
    }

    test::ReportedErrors reports;
};

// Claimed on another phone, the reward is gone from the server, which refuses the claim: asking again would be
// refused again, so it is asked once, reported once, and the player leaves the gift centre at will.
TEST_F(GiftCentreClaimTest, ARewardThatTheServerRefusesIsClaimedOnceAndTheGiftCentreStillCloses) {
    Play("tap GiftCenter\nwait popup TWGiftingCenterPopup\nwait frames 600");
    EXPECT_EQ(Server().CountRequests(kClaim), 1);
    EXPECT_EQ(ClaimReports(), 1u);
    EXPECT_TRUE(tarnwick::TWGame::GetRewardingSystem()->GetRewads("GiftingCenter").empty());
    Play("tap CloseBtnBigBg\nwait popup none");
}

// With the network down the claim is tried again at every update, and the player can still close the gift centre
// between the tries. Back online, the next try is paid, once.
TEST_F(GiftCentreClaimTest, ADueRewardIsTriedAtEveryUpdateOfflineWithoutHoldingThePlayerAndPaidOnceOnline) {
    HoldOnServer();
    Play("coins 1000\noffline\ntap GiftCenter\nwait popup TWGiftingCenterPopup\nwait frames 120");
    EXPECT_GT(ClaimReports(), 60u) << "a failed claim is tried again at the next update";
    Play("wait ready CloseBtnBigBg\nonline\nwait coins 1500\nwait frames 120\nexpect coins 1500\nwait saved");
    EXPECT_EQ(Server().CountRequests(kClaim), 1);
    EXPECT_EQ(ServerCoins(), 1500) << "the server pays the reward that it held";
    Play("tap CloseBtnBigBg\nwait popup none");
}

// The tile counts the reward's coins once its claim is taken as paid, and the answer does not tell for sure whether the
// server paid. Whatever went wrong, once the claim has settled the balance shown is the server's: the reward paid once,
// at once or at a later try; taken as paid from a reply of the wrong shape, it is not counted, and waits for the gift
// centre's next list, whose claim pays it once.
TEST_F(GiftCentreClaimTest, ARewardTilesClaimEndsWithTheServersBalanceUnderEveryFault) {
    const Fault kFaults[] = {Fault::Fail, Fault::Lose, Fault::Corrupt, Fault::Delay, Fault::WrongShape};
    Play("coins 1000\nwait saved");
    for (std::size_t index = 0; index < std::size(kFaults); ++index) {
        SCOPED_TRACE(index);
        const std::string keyId = "held" + std::to_string(index);
        HoldOnServer(RewardAs(keyId));
        List(RewardAs(keyId));
        const std::int64_t before = ServerCoins();
        ASSERT_EQ(Coins(), before);
        const int claims = Server().CountRequests(kClaim);
        Server().AddFault(kFaults[index], kClaim);
        Play("tap GiftCenter\nwait popup TWGiftingCenterPopup\nwait frames 300\nwait saved");
        if (kFaults[index] == Fault::WrongShape) {
            ASSERT_TRUE(RunUntil([&] { return Coins() == before; })) << Coins();
            EXPECT_EQ(ServerCoins(), before);
            EXPECT_EQ(Rewards().GetRewads("GiftingCenter").size(), 1u) << "the reward waits";
            Linked();
            Play(
                "tap CloseBtnBigBg\nwait popup none\ntap GiftCenter\nwait popup TWGiftingCenterPopup\nwait frames 300");
        }
        ASSERT_TRUE(RunUntil([&] { return Coins() == before + 500; }))
            << Coins() << " shown, " << ServerCoins() << " held, " << Server().CountRequests(kClaim) - claims
            << " claims";
        Play("wait frames 120\nwait saved");
        EXPECT_EQ(Coins(), before + 500);
        EXPECT_EQ(ServerCoins(), before + 500);
        EXPECT_TRUE(Rewards().GetRewads("GiftingCenter").empty());
        EXPECT_LE(Server().CountRequests(kClaim), claims + 2);
        Play("tap CloseBtnBigBg\nwait popup none");
    }
}

} // namespace
