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

constexpr char kClaim[] = "RewardsManager.claimReward";
constexpr char kReward[] =
    R"({"k1":{"placement":"GiftingCenter","type":"Gift","content":"SocialConnectReward","custom":{"coins":500}}})";

/// The real app, whose new player has linked an e-mail address and the club, so that a reward for linking is the first
/// tile of the gift centre's list, claimed by itself as the list opens. The app holds the reward as its record brought
/// it; the server holds it only where a test says so.
class GiftCentreClaimTest : public test::HostTest {
protected:
    void SetUp() override {
        Host().Launch();
        Play("wait screen main_lobby\ndismiss");
        whitelabel::PlayerRecord().UpdateSSORewardedStatus();
        whitelabel::PlayerRecord().clubGUpdateStatus = true;
        ASSERT_TRUE(Json::Reader().parse(kReward, reward));
        const Ref<EngineObject> list = velisto::VLSJSONParser::ParseDataWithoutAutorelease(kReward);
        tarnwick::TWGame::GetRewardingSystem()->UpdateRewardingSystem(dynamic_cast<EngineDictionary*>(list.Get()));
    }

    void HoldOnServer() {
        const std::string key = whitelabel::PlayerService().GetUserIdWithPrefix();
        Server().WithWorld([&](server::World& world) {
            server::PlayerRecord player(world, key);
            player.SetDocument("rewardList", reward);
            player.Save();
        });
    }

    std::size_t ClaimReports() {
        const auto taken = reports.Take();
        return static_cast<std::size_t>(std::count_if(taken.begin(), taken.end(), [](const auto& report) {
            return report.title == std::string("JSONRPCFAIL:") + kClaim;
        }));
    }

    Json::Value reward;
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
    Play("wait ready CloseBtnBigBg\nonline\nwait coins 1500\nwait frames 120\nexpect coins 1500");
    EXPECT_EQ(Server().CountRequests(kClaim), 1);
    Play("tap CloseBtnBigBg\nwait popup none");
}

} // namespace
