/*
 * Holds the figures of one VIP tier, filled by the single table of keys in MapFields. Each member
 * is bound under its own name, so a new one needs a Bind line too, or it keeps its initial value.
 * A scalar missing from the record reads as zero, false or empty, which can't be told from a
 * stored zero.
 */
#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// One VIP tier of the sheet "vipData". The purchase extras are fractions.
class VIPGameDataVO : public TWReadOnlyVO {
public:
    std::string tierName;
    int tier = 0;
    std::int64_t pointsRequired = 0;
    std::int64_t upgradePoint = 0;
    bool upgradableTier = false;
    int statusPointsForLevelUp = 0;
    int rewardPointsForLevelUp = 0;
    float additionalBonusForLevelUp = 0;
    // As a fraction, 0.25 means a quarter on top, not 25.
    float additionalStatusPointsOnPurchase = 0;
    float additionalRewardPointsOnPurchase = 0;
    float additionalCoinsOnPurchase = 0;
    // After loading, these three share the record's own dictionaries, so a change made through
    // them shows in the record as well.
    Ref<EngineDictionary> extraStatusPointAwards;
    Ref<EngineDictionary> extraRewardPointAwards;
    Ref<EngineDictionary> extraBonusAdditions;
    bool concierge = false;
    bool exclusiveGames = false;
    bool bgChange = false;
    float bonusMultiplier = 0;
    float dailyBonusPercent = 0;
    float extraDailyBonusPercent = 0;
    float biHourlyBonusPercent = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("tierName", tierName);
        fields.Bind("tier", tier);
        fields.Bind("pointsRequired", pointsRequired);
        fields.Bind("upgradePoint", upgradePoint);
        fields.Bind("upgradableTier", upgradableTier);
        fields.Bind("statusPointsForLevelUp", statusPointsForLevelUp);
        fields.Bind("rewardPointsForLevelUp", rewardPointsForLevelUp);
        fields.Bind("additionalBonusForLevelUp", additionalBonusForLevelUp);
        fields.Bind("additionalStatusPointsOnPurchase", additionalStatusPointsOnPurchase);
        fields.Bind("additionalRewardPointsOnPurchase", additionalRewardPointsOnPurchase);
        fields.Bind("additionalCoinsOnPurchase", additionalCoinsOnPurchase);
        // Reading can also write: a missing table is created empty and put into the record under
        // this key.
        fields.Bind("extraStatusPointAwards", extraStatusPointAwards);
        fields.Bind("extraRewardPointAwards", extraRewardPointAwards);
        fields.Bind("extraBonusAdditions", extraBonusAdditions);
        fields.Bind("concierge", concierge);
        fields.Bind("exclusiveGames", exclusiveGames);
        fields.Bind("bgChange", bgChange);
        fields.Bind("bonusMultiplier", bonusMultiplier);
        fields.Bind("dailyBonusPercent", dailyBonusPercent);
        fields.Bind("extraDailyBonusPercent", extraDailyBonusPercent);
        fields.Bind("biHourlyBonusPercent", biHourlyBonusPercent);
    }
};

} // namespace tarnwick
