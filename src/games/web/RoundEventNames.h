#pragma once

namespace dorodavir {

/// Round events of the unsigned pages that name their events under "event": the double-or-nothing game, the pages of
/// no provider dialect, and the balance arithmetic of the web-game screen.
namespace round_event {
inline constexpr char kLoaded[] = "loaded";
inline constexpr char kRoundStart[] = "round_start";
inline constexpr char kRoundWager[] = "round_wager";
inline constexpr char kRoundResult[] = "round_result";
inline constexpr char kRoundComplete[] = "round_complete";
inline constexpr char kOutOfCredits[] = "out_of_credits";
inline constexpr char kError[] = "error";
inline constexpr char kExitGame[] = "exit_game";
inline constexpr char kTutorialOpen[] = "tutorial_open";
inline constexpr char kTutorialStarted[] = "tutorial_started";
inline constexpr char kTutorialCompleted[] = "tutorial_completed";
inline constexpr char kTutorialSkipped[] = "tutorial_skipped";
inline constexpr char kTutorialBet[] = "tutorial_bet";
inline constexpr char kTutorialResult[] = "tutorial_result";
} // namespace round_event

} // namespace dorodavir
