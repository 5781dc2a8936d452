// The level as the "levels" sheet gives it. During play the level manager, not this, moves the level.

#include "data/config/TWGameDataManager.h"
#include "data/player/Saturating.h"
#include "data/player/SunnyUserData.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"

#include <algorithm>
#include <cmath>

namespace sunnyCove {
namespace {

using tarnwick::SaturatingAdd;
using tarnwick::SaturatingSubtract;

constexpr long double kFourDecimals = 10000;

std::int64_t Threshold(const EngineArray* rows, int row) { return tree::Int64(rows->At(row), "xp"); }

/// The XP that each level beyond the sheet takes; 0 or less when the sheet cannot be continued.
std::int64_t LastStep(const EngineArray* rows) {
    const int count = rows->Count();
    // Thresholds of 9000 and 10000 in the last two rows give a step of 1000. A single row gives no
    // step.
    return count < 2 ? 0 : SaturatingSubtract(Threshold(rows, count - 1), Threshold(rows, count - 2));
}

} // namespace

std::pair<unsigned, double> SunnyUserData::GetCurrentLevelAndProgression() {
    const EngineArray* rows = tree::Array(tarnwick::TWGameDataManager::GetInstance()->getSheetData("levels"));
    if (!rows) {
        velisto::ReportError("LEVEL DATA not found", "levels sheet is NULL");
    } else if (!FindLevelInSheet(rows) && !ExtrapolateLevel(rows)) {
        return {level, 0};
    }
    const double span = SaturatingSubtract(levelSearch.upperXp, levelSearch.lowerXp);
    return {level, span == 0 ? 0 : SaturatingSubtract(xp, levelSearch.lowerXp) / span};
}

// Resumes at the row found last time. With thresholds 0, 100 and 300 and 150 XP, a search from row
// 0 with both bounds at 0 moves the bounds to 0 and 100, then to 100 and 300, and stops at row 2.
bool SunnyUserData::FindLevelInSheet(const EngineArray* rows) {
    if (rows->Count() < 2) return false;
    for (int row = levelSearch.row; row < rows->Count(); ++row) {
        const std::int64_t threshold = Threshold(rows, row);
        if (xp >= levelSearch.upperXp || levelSearch.upperXp == 0) {
            levelSearch.lowerXp = std::exchange(levelSearch.upperXp, threshold);
        }
        if (xp < threshold) {
            levelSearch.row = row;
            // The row found is the first one not reached, so the player is one level below it. The
            // minimum of 2 keeps the level at 1 or above.
            level = std::max(tree::Int(rows->At(row), "level"), 2) - 1;
            return true;
        }
    }
    return false;
}

bool SunnyUserData::ExtrapolateLevel(const EngineArray* rows) {
    const std::int64_t step = LastStep(rows);
    if (step <= 0) return false;
    const std::int64_t excess = SaturatingSubtract(xp, Threshold(rows, rows->Count() - 1));
    if (excess < 0) return false;

    // If the sheet ends with level 50 at 10000 XP and the step is 1000, 12500 XP is 2500 over:
    // level 52, with bounds 12000 and 13000.
    level = SaturatingAdd(tree::Int(rows->Last(), "level"), excess / step);
    levelSearch.lowerXp = xp - excess % step;
    levelSearch.upperXp = SaturatingAdd(levelSearch.lowerXp, step);
    return true;
}

// Rounds after every multiplication, not once at the end: 1.15 to the third power goes 1.15,
// 1.3225, 1.5209. An exponent of 0 or less gives 1.
long double SunnyUserData::RoundedPow(double base, int exponent) {
    long double power = 1;
    for (int step = 0; step < exponent; ++step) power = std::round(power * base * kFourDecimals) / kFourDecimals;
    return power;
}

} // namespace sunnyCove
