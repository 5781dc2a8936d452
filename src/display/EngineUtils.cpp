/*
 * Creates the device settings on first use and holds the few operations that do more than read or
 * set a field. Everything shares the one instance, which is never deleted.
 */
#include "display/EngineUtils.h"

#include "display/DeviceAccess.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/EngineString.h"
#include "foundation/VLSUserDefaults.h"

#include <cmath>

namespace velisto {

EngineUtils::EngineUtils()
    : screenManager(MakeRef<VLSScreenManager>()), reloadCounter(UserDefaults().getInt("RELOAD_COUNTER_KEY", 0)) {}

EngineUtils* EngineUtils::GetInstance() {
    static auto* instance = new EngineUtils;
    return instance;
}

EngineUtils& Device() { return *EngineUtils::GetInstance(); }

void EngineUtils::ResetScreenToOriginalSize() {
    screenZoomFactor = 1;
    cameraX = 0;
    cameraY = 0;
}

// From 0 towards 100 with a divisor of 4, the first step gives 25. The jump within 2 ends the
// approach, whose steps would otherwise keep shrinking.
float EngineUtils::FollowValue(float current, float target, float divisor) {
    return std::abs(target - current) < 2 ? target : current + (target - current) / divisor;
}

bool EngineUtils::iPadMode() {
    const EngineUtils& settings = *GetInstance();
    return settings.currentPlatform == PLATFORMS::Tablet &&
           (settings.frameWidth == 1024 || settings.frameWidth == 2048);
}

void EngineUtils::setVersionNumber(EngineString* value) { versionNumber = value; }

} // namespace velisto
