/*
 * Carries the values of one keno draw and answers the quest conditions from them. A draw has no
 * sequence to search, so the two find questions return the constants for no match.
 */
#pragma once

#include "engine/base/EngineObject.h"
#include "features/challenges/TWQuestAction.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// One keno draw offered to the quests.
class TWKenoAction : public TWQuestAction, public EngineObject {
public:
    enum TWKenoResults { kNoWin = 0, kWin = 1 };

    TWKenoAction(std::string machineId, int results, std::int64_t betAmount, std::int64_t winAmount)
        : machineId(std::move(machineId)), results(results), betAmount(betAmount), winAmount(winAmount) {}

    bool EqualValidation(std::string type, std::string value) override;
    bool LessThanValidation(std::string type, std::string value) override;
    bool GreaterThanValidation(std::string type, std::string value) override;
    int FindValueIndex(std::string, std::string) override { return -1; }
    int FindValueCount(std::string, std::string) override { return 0; }
    std::int64_t UpdateCount(std::string updateType) override;
    // Exact text, so "Keno" is refused.
    bool CheckGenre(std::string genre) override { return genre == "KENO"; }

    std::string machineId;
    // Conditions read this as a plain number under "KR": "kr_1" equals kWin.
    int results = kNoWin;
    std::int64_t betAmount = 0;
    std::int64_t winAmount = 0;
};

} // namespace tarnwick
