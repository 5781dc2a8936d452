#include "features/vip/VIPCasinoHUD.h"

#include "foundation/NotBuiltYet.h"

namespace sunnyCove {

VIPCasinoHUD* VIPCasinoHUD::GetInstance() {
    NOT_BUILT_YET("VIPCasinoHUD::GetInstance");
    return nullptr;
}

void VIPCasinoHUD::PurgeVipHUDInstance() { NOT_BUILT_YET("VIPCasinoHUD::PurgeVipHUDInstance"); }

} // namespace sunnyCove
