#pragma once

#include "core/TWMachineCategory.h"

#include <string>
#include <vector>

namespace tarnwick {

/// A machine, and how often the player has played it.
struct MachineDataHolder {
    std::string machineId;
    TWMachineCategory category = TWMachineCategory::None;
    int pivot = 0;
};

/// The unlocked machines of these categories that the player has played, most played first. Of equal counts the one
/// met later comes first, so the order of the categories matters.
std::vector<MachineDataHolder> RankByPlayCount(const std::vector<TWMachineCategory>& categories);

} // namespace tarnwick
