#pragma once

namespace tarnwick {

class TWMachineVO;

/// Tells the machine's page the highest bet that the player's level allows, and whether to select it. Bingo rooms,
/// scratchers and null have no such bet.
void PostMaxBetToMachine(const TWMachineVO* machine, bool playMaxBet);

} // namespace tarnwick
