#include "features/vip/VIPCasinoHUD.h"

#include "core/TWGame.h"
#include "ui/widgets/TWMeterObject.h"

namespace sunnyCove {
namespace {

constexpr const char* kLayout = "Hud";

Ref<VIPCasinoHUD>& Instance() {
    static Ref<VIPCasinoHUD> instance;
    return instance;
}

} // namespace

VIPCasinoHUD* VIPCasinoHUD::GetInstance() {
    Ref<VIPCasinoHUD>& instance = Instance();
    if (!instance)
        instance = MakeRef<VIPCasinoHUD>(tarnwick::TWGame::GetTWGameDelegate(), kLayout, true,
                                         tarnwick::TWMeterType::FromLeft);
    return instance.Get();
}

void VIPCasinoHUD::PurgeVipHUDInstance() { Instance() = nullptr; }

} // namespace sunnyCove
