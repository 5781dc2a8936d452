#pragma once

#include "games/web/GamePackageType.h"

#include <cstdint>

namespace dorodavir {

/// What a web-game screen remembers of the round on its page, so that an outside provider's separate messages (bet,
/// round start, win, round end, features) add up to one charge and one payout. One screen hosts one game, so this
/// lives and dies with it.
struct SpinRoundState {
    explicit SpinRoundState(GameType gameType = GameType::Slots) : m_gameType(gameType) {}

    /// In coins.
    std::int64_t m_currentBet = 0;
    std::int64_t m_currentWin = 0;
    /// Wins of a free-game or bonus sequence, paid when it ends.
    std::int64_t m_featureTotalWin = 0;
    /// Free spins or a bonus feature run: round starts are not charged and round ends not settled.
    bool m_isFeatureMode = false;
    /// The round started with fewer coins than its bet; its end reports the out-of-coins moment.
    bool m_isOutOfCoinsPending = false;
    bool m_isExitRequested = false;
    bool m_isLoadReported = false;
    bool m_isRoundInPlay = false;
    bool m_isRoundSettled = false;
    /// 1 after a round start, 2 after a round end.
    int m_roundState = 0;
    /// The screen's reveals and the page's load messages since the content was loaded.
    int m_loadCount = 0;
    bool m_isDoDTutorial = false;
    bool m_reloadAtOutOfCoins = true;
    GameType m_gameType;
};

} // namespace dorodavir
