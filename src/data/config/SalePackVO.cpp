/*
 * Looks up the instant-bingo entry among a pack's power-ups.
 */
#include "data/config/SalePackVO.h"

#include "foundation/TreeReaders.h"
#include "store/sales/TWSalesManager.h"

namespace tarnwick {

std::string SalePackVO::GetInstantBingoValue() const {
    // A pack without power-ups returns empty before the sales manager is asked for its key.
    if (!powerup) return {};
    return tree::Text(powerup, TWSalesManager::GetInstance()->getInstantBingoKey());
}

} // namespace tarnwick
