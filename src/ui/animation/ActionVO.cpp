/*
 * Fills an action from its file keys by way of two tables that pair a key with a member, one for
 * fractional changes and one for whole-number settings. A new key needs just a table row.
 */
#include "ui/animation/ActionVO.h"

#include "display/tween/Tweener.h"

#include <cmath>

namespace tarnwick {

namespace {

constexpr std::pair<const char*, double ActionVO::*> kChanges[] = {
    {"x", &ActionVO::x},
    {"y", &ActionVO::y},
    {"s", &ActionVO::scale},
    {"hs", &ActionVO::horizontalScale},
    {"vs", &ActionVO::verticalScale},
    {"r", &ActionVO::red},
    {"g", &ActionVO::green},
    {"b", &ActionVO::blue},
    {"a", &ActionVO::alpha},
    {"rt", &ActionVO::rotation},
    {"aniSpeed", &ActionVO::animationSpeed},
};

constexpr std::pair<const char*, int ActionVO::*> kSettings[] = {
    {"f", &ActionVO::frame},      {"aniLoop", &ActionVO::loopCount}, {"t", &ActionVO::easeCode},
    {"v", &ActionVO::visibility}, {"an", &ActionVO::direction},      {"fl", &ActionVO::flip},
};

/// Files may be downloaded, and what they hold ends up in whole-number coordinates.
constexpr double kLargestChange = 1e6;

} // namespace

void ActionVO::SetVOVariables() {
    for (const auto& [key, change] : kChanges) {
        SetVOVariable(this->*change, key, false);
        // An out-of-range change is dropped, not clamped: 2,000,000 becomes 0, while -1,000,000
        // stays. NaN needs the `isfinite` test because it compares false with any limit.
        if (!std::isfinite(this->*change) || std::abs(this->*change) > kLargestChange) this->*change = 0;
    }
    for (const auto& [key, setting] : kSettings) SetVOVariable(this->*setting, key, false);
    // Must follow the settings loop, which reads `easeCode`.
    easeName = velisto::Tweener::GetTweenType(easeCode);
}

} // namespace tarnwick
