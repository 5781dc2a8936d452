#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <map>
#include <optional>

namespace tarnwick {

class BetBucketVO;
class TWLevelVO;
class TWUserLevelDataDelegate;

/// Turns bets into XP, levels and piggy-bank coins. The figures live in the player record, which a refresh may
/// overwrite at any time; the manager only remembers which level-ups have not been paid yet. It credits no coins.
class TWLevelManager {
public:
    static TWLevelManager* GetInstance();

    /// Reads the level sheet and starts afresh on a record, which may be null.
    void Initialize(TWUserLevelDataDelegate* levelData);
    /// The same, with the bet buckets.
    void InitializeWithBetBucket(TWUserLevelDataDelegate* levelData);
    /// Lets go of the record before a reload deletes it.
    void Detach();

    void setAutoFireLevelUpEvent(bool fire) { autoFireLevelUpEvent = fire; }
    void setAutoSave(bool save) { autoSave = save; }
    void setPiggyBankRoundOffFactor(int step) { piggyBankRoundOffFactor = step; }
    void setPiggyBankBonusFactor(float factor) { piggyBankBonusFactor = factor; }
    void setGameProgressionToXpPercentage(float percentage) { gameProgressionToXpPercentage = percentage; }
    float getGameProgressionToXpPercentage() const { return gameProgressionToXpPercentage; }

    /// Also drops the bet's share into the piggy bank.
    void SetBetAmount(std::int64_t amount);
    // Each is true when a level was gained.
    bool UpdateXPFromBetAmount();
    bool UpdateXPFromGameProgression(std::int64_t xp) { return UpdateXP(xp); }
    bool UpdateXP(std::int64_t amount);

    /// The level that the player has been told of: below the updated level while a level-up is unpaid.
    long GetCurrentLevel() const;
    long GetUpdatedLevel() const;
    /// The level before the last level-up, also after it was paid.
    long GetPreviousLevel() const;
    /// The coins of the unpaid level-ups. Consuming them makes the updated level the current one.
    std::int64_t GetLevelUpReward(bool consume);
    /// The coins of the levels above the one given, up to the updated level, whether paid or not.
    std::int64_t GetRewardOfLevelsAbove(long level) const;
    /// Raises "LEVEL_UP" if it has not been raised for the levels gained.
    void TriggerLevelUpEvent();

    // Never null. Past the last row, that row serves.
    TWLevelVO* GetCurrentLevelVO() const { return GetLevelVOForLevel(GetCurrentLevel()); }
    TWLevelVO* GetLevelVOForLevel(std::int64_t level) const;
    BetBucketVO* GetCurrentBetBucketVO() const;

    // From 0 to 1. The HUD animates its own meter, so the bar here is always at its target.
    float GetLevelBarProgress() const;
    float GetCurrentLevelBarProgress() const { return GetLevelBarProgress(); }
    bool IsLevelMeterInProgress() const { return false; }
    void Update() {}

    /// Empties the piggy bank and returns its coins, rounded up to the configured step.
    std::int64_t CalculateRoundedPiggyBankReward();
    /// The same coins, leaving the piggy bank as it is.
    std::int64_t GetRoundedPiggyBankReward() const;

private:
    TWLevelManager();

    double BarFraction() const;
    void RollOffsetIntoLevels();
    void AnnounceLevelsAfter(long oldLevel);

    Weak<TWUserLevelDataDelegate> record;
    std::map<std::int64_t, Ref<TWLevelVO>> levels;
    std::map<std::int64_t, Ref<BetBucketVO>> betBuckets;
    Ref<TWLevelVO> emptyLevel;
    Ref<BetBucketVO> defaultBetBucket;

    std::int64_t betAmount = 0;
    std::optional<long> previousLevel;
    bool levelUpUnpaid = false;
    bool levelUpEventDue = false;

    bool autoFireLevelUpEvent = true;
    bool autoSave = false;
    int piggyBankRoundOffFactor = 0;
    float piggyBankBonusFactor = 0;
    float gameProgressionToXpPercentage = 0;
};

} // namespace tarnwick
