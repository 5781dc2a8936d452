#pragma once

namespace velisto {
class LayoutBuilder;
class VLSBasicObject;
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

/// Shows a badge of one frame a tier, Guest first, on the frame of `tier` (the player's own by default); a tier past
/// its last frame shows the last.
void ShowTierOn(velisto::VLSBasicObject& badge, int tier = kCurrentVIPTier);

/// Lets the server's placements react to a newly reached tier.
void TriggerVIPUnlockedPlacements();

} // namespace tarnwick
