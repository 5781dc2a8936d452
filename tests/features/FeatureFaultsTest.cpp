#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformMediator.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/loyalty/TarnwickRewardsClubManager.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/BingoMachineLoader.h"
#include "net/assets/TWBundledAssetManager.h"
#include "server/Contests.h"
#include "server/DevServer.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "server/methods/Subscriptions.h"
#include "store/purchases/InGameCurrencyPurchaseManager.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "tests/support/AppGameTest.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

using server::Fault;

/// The calls of the features that no journey plays, each made to go wrong in each way, then made again once the
/// server answers: the game goes on, the call is booked once, and the game and the server end with the same figures.
class FeatureFaults : public test::AppGameTest, public testing::WithParamInterface<std::string> {
public:
    /// The method of each row.
    static std::vector<std::string> Methods() {
        std::vector<std::string> methods;
        for (const Row& row : Rows()) methods.push_back(row.method);
        return methods;
    }

protected:
    struct Row {
        std::string method;
        /// Gives the player and the server what the call needs. May be empty.
        std::function<void(FeatureFaults&)> prepare;
        std::function<void(FeatureFaults&)> call;
        /// What the call moves the server's coins by, when it is booked once; none for a call whose every try is an
        /// order of its own.
        std::optional<std::int64_t> coins;
        /// How long the game is given to mend a fault by itself, as a poll that comes round again does.
        int settleFrames = 180;
        /// Checks, once the player has tried again, that the game and the server agree on what the call keeps
        /// beside the coins. May be empty.
        std::function<void(FeatureFaults&)> agrees;
    };

    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss\nwait saved");
    }

    server::PlayerRecord Record(server::World& world) { return server::PlayerRecord(world, whitelabel::PlayerKey()); }
    std::int64_t ServerFigure(const char* name) {
        std::int64_t figure = 0;
        Server().WithWorld([&](server::World& world) { figure = Record(world).Number(name); });
        return figure;
    }
    static std::int64_t Coins() { return whitelabel::Casino().GetPrimaryCurrency(); }

    void Check(const Row& row, Fault fault) {
        SCOPED_TRACE(row.method + " " + std::to_string(static_cast<int>(fault)));
        if (row.prepare) row.prepare(*this);
        Play("wait saved");
        const std::int64_t coins = ServerFigure("coins");

        const int asked = Server().CountRequests(row.method);
        Server().AddFault(fault, row.method);
        row.call(*this);
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(row.method) > asked; }));
        Frames(row.settleFrames);
        Play("dismiss\nwait saved");
        EXPECT_EQ(Coins(), ServerFigure("coins")) << "after the fault";

        // The player tries again, and the server answers.
        row.call(*this);
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(row.method) > asked + 1; }));
        Frames(180);
        Play("dismiss\nwait saved");
        if (row.coins) EXPECT_EQ(ServerFigure("coins"), coins + *row.coins);
        EXPECT_EQ(Coins(), ServerFigure("coins"));
        whitelabel::PlayerService().GetVIPRewardPoints(false, nullptr);
        EXPECT_TRUE(RunUntil([&] {
            return whitelabel::PlayerService().getLoyaltyMallPointsValue() == ServerFigure("rewardPoints");
        })) << "the game shows "
            << whitelabel::PlayerService().getLoyaltyMallPointsValue() << " points";
        if (row.agrees) row.agrees(*this);
    }

    /// The first of the limited-time events that the lobby has.
    static tarnwick::LTEMEventVO* AnEvent() {
        EngineDictionary* events = tarnwick::LTEventManager::GetInstance()->getEvents();
        return events && events->Count() > 0 ? tarnwick::LTEventManager::GetEventData(events->Keys().front()) : nullptr;
    }

    /// How often the server has seen the event used, by all players together.
    static void AgreeOnEventUses(FeatureFaults& self) {
        tarnwick::LTEMEventVO* event = AnEvent();
        ASSERT_NE(event, nullptr);
        std::int64_t uses = -1;
        self.Server().WithWorld([&](server::World& world) {
            uses = server::ToInt64(world.store.Get("eventUses", event->eventId)["usedCount"]);
        });
        EXPECT_EQ(event->usedCount, uses);
    }

    static tarnwick::TarnwickRewardsClubManager& Club() { return *tarnwick::TarnwickRewardsClubManager::GetInstance(); }
    static constexpr const char* kClubMember = "ann@example.com";

    /// The player is a member of the rewards club, and the club has heard of every point given.
    static void JoinTheClub(FeatureFaults& self) {
        if (!Club().IsTRCInitialized()) {
            Club().Initialize(tarnwick::TRCMode::Staging, kClubMember, "", "Ann", "Lee", "f", 0);
            ASSERT_TRUE(self.RunUntil([] { return Club().IsTRCInitialized(); }));
        }
    }

    static void Rejoin(FeatureFaults&) {
        Club().EnableReInit();
        Club().Initialize(tarnwick::TRCMode::Staging, kClubMember, "", "Ann", "Lee", "f", 0);
    }

    double ClubPoints() {
        double points = -1;
        Server().WithWorld([&](server::World& world) {
            points = world.store.Get("rewardsClubMembers", kClubMember)["tarnwickPoints"].asDouble();
        });
        return points;
    }

    static void AgreeOnClubPoints(FeatureFaults& self) {
        EXPECT_TRUE(self.RunUntil([&] { return Club().GetPoints() == self.ClubPoints(); }))
            << "the game shows " << Club().GetPoints() << " club points, the club has " << self.ClubPoints();
    }

    /// The platform id that the game keeps is the one that leads to this player on the server.
    static void AgreeOnThePlatformId(FeatureFaults& self) {
        const std::string id = whitelabel::PlayerService().GetTWID();
        EXPECT_EQ(velisto::UserDefaults().getString("TW_ID_KEY"), id);
        std::string player;
        self.Server().WithWorld(
            [&](server::World& world) { player = world.store.Get(server::kIdentities, id)["blob_id"].asString(); });
        EXPECT_EQ(player, whitelabel::PlayerKey()) << "the game keeps the platform id " << id;
    }

    /// The name of a free-coins reward or a prize that has not been paid yet.
    std::string reward;

    static std::vector<Row> Rows() {
        return {
            {.method = "InGamePurchase.updateReward",
             .prepare =
                 [](FeatureFaults& self) {
                     // Each reward is paid once for each player.
                     self.reward =
                         "offerwall" + std::to_string(self.Server().CountRequests("InGamePurchase.updateReward"));
                     self.Server().WithWorld([&](server::World& world) {
                         world.data.Sheets()["freeCoinsConfig"].append(
                             server::MakeObject({{"type", self.reward}, {"rewardValue", 300}}));
                     });
                 },
             .call =
                 [](FeatureFaults& self) {
                     tarnwick::TWPlatformMediator::GetInstance()->RewardInGameCurrecny(self.reward);
                 },
             .coins = 300},
            {.method = "Loyaltymall.createOrder",
             .prepare =
                 [](FeatureFaults& self) {
                     self.Server().WithWorld([&](server::World& world) {
                         server::PlayerRecord player = self.Record(world);
                         player.SetNumber("rewardPoints", 1200);
                         player.Save();
                     });
                 },
             .call =
                 [](FeatureFaults&) {
                     const std::string order =
                         server::WriteJson(server::MakeObject({{"userId", whitelabel::PlayerKey()},
                                                               {"productId", "coins_50k"},
                                                               {"price", "500"},
                                                               {"sessionId", "s1"}}));
                     whitelabel::PlayerService().RedeemCoinsLoyaltyMall(order, velisto::GetSettings().socialAppSecret);
                 },
             .coins = std::nullopt},
            {.method = "RewardsManager.claimReward",
             .prepare =
                 [](FeatureFaults& self) {
                     // Each prize is paid once.
                     self.reward =
                         "duelora_" + std::to_string(self.Server().CountRequests("RewardsManager.claimReward"));
                     self.Server().WithWorld([&](server::World& world) {
                         server::HoldPrize(
                             world, whitelabel::PlayerKey(),
                             server::Prize{.keyId = self.reward, .popup = "DueloraReward", .coins = 5000});
                     });
                 },
             .call =
                 [](FeatureFaults& self) { tarnwick::TWGame::GetTournamentManager()->ClaimDueloraReward(self.reward); },
             .coins = 5000},
            {.method = "User.addReimbursement",
             .prepare =
                 [](FeatureFaults& self) {
                     self.Server().WithWorld([&](server::World& world) {
                         server::PlayerRecord player = self.Record(world);
                         player.SetNumber("reimbursement", 700);
                         player.Save();
                     });
                 },
             .call = [](FeatureFaults&) { whitelabel::PlayerService().AddReimbursement(); },
             .coins = std::nullopt},
            {.method = "User.setRewardPoints",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().AddTarnwickRewardPoints(5); },
             .coins = 0},
            {.method = "Subscription.unsetMessageFlag",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().SubscriptionSaleUnsetMessageFlag(); },
             .coins = 0},
            {.method = "Subscription.unsetAutoRenewalFlag",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().SubscriptionSaleUpdateAutoRenewalFlag(); },
             .coins = 0},
            {.method = "User.isSubscriptionInteruptedShown",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().SubscriptionSaleUpdateInteruptedFlag(true); },
             .coins = 0},
            {.method = "LeanPlum.subscribeEmail",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().LeanplumSubscribeEmail(); },
             .coins = 0},
            {.method = "User.badWordFilter",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().ValidateBadWord("Ann", nullptr, false); },
             .coins = 0},
            // Each try is a purchase of its own, with a request id of its own.
            {.method = "InGamePurchase.updatePowerUpsV1",
             .call =
                 [](FeatureFaults&) {
                     velisto::InGameCurrencyPurchaseManager::GetInstance()->PurchaseItem("GI_01", nullptr);
                 },
             .coins = std::nullopt},
            {.method = "User.collectSubscriptionSale",
             .prepare =
                 [](FeatureFaults& self) {
                     tarnwick::SubscriptionSaleManager& subscriptions =
                         *tarnwick::SubscriptionSaleManager::GetInstance();
                     if (subscriptions.GetActiveSubscriptionSaleVO(false)) return;
                     self.Server().WithWorld([&](server::World& world) {
                         server::PlayerRecord player = self.Record(world);
                         server::StartSubscription(world, player, server::SubscriptionOf(world, "subscription_gold"));
                         player.Save();
                     });
                     subscriptions.GetActiveSubscriptionSale();
                     ASSERT_TRUE(self.RunUntil([&] { return subscriptions.GetActiveSubscriptionSaleVO(false); }));
                 },
             .call =
                 [](FeatureFaults&) {
                     tarnwick::SubscriptionSaleManager& subscriptions =
                         *tarnwick::SubscriptionSaleManager::GetInstance();
                     subscriptions.CollectSubscriptionSale(*subscriptions.GetActiveSubscriptionSaleVO(false));
                 },
             .coins = std::nullopt},
            {.method = "TimeEventData.skipDailyChallenge",
             .call =
                 [](FeatureFaults&) {
                     tarnwick::TWGame::GetDailyChallengeManager()->SkipDailyChallenge("swap", "quest");
                 },
             .coins = 0},
            {.method = "User.unsetRewardPoints",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().ResetTarnwickRewardPoints(); },
             .coins = 0},
            {.method = "Web.unlinkEmail",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().UnlinkExpiredEmail("ann@example.com", nullptr); },
             .coins = 0},
            {.method = "Game.sendEmail",
             .call =
                 [](FeatureFaults&) {
                     whitelabel::PlayerService().SendEmail(nullptr, "verification", false, "ann@example.com");
                 },
             .coins = 0},
            {.method = "User.setCurrentLevel",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().SetCurrentUserLevel(1); },
             .coins = 0},
            {.method = "User.sinkPowerups",
             .call =
                 [](FeatureFaults&) {
                     whitelabel::PlayerService().UpdatePowerup(tree::MakeDictionary({{"powerItem1", 1}}));
                 },
             .coins = 0},
            {.method = "Privacy.setCCPA",
             .call = [](FeatureFaults&) { tarnwick::TWGameDataManager::GetInstance()->UpdateCCPAStatus("1"); },
             .coins = 0},
            // The outside provider's rounds are settled by the poll: a repeat finds nothing left to settle, and its
            // answer carries the balance that the first booked. A poll whose answer is lost is mended by the next
            // beat of the machine's heartbeat.
            {.method = "User.refreshAristocratData",
             .prepare =
                 [](FeatureFaults& self) {
                     whitelabel::GameDelegate().StopTimersForAristocrat();
                     self.Server().WithWorld([](server::World& world) {
                         Json::Value rounds(Json::arrayValue);
                         rounds.append(server::MakeObject({{"bet", 500}, {"win", 1500}}));
                         world.data.File("providerRounds") = rounds;
                     });
                 },
             .call =
                 [](FeatureFaults&) {
                     whitelabel::GameDelegate().StartTimersForAristocrat();
                     whitelabel::GameDelegate().PollServerHeartbeatForAristocrat();
                 },
             .coins = 1000,
             .settleFrames = 12 * 60},
            {.method = "User.resetLastBet",
             .call = [](FeatureFaults&) { whitelabel::GameDelegate().ResetLastUserBetForceFully(); },
             .coins = 0},
            // The gift centre's e-mail form earns one gift, which waits among the rewards until it is claimed.
            {.method = "RewardsManager.updateReward",
             .call =
                 [](FeatureFaults&) {
                     EngineDictionary* claim =
                         tree::MakeDictionary({{"type", "EmailConnect"},
                                               {"blobData", tree::MakeDictionary({{"email", "ann@example.com"},
                                                                                  {"firstName", "Ann"},
                                                                                  {"lastName", "Lee"}})}});
                     tarnwick::TWGame::GetRewardingSystem()->UpdateReward(claim, {}, {}, false);
                 },
             .coins = 0},
            // Club points are shown at once, and reach the club with the next update that is answered.
            {.method = "TarnwickRewardClub.updateTarnwickRewards",
             .prepare = JoinTheClub,
             .call = [](FeatureFaults&) { Club().AddPoints(5); },
             .coins = 0,
             .agrees = AgreeOnClubPoints},
            {.method = "TarnwickRewardClub.getServerTime",
             .prepare = JoinTheClub,
             .call = [](FeatureFaults&) { Club().AddPoints(5); },
             .coins = 0,
             .agrees = AgreeOnClubPoints},
            // A member who comes back is loaded afresh: a start that fails leaves the club unread until the next.
            {.method = "GameData.getTRCGameData",
             .prepare = JoinTheClub,
             .call = [](FeatureFaults& self) { Rejoin(self); },
             .coins = 0,
             .agrees = AgreeOnClubPoints},
            {.method = "TarnwickRewardClub.getTarnwickRewards",
             .prepare = JoinTheClub,
             .call = [](FeatureFaults& self) { Rejoin(self); },
             .coins = 0,
             .agrees = AgreeOnClubPoints},
            // Points given with the start are saved with the membership.
            {.method = "TarnwickRewardClub.setTarnwickRewards",
             .prepare = JoinTheClub,
             .call =
                 [](FeatureFaults&) {
                     Club().EnableReInit();
                     Club().Initialize(tarnwick::TRCMode::Staging, kClubMember, "", "Ann", "Lee", "f", 5);
                 },
             .coins = 0,
             .agrees = AgreeOnClubPoints},
            {.method = "TarnwickPurchases.updatePurchase",
             .prepare = JoinTheClub,
             .call = [](FeatureFaults&) { Club().AddPurchaseData("sunnycove", "coins_1", "4.99", "android"); },
             .coins = 0,
             .agrees = AgreeOnClubPoints},
            // A use of a limited-time event counts once for each use; the answer brings the count of all players.
            {.method = "TimeEventData.updateEventStatus",
             .prepare = [](FeatureFaults&) { ASSERT_NE(AnEvent(), nullptr) << "the lobby has no limited-time event"; },
             .call = [](FeatureFaults&) { AnEvent()->UpdateUsedCount(); },
             .coins = 0,
             .agrees = AgreeOnEventUses},
            {.method = "TimeEventData.getEventStatus",
             .prepare = [](FeatureFaults&) { ASSERT_NE(AnEvent(), nullptr) << "the lobby has no limited-time event"; },
             .call = [](FeatureFaults&) { AnEvent()->UpdateStatus(); },
             .coins = 0,
             .agrees = AgreeOnEventUses},
            {.method = "Web.logout",
             .call = [](FeatureFaults&) { whitelabel::PlayerService().Logout(nullptr, true); },
             .coins = 0},
            {.method = "Game.getBundleAssets",
             .call = [](FeatureFaults&) { tarnwick::TWBundledAssetManager::GetInstance()->FetchBundledAssetData(); },
             .coins = 0},
            {.method = "ClubG.validateUser",
             .call = [](FeatureFaults&) { sunnyCove::SunnyCoveUtils::GetInstance()->ValidateClubG("1234", "Lee", ""); },
             .coins = 0},
            // The first sync of a device links it; later ones save the profile again.
            {.method = "Device.syncToFacebook",
             .call =
                 [](FeatureFaults&) {
                     velisto::UserDefaults().setBool(false, "IS_ALREADY_FB_LOGGED");
                     whitelabel::PlayerService().SyncWithFb();
                 },
             .coins = 0},
            {.method = "Device.saveFacebookDetails",
             .call =
                 [](FeatureFaults&) {
                     velisto::UserDefaults().setBool(true, "IS_ALREADY_FB_LOGGED");
                     whitelabel::PlayerService().SyncWithFb();
                 },
             .coins = 0},
            // A bingo round's record is sent again until it is answered: it books once, however often it went.
            {.method = "User.saveBingoRewardsV1",
             .call =
                 [](FeatureFaults&) {
                     static const Ref<whitelabel::BingoMachineLoader> loader = whitelabel::BingoMachineLoader::Create();
                     loader->SaveRewardsToServer(R"({"coinsOffset":100,"roomId":"r1"})");
                 },
             .coins = 200},
            // The id is asked again whenever the identifiers that went with it have changed, as after the advertising
            // identifier was reset.
            {.method = "User.getGameId",
             .call =
                 [](FeatureFaults&) {
                     velisto::UserDefaults().setString("", "advertiserID");
                     whitelabel::PlayerService().GetGameIDFromServer();
                 },
             .coins = 0,
             .agrees = AgreeOnThePlatformId},
            {.method = "Kestoria.checkHollowmereEmailVerificationStatus",
             .call =
                 [](FeatureFaults&) {
                     whitelabel::PlayerService().CheckHollowmereEmailVerificationStatus(nullptr, false);
                 },
             .coins = 0},
        };
    }
};

TEST_P(FeatureFaults, RecoversAndIsBookedOnce) {
    for (const Row& row : Rows()) {
        if (row.method != GetParam()) continue;
        for (const Fault fault : {Fault::Fail, Fault::Lose, Fault::Corrupt, Fault::Delay, Fault::WrongShape}) {
            Check(row, fault);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Calls, FeatureFaults, testing::ValuesIn(FeatureFaults::Methods()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

} // namespace
