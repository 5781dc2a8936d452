/*
 * Checks which machines of the scratcher sheet reach the player's list. Machine data, sheet, level
 * and country are set before the list is built, because building it weighs them against each
 * other.
 */
#include "lobby/catalogue/TWMachineVO.h"
#include "tests/support/UtilityTest.h"

namespace {

using ScratcherListTest = test::UtilityTest;

TEST_F(ScratcherListTest, HoldsOnlyWhatThisPlayerMayPlayOnThisDevice) {
    // Level 3 meets a required level of 3 but not 4. An Android version of 999 shuts a machine out
    // while an Amazon version of 999 does not, so the device counts as plain Android here.
    const std::pair<std::string, std::string> kMachines[] = {
        {"L_Second", R"("machine_levelRequired": 3)"},
        {"L_High", R"("machine_levelRequired": 4)"},
        {"L_Off", R"("machine_disableMachine": true)"},
        {"L_Country", R"("machine_restrictedCountries": ["NZ"])"},
        {"L_Store", R"("machine_restrictedPlatforms": ["1003"])"},
        {"L_Newer", R"("machine_androidVersion": 999)"},
        {"L_Advert", R"("machine_crossPromoUrl": "https://other.test")"},
        {"L_First", R"("machine_amazonVersion": 999)"}};
    // Starting with an empty object lets the loop put a comma before each machine it adds.
    std::string machines = "{}";
    std::string entries = R"({"id": "L_Unknown", "category": 8})";
    for (const auto& [id, rule] : kMachines) {
        machines += R"(, {"machine_identifier": ")" + id + "\", " + rule + "}";
        entries += R"(, {"category": 8, "id": ")" + id + "\"}";
    }
    whitelabel::GameData().setMachineData(Tree(R"({"ScratcherMachineConfig": [)" + machines + "]}"));
    SetSheet("scratchersLobby", "[" + entries + "]");
    Record().level = 3;
    Record().countryCode = "NZ";

    Utility().SetMachineListForScratchers();
    std::vector<std::string> ids;
    for (const auto& machine : Utility().GetScratchersMachineList()) ids.push_back(machine->identifier);
    // The order is that of the sheet, and L_Unknown is dropped because no machine data describes
    // it.
    EXPECT_THAT(ids, testing::ElementsAre("L_Second", "L_First"));
}

} // namespace
