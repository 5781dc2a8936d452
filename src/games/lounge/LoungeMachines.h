#pragma once

#include "core/TWMachineCategory.h"

#include <string>

namespace tarnwick {
class TWMachineVO;
}

namespace velisto {
class LayoutBuilder;
class VLSBasicObject;
struct LayoutEntry;
} // namespace velisto

namespace goldparlor {

/// Keno for a "K_" anywhere in the id, else scratchers for an "L_", else slots.
tarnwick::TWMachineCategory CategoryOfId(const std::string& machineId);
/// A machine of one of these package types runs as a game page of its own inside the lounge.
bool IsSpinGame(const tarnwick::TWMachineVO* machine);
/// The catalogue's record of the id, by its category; null when unknown.
tarnwick::TWMachineVO* FindMachine(const std::string& machineId);

/// The machine's downloaded small icon, without its "-hd.png", or empty while only the normal file or none is there.
std::string GetIconImage(const tarnwick::TWMachineVO* machine);

/// The icon scaled to the entry's width and centred on it; hidden while it has not been downloaded.
velisto::VLSBasicObject* AddMachineIcon(velisto::LayoutBuilder& builder, const velisto::LayoutEntry& entry,
                                        const tarnwick::TWMachineVO* machine);

} // namespace goldparlor
