#include "store/screens/SCCInGamePurchases.h"

#include "data/config/PowerUpPacksVO.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/DisplayInspector.h"
#include "display/text/BitmapFontLabel.h"
#include "foundation/TreeReaders.h"
#include "server/DevServer.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/NotificationCounter.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using sunnyCove::PowerUpPacksVO;

std::string InGameLabelOf(const std::string& name) {
    const auto object = velisto::DisplayInspector::Find(name);
    const auto* label = object ? dynamic_cast<velisto::BitmapFontLabel*>(object->drawable) : nullptr;
    return label ? label->GetText() : "(no label)";
}
using sunnyCove::SCCInGamePurchases;
using sunnyCove::SCCInGamePurchasesEvents;

/// Against the development server, with the packs of the shipped sheet: "pp_coins_3" costs 2,000 coins for two of item
/// 1 and one of item 2, "pp_coins_6" 3,500.
class SCCInGamePurchasesTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        const test::NotificationCounter fullSaves(tarnwick::TWUserDataManager::kFullSaveCompleted);
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_TRUE(RunUntil([&] { return fullSaves.count > 0; }));
        Play("wait saved\ncoins 5000\nwait saved");
        ASSERT_EQ(AppCoins(), 5000);
    }

    static SCCInGamePurchases& Purchases() { return *SCCInGamePurchases::GetInstance(); }
    static std::int64_t AppCoins() { return tarnwick::TWGame::GetUserData()->GetPrimaryCurrency(); }

    static Ref<PowerUpPacksVO> Pack(const std::string& id) {
        EngineDictionary* packs =
            tarnwick::TWGame::GetGameDataManager()->GetVODictionary<PowerUpPacksVO>("powerUpPacks", "id");
        return tree::Object<PowerUpPacksVO>(packs, id);
    }

    std::string ServerCount(const char* kind) {
        std::string count;
        Server().WithWorld([&](server::World& world) {
            count = server::PlayerRecord(world, kPlayerKey).Document("powerUps")[kind].asString();
        });
        return count;
    }

    [[nodiscard]] bool RunUntilAnswered() {
        return RunUntil([] { return !Purchases().IsPurchaseInFlight(); });
    }

    test::NotificationCounter bought{SCCInGamePurchasesEvents::OnPurchaseSuccess()};
    test::NotificationCounter failed{SCCInGamePurchasesEvents::OnPurchaseFailed()};
};

TEST_F(SCCInGamePurchasesTest, ACoinPackLowersTheBalanceOnceAndNoDeltaCarriesThePrice) {
    const Ref<PowerUpPacksVO> pack = Pack("pp_coins_3");
    ASSERT_TRUE(pack);
    const int itemsBefore = std::atoi(ServerCount("powerItem2").c_str());
    Purchases().PurchasePowerUp(pack.Get());
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_TRUE(RunUntil([&] { return bought.count == 1; }));
    EXPECT_EQ(failed.count, 0);
    EXPECT_EQ(AppCoins(), 3000);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 3000);
    EXPECT_FALSE(tree::Has(tarnwick::TWGame::GetUserData()->GetOffsetTWUserDataDictionary(), "coins"));
    EXPECT_EQ(std::atoi(ServerCount("powerItem2").c_str()), itemsBefore + 1);
    EXPECT_EQ(Server().CountRequests(SCCInGamePurchases::kMethod), 1);
    Play("wait saved");
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 3000) << "a later save takes nothing more";
    EXPECT_EQ(AppCoins(), 3000);
}

// A refusal is told as such, with nothing charged. A lost reply is no refusal: the player hears that the purchase is
// being confirmed, is offered no second one meanwhile, and is thanked once the record shows the price taken.
TEST_F(SCCInGamePurchasesTest, ARefusalIsToldAsNotChargedAndALostReplyAsBeingConfirmedTillTheRecordTells) {
    // The server's balance is too short for the pack that the app believes it can pay.
    Server().WithWorld([](server::World& world) {
        server::PlayerRecord player(world, kPlayerKey);
        player.SetNumber("coins", 1000);
        player.Save();
    });
    Purchases().PurchasePowerUp(Pack("pp_coins_6").Get());
    ASSERT_TRUE(RunUntilAnswered());
    EXPECT_TRUE(RunUntil([&] { return failed.count == 1; }));
    EXPECT_TRUE(RunUntil([] { return InGameLabelOf("Heading") == "PURCHASE ERROR"; })) << InGameLabelOf("Heading");
    EXPECT_EQ(InGameLabelOf("InfoTop"), "Don't worry, you have not been charged.");
    EXPECT_EQ(bought.count, 0);
    EXPECT_EQ(AppCoins(), 5000);
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 1000);
    Play("dismiss");

    Play("coins 5000\nwait saved");
    // The record that would tell cannot be fetched at first either.
    Server().AddFault(server::Fault::Lose, SCCInGamePurchases::kMethod);
    Server().AddFault(server::Fault::Fail, "User.getData");
    Purchases().PurchasePowerUp(Pack("pp_coins_3").Get());
    EXPECT_TRUE(RunUntil([] { return InGameLabelOf("Heading") == "CONFIRMING"; })) << InGameLabelOf("Heading");
    EXPECT_EQ(InGameLabelOf("InfoTop"), "Your purchase is being confirmed\nand will be added.");
    const auto tryAgain = velisto::DisplayInspector::Find("TryAgain");
    EXPECT_FALSE(tryAgain && tryAgain->shown) << "no second purchase is offered";
    Purchases().PurchasePowerUp(Pack("pp_coins_3").Get());
    // Another call of the game gets through.
    tarnwick::TWGame::GetUserDataManager()->UserDataRefreshServer("", nullptr);
    EXPECT_TRUE(RunUntil([&] { return bought.count == 1; }));
    EXPECT_EQ(failed.count, 1);
    EXPECT_TRUE(RunUntil([] { return InGameLabelOf("Heading") != "CONFIRMING"; })) << "its notice goes";
    EXPECT_TRUE(RunUntil([] { return AppCoins() == 3000; })) << "the refreshed record shows the price taken";
    EXPECT_EQ(Server().GetCoins(kPlayerKey), 3000);
    EXPECT_EQ(Server().CountRequests(SCCInGamePurchases::kMethod), 2) << "the lost one is never sent again";
}

// Whatever goes wrong with the call, the pack is paid for at most once, and the app ends with the server's balance.
TEST_F(SCCInGamePurchasesTest, AFaultyCallBooksThePackAtMostOnceAndTheAppAgreesWithTheServer) {
    const struct {
        server::Fault fault;
        const char* name;
        std::int64_t coins;
    } kRows[] = {
        {server::Fault::Fail, "fail", 5000},        {server::Fault::Lose, "lose", 3000},
        {server::Fault::Corrupt, "corrupt", 3000},  {server::Fault::Delay, "delay", 3000},
        {server::Fault::WrongShape, "shape", 5000},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        Play("coins 5000\nwait saved");
        const int boughtBefore = bought.count;
        const int failedBefore = failed.count;
        Server().AddFault(row.fault, SCCInGamePurchases::kMethod);
        Purchases().PurchasePowerUp(Pack("pp_coins_3").Get());
        ASSERT_TRUE(RunUntilAnswered());
        EXPECT_TRUE(RunUntil([&] { return AppCoins() == row.coins; })) << AppCoins();
        // Told once, as what it did: a pack paid for is never told as refused.
        const bool paid = row.coins < 5000;
        EXPECT_TRUE(RunUntil([&] { return bought.count + failed.count == boughtBefore + failedBefore + 1; }));
        EXPECT_EQ(bought.count - boughtBefore, paid ? 1 : 0);
        Play("wait saved");
        EXPECT_EQ(Server().GetCoins(kPlayerKey), row.coins);
        EXPECT_EQ(AppCoins(), row.coins);
    }
}

} // namespace
