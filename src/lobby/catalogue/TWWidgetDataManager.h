#pragma once

#include "lobby/catalogue/TWIconContainerVO.h"

#include <cstdint>

namespace tarnwick {

// Where a list is asked for by category, these stand for several.
inline constexpr auto kAllMachineCategories = static_cast<TWMachineCategory>(-2);
inline constexpr auto kKenoAndBingo = static_cast<TWMachineCategory>(7);
inline constexpr auto kBlackjackAndRoulette = static_cast<TWMachineCategory>(9);

/// Computes the machine lists that lobby widgets show when a fixed sheet is not enough. Each is a snapshot: a
/// dictionary of `TWIconContainerVO` in display order, and null when it would be empty unless said otherwise.
class TWWidgetDataManager {
public:
    using MachineList = Ref<EngineDictionary>;

    static MachineList GetMachinesForMostPlayedWidget(int count, TWIconType size, TWMachineCategory selector);
    /// The slot machines played last, topped up to `count` with the most played. The sizes are dealt out in turn.
    static MachineList GetMachinesForFavoritesWidget(int count, const std::vector<TWIconType>& sizes,
                                                     TWMachineCategory selector);
    /// Never null. A category without an unlocked new machine gives its last two.
    static MachineList GetMachinesWithNewTag(TWIconType size, TWMachineCategory selector);

    // The machines that a marketing event names. Listing them also opens them to every player.
    static MachineList GetMachinesForFeaturing(TWIconType size, const std::string& eventName,
                                               TWMachineCategory selector);
    static MachineList GetMachinesForSlotsPreviewWidget(TWIconType size);
    /// Without the event: the slot machines that are marked as featured, and never null.
    static MachineList GetMachinesForSlotsFeaturedWidget(TWIconType size);

    // Across all categories, and never null.
    static MachineList GetMachinesForTopFeaturedWidget(TWIconType size);
    static MachineList GetMachinesForVIPLobby(TWIconType size);

    /// Puts before each row of the first sheet as many rows of the second as its `countKey` says, then the rest. A key
    /// is the id, "_" and the size, so that a machine can appear in both sizes. Never null.
    static MachineList CombineMachinesByCount(const std::string& mainSheet, const std::string& countKey,
                                              const std::string& fillerSheet);

    /// In seconds. Switches the preview off once none are left.
    static std::int64_t GetRemainingTimeForSlotsPreviewWidget();
    static bool GetSlotsPreviewWidgetEnabledStatus() { return previewEnabled; }
    static void ResetPreviewStateForIcon(const std::string& slotMachineId);

private:
    static inline bool previewEnabled = false;
};

} // namespace tarnwick
