/*
 * Gives the mock casino default actions that keep one running balance and write a line for each
 * call, in the order the game makes them. As these are defaults, a test may still add its own
 * expectations, and one without an action of its own runs the default too.
 */
#include "tests/support/CasinoLedger.h"

#include <algorithm>

namespace test {
namespace {

std::string Detailed(std::string line, const std::string& detail) {
    return detail.empty() ? line : line + " " + detail;
}

} // namespace

CasinoLedger::CasinoLedger(std::int64_t startCoins) : coins(startCoins) {
    ON_CALL(*this, GetPrimaryCurrency).WillByDefault([this] { return coins; });
    ON_CALL(*this, AddPrimaryCurrencyForDisplay).WillByDefault([this](std::int64_t amount) {
        // Shown and booked amounts go into the same balance: from 1000, a shown -500 and a booked
        // 1200 leave 1700. Nothing stops it from going below zero.
        coins += amount;
        // Negative numbers bring their own sign, so only the others get a plus; zero is written
        // "+0".
        Write("shown " + std::string(amount < 0 ? "" : "+") + std::to_string(amount));
    });
    ON_CALL(*this, AddPrimaryCurrency).WillByDefault([this](std::int64_t amount) {
        coins += amount;
        Write("coins " + std::string(amount < 0 ? "" : "+") + std::to_string(amount));
    });
    ON_CALL(*this, TriggerMachineEvent).WillByDefault([this](const std::string& name, std::int64_t value, auto) {
        // Events of other names pass without a line.
        if (name == "SPIN_GAME_XP_INC") Write("xp " + std::to_string(value));
        if (name == "SPIN_GAME_WIN_AMOUNT") Write("win " + std::to_string(value));
    });
    ON_CALL(*this, TriggerMachineEventCoinSink)
        .WillByDefault([this](const std::string& name, std::int64_t amount, auto, const std::string& detail) {
            // Sinks and sources are only written down; the balance stays as it is.
            Write(Detailed("sink " + name + " " + std::to_string(amount), detail));
        });
    ON_CALL(*this, TriggerMachineEventCoinSource)
        .WillByDefault([this](auto, const std::string& name, std::int64_t amount, auto, const std::string& detail) {
            Write(Detailed("source " + name + " " + std::to_string(amount), detail));
        });
    ON_CALL(*this, TriggerMachineEventSlotButtonAction).WillByDefault([this](auto, auto, std::int64_t bet, auto) {
        Write("spin button " + std::to_string(bet));
    });
    ON_CALL(*this, NotifyResultToCasino).WillByDefault([this](auto) { Write("round"); });
    ON_CALL(*this, NotifyMetaGameResultToCasino).WillByDefault([this](tarnwick::TWCasinoMetaGameResult* result) {
        Write("meta " + std::to_string(result->winAmount) + "/" + std::to_string(result->betAmount));
    });
    ON_CALL(*this, NotifyOutOfCoinsToCasino).WillByDefault([this](std::int64_t amount, auto, auto) {
        Write("out of coins " + std::to_string(amount));
    });
    ON_CALL(*this, TriggerGameExitFromDoDMachine).WillByDefault([this] { Write("leave double or nothing"); });
}

// Empties the list but keeps the balance, so a test can check one round at a time.
std::vector<std::string> CasinoLedger::Take() { return std::exchange(lines, {}); }

bool CasinoLedger::MovedCoins() const {
    // Goes by how a line starts, not by its amount: "shown +0" counts, while "win 1200" and "spin
    // button 500" do not.
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("shown", 0) == 0 || line.rfind("coins", 0) == 0 || line.rfind("sink", 0) == 0 ||
               line.rfind("source", 0) == 0;
    });
}

} // namespace test
