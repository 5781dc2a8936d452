#pragma once

#include "engine/base/EngineObject.h"
#include "features/challenges/TWQuestAction.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// One blackjack hand, or one whole deal, offered to the quests.
class TWBlackJackAction : public TWQuestAction, public EngineObject {
public:
    enum TWBlackJackResults { kLost = 0, kWon = 1, kBlackjack = 2, kPush = 3 };
    /// How the result was reported: per hand of the result list, or per deal from the bet and win reports.
    enum TWBlackJackDeal { kDealUnset = -1, kPerHand = 0, kPerDeal = 1 };
    enum TWBlackJackHandState { kModeUnknown = -1, kNormal = 0, kSplit = 1, kDoubleDown = 2 };

    TWBlackJackAction(std::string machineId, int results, std::int64_t betAmount, int deal, int handState,
                      std::int64_t winAmount)
        : machineId(std::move(machineId)), results(results), betAmount(betAmount), deal(deal), handState(handState),
          winAmount(winAmount) {}

    bool EqualValidation(std::string type, std::string value) override;
    bool LessThanValidation(std::string type, std::string value) override;
    bool GreaterThanValidation(std::string type, std::string value) override;
    int FindValueIndex(std::string, std::string) override { return -1; }
    int FindValueCount(std::string, std::string) override { return 0; }
    std::int64_t UpdateCount(std::string updateType) override;
    bool CheckGenre(std::string genre) override { return genre == "BLACKJACK"; }

    std::string machineId;
    int results = kLost;
    std::int64_t betAmount = 0;
    int deal = kDealUnset;
    int handState = kModeUnknown;
    std::int64_t winAmount = 0;
};

/// A blackjack result being filled from the page's messages.
struct TWBlackJackActionTrigger {
    void TriggerBlackJackAction();

    std::string machineId;
    int results = TWBlackJackAction::kLost;
    std::int64_t betAmount = 0;
    int deal = TWBlackJackAction::kDealUnset;
    int handState = TWBlackJackAction::kModeUnknown;
    std::int64_t winAmount = 0;
};

} // namespace tarnwick
