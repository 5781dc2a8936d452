#pragma once

namespace tarnwick {

/// The game type of a machine. The numbers are stored and reported.
enum class TWMachineCategory {
    None = -1,
    Slots = 0,
    Poker = 1,
    Bingo = 2,
    Blackjack = 3,
    Keno = 4,
    Trivia = 5,
    Roulette = 6,
    Scratchers = 8,
};

} // namespace tarnwick
