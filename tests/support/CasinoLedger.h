#pragma once

#include "tests/support/MockCasino.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test {

/// A casino that keeps a coin balance and writes down, as one line each, every call by which a game moves coins or
/// ends a round: "coins +1200" (booked), "shown -500" (shown only), "xp 500", "sink spin 500", "spin button 500",
/// "source line_win 1200", "win 1200", "round", "meta 1200/500", "out of coins 500", "leave double or nothing". Install
/// it with `TWCasinoManager::SetCasinoInterface`.
class CasinoLedger : public testing::NiceMock<MockCasino> {
public:
    explicit CasinoLedger(std::int64_t coins = 0);

    /// The lines since the last call.
    std::vector<std::string> Take();
    /// Whether any line since the last `Take` moved coins (balance, shown balance, sink or source).
    bool MovedCoins() const;

    std::int64_t coins;

private:
    void Write(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;
};

} // namespace test
