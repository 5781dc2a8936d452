/*
 * Feeds page messages to the lounge's web view screen and checks which are taken, which coin moves
 * they cause and what unloading calls. FromPage pushes a text through the native callback and
 * flushes the notifications, so its effects are there when it returns. Answers are counted as
 * posts to the page, rejections come from the recorded errors, and coin moves from the ledger,
 * which stands in as the casino interface. Errors and ledger are emptied by each Take, so a check
 * sees only what came since the one before.
 */
#include "games/lounge/LoungeWebViewScreen.h"

#include "casino/TWCasinoManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeAccess.h"
#include "jni/NativeWebGameScreenJni.h"
#include "tests/games/web/WebHostTest.h"
#include "tests/support/CasinoLedger.h"
#include "tests/support/ReportedErrors.h"

using testing::ElementsAre;

namespace {

using goldparlor::GoldParlorManager;
using goldparlor::Lounge;

class LoungeScreenTest : public test::WebHostTest {
protected:
    void SetUp() override {
        WebHostTest::SetUp();
        tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(&ledger);
        Lounge().setHashingKey(GoldParlorManager::kDefaultHashingKey);
        screen->LoadContent();
        // Throws away reports raised while loading, since the tests compare the exact list of
        // titles.
        errors.Take();
    }
    void TearDown() override {
        // Unloads while the ledger is still installed; the ledger dies with the fixture, so the
        // singleton must let go of it afterwards.
        screen->UnloadContent();
        tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(nullptr);
    }

    /// As the web view hands it over, delivered at once.
    static void FromPage(const std::string& text) {
        goldparlor::nativeLoungeJSCallBack(text);
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }

    /// A page message, stamped and signed with the lounge's key.
    std::string Signed(const std::string& members, std::int64_t stamp, const std::string& key = "GOLD_PARLOR") {
        // The members come without braces and the stamp goes last: "event":"x" with stamp 5 is
        // signed as {"event":"x","timeStamp":5}.
        return WebHostTest::Signed("{" + members + ",\"timeStamp\":" + std::to_string(stamp) + "}", key, kPlayerKey);
    }

    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& report : errors.Take()) titles.push_back(report.title);
        return titles;
    }

    static constexpr const char* kTimeRequest = R"("event":"machine_event","name":"getCurrentServerTime")";

    test::CasinoLedger ledger{100000};
    test::ReportedErrors errors;
    // Declared last, so its reference is released first, while the ledger and the error recorder
    // still exist.
    Ref<goldparlor::LoungeWebViewScreen> screen = MakeRef<goldparlor::LoungeWebViewScreen>(
        "http://127.0.0.1:8080/TWHTML/lounge.html?feature=", "Logo.jpg", true, false);
};

TEST_F(LoungeScreenTest, OnlyAFreshMessageSignedWithTheLoungesKeyIsTaken) {
    // Counted from the last accepted stamp, so it is newer whatever was accepted before this test.
    const std::int64_t stamp = Lounge().GetLastEventTimeStamp() + 1000;
    const std::string request = Signed(kTimeRequest, stamp);
    const auto answers = [this] { return PostedToPage().size(); };

    const std::size_t before = answers();
    FromPage(request);
    EXPECT_EQ(answers(), before + 1);
    EXPECT_THAT(Titles(), ElementsAre());

    // The same message again, one signed with a machine's key, and one whose hash was made without the stamp.
    FromPage(request);
    FromPage(Signed(kTimeRequest, stamp + 1, "coral queen"));
    FromPage(R"({"event":"machine_event","name":"getCurrentServerTime","timeStamp":)" + std::to_string(stamp + 2) +
             R"(,"hashValue":")" + HashOf(request) + "\"}");
    // The replay is well signed and fails on its old stamp; the other two carry newer stamps, so
    // their hash is what fails.
    EXPECT_THAT(Titles(), ElementsAre("Timestamp Error TWHTML5", "Hash Mismatch TWHTML5", "Hash Mismatch TWHTML5"));
    EXPECT_EQ(answers(), before + 1);

    // Rejected stamps were not kept: one between the accepted stamp and the rejected ones still passes.
    FromPage(Signed(kTimeRequest, stamp + 1));
    EXPECT_EQ(answers(), before + 2);

    // Echoes are dropped unreported, whatever their signature; text that is no JSON is reported.
    FromPage(Signed(R"("event":"music_volume_changed")", stamp + 5, "forged"));
    FromPage("not json");
    EXPECT_THAT(Titles(), ElementsAre("Spin Event Error Response"));
}

TEST_F(LoungeScreenTest, SpinGamesChargeAndPayOnlyWhatABalanceCanHold) {
    struct Row {
        std::vector<std::string> messages;
        std::vector<std::string> lines;
    };
    // The rows run in order on one loaded machine and share its state: the completed round names
    // no bet, so it reports 8/500 with the 500 of the earlier WAGER rows. Refused amounts leave
    // the rest of a message in force, as in the last row, where a win of -40 still closes the
    // round with 0.
    const Row rows[] = {
        {{R"({"event":"round_result","wager":"-500"})", R"({"event":"round_wager","wager":"99999999999999999999"})"},
         {}},
        {{R"({"id":"WAGER","data":{"bet":"500"}})"}, {"xp 500", "shown -500", "sink spin 500"}},
        {{R"({"id":"WAGER","isRecovered":"true","data":{"bet":"500"}})"}, {}},
        {{R"({"id":"INSUFFICIENT_FUND","data":{"bet":"0","betTarget":"700"}})"}, {"out of coins 700"}},
        // 2.5 credits of 3 coins, rounded up, at the last bet.
        {{R"({"state":{"name":"RoundCompleted","creditsWon":"2.5","creditsDenom":"3"}})"},
         {"shown +8", "source line_win 8 emerald_lounge", "win 8", "round", "meta 8/500"}},
        {{R"({"id":"RESULT","data":{"win":"-40","bet":"500"}})"}, {"win 0", "round", "meta 0/500"}},
    };
    Lounge().LoadSpinMachine("https://games.sunnycove.test/reef", "S_Reef", nullptr, 0, "reef", "emerald_lounge", 20,
                             true, 0, false);
    for (const Row& row : rows) {
        ledger.Take();
        for (const std::string& message : row.messages) FromPage(message);
        EXPECT_EQ(ledger.Take(), row.lines) << row.messages.front();
    }
    EXPECT_THAT(Titles(), ElementsAre());
}

TEST_F(LoungeScreenTest, AMachineUnloadedAheadLeavesOnlyTheHudToPutBack) {
    screen->UnloadContent();
    screen->setIsWebviewUnloaded(true);
    // Counted after the first unload, so only a DestroyView call from the second one could change
    // the number.
    const std::size_t destroyed = Java().CallsTo("DestroyView").size();
    screen->UnloadContent();
    EXPECT_EQ(Java().CallsTo("DestroyView").size(), destroyed);
}

} // namespace
