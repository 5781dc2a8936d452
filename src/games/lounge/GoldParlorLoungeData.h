#pragma once

#include "data/config/TWBasicVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/TWGPNumberIncrementer.h"

#include <cstdint>

namespace goldparlor {

/// A lounge of the pots' reply, found by its "name". Reading it sets each pot to the server's amount and starts it
/// towards the amount the server will report one poll later.
class GoldParlorManager::LoungeData : public tarnwick::TWBasicVO {
public:
    void SetVOVariables() override;

    std::int64_t GetMinorPot() const { return minorPotTicker->GetValue(); }
    std::int64_t GetMajorPot() const { return majorPotTicker->GetValue(); }
    /// One step of both pots, the major first.
    void UpdatePots() {
        majorPotTicker->Update();
        minorPotTicker->Update();
    }

    int loungeId = 0;
    std::int64_t majorIncPerSec = 0;
    std::int64_t majorPotAmount = 0;
    std::int64_t minIncPerSec = 0;
    std::int64_t miniPotAmount = 0;
    std::string name;
    int playerCount = 0;
    Ref<tarnwick::TWGPNumberIncrementer<long long>> minorPotTicker =
        MakeRef<tarnwick::TWGPNumberIncrementer<long long>>();
    Ref<tarnwick::TWGPNumberIncrementer<long long>> majorPotTicker =
        MakeRef<tarnwick::TWGPNumberIncrementer<long long>>();

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("loungeId", loungeId);
        fields.Bind("majorIncPerSec", majorIncPerSec);
        fields.Bind("majorPotAmount", majorPotAmount);
        fields.Bind("minIncPerSec", minIncPerSec);
        fields.Bind("miniPotAmount", miniPotAmount);
        fields.Bind("name", name);
        fields.Bind("playerCount", playerCount);
    }
};

} // namespace goldparlor
