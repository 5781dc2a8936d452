/*
 * Passes raw JSON text through the native callback, as a page would, and checks what the open game
 * screen does to a coin ledger and to the error reports. The text reaches the screen through the
 * notification centre, so the tests hand nothing to the screen directly. The record's package type
 * decides which dialect of messages the screen reads, and signed messages must also pass a
 * timestamp and a hash check before they can move coins.
 */
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/Settings.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/web/SpinGameBaseScreen.h"
#include "jni/NativeWebGameScreenJni.h"
#include "server/Digests.h"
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
        // What loading reported (a slow reply, say) is not the test's to count.
        errors.Take();
    }
    // The ledger is a member of the fixture, so the manager must let go of it before the fixture
    // is destroyed.
    void TearDown() override { tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(nullptr); }

    /// As the web view hands it over, delivered at once.
    static void FromPage(const std::string& text) {
        nativeJSCallBack(text);
        // The callback only queues the message; delivering it here lets a test check the result on
        // its next line.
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
    // Not used by name again, but holding the reference keeps the screen alive to receive the
    // messages below.
    const auto screen =
        MakeRef<SpinGameBaseScreen>("ReefRiches", SpinEnvironment::Live, record, GameType::Slots, 0, "Logo.jpg");
    FromPage(R"({"action":"stakeUpdate","data":{"stake":500}})");
    FromPage(R"({"action":"gameRoundStarted"})");
    FromPage(R"({"action":"winningsUpdate","data":{"winnings":1200}})");
    FromPage(R"({"action":"gameRoundEnded"})");
    // 5000 at the start, less the stake of 500, plus winnings of 1200.
    EXPECT_EQ(casino.coins, 5700);

    // A signed message is the in-house protocol's, whoever made the game, and this one is forged.
    casino.Take();
    FromPage(R"({"event":"analytics_primary_source","value":900,"timeStamp":99,"hashValue":"forged"})");
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "Hash Mismatch TWHTML5");
    EXPECT_FALSE(casino.MovedCoins());
}

TEST_F(ScreenInboundTest, ReplayedOrResignedWinOfAnInHousePageIsRefused) {
    SGMachineParams record;
    record.machineId = "S_Reef";
    record.machineName = "ReefRiches";
    record.packageType = GamePackageType::InHouse;
    const auto screen =
        MakeRef<SpinGameBaseScreen>("ReefRiches", SpinEnvironment::Live, record, GameType::Slots, 0, "Logo.jpg");
    const std::string player = tarnwick::TWGame::GetUserDataManager()->GetUserIdWithPrefix();
    // The digest covers the machine name, the JSON before hashValue is added, the player and the
    // salt, so a change to any of them gives another hash.
    const auto sign = [&](const std::string& json) {
        return server::Md5("ReefRiches|" + json + "|" + player + velisto::GetSettings().webMessageSalt);
    };
    const std::string win =
        R"({"event":"analytics_primary_source","origin":"line_win","value":1200,"timeStamp":4102444800000})";
    // Drops the closing brace, appends hashValue and closes the object again; the hash itself was
    // taken over the text with its brace.
    const std::string signedWin = win.substr(0, win.size() - 1) + R"(,"hashValue":")" + sign(win) + "\"}";
    FromPage(signedWin);
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
    EXPECT_THAT(screen->GetLastTrackedEvent(), testing::HasSubstr("4102444800000"));
    // Empties the ledger after the accepted win, so that the last check sees only what the two
    // refused messages did.
    casino.Take();

    // The hash still matches, but the timestamp is no later than the one just accepted.
    FromPage(signedWin);
    // One millisecond later, so the timestamp passes, but the hash was made for the earlier text.
    const std::string restamped =
        R"({"event":"analytics_primary_source","origin":"line_win","value":1200,"timeStamp":4102444800001,"hashValue":")" +
        sign(win) + "\"}";
    FromPage(restamped);
    std::vector<std::string> titles;
    for (const auto& report : errors.Take()) titles.push_back(report.title);
    EXPECT_THAT(titles, ElementsAre("Timestamp Error TWHTML5", "Hash Mismatch TWHTML5"));
    EXPECT_FALSE(casino.MovedCoins());
}

} // namespace
