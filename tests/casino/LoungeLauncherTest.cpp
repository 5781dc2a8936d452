/*
 * Checks how the bet ladder settles its default, how many spins remain before a first-use bonus,
 * and how provider addresses are put together from the game and API configuration.
 */
#include "casino/LoungeLauncher.h"

#include "casino/ProviderURLs.h"
#include "lobby/catalogue/SlotMachineVO.h"
#include "tests/support/UtilityTest.h"

using namespace tarnwick;
using namespace whitelabel;

namespace {

using LoungeLauncherTest = test::UtilityTest;

TEST(LoungeBetsTest, DefaultIsLoweredToTheLastRungInFull) {
    // The default of 5,000,000,000 is above the top rung, so it drops to 3,000,000,000 at index 1.
    // Both exceed the 32-bit range, so a narrowed bet would fail here.
    const LoungeBets high({10, 3'000'000'000}, 5'000'000'000);
    EXPECT_EQ(high.defaultBet, 3'000'000'000);
    EXPECT_EQ(high.DefaultIndex(), 1);
    EXPECT_EQ(LoungeBets({10, 20}, 0).DefaultIndex(), 0);
}

TEST_F(LoungeLauncherTest, PlayersFirstUseBonusComesBeforeTheMachines) {
    SetSheet("platformDataConfig", R"([{"spinsForFUEBonus": 50}])");
    const auto slot = TWBasicVO::Build<SlotMachineVO>(Tree(R"({"enableFUE": true, "spinsToFUEBonus": 7})"));
    const struct {
        bool machineDone, playerDone;
        // A finished machine gives -1. Otherwise a finished player bonus leaves the slot's own 7,
        // and an unfinished one counts down from 50: 48 spins leave 2, while 50 spins give 1, not
        // 0.
        int spins, trigger;
    } kCases[] = {{true, true, 0, -1}, {false, true, 0, 7}, {false, false, 48, 2}, {false, false, 50, 1}};

    for (const auto& row : kCases) {
        Record().completedMachineFUE = row.machineDone;
        Record().completedFUEBonus = row.playerDone;
        Record().cumulativeSpinsForFUE = row.spins;
        EXPECT_EQ(LoungeLauncher::FirstUseTrigger(*slot), row.trigger);
    }
}

TEST_F(LoungeLauncherTest, ProviderAddressesFillEachPlaceholderOnce) {
    // The two keys that differ only in the case of their last letters are separate entries, one
    // for slots and one for keno.
    GameData().setGameConfig(Tree(R"({"Roc3Url": "r3?game=", "everiURL": "e/<machine_name>?t=<auth_token>",
        "konamiURL": "k/<gameid>/<gameid>?p=<PlayerID>&v=<volume>", "konamiUrl": "keno/<gameid>/<site>"})"));
    GameData().setAPIConfig(Tree(R"({"everiLaunchToken": "key"})"));
    const ProviderURLs urls{"Reef", "tok", "u1", "gs"};

    EXPECT_EQ(urls.Connector(), "http://localhost:8080/Reef/index.html?playerid=tok!u1!gs");
    EXPECT_EQ(urls.Roc2(), "");
    EXPECT_EQ(urls.Roc3(), "r3?game=Reef&sessionToken=tok&site=gs&playerId=u1");
    EXPECT_EQ(urls.KonamiSlot(false), "k/Reef/<gameid>?p=u1&v=false");
    EXPECT_EQ(urls.KonamiKeno(), "keno/Reef/<site>");
    EXPECT_EQ(urls.Everi(), "e/Reef?t=Reef|key");
    GameData().setAPIConfig(nullptr);
    // Without an API configuration there is no launch token, so the placeholder stays in the
    // address.
    EXPECT_EQ(urls.Everi(), "e/Reef?t=<auth_token>");
}

} // namespace
