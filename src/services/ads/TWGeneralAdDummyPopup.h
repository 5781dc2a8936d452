#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace velisto {

/// An empty popup that keeps other popups, and the web game, out of the way while something else has the stage.
class TWGeneralAdDummyPopup : public tarnwick::TWPopupScreen {
public:
    void LoadContent() override;
    void UnloadContent() override;
    void Draw() override;
    void HandleBackButton() override {}
};

} // namespace velisto
