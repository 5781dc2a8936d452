#include "store/purchases/TWInAppManager.h"

#include "casino/TWCasinoManager.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/EngineDictionary.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "host/java/InAppHelper.h"
#include "jni/InAppHelperJni.h"
#include "lobby/hud/Hud.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "store/purchases/TWInAppEvents.h"
#include "store/purchases/TWSaleVO.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/Paths.h"
#include "tests/support/ReportedErrors.h"
#include "ui/widgets/TWIncrementerLabel.h"

#include <gmock/gmock.h>

namespace {

using namespace tarnwick;
using host::BillingStore;
using testing::HasSubstr;

constexpr const char* kPackId = "coin_pack_2";
constexpr std::int64_t kPackCoins = 60000;
constexpr const char* kValidate = "InappPurchaseV2.validate";

/// The purchase notifications in the order they came, each with what it carried: "+" a pack, "=" data, "-" nothing.
struct PurchaseTrace : virtual CallbackTarget {
    PurchaseTrace() {
        for (const char* name : {TWInAppEvents::PurchaseValidatingCompleted, TWInAppEvents::PurchaseValidatingFailed,
                                 TWInAppEvents::PurchaseCancelled, TWInAppEvents::PurchaseRestoringFailed,
                                 TWInAppEvents::NormalPurchaseSuccess, TWInAppEvents::SalePurchaseSuccess}) {
            const std::string shortName = std::string(name).substr(std::string("TWInAppEvents::").size());
            velisto::Observe(name, this, [this, shortName](EngineObject* object) {
                const char* carried = dynamic_cast<TWCoinPackageVO*>(object)    ? "+"
                                      : dynamic_cast<EngineDictionary*>(object) ? "="
                                                                                : "-";
                trace += (trace.empty() ? "" : " ") + shortName + carried;
                if (auto* data = dynamic_cast<EngineDictionary*>(object)) lastData = data;
            });
        }
    }

    std::string trace;
    Ref<EngineDictionary> lastData;
};

class TWInAppManagerTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Load());
        // The store's answer to the query at loading has come.
        Frames(5);
        coinsBefore = Server().GetCoins(kPlayerKey);
    }

    static TWInAppManager& Manager() { return *TWInAppManager::GetInstance(); }
    static TWCoinPackageVO* Pack() { return Manager().GetInAppVOWithOutPackName(kPackId); }
    BillingStore& Store() { return *Host().Find<BillingStore>(); }

    void Buy(BillingStore::Outcome outcome = BillingStore::Outcome::Succeed, const std::string& source = "") {
        Store().SetNextOutcome(outcome);
        Manager().BuyProduct(Pack(), source);
    }

    [[nodiscard]] bool RunUntilTraced(const std::string& trace) {
        return RunUntil([&] { return notifications.trace == trace; });
    }

    std::int64_t ServerGain() { return Server().GetCoins(kPlayerKey) - coinsBefore; }
    /// The HUD's coin figure after that many frames of its updates.
    std::string ShownOnTheHudAfter(sunnyCove::Hud* hud, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            TWCasinoManager::GetInstance()->UpdateHUD(16);
            Frames(1);
        }
        return hud->GetHudLabel("PrimaryCurrency")->GetText();
    }

    int MarketingCancels() {
        int count = 0;
        for (const auto& call : Java().CallsTo("LogCustomEvent")) count += call.Text(0) == "purchase_cancelled";
        return count;
    }

    std::string LocalData() const { return test::ReadFile(Documents() / TWInAppManager::kLocalDataFile); }

    PurchaseTrace notifications;
    std::int64_t coinsBefore = 0;
};

TEST_F(TWInAppManagerTest, APackIsBookedOnceByTheServerThenFinishedInTheStoreAndTheRecordRefreshed) {
    Buy();
    EXPECT_EQ(Delegate().spinners, 1);
    // Whose purchase it is, and where it was started, which its validation names even after a restart.
    EXPECT_THAT(LocalData(), HasSubstr(R"("coin_pack_2":{"playerKey":"player1","source":"not_set","vipTier":0})"));
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingCompleted+ NormalPurchaseSuccess="));
    EXPECT_EQ(ServerGain(), kPackCoins);
    // The sales' own spinner stays until the record has come back.
    EXPECT_TRUE(RunUntil([&] { return Delegate().spinners == 0; }));
    EXPECT_EQ(Store().CountUnfinished(), 0);
    ASSERT_EQ(Java().CallsTo("Finish").size(), 1u);
    EXPECT_TRUE(Java().CallsTo("Finish").front().Bool(1)) << "a coin pack is consumed";
    // The booking stays on file until the player has been told of it.
    EXPECT_TRUE(RunUntil([&] { return LocalData() == "{}"; })) << LocalData();
    // The app reads the pack and its booking after the record has come back with the coins.
    ASSERT_EQ(Manager().getCurrentInAppVO(), Pack());
    EXPECT_FALSE(tree::Bool(Pack()->getResultBundle(), "alreadyApplied"));
    EXPECT_EQ(tree::Text(Pack()->getResultBundle(), "coins"), "60000");
    EXPECT_TRUE(RunUntil([&] { return TWGame::GetUserData()->GetPrimaryCurrency() == Server().GetCoins(kPlayerKey); }));

    const auto request = Server().GetRequests(kValidate).back();
    EXPECT_THAT(request.body, HasSubstr(R"("productId":"com.sunnycove.casino.coin_pack_2")"));
    EXPECT_THAT(request.body, HasSubstr(R"("adjustS2SEnabled")"));
}

TEST_F(TWInAppManagerTest, ASourceIsCutToThirtyTwoCharactersAndCancelsReachMarketingOnceADay) {
    const std::pair<std::string, std::string> kSources[] = {
        {"", "not_set"},
        {"DailyBonusScreen", "DailyBonusScreen"},
        {std::string(40, 'x'), std::string(32, 'x')},
    };
    for (const auto& [source, reported] : kSources) {
        notifications.trace.clear();
        Buy(BillingStore::Outcome::Cancel, source);
        EXPECT_EQ(Pack()->purchaseInitiatedFrom, reported);
        ASSERT_TRUE(RunUntilTraced("PurchaseCancelled+"));
    }
    EXPECT_EQ(MarketingCancels(), 1);
    engine::Clock::Advance(std::chrono::hours(24));
    notifications.trace.clear();
    Buy(BillingStore::Outcome::Cancel);
    ASSERT_TRUE(RunUntilTraced("PurchaseCancelled+"));
    EXPECT_EQ(MarketingCancels(), 2);
}

// A validation whose answer never came may have been booked: the purchase waits unfinished in the store, is never
// bought a second time meanwhile, and goes again as soon as a call gets through, not only at the next start; the
// server answers that it was applied, and the pack is paid once.
TEST_F(TWInAppManagerTest, AValidationWithoutAnAnswerGoesAgainOnceCallsGetThroughAndIsNeverBoughtTwice) {
    const struct {
        const char* name;
        server::Fault fault;
        bool everyCallFailsAWhile;
        bool boughtAgain;
        const char* trace;
    } kRows[] = {
        {"lost, and bought again", server::Fault::Lose, false, true,
         "PurchaseValidatingFailed+ PurchaseValidatingFailed+ PurchaseValidatingCompleted+ NormalPurchaseSuccess="},
        {"failed after the store charged", server::Fault::Fail, false, false,
         "PurchaseValidatingFailed+ PurchaseValidatingCompleted+ NormalPurchaseSuccess="},
        {"lost, the record's fetch failing too", server::Fault::Lose, true, false,
         "PurchaseValidatingFailed+ PurchaseValidatingCompleted+ NormalPurchaseSuccess="},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        notifications.trace.clear();
        coinsBefore = Server().GetCoins(kPlayerKey);
        Server().AddFault(row.fault, kValidate);
        if (row.everyCallFailsAWhile) Server().AddFault(server::Fault::Fail, "User.getData");
        Buy();
        ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+"));
        EXPECT_TRUE(Manager().AwaitsConfirmation(kPackId));
        EXPECT_EQ(Store().CountUnfinished(), 1) << "unfinished until the server has answered";
        EXPECT_EQ(Delegate().spinners, 0);
        if (row.boughtAgain) Buy();
        // Some other call of the game gets through.
        if (row.everyCallFailsAWhile) TWGame::GetUserDataManager()->UserDataRefreshServer("", nullptr);
        ASSERT_TRUE(RunUntilTraced(row.trace));
        // Once: what the booking says, which the first pack pays plain and the later ones with the tier's 5%.
        EXPECT_EQ(ServerGain(), std::stoll(tree::Text(Pack()->getResultBundle(), "coins")));
        EXPECT_EQ(Store().CountUnfinished(), 0);
        EXPECT_EQ(Java().CallsTo("Purchase").size(), static_cast<std::size_t>(&row - kRows) + 1)
            << "one store purchase for each row";
        EXPECT_FALSE(Manager().AwaitsConfirmation(kPackId));
        ASSERT_TRUE(RunUntil([&] { return LocalData() == "{}"; })) << LocalData();
    }
}

// The validation whose answer was lost waits for the game's calls: it goes again a couple of seconds after the first
// one that gets through, not at the next probe a quarter of a minute on.
TEST_F(TWInAppManagerTest, ALostValidationGoesAgainWithinThreeSecondsOfACallThatGetsThrough) {
    Server().AddFault(server::Fault::Lose, kValidate);
    // The record's fetch that follows the lost answer fails as well, so that nothing has got through yet.
    Server().AddFault(server::Fault::Fail, "User.getData", 100);
    Buy();
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+"));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("User.getData") > 0; }));
    Frames(5 * 60);
    EXPECT_EQ(Server().CountRequests(kValidate), 1) << "asked again before any call got through";

    Server().ClearFaults();
    struct Heard : virtual CallbackTarget {
        bool gotThrough = false;
    } heard;
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, &heard,
                     [&heard](EngineObject* outcome) { heard.gotThrough = heard.gotThrough || tree::Bool(outcome); });
    TWGame::GetUserDataManager()->UserDataRefreshServer("", nullptr);
    ASSERT_TRUE(RunUntil([&] { return heard.gotThrough; }));
    int frames = 0;
    while (Server().CountRequests(kValidate) < 2 && frames < 3 * 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(Server().CountRequests(kValidate), 2) << "not asked again within 3 s of the refresh";
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+ PurchaseValidatingCompleted+ NormalPurchaseSuccess="));
    EXPECT_EQ(ServerGain(), kPackCoins);
}

// A pack found unfinished at a start is booked with no screen of its purchase to show it: the HUD counts up to the
// record's balance by itself. One bought now leaves the HUD to the screen that waits for it.
TEST_F(TWInAppManagerTest, APackBookedWithNoScreenWaitingForItReachesTheHudsFigure) {
    sunnyCove::Hud* hud = sunnyCove::Hud::Install(&Delegate());
    const auto shownAfter = [&](int frames) { return ShownOnTheHudAfter(hud, frames); };
    hud->RefreshHUD(false);
    const std::string before = shownAfter(1);

    Buy();
    ASSERT_TRUE(RunUntil([&] { return TWGame::GetUserData()->GetPrimaryCurrency() == coinsBefore + kPackCoins; }));
    EXPECT_EQ(shownAfter(240), before) << "bought now";

    // The first pack's 200 status points made the player Blue, whose 5% the second pack gains.
    constexpr std::int64_t kBothPacks = kPackCoins + kPackCoins * 105 / 100;
    Store().SetNextOutcome(BillingStore::Outcome::Succeed);
    Store().Purchase(Manager().GetPackage(kPackId));
    Frames(5);
    Manager().ValidatePendingTransaction();
    ASSERT_TRUE(RunUntil([&] { return ServerGain() == kBothPacks; }));
    ASSERT_TRUE(RunUntil([&] { return TWGame::GetUserData()->GetPrimaryCurrency() == coinsBefore + kBothPacks; }));
    EXPECT_EQ(shownAfter(240), velisto::VLSUtils::FormatNumberWithComma(coinsBefore + kBothPacks))
        << "found unfinished";
}

// A pack whose answer is lost is booked all the same, and its screen shows that it is being confirmed: the record
// fetched after it brings the coins, and the HUD shows them, once, also after the pack's validation, sent again by
// itself a moment later, is answered as applied.
TEST_F(TWInAppManagerTest, APackWhoseAnswerIsLostReachesTheHudsFigureOnceWithTheRecord) {
    sunnyCove::Hud* hud = sunnyCove::Hud::Install(&Delegate());
    const auto shownAfter = [&](int frames) { return ShownOnTheHudAfter(hud, frames); };
    hud->RefreshHUD(false);
    shownAfter(1);
    const std::string booked = velisto::VLSUtils::FormatNumberWithComma(coinsBefore + kPackCoins);

    // Lost twice, so that the HUD has the time to count up before the answer comes.
    Server().AddFault(server::Fault::Lose, kValidate, 2);
    Buy();
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+"));
    ASSERT_TRUE(RunUntil([&] { return TWGame::GetUserData()->GetPrimaryCurrency() == coinsBefore + kPackCoins; }));
    EXPECT_EQ(shownAfter(480), booked) << "lost";

    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+ PurchaseValidatingCompleted+ NormalPurchaseSuccess="));
    EXPECT_EQ(shownAfter(240), booked) << "answered as applied";
    EXPECT_EQ(TWGame::GetUserData()->GetPrimaryCurrency(), Server().GetCoins(kPlayerKey));
}

TEST_F(TWInAppManagerTest, EveryWayAPurchaseFailsLeavesTheBalanceAndEndsWithTheNotificationItsCallerWaitsFor) {
    struct Row {
        const char* name;
        BillingStore::Outcome outcome;
        const char* source;
        bool refusedByServer;
        const char* trace;
        bool packStaysCurrent;
    };
    const Row kRows[] = {
        {"cancel", BillingStore::Outcome::Cancel, "", false, "PurchaseCancelled+", false},
        {"store failure", BillingStore::Outcome::Fail, "", false, "PurchaseValidatingFailed+", true},
        {"refused", BillingStore::Outcome::Succeed, "", true, "PurchaseValidatingFailed+", true},
        {"pending, for the daily bonus", BillingStore::Outcome::Pending, "DailyBonusScreen", false,
         "PurchaseValidatingFailed+", true},
        {"pending", BillingStore::Outcome::Pending, "", false, "", true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        notifications.trace.clear();
        if (row.refusedByServer) Server().Answer(kValidate, R"({"status": "failed", "error": "not today"})");
        const std::size_t alerts = Java().CallsTo("ShowAlert").size();
        Buy(row.outcome, row.source);
        Frames(30);
        EXPECT_EQ(notifications.trace, row.trace);
        EXPECT_EQ(ServerGain(), 0);
        EXPECT_EQ(Delegate().spinners, 0);
        EXPECT_EQ(Manager().getCurrentInAppVO() == Pack(), row.packStaysCurrent);
        const bool pending = row.outcome == BillingStore::Outcome::Pending;
        EXPECT_EQ(Java().CallsTo("ShowAlert").size() - alerts, pending ? 1u : 0u);
        Server().ClearAnswer(kValidate);
    }
    // The refused purchase stays in the store, unfinished, but is not sent again in this run.
    EXPECT_EQ(Store().CountUnfinished(), 1);
    const int validations = Server().CountRequests(kValidate);
    Manager().ValidatePendingTransaction();
    Frames(30);
    EXPECT_EQ(Server().CountRequests(kValidate), validations);
}

TEST_F(TWInAppManagerTest, AnUnfinishedPurchaseValidatedWhileThePlayerCancelsAnotherIsBookedAsItsOwn) {
    // Left unfinished by the last run: the store reports it, and its validation is on its way.
    Store().SetNextOutcome(BillingStore::Outcome::Succeed);
    Store().Purchase(Manager().GetPackage(kPackId));
    Frames(5);
    Server().AddFault(server::Fault::Hold, kValidate);
    Manager().ValidatePendingTransaction();
    // What the client did with the server's answer, not only the server's booking.
    ASSERT_TRUE(RunUntil([this] { return Server().IsHoldingReplies(); }));

    // Meanwhile the player opens the store's sheet for another pack, and cancels it.
    TWCoinPackageVO* other = Manager().GetInAppVOWithOutPackName("coin_pack_1");
    ASSERT_TRUE(other);
    Store().SetNextOutcome(BillingStore::Outcome::Cancel);
    Manager().BuyProduct(other, "");
    ASSERT_TRUE(RunUntilTraced("PurchaseCancelled+"));
    EXPECT_EQ(Delegate().spinners, 0);

    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([this] {
        return notifications.trace.find("PurchaseValidatingCompleted+") != std::string::npos;
    })) << notifications.trace;
    EXPECT_EQ(ServerGain(), kPackCoins);
    // The booking is the unfinished pack's, not the cancelled one's.
    EXPECT_NE(Pack()->getResultBundle(), nullptr);
    EXPECT_EQ(other->getResultBundle(), nullptr);
    EXPECT_EQ(Store().CountUnfinished(), 0);
    EXPECT_TRUE(RunUntil([&] { return LocalData().find(kPackId) == std::string::npos; })) << LocalData();
}

TEST_F(TWInAppManagerTest, AnUnfinishedPurchaseValidatedWhileTheStoresSheetIsOpenLeavesThatPurchaseItsAnswer) {
    // The store holds the sheet of the pack being bought open until the test answers for it.
    TWCoinPackageVO* other = Manager().GetInAppVOWithOutPackName("coin_pack_1");
    ASSERT_TRUE(other);
    Java().Answer("Purchase", engine::java::Handler([](const engine::java::Arguments&) {}));
    Manager().BuyProduct(other, "");
    EXPECT_EQ(Delegate().spinners, 1);

    // A purchase left unfinished by the last run is reported and validated meanwhile.
    Store().SetNextOutcome(BillingStore::Outcome::Succeed);
    Store().Purchase(Manager().GetPackage(kPackId));
    Frames(5);
    Manager().ValidatePendingTransaction();
    // What the client did with the server's answer, not only the server's booking: the purchase is finished in the
    // store and paid, and the validation's own spinner has gone with the fresh record, while the sheet's stays.
    ASSERT_TRUE(RunUntil([this] {
        return notifications.trace.find("NormalPurchaseSuccess=") != std::string::npos &&
               Store().CountUnfinished() == 0 && Delegate().spinners == 1;
    })) << notifications.trace
        << ", spinners " << Delegate().spinners;
    EXPECT_EQ(ServerGain(), kPackCoins);

    // The player cancels the sheet: that purchase ends, and its spinner goes.
    velisto::nativePurchase(static_cast<int>(velisto::StorePurchaseState::Cancelled),
                            Manager().GetPackage("coin_pack_1"), "", "", "");
    EXPECT_TRUE(RunUntil([this] { return notifications.trace.find("PurchaseCancelled+") != std::string::npos; }))
        << notifications.trace;
    EXPECT_EQ(Delegate().spinners, 0);
    EXPECT_EQ(Manager().getCurrentInAppVO(), nullptr);
    EXPECT_EQ(ServerGain(), kPackCoins);
}

TEST_F(TWInAppManagerTest, AReceiptThatTheStoreDidNotSignBooksNothing) {
    Java().Answer("Purchase", engine::java::Handler([this](const engine::java::Arguments& in) {
                      const std::string productId = in.Text(0);
                      Host().Post([productId] {
                          const std::string receipt =
                              R"({"orderId":"GPA.1","productId":")" + productId + R"(","purchaseToken":"t1"})";
                          velisto::nativePurchase(0, productId, "t1", receipt, "0123456789abcdef0123456789abcdef");
                      });
                  }));
    Manager().BuyProduct(Pack(), "");
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+"));
    EXPECT_EQ(ServerGain(), 0);
}

TEST_F(TWInAppManagerTest, PricesAreTheStoresOnceItHasAnsweredAndDollarsForWhatItDoesNotSell) {
    EXPECT_TRUE(Manager().getShowInLocalCurrency());
    EXPECT_EQ(Pack()->GetDisplayPrice(), "4,99\xE2\x82\xAC") << "without the no-break space";
    EXPECT_EQ(Pack()->GetCurrencyCode(), "EUR");
    ASSERT_TRUE(Manager().getLocalVO());
    EXPECT_EQ(Manager().getLocalVO()->code, "EUR");
    EXPECT_FLOAT_EQ(Manager().getLocalVO()->saleFontScaleMultipier, 0.9f);

    auto unsold = MakeRef<TWCoinPackageVO>();
    unsold->id = "coin_pack_unsold";
    unsold->price = 3.5f;
    EXPECT_EQ(unsold->GetDisplayPrice(), "$3.5");
}

TEST_F(TWInAppManagerTest, ARestoreWithNothingOwnedSaysSo) {
    Manager().RestorePurchases();
    EXPECT_TRUE(RunUntilTraced("PurchaseRestoringFailed-"));
}

TEST_F(TWInAppManagerTest, ASalePackIsValidatedAsASaleAndItsRecordClosedOnFile) {
    const std::string blob = R"({"analyticsName":"sale.big","packId":"offer_7","inappId":"coin_pack_2",)"
                             R"("saleId":"s1","eventId":"e1","saleData":{"s1_e1":{"count":1,"offer_7":1}}})";
    Manager().BuyProductWithSale(kPackId, "offer_7", "sale.big499", "SalePopup", "60000", blob, true);
    EXPECT_EQ(Delegate().spinners, 1);
    EXPECT_THAT(LocalData(), HasSubstr(R"("state":1)"));
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingCompleted+ SalePurchaseSuccess="));
    EXPECT_EQ(tree::Text(notifications.lastData, "saleData"), blob);

    const auto* sale = tree::Object<TWSaleVO>(Manager().getSaleVOs(), kPackId);
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->state, TWSaleVO::kStateClosed);
    EXPECT_THAT(LocalData(), HasSubstr(R"("state":0)"));
    EXPECT_TRUE(RunUntil([&] { return LocalData().find("playerKey") == std::string::npos; })) << LocalData();
    EXPECT_THAT(Server().GetRequests("InappPurchaseV2.validateSale").back().body, HasSubstr(R"("saleID":"offer_7")"));
    Server().WithWorld([](server::World& world) {
        EXPECT_EQ(server::ToInt64(server::PlayerRecord(world, kPlayerKey).Document("saleData")["s1_e1"]["count"]), 1);
    });
}

TEST_F(TWInAppManagerTest, ASaleLeftOpenByAKillDoesNotMakeTheNextPurchaseOfItsPackASale) {
    Store().SetNextOutcome(BillingStore::Outcome::Cancel);
    Manager().BuyProductWithSale(kPackId, "offer_7", "sale.big499", "SalePopup", "60000", "{}", false);
    ASSERT_EQ(tree::Object<TWSaleVO>(Manager().getSaleVOs(), kPackId)->state, TWSaleVO::kStateOpen);
    ASSERT_TRUE(RunUntilTraced("PurchaseCancelled+"));
    // As a kill between the store's sheet and its answer leaves it.
    tree::Object<TWSaleVO>(Manager().getSaleVOs(), kPackId)->SetStatus(TWSaleVO::kStateOpen);
    notifications.trace.clear();
    Buy();
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingCompleted+ NormalPurchaseSuccess="));
    EXPECT_EQ(Server().CountRequests("InappPurchaseV2.validateSale"), 0);
}

TEST_F(TWInAppManagerTest, ASaleWhoseReplyWasLostAndWhoseRecordWentIsFinishedAsAPlainPackAtTheNextTry) {
    Server().AddFault(server::Fault::Lose, "InappPurchaseV2.validateSale");
    Manager().BuyProductWithSale(kPackId, "offer_7", "sale.big499", "SalePopup", "60000", "{}", false);
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingFailed+"));
    ASSERT_EQ(ServerGain(), kPackCoins);
    // As a damaged record of the sale leaves it at the next start.
    tree::Object<TWSaleVO>(Manager().getSaleVOs(), kPackId)->SetStatus(TWSaleVO::kStateClosed);
    notifications.trace.clear();
    Manager().ValidatePendingTransaction();
    ASSERT_TRUE(RunUntil([&] { return Store().CountUnfinished() == 0; })) << notifications.trace;
    EXPECT_EQ(Server().CountRequests(kValidate), 1);
    EXPECT_TRUE(tree::Bool(Pack()->getResultBundle(), "alreadyApplied"));
    EXPECT_EQ(ServerGain(), kPackCoins);
}

/// A store that has not answered the query for its products yet.
class TWInAppManagerSilentStoreTest : public TWInAppManagerTest {
protected:
    void SetUp() override {
        Java().Answer("LoadProducts",
                      engine::java::Handler([this](const engine::java::Arguments& in) { asked = in.Texts(0); }));
        TWInAppManagerTest::SetUp();
    }

    std::vector<std::string> asked;
};

TEST_F(TWInAppManagerSilentStoreTest, PricesAreInDollarsUntilTheStoreAnswersWithItsOwn) {
    ASSERT_FALSE(asked.empty());
    EXPECT_FALSE(Manager().getShowInLocalCurrency());
    EXPECT_EQ(Pack()->GetDisplayPrice(), "$4.99");

    Store().LoadProducts(asked);
    Frames(5);
    EXPECT_TRUE(Manager().getShowInLocalCurrency());
    EXPECT_EQ(Pack()->GetDisplayPrice(), "4,99\xE2\x82\xAC");
}

/// A purchase that another player of the device left unfinished waits for that player.
class TWInAppManagerOtherPlayerTest : public TWInAppManagerTest {
protected:
    void SetUp() override {
        test::WriteFile(Documents() / TWInAppManager::kLocalDataFile, R"({"coin_pack_2":{"playerKey":"someone"}})");
        Host().Find<BillingStore>()->SetNextOutcome(BillingStore::Outcome::Succeed);
        TWInAppManagerTest::SetUp();
    }
};

TEST_F(TWInAppManagerOtherPlayerTest, AnotherPlayersUnfinishedPurchaseWaitsForThatPlayer) {
    Store().Purchase(TWInAppManager::GetInstance()->GetPackage(kPackId));
    Frames(5);
    Manager().ValidatePendingTransaction();
    Frames(30);
    EXPECT_EQ(Server().CountRequests(kValidate), 0);
    EXPECT_EQ(Store().CountUnfinished(), 1);
}

/// Bookings that an earlier run left on file untold: another player's, and two of this player's, one of them thanked
/// with only its VIP tier left to tell.
class TWInAppManagerUntoldTest : public TWInAppManagerTest {
protected:
    void SetUp() override {
        const std::string player = kPlayerKey;
        test::WriteFile(
            Documents() / TWInAppManager::kLocalDataFile,
            R"({"untoldBookings":[{"playerKey":"someone","packId":"coin_pack_2","token":"t1","booking":{}},)"
            R"({"playerKey":")" +
                player +
                R"(","packId":"coin_pack_2","token":"t2","booking":{},"thanked":true,"vipTier":0},)"
                R"({"playerKey":")" +
                player + R"(","packId":"coin_pack_2","token":"t3","booking":{"coins":"60000"},"vipTier":0}]})");
        TWInAppManagerTest::SetUp();
    }
};

TEST_F(TWInAppManagerUntoldTest, TheBookingsLeftUntoldAreCountedByWhetherTheyAreThisPlayersAndNotYetThanked) {
    const TWInAppManager::Untold untold = Manager().CountUntold();
    EXPECT_EQ(untold.player, 1);
    EXPECT_EQ(untold.others, 1);
}

/// A record of the purchases that was damaged before the start.
class TWInAppManagerDamagedRecordTest : public TWInAppManagerTest {
protected:
    void SetUp() override {
        test::WriteFile(Documents() / TWInAppManager::kLocalDataFile, std::string(3000, '['));
        TWInAppManagerTest::SetUp();
    }

    test::ReportedErrors errors;
};

TEST_F(TWInAppManagerDamagedRecordTest, ADamagedRecordIsReportedOnceAndWrittenAfreshAtTheStart) {
    const auto reports = errors.Take();
    EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                            [](const auto& report) {
                                return report.title == "Damaged document" &&
                                       report.message.find(TWInAppManager::kLocalDataFile) != std::string::npos;
                            }),
              1);
    EXPECT_EQ(LocalData(), "{}");
    Buy();
    ASSERT_TRUE(RunUntilTraced("PurchaseValidatingCompleted+ NormalPurchaseSuccess="));
    EXPECT_TRUE(RunUntil([&] { return LocalData() == "{}"; })) << LocalData();
}

} // namespace
