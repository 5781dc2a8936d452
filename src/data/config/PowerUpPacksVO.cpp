/*
 * Reads one item count out of a pack's power-up dictionary.
 */
#include "data/config/PowerUpPacksVO.h"

#include "foundation/TreeReaders.h"

namespace sunnyCove {

// Builds the key from the number: n = 3 looks up "powerItem3".
int PowerUpPacksVO::GetPowerItem(int n) const {
    return static_cast<int>(tree::Int(powerups, "powerItem" + std::to_string(n)));
}

} // namespace sunnyCove
