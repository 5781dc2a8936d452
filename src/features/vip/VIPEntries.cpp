/*
 * Turns layout entries into badges, meters and labels filled from the VIP manager's present state.
 * `AddVIPEntry` first settles which tier an entry shows, then tries the badge, the meter and at
 * last the label table, whose functions each make a text from a tier's row. Values are read once,
 * while the entry is built, so a later change in the manager doesn't reach objects already made.
 */
#include "features/vip/VIPEntries.h"

#include "data/config/VIPGameDataVO.h"
#include "engine/base/Log.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "ui/widgets/LayoutBuilder.h"
#include "ui/widgets/TWMeterObject.h"

#include <algorithm>
#include <cctype>

namespace tarnwick {
namespace {

using velisto::VLSUtils;

std::string NameText(const VIPGameDataVO& tier) { return tier.tierName; }

std::string GoalText(const VIPGameDataVO& tier) {
    return VLSUtils::FormatNumberWithComma(tier.pointsRequired) + " points";
}

// Ignores the row, since the points are the player's own: 1,200 points with the next tier at 5,000
// read "1,200 / 5,000 points", and at the top tier "1,200 points".
std::string PointsText(const VIPGameDataVO&) {
    const TWVIPManager* manager = TWVIPManager::GetInstance();
    const std::string points = VLSUtils::FormatNumberWithComma(manager->GetVIPStatus().statusPoints);
    const VIPGameDataVO* next = manager->GetNextTier();
    return next ? points + " / " + GoalText(*next) : points + " points";
}

std::string BenefitsText(const VIPGameDataVO& tier) {
    // The level-up bonus is stored as a fraction, so 0.25 shows as "+25%"; the other two are
    // percentages already and are printed as they are.
    return engine::Format("Levels +%.0f%%\nHourly +%.0f%%\nDaily +%.0f%%", tier.additionalBonusForLevelUp * 100,
                          tier.biHourlyBonusPercent, tier.dailyBonusPercent);
}

const struct {
    const char* type;
    std::string (*text)(const VIPGameDataVO&);
} kLabels[] = {
    {"TierName", &NameText},
    {"TierPoints", &PointsText},
    {"TierGoal", &GoalText},
    {"TierBenefits", &BenefitsText},
};

int TierShownBy(const velisto::LayoutEntry& entry, int tier) {
    // Only the last character counts: a name ending in "3" gives tier 3, whatever tier the caller
    // passed. The cast is needed because `isdigit` is undefined for negative chars.
    if (!entry.name.empty() && std::isdigit(static_cast<unsigned char>(entry.name.back())))
        return entry.name.back() - '0';
    return tier == kCurrentVIPTier ? TWVIPManager::GetInstance()->GetCurrentVIPTier() : tier;
}

} // namespace

velisto::VLSDrawable* AddVIPEntry(velisto::LayoutBuilder& builder, const velisto::LayoutEntry& entry, int tier) {
    const TWVIPManager* manager = TWVIPManager::GetInstance();
    tier = TierShownBy(entry, tier);
    if (entry.type == "TierBadge") {
        velisto::VLSBasicObject* badge = builder.AddSprite(entry);
        ShowTierOn(*badge, tier);
        return badge;
    }
    if (entry.type == "TierMeter") {
        auto* meter = builder.AddObject<TWMeterObject>(entry);
        meter->SetMeterTo(manager->GetProgressToNextTier());
        return meter;
    }
    const VIPGameDataVO* row = manager->GetTier(tier);
    for (const auto& label : kLabels) {
        // Without a row for the tier no label is made, so even a known label type then yields
        // null.
        if (row && entry.type == label.type) return builder.AddLabel(entry, label.text(*row));
    }
    return nullptr;
}

void ShowTierOn(velisto::VLSBasicObject& badge, int tier) {
    if (tier == kCurrentVIPTier) tier = TWVIPManager::GetInstance()->GetCurrentVIPTier();
    badge.SetAnimated(false);
    // With 5 frames, tier 7 is held to frame 4, and a negative tier to frame 0.
    badge.SetFrame(std::max(0, std::min(tier, badge.GetMaxFrames() - 1)));
}

void TriggerVIPUnlockedPlacements() {
    constexpr const char* kTrigger = "VipUnlocked";
    velisto::TWPlacementManager* placements = velisto::TWPlacementManager::GetInstance();
    placements->NotifyConditionTriggerToPlacementManager(kTrigger);
    placements->NotifyEventTriggerToPlacementManager(MakeRef<velisto::TWPlacementObject>(kTrigger));
}

} // namespace tarnwick
