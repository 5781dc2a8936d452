/*
 * Prepares the state that the loader tests share: a catalogue of machines in the game data, and
 * short ways to open a machine and to send it a page message. Both go straight to the machine
 * loader, so no page has to run.
 */
#include "tests/games/loaders/LoaderTest.h"

#include "casino/CasinoAccess.h"

namespace test {

namespace {

// The sections differ in shape: slots sit in a list under "machine", bingo rooms in one under
// "machines", and the rest are plain lists. Tests rely on these ids and on the order of the cards.
constexpr const char* kMachines = R"({
    "MachineConfig": {"machine": [
        {"machine_identifier": "S_Reef", "machine_name": "Reef", "machine_jsGameType": 2,
         "machine_displayName": "Coral Reef", "machine_betValueName": "reef", "machine_payLines": 1},
        {"machine_identifier": "S_MSPReef", "machine_name": "StrikeReef", "machine_jsGameType": 2},
        {"machine_identifier": "S_Lagoon", "machine_name": "Lagoon", "machine_jsGameType": 2,
         "machine_betValueName": "lines25", "machine_payLines": 25}]},
    "PokerMachineConfig": [{"machine_identifier": "P_Deuces", "machine_name": "Deuces", "machine_jsGameType": 2,
                            "machine_category": "MSP", "machine_betStructure": "pokerBets"}],
    "BingoMachineConfig": {"machines": [{"machine_identifier": "B_Beach", "machine_name": "Beach",
                                         "analyticsName": "beach_bingo"}]},
    "BlackjackMachineConfig": [{"machine_identifier": "BJ_Bay", "machine_name": "Bay", "machine_jsGameType": 2}],
    "kenoMachineConfig": [{"machine_identifier": "K_Reef", "machine_name": "KenoReef", "machine_jsGameType": 2}],
    "RouletteMachineConfig": [{"machine_identifier": "R_Wheel", "machine_name": "Wheel", "machine_jsGameType": 2}],
    "ScratcherMachineConfig": [{"machine_identifier": "L_A", "machine_name": "CardA"},
                               {"machine_identifier": "L_B", "machine_name": "CardB"},
                               {"machine_identifier": "L_C", "machine_name": "CardC"}]
})";

} // namespace

void LoaderTest::SetUp() {
    UtilityTest::SetUp();
    // Comes after the base set-up, so that this catalogue is the one in place when a test starts.
    whitelabel::GameData().setMachineData(Tree(kMachines));
}

// Adds the braces, so callers pass bare members and can join further ones with a comma.
void LoaderTest::Send(const std::string& members) { Loader().HandleMachineEvent(Tree("{" + members + "}")); }

void LoaderTest::Open(tarnwick::TWMachineCategory category, const std::string& machineId) {
    Loader().LoadMachine(category, machineId, false, false, "lobby");
}

} // namespace test
