#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace whitelabel {

/// An empty popup that blacks out and blocks the screens below it. The back key does not close it.
class DummyPopup : public tarnwick::TWPopupScreen {
public:
    explicit DummyPopup(float alpha);

    void Draw() override;
    void HandleBackButton() override {}

private:
    float blackoutAlpha;
    EngineRect blackoutRect;
};

} // namespace whitelabel
