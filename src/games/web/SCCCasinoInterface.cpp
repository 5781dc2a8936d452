#include "games/web/SCCCasinoInterface.h"

#include "foundation/NotBuiltYet.h"

namespace sunnyCove {

void SCCCasinoInterface::GameReloaded() { NOT_BUILT_YET("SCCCasinoInterface::GameReloaded"); }

} // namespace sunnyCove
