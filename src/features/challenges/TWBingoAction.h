#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// What one bingo game did, offered to the quests when it ends. It keeps its lists alive itself.
class TWBingoAction : public EngineObject {
public:
    TWBingoAction(std::string machine, std::int64_t cardCost, int cardCount, int bingos, EngineArray* ranks, int daubs,
                  EngineArray* powerupsUsed, EngineArray* list, std::int64_t coins, std::int64_t secondary,
                  std::int64_t xp, EngineObject* powerups)
        : machine(std::move(machine)), cardCost(cardCost), cardCount(cardCount), bingos(bingos), ranks(ranks),
          daubs(daubs), powerupsUsed(powerupsUsed), list(list), coins(coins), secondary(secondary), xp(xp),
          powerups(powerups) {}

    std::string machine;
    std::int64_t cardCost = 0;
    int cardCount = 0;
    int bingos = 0;
    Ref<EngineArray> ranks;
    int daubs = 0;
    Ref<EngineArray> powerupsUsed;
    Ref<EngineArray> list;
    std::int64_t coins = 0;
    std::int64_t secondary = 0;
    std::int64_t xp = 0;
    Ref<EngineObject> powerups;
};

} // namespace tarnwick
