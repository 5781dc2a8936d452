#pragma once

#include "engine/base/EngineArray.h"
#include "features/challenges/TWQuestAction.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// What one bingo game did, offered to the quests when it ends. It keeps its lists alive itself, since a producer may
/// hold it back until the player record has been saved.
class TWBingoAction : public TWQuestAction, public EngineObject {
public:
    TWBingoAction(std::string machine, std::int64_t cardCost, int cardCount, int bingos, EngineArray* ranks, int daubs,
                  EngineArray* powerupsUsed, EngineArray* list, std::int64_t coins, std::int64_t secondary,
                  std::int64_t xp, std::int64_t powerups)
        : machine(std::move(machine)), cardCost(cardCost), cardCount(cardCount), result(bingos > 0 ? 1 : 0),
          ranks(ranks), daubs(daubs), powerupsUsed(powerupsUsed), list(list), bingos(bingos), coins(coins),
          secondary(secondary), xp(xp), powerups(powerups) {}

    bool EqualValidation(std::string type, std::string value) override;
    /// For BCR, "less" asks for a rank above the value and "greater" for one below it.
    bool LessThanValidation(std::string type, std::string value) override;
    bool GreaterThanValidation(std::string type, std::string value) override;
    int FindValueIndex(std::string, std::string) override { return -1; }
    int FindValueCount(std::string type, std::string value) override;
    std::int64_t UpdateCount(std::string updateType) override;
    bool CheckGenre(std::string genre) override { return genre == "BINGO"; }

    std::string machine;
    std::int64_t cardCost = 0;
    int cardCount = 0;
    /// 1 when the game won at least one bingo.
    int result = 0;
    Ref<EngineArray> ranks;
    int daubs = 0;
    Ref<EngineArray> powerupsUsed;
    Ref<EngineArray> list;
    int bingos = 0;
    std::int64_t coins = 0;
    std::int64_t secondary = 0;
    std::int64_t xp = 0;
    std::int64_t powerups = 0;
};

} // namespace tarnwick
