#pragma once

namespace velisto {
class LayoutBuilder;
class VLSDrawable;
struct LayoutEntry;
} // namespace velisto

namespace tarnwick {

/// Stands for the player's own tier.
inline constexpr int kCurrentVIPTier = -1;
inline constexpr const char* kVIPFontConfig = "VIPFontConfig.json";

/// Builds the entries that all VIP layouts share, by type: "TierBadge" (one frame a tier), "TierMeter", and the labels
/// "TierName", "TierPoints", "TierGoal" and "TierBenefits". An entry whose name ends in a digit shows that tier
/// instead of `tier`. Null for any other type.
velisto::VLSDrawable* AddVIPEntry(velisto::LayoutBuilder& builder, const velisto::LayoutEntry& entry,
                                  int tier = kCurrentVIPTier);

/// Lets the server's placements react to a newly reached tier.
void TriggerVIPUnlockedPlacements();

} // namespace tarnwick
