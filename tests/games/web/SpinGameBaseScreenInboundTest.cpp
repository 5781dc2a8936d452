#include "casino/TWCasinoManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/web/SpinGameBaseScreen.h"
#include "jni/NativeWebGameScreenJni.h"
#include "tests/support/CasinoLedger.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/ReportedErrors.h"

using namespace dorodavir;
using testing::ElementsAre;

namespace {

class ScreenInboundTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        Load();
        tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(&casino);
    }
    void TearDown() override { tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(nullptr); }

    /// As the web view hands it over, delivered at once.
    static void FromPage(const std::string& text) {
        nativeJSCallBack(text);
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }

    test::CasinoLedger casino{5000};
    test::ReportedErrors errors;
};

TEST_F(ScreenInboundTest, OpenGameReadsItsPageInTheProvidersDialect) {
    SGMachineParams record;
    record.machineId = "S_Reef";
    record.machineName = "ReefRiches";
    record.packageType = GamePackageType::AGS;
    record.launchUrl = "https://ags.example/game";
    const auto screen =
        MakeRef<SpinGameBaseScreen>("ReefRiches", SpinEnvironment::Live, record, GameType::Slots, 0, "Logo.jpg");
    FromPage(R"({"action":"stakeUpdate","data":{"stake":500}})");
    FromPage(R"({"action":"gameRoundStarted"})");
    FromPage(R"({"action":"winningsUpdate","data":{"winnings":1200}})");
    FromPage(R"({"action":"gameRoundEnded"})");
    EXPECT_EQ(casino.coins, 5700);

    // A signed message is the in-house protocol's, whoever made the game, and this one is forged.
    casino.Take();
    FromPage(R"({"event":"analytics_primary_source","value":900,"timeStamp":99,"hashValue":"forged"})");
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "Hash Mismatch TWHTML5");
    EXPECT_FALSE(casino.MovedCoins());
}

} // namespace
