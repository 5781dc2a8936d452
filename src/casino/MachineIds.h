#pragma once

#include "core/TWMachineCategory.h"

#include <string_view>
#include <utility>

/// A machine's id tells its game by a mark that may stand anywhere in it.
namespace whitelabel {

inline bool IsSlotId(std::string_view id) { return id.find("S_") != std::string_view::npos; }
inline bool IsKenoId(std::string_view id) { return id.find("K_") != std::string_view::npos; }
inline bool IsScratcherId(std::string_view id) { return id.find("L_") != std::string_view::npos; }
inline bool IsBingoId(std::string_view id) { return id.find("B_") != std::string_view::npos; }
/// A machine that exists only inside the lounge.
inline bool IsLoungeId(std::string_view id) { return id.find("X_") != std::string_view::npos; }

/// The game that a machine id opens: the first of these marks found anywhere in it ("BJ_" before the "B_" that it
/// holds too), else video poker.
inline tarnwick::TWMachineCategory MachineCategoryOfId(std::string_view id) {
    using enum tarnwick::TWMachineCategory;
    constexpr std::pair<std::string_view, tarnwick::TWMachineCategory> kMarks[] = {
        {"BJ_", Blackjack}, {"S_", Slots}, {"K_", Keno}, {"B_", Bingo}, {"R_", Roulette}, {"L_", Scratchers}};
    for (const auto& [mark, category] : kMarks) {
        if (id.find(mark) != std::string_view::npos) return category;
    }
    return Poker;
}

} // namespace whitelabel
