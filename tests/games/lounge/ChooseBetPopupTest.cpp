/*
 * Drives the real bet popup from the main lobby and checks which jackpot bet comes out of a tap.
 * The fixture swaps a recording delegate into the shared manager, so a choice travels from the
 * popup through the opening callback into a list of strings. The tests then compare that whole
 * list.
 */
#include "games/lounge/ChooseBetPopup.h"

#include "games/lounge/GoldParlorLoaderDelegate.h"
#include "tests/support/AppGameTest.h"

#include <string>
#include <vector>

namespace {

/// Keeps what the popup asks the lounge to open, in place of the app's utility.
class LoungeOpener : public goldparlor::GoldParlorLoaderDelegate {
public:
    void LoadGoldParlorFromCasino(const std::string&, const std::string& machineId, const std::string&, bool,
                                  std::int64_t jackpotDefaultBet, const std::string&) override {
        // Only the machine and the bet are kept, so one string such as "S_CoralQueen at 75000"
        // proves both at once.
        opened.push_back(machineId + " at " + std::to_string(jackpotDefaultBet));
    }

    std::vector<std::string> opened;
};

/// A new player on the main lobby, offered the bets of Coral Queen on its way into the lounge.
class ChooseBetPopupTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        // The manager is shared and holds a bare pointer to a member of this fixture, so the
        // earlier delegate is saved here and put back before the fixture is destroyed.
        previous = Lounge().GetJackpotLoaderDelegate();
        Lounge().SetJackpotLoaderDelegate(&opener);
    }

    void TearDown() override { Lounge().SetJackpotLoaderDelegate(previous); }

    static goldparlor::GoldParlorManager& Lounge() { return *goldparlor::GoldParlorManager::sharedManager(); }

    void Open() {
        ASSERT_TRUE(Lounge().ShowChooseBetPopup("S_CoralQueen", goldparlor::OpenLoungeWithMachine));
        Play("wait popup ChooseBetPopup");
    }

    LoungeOpener opener;
    goldparlor::GoldParlorLoaderDelegate* previous = nullptr;
};

TEST_F(ChooseBetPopupTest, EachBetsPillChoosesItAsItsCardDoes) {
    const struct {
        const char* tapped;
        std::int64_t bet;
    } kRows[] = {
        {"StandardBet", 10000},  {"MinorBet", 20000},  {"MajorBet", 75000},  {"MegaBet", 200000},
        {"StandardRect", 10000}, {"MinorRect", 20000}, {"MajorRect", 75000}, {"MegaRect", 200000},
    };
    // A choice closes the popup, so each row opens it again. Clearing the list afterwards lets the
    // equality also prove that one tap opens exactly one machine.
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.tapped);
        Open();
        Play(std::string("wait ready ") + row.tapped + "\ntap " + row.tapped + "\nwait popup none");
        EXPECT_EQ(opener.opened, std::vector<std::string>{"S_CoralQueen at " + std::to_string(row.bet)});
        opener.opened.clear();
    }
}

TEST_F(ChooseBetPopupTest, ATapJustBesideTheCloseButtonClosesWithoutChoosing) {
    Open();
    Play("wait ready Close");
    TapBeside("Close");
    Play("wait popup none");
    EXPECT_TRUE(opener.opened.empty());
}

} // namespace
