/*
 * Asks the machine manager whether a machine is unlocked, case by case from one table, and checks
 * both the answer and the countdown that asking leaves in the machine's record. The fixture first
 * pins down what the rules read: the player's level through a delegate, the VIP tier through a
 * canned server answer, a small catalogue and a frozen clock. Each row then puts the record into a
 * known state, installs its gifts and events, asks once and compares. The manager and the records
 * are shared by the rows, so a row sets the countdown, the preview flag, the gifts and the events
 * anew.
 */
#include "lobby/catalogue/TWMachineManager.h"

#include "core/TWMachineLoaderDelegate.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"
#include "features/vip/TWVIPManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "server/DevServer.h"
#include "tests/support/UtilityTest.h"

namespace {

using namespace tarnwick;
using enum TWMachineCategory;

/// The server's clock while the rules are asked: an end time of 1000100 is 100 seconds ahead.
constexpr std::int64_t kNow = 1'000'000;
// Meets the requirement of S_Five exactly and falls short of the 10 that the other machines ask
// for, so level alone opens just that one.
constexpr int kPlayerLevel = 5;
// Equals the tier of S_TierThree and lies between those of S_TierTwo and S_TierFour. It has to
// match the tier in the server's answer below, since SetUp waits until the two agree.
constexpr int kPlayerTier = 3;
/// What an icon's countdown shows before the rules are asked again, for the rows that start with one running.
constexpr std::int64_t kRunningSeconds = 7;

// Gives the manager the player's level and says no to the unlock and purchased-room questions, so
// a row that comes out unlocked owes it to the level, the preview flag, the catalogue, a gift or
// an event.
class LevelFiveCasino : public TWMachineLoaderDelegate {
public:
    int GetCurrentLevelFromGame() override { return kPlayerLevel; }
    bool GetMachineUnlockForMachine(int) override { return false; }
    bool IsPurchasedRoomAvailable(int, TWMachineCategory) override { return false; }
    std::string GetStoreUrl() override { return {}; }
    // Drops the request, so an unlock reported for one row is not remembered here to answer for a
    // later one.
    void SetMachineUnlockForMachine(int, TWMachineCategory) override {}
};

/// A level-5 player in VIP tier 3, and machines around both.
class MachineUnlockTest : public test::UtilityTest {
protected:
    void SetUp() override {
        UtilityTest::SetUp();
        // Registered before the VIP manager is initialised, so that the answer is there whenever
        // the status is asked for.
        Server().Answer("Vip.getStatus", R"({"data": {"tier": 3, "statusPoints": 900, "rewardPoints": 10}})");
        TWVIPManager& vip = *TWVIPManager::GetInstance();
        vip.InitializeVIPManager(whitelabel::GameData().getSheetData("vipData"),
                                 whitelabel::GameData().getSheetData("vipPurchaseBenefits"));
        // The tier is waited for and not read at once. If it never comes, the fatal assertion ends
        // SetUp and the test body is skipped, so no row runs against a wrong tier.
        ASSERT_TRUE(RunUntil([&] { return vip.GetCurrentVIPTier() == kPlayerTier; }));

        // Apart from S_Five, the machines here ask for level 10, so something other than the level
        // has to open them. S_Ten and B_Ten share the type 10 in different categories, which is
        // why the event key "10" serves for either in the rows.
        whitelabel::GameData().setMachineData(Tree(R"({
            "MachineConfig": {"machine": [
                {"machine_identifier": "S_Five", "machine_type": 5, "machine_levelRequired": 5},
                {"machine_identifier": "S_Ten", "machine_type": 10, "machine_levelRequired": 10},
                {"machine_identifier": "S_Featured", "machine_type": 11, "machine_levelRequired": 10,
                 "machine_featured": true},
                {"machine_identifier": "S_TierTwo", "machine_type": 12, "machine_levelRequired": 10,
                 "machine_VIPTier": 2},
                {"machine_identifier": "S_TierThree", "machine_type": 13, "machine_levelRequired": 10,
                 "machine_VIPTier": 3},
                {"machine_identifier": "S_TierFour", "machine_type": 14, "machine_levelRequired": 10,
                 "machine_VIPTier": 4}]},
            "BingoMachineConfig": {"machines": [
                {"machine_identifier": "B_Ten", "machine_type": 10, "machine_levelRequired": 10}]}})"));
        Catalogue().setCasinoMachineDelegate(&casinoDelegate);
        // With time standing still, the seconds left can be compared exactly: 1000100 - 1000000 =
        // 100. On a running clock the row with one second left could find its gift already over.
        engine::Clock::SetFrozen(true);
        whitelabel::PlayerService().SetServerTime(kNow);
    }

    void TearDown() override {
        // The manager is a singleton that outlives the fixture, so it must let go of the address
        // of casinoDelegate while that member still exists.
        Catalogue().setCasinoMachineDelegate(nullptr);
        UtilityTest::TearDown();
    }

    static TWMachineManager& Catalogue() { return *TWMachineManager::GetInstance(); }

    /// Null for none.
    static Ref<EngineDictionary> Install(const char* json) {
        // A row without gifts or events yields a null reference, and installing that takes away
        // what the row before it had put in the manager.
        return json ? Ref<EngineDictionary>(Tree(json)) : nullptr;
    }

    LevelFiveCasino casinoDelegate;
};

TEST_F(MachineUnlockTest, EachRuleOpensItsMachinesUntilTheEndTimeAndLeavesTheTimeLeftInTheRecord) {
    // Rows name only the columns that differ from these defaults: a slot machine with no gift, no
    // event and no countdown, expected to stay locked.
    const struct {
        const char* what;
        const char* machine;
        TWMachineCategory category = Slots;
        // Keyed by machine identifier or by "all_machines". The end time has to lie ahead of the
        // clock: 1000001 still opens a machine for one second, 1000000 is over. A running gift of
        // all counts before the machine's own, so 100 seconds are expected there and not 30.
        const char* gifts = nullptr;
        // Keyed by machine type as text, "-1" meaning every slot machine, with the end time as
        // value. On a plain slot machine "-1" counts before the machine's own key, 50 seconds and
        // not 80. On a VIP slot machine it opens nothing and also keeps the machine's own event
        // from counting. A bingo room passes it over and goes by its own key.
        const char* events = nullptr;
        // Tells a rule that leaves the countdown alone from one that ends it: after an expired
        // gift of all the 7 seconds still stand, while an expired event of the machine itself
        // clears them.
        bool countdownRunning = false;
        bool preview = false;
        bool unlocked = false;
        // Does not follow from unlocked: free spins left open a machine without a countdown, and a
        // locked machine can still show the one that was running before.
        bool timed = false;
        // The end time less kNow when a gift or event opened the machine, such as 1000030 -
        // 1000000 = 30, and kRunningSeconds when a running countdown was left alone.
        std::int64_t secondsLeft = 0;
    } kRows[] = {
        // S_Ten has no VIP tier, and the player's tier 3 does not open it.
        {.what = "a level below the machine's", .machine = "S_Ten"},
        {.what = "the machine's level", .machine = "S_Five", .unlocked = true},
        {.what = "featured", .machine = "S_Featured", .unlocked = true},
        {.what = "in preview", .machine = "S_Ten", .preview = true, .unlocked = true},
        {.what = "a VIP tier below the player's", .machine = "S_TierTwo", .unlocked = true},
        {.what = "the player's VIP tier", .machine = "S_TierThree", .unlocked = true},
        {.what = "a VIP tier above the player's", .machine = "S_TierFour"},
        {.what = "an unknown machine under a gift of all",
         .machine = "S_Nowhere",
         .gifts = R"({"all_machines": {"unlock_time": 1000100}})"},

        {.what = "all machines gifted for 100 more seconds",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": 1000100}})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 100},
        {.what = "all machines gifted for one more second",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": 1000001}})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 1},
        {.what = "all machines gifted until now",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": 1000000}})"},
        {.what = "all machines gifted until now, over a running countdown",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": 1000000}})",
         .countdownRunning = true,
         .timed = true,
         .secondsLeft = kRunningSeconds},
        {.what = "all machines gifted, with an end that is no number",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": "soon"}})"},
        {.what = "all machines gifted, on a VIP machine above the tier",
         .machine = "S_TierFour",
         .gifts = R"({"all_machines": {"unlock_time": 1000100}})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 100},
        {.what = "all machines gifted, on a machine that the level opens",
         .machine = "S_Five",
         .gifts = R"({"all_machines": {"unlock_time": 1000100}})",
         .unlocked = true},

        {.what = "the machine gifted for 30 more seconds",
         .machine = "S_Ten",
         .gifts = R"({"S_Ten": {"unlock_time": 1000030}})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 30},
        {.what = "another machine gifted", .machine = "S_Ten", .gifts = R"({"S_Five": {"unlock_time": 1000030}})"},
        {.what = "the machine's gift over, with 2 free spins left",
         .machine = "S_Ten",
         .gifts = R"({"S_Ten": {"unlock_time": 1000000, "free_spin": 2}})",
         .unlocked = true},
        {.what = "the machine's gift over, with its free spins spent",
         .machine = "S_Ten",
         .gifts = R"({"S_Ten": {"unlock_time": 1000000, "free_spin": 0}})"},
        {.what = "the gift of all over, the machine's running",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": 999999}, "S_Ten": {"unlock_time": 1000030}})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 30},
        {.what = "both gifts running: the gift of all counts",
         .machine = "S_Ten",
         .gifts = R"({"all_machines": {"unlock_time": 1000100}, "S_Ten": {"unlock_time": 1000030}})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 100},

        {.what = "every slot machine's event",
         .machine = "S_Ten",
         .events = R"({"-1": 1000050})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 50},
        {.what = "every slot machine's event before the machine's own",
         .machine = "S_Ten",
         .events = R"({"-1": 1000050, "10": 1000080})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 50},
        {.what = "every slot machine's event, on a VIP slot machine that has one of its own",
         .machine = "S_TierFour",
         .events = R"({"-1": 1000050, "14": 1000080})",
         .countdownRunning = true,
         .timed = true,
         .secondsLeft = kRunningSeconds},
        {.what = "a VIP slot machine's own event",
         .machine = "S_TierFour",
         .events = R"({"14": 1000080})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 80},
        {.what = "every slot machine's event, on a bingo room",
         .machine = "B_Ten",
         .category = Bingo,
         .events = R"({"-1": 1000050})"},
        {.what = "a bingo room's own event beside every slot machine's",
         .machine = "B_Ten",
         .category = Bingo,
         .events = R"({"-1": 1000050, "10": 1000080})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 80},
        {.what = "the machine's event ending now, over a running countdown",
         .machine = "S_Ten",
         .events = R"({"10": 1000000})",
         .countdownRunning = true},
        {.what = "another machine's event, over a running countdown",
         .machine = "S_Ten",
         .events = R"({"11": 1000080})",
         .countdownRunning = true,
         .timed = true,
         .secondsLeft = kRunningSeconds},
        {.what = "a gift over before a running event",
         .machine = "S_Ten",
         .gifts = R"({"S_Ten": {"unlock_time": 1000000, "free_spin": 0}})",
         .events = R"({"10": 1000080})",
         .unlocked = true,
         .timed = true,
         .secondsLeft = 80},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.what);
        // The record is prepared and checked only if there is one, but the question is asked
        // either way: S_Nowhere must stay locked even under a gift of all.
        TWMachineVO* machine = Catalogue().GetMachineData(row.machine, row.category);
        if (machine) {
            // Several rows use the same record, S_Ten above all, so a countdown left by the last
            // question is ended before this row's own may start.
            machine->EndTimedUnlock();
            if (row.countdownRunning) machine->StartTimedUnlock(kRunningSeconds);
            machine->setIsPreviewEnabled(row.preview);
        }
        const Ref<EngineDictionary> gifts = Install(row.gifts);
        const Ref<EngineDictionary> events = Install(row.events);
        Catalogue().setGiftedMachines(gifts);
        Catalogue().setLTEMMachines(events);

        // Asked before the record is looked at, because this call is what writes the time left
        // into it.
        EXPECT_EQ(Catalogue().IsMachineUnlocked(row.machine, row.category), row.unlocked);
        if (!machine) continue;
        EXPECT_EQ(machine->isTimedUnlock, row.timed);
        EXPECT_EQ(machine->timedUnlockSecondsLeft, row.secondsLeft);
    }
}

} // namespace
