#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace dorodavir {

/// The native web view in which the games run.
class WebviewBaseScreen : public EngineObject {
public:
    static bool GetGameLoaded();
    static void SetGameLoaded(bool loaded);
    static void DidRotateView(bool portrait);
    /// Sends the three stored sound switches again: volume, music, effects.
    static void SetVolumeStatus();
    static void SetSlotMachineConfiguration(const std::string& script);
    static void EnableAutoRotate();
    static void UnloadWebView();
};

} // namespace dorodavir
