/*
 * Tests the trivia and scratchers loaders by sending them page messages through the shared
 * fixture. The trivia test follows a nickname and XP from message to stored state, while the
 * scratchers tests follow a request for the next card. That request takes effect some frames
 * later, so those tests step frames to look at the state before, during and after the wait.
 */
#include "casino/CasinoAccess.h"
#include "foundation/Base64.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "games/loaders/ScratchersMachineLoader.h"
#include "games/loaders/TriviaMachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "tests/games/loaders/LoaderTest.h"

using tarnwick::TWMachineCategory;

namespace {

using TriviaTest = test::LoaderTest;

// The nickname set in the first visit has to come back in the launch data of the second, which is
// why the lobby is closed and opened again.
TEST_F(TriviaTest, OpensAsItsLobbyAndKeepsTheNickname) {
    Open(TWMachineCategory::Trivia, "");
    EXPECT_EQ(Delegate().getActiveScreenName(), "trivia_lobby");
    const auto* screen = Loader().getActiveLoader()->getMachineScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetScreenName(), "Trivia");
    EXPECT_EQ(screen->GetLaunchRecord().packageType, dorodavir::GamePackageType::InHouseRemote);

    Send(R"("event": "machine_event", "name": "TRIVIA_NICKNAME_SET", "param1": "Gull")");
    EXPECT_EQ(velisto::VLSUserDefaults::standardUserDefaults()->getString("nickName"), "Gull");
    Loader().UnloadMachine();
    Frames(2);
    Open(TWMachineCategory::Trivia, "");
    // Undoes the two encodings from the outside in: base64 first, then the URL escapes.
    const std::string machineData = velisto::VLSUtils::urlDecode(
        velisto::base64_decode(dorodavir::SpinGameManager::sharedManager()->getMachineData()));
    EXPECT_NE(machineData.find(R"("playerName":"Gull")"), std::string::npos) << machineData;

    EXPECT_CALL(casino, AddXPForCoinAmount(250));
    EXPECT_CALL(casino, AddXPForCoinAmount(99));
    Send(R"("event": "machine_event", "name": "TRIVIA_XP", "param1": "250", "param2": "exit")");
    Send(R"("event": "machine_event", "name": "TRIVIA_XP", "param1": "99")");
    // Both XP messages count as a win, the one with "exit" and the one without it.
    EXPECT_EQ(tree::Int(Record().triviaStats, "number_of_wins"), 2);
    EXPECT_EQ(Delegate().getActiveScreenName(), "trivia_lobby");
}

class ScratchersTest : public test::LoaderTest {
protected:
    void SetUp() override {
        LoaderTest::SetUp();
        // The sheet is set before the list is built from it, and the list before a card is opened.
        SetSheet("scratchersLobby",
                 R"([{"category": 8, "id": "L_A"}, {"category": 8, "id": "L_B"}, {"category": 8, "id": "L_C"}])");
        Utility().SetMachineListForScratchers();
        // The last of the three cards, so the next one is found by wrapping round to L_A.
        Open(TWMachineCategory::Scratchers, "L_C");
    }
    /// Whether the catalogue has started to open another card: the open one is unloaded first.
    static bool Switched() { return Loader().getActiveLoader() == nullptr || ActiveCard() != "L_C"; }
    static std::string ActiveCard() {
        const tarnwick::TWMachineVO* machine = whitelabel::GameDelegate().getActiveMachine();
        return machine ? machine->identifier : std::string();
    }
    static void AskForNextCard() { Send(R"("event": "machine_event", "name": "TW_NEXT_SCRATCHER")"); }
};

TEST_F(ScratchersTest, NextCardOpensAfterTwentyFiveFramesOnceTheCardHasLoaded) {
    // A request made before "machine_loaded" is dropped, not kept: 30 frames pass and the card
    // stays.
    AskForNextCard();
    Frames(30);
    EXPECT_FALSE(Switched()) << "the card had not loaded";

    Send(R"("event": "machine_loaded")");
    AskForNextCard();
    AskForNextCard();
    // With a wait of 25 frames this stops at 23, where the card must still be open even though it
    // was asked for twice.
    Frames(whitelabel::ScratchersMachineLoader::kSwitchFrames - 2);
    EXPECT_FALSE(Switched());
    // Waits for a loader as well as the name, since there may be none between the two cards.
    EXPECT_TRUE(RunUntil([] { return ActiveCard() == "L_A" && Loader().getActiveLoader(); }));
}

TEST_F(ScratchersTest, NeighboursGoRoundTheEndsOfTheList) {
    using whitelabel::ScratchersMachineLoader;
    // L_C forward and L_A backward cross the ends of the list; L_X is not in it and has no
    // neighbour.
    const std::tuple<const char*, bool, const char*> kRows[] = {
        {"L_C", true, "L_A"}, {"L_A", false, "L_C"}, {"L_B", true, "L_C"}, {"L_B", false, "L_A"}, {"L_X", true, ""}};
    for (const auto& [card, forward, neighbour] : kRows) {
        EXPECT_EQ(ScratchersMachineLoader::NeighbourOf(card, forward), neighbour) << card << forward;
    }
}

TEST_F(ScratchersTest, LeavingBeforeTheSwitchOpensNothing) {
    Send(R"("event": "machine_loaded")");
    AskForNextCard();
    Frames(10);
    Loader().UnloadMachine();
    // Well past the 25 frames of the wait, so a switch that outlived the unload would show.
    Frames(60);
    EXPECT_EQ(ActiveCard(), "L_C");
    EXPECT_EQ(Loader().getActiveLoader(), nullptr);
}

} // namespace
