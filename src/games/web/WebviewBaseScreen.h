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
    static void UnloadWebView();
    static void LoadURLInBackground(const std::string& address);
    static void UnloadURLInBackground();
};

} // namespace dorodavir
