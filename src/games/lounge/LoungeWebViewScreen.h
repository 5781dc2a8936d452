#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace goldparlor {

/// The lounge's page in the web view.
class LoungeWebViewScreen : public tarnwick::TWInteractiveScreen {
public:
    /// True once the page has been unloaded, or while there is none.
    static bool getIsWebviewUnloaded();
    static void setIsWebviewUnloaded(bool unloaded);
};

} // namespace goldparlor
