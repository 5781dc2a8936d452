/*
 * Takes a bet through SetBetAmount, which also feeds the piggy bank; UpdateXPFromBetAmount then
 * turns it into XP in the player record. UpdateXP rolls full bars into levels and, when one was
 * gained, marks the level-up unpaid and announces it. Until GetLevelUpReward consumes that mark,
 * the current level lags behind the updated one, and the reward is summed over the gap. Initialize
 * has to come first: without a record, bets earn nothing and the level reads 0.
 */
#include "features/levels/TWLevelManager.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWLevelVO.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/TWUserLevelDataDelegate.h"
#include "features/levels/BetBucketVO.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

// Bets come from web pages, so sums are made wide and then clamped.
using Wide = __int128;

/// The record keeps the bar's position as its fraction times this.
constexpr double kLevelFactorScale = 1e12;
/// Each level is reported and rewarded one by one, so an absurd bet must not gain them without end.
constexpr int kMostLevelsPerGain = 1000;

std::int64_t Narrow(Wide value) {
    return static_cast<std::int64_t>(std::clamp<Wide>(value, 0, std::numeric_limits<std::int64_t>::max()));
}

/// The factor is taken to six decimals: as a float, 0.01 times 100 would come out just under 1.
std::int64_t ShareOf(std::int64_t amount, float factor) {
    constexpr int kMillion = 1'000'000;
    if (!(factor > 0 && factor < kMillion)) return 0;
    // The division drops the fraction: 250 at 0.015 is 250 * 15000 / 1000000 = 3.75, which gives
    // 3.
    return Narrow(Wide{amount} * std::llround(static_cast<double>(factor) * kMillion) / kMillion);
}

template <class Row>
Row* RowAtOrBelow(const std::map<std::int64_t, Ref<Row>>& rows, std::int64_t level, Row* fallback) {
    // upper_bound finds the first row above the level, and the one before it serves: with rows at
    // 1, 5 and 10, level 7 gets row 5. Level 0, or an empty map, gets the fallback.
    const auto above = rows.upper_bound(level);
    return above == rows.begin() ? fallback : std::prev(above)->second.Get();
}

} // namespace

TWLevelManager::TWLevelManager() : emptyLevel(MakeRef<TWLevelVO>()), defaultBetBucket(MakeRef<BetBucketVO>()) {}

TWLevelManager* TWLevelManager::GetInstance() {
    static auto* const instance = new TWLevelManager;
    return instance;
}

void TWLevelManager::Initialize(TWUserLevelDataDelegate* levelData) {
    // Detaching first keeps the old record's bet and unpaid level-up from being counted towards
    // the new one.
    Detach();
    record = levelData;
    levels.clear();
    betBuckets.clear();
    for (TWLevelVO* row : TWGameDataManager::GetInstance()->GetVOVector<TWLevelVO>("LevelData")) levels[row->id] = row;
}

void TWLevelManager::InitializeWithBetBucket(TWUserLevelDataDelegate* levelData) {
    Initialize(levelData);
    for (BetBucketVO* row : TWGameDataManager::GetInstance()->GetVOVector<BetBucketVO>("LevelBetBucketData")) {
        betBuckets[row->level] = row;
    }
}

void TWLevelManager::Detach() {
    record = nullptr;
    betAmount = 0;
    previousLevel.reset();
    levelUpUnpaid = false;
    levelUpEventDue = false;
}

void TWLevelManager::SetBetAmount(std::int64_t amount) {
    betAmount = amount;
    if (!record || !record->IsPiggyBonusAvailable()) return;
    record->SetPiggyBankBonus(Narrow(Wide{record->GetPiggyBankBonus()} + ShareOf(amount, piggyBankBonusFactor)));
}

bool TWLevelManager::UpdateXPFromBetAmount() {
    const BetBucketVO* bucket = GetCurrentBetBucketVO();
    const BetBucketVO::_BetStatus status = bucket->StatusOf(betAmount);
    bool levelGained = false;
    if (record && betAmount > 0) {
        // Counted in hundredths of XP so that small bets lose nothing: a bet of 150 at 25 percent
        // with 60 left over makes 3810, so 38 XP are earned and 10 stay for the next bet.
        const std::int64_t hundredths = Narrow(Wide{betAmount} * bucket->xpPercent + record->GetXpFraction());
        record->SetXpFraction(hundredths % 100);
        levelGained = UpdateXP(hundredths / 100);
    }
    // A level-up may have moved the player on to another bucket, and that is the one which callers will read.
    GetCurrentBetBucketVO()->betStatus = status;
    return levelGained;
}

bool TWLevelManager::UpdateXP(std::int64_t amount) {
    if (!record || amount == 0) return false;
    const long oldLevel = GetUpdatedLevel();
    record->UpdateCumulativeXp(amount);
    record->SetLevelXpOffset(Narrow(Wide{record->GetLevelXpOffset()} + amount));
    RollOffsetIntoLevels();
    // Set after the roll, since the fraction is measured within the level now reached: 250 of 1000
    // XP is stored as 250000000000.
    record->SetLevelFactor(std::floor(BarFraction() * kLevelFactorScale));

    const bool levelGained = GetUpdatedLevel() > oldLevel;
    if (levelGained) AnnounceLevelsAfter(oldLevel);
    if (autoSave) TWUserDataManager::GetInstance()->SaveModifiedUserData();
    return levelGained;
}

void TWLevelManager::RollOffsetIntoLevels() {
    for (int gained = 0; gained < kMostLevelsPerGain; ++gained) {
        // The row's xp is what it takes to leave the level. With 270 in the bar and spans of 100
        // and 150, two levels are gained and 20 remain. A span of zero or less ends the climb, and
        // what is left at the cap stays in the offset for the next gain.
        const std::int64_t span = GetLevelVOForLevel(record->GetUserLevel())->xp;
        if (span <= 0 || record->GetLevelXpOffset() < span) return;
        record->SetLevelXpOffset(record->GetLevelXpOffset() - span);
        record->SetUserLevel(Narrow(Wide{record->GetUserLevel()} + 1));
    }
}

void TWLevelManager::AnnounceLevelsAfter(long oldLevel) {
    // While a level-up is unpaid the lowest starting level is kept: after 3 to 4 and then 4 to 6
    // it is still 3, so the three levels are paid together.
    if (!levelUpUnpaid || oldLevel < previousLevel) previousLevel = oldLevel;
    levelUpUnpaid = true;
    levelUpEventDue = true;

    const PlayerBalances balances = PlayerBalances::Current();
    for (long level = oldLevel; level < GetUpdatedLevel(); ++level) {
        TarnwickAnalyticsManager::GetInstance()->TrackLevelUp(level + 1, level, balances.coins, balances.xp,
                                                              balances.other);
    }
    if (autoFireLevelUpEvent) TriggerLevelUpEvent();
}

long TWLevelManager::GetCurrentLevel() const { return levelUpUnpaid ? GetPreviousLevel() : GetUpdatedLevel(); }

long TWLevelManager::GetUpdatedLevel() const { return record ? record->GetUserLevel() : 0; }

long TWLevelManager::GetPreviousLevel() const {
    return std::min(previousLevel.value_or(GetUpdatedLevel()), GetUpdatedLevel());
}

std::int64_t TWLevelManager::GetLevelUpReward(bool consume) {
    // Summed before the flag is cleared, because afterwards GetCurrentLevel equals the updated
    // level and the sum would be 0.
    const std::int64_t reward = GetRewardOfLevelsAbove(GetCurrentLevel());
    if (consume) levelUpUnpaid = levelUpEventDue = false;
    return reward;
}

std::int64_t TWLevelManager::GetRewardOfLevelsAbove(long level) const {
    const long updated = GetUpdatedLevel();
    if (level >= updated) return 0;
    // The levels past the last row are each worth that row's reward: a record far above it is not walked through.
    const long lastRow = levels.empty() ? level : std::clamp<long>(levels.rbegin()->first, level, updated);
    Wide reward = 0;
    for (long each = level + 1; each <= lastRow; ++each) reward += GetLevelVOForLevel(each)->reward;
    // With the last row at 50, going from 48 to 60 adds rows 49 and 50 and then ten times row 50.
    // Within the sheet the factor is 0.
    reward += Wide{GetLevelVOForLevel(updated)->reward} * (updated - lastRow);
    return Narrow(reward);
}

void TWLevelManager::TriggerLevelUpEvent() {
    // A refresh from the server may have taken the levels back in the meantime.
    if (std::exchange(levelUpEventDue, false) && GetUpdatedLevel() > GetCurrentLevel()) {
        TWGame::GetInstance()->HandleEvent("LEVEL_UP");
    }
}

TWLevelVO* TWLevelManager::GetLevelVOForLevel(std::int64_t level) const {
    return RowAtOrBelow(levels, level, levels.empty() ? emptyLevel.Get() : levels.begin()->second.Get());
}

BetBucketVO* TWLevelManager::GetCurrentBetBucketVO() const {
    return RowAtOrBelow(betBuckets, GetUpdatedLevel(), defaultBetBucket.Get());
}

float TWLevelManager::GetLevelBarProgress() const { return static_cast<float>(BarFraction()); }

double TWLevelManager::BarFraction() const {
    const std::int64_t span = GetLevelVOForLevel(GetUpdatedLevel())->xp;
    if (!record || span <= 0) return 0;
    return std::clamp(static_cast<double>(record->GetLevelXpOffset()) / static_cast<double>(span), 0.0, 1.0);
}

std::int64_t TWLevelManager::CalculateRoundedPiggyBankReward() {
    const std::int64_t reward = GetRoundedPiggyBankReward();
    if (record) record->SetPiggyBankBonus(0);
    return reward;
}

std::int64_t TWLevelManager::GetRoundedPiggyBankReward() const {
    if (!record) return 0;
    const Wide saved = Narrow(record->GetPiggyBankBonus());
    const int step = std::max(piggyBankRoundOffFactor, 1);
    // Rounds up: 1234 with a step of 100 becomes (1234 + 99) / 100 = 13 steps, so 1300, while 1200
    // stays 1200. A step of 0 counts as 1 and leaves the coins as they are.
    return Narrow((saved + step - 1) / step * step);
}

} // namespace tarnwick
