#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace goldparlor {

/// The screen of the lounge's own page.
class LoungeWebViewScreen : public tarnwick::TWInteractiveScreen {
public:
    bool getIsWebviewUnloaded() const { return isWebviewUnloaded; }
    void setIsWebviewUnloaded(bool unloaded) { isWebviewUnloaded = unloaded; }

private:
    bool isWebviewUnloaded = false;
};

} // namespace goldparlor
