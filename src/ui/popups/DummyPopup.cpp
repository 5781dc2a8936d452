/*
 * Draws a dark rectangle over an otherwise plain popup.
 */
#include "ui/popups/DummyPopup.h"

#include "engine/app/EngineDirector.h"
#include "ui/widgets/ScreenArea.h"

namespace whitelabel {

DummyPopup::DummyPopup(float alpha) : blackoutAlpha(alpha) {
    const EngineSize window = EngineDirector::Shared().GetWindowSize();
    // Twice the window, shifted back by half: a width of 1000 spans -500 to 1500.
    blackoutRect = {{-window.width / 2, -window.height / 2}, {2 * window.width, 2 * window.height}};
}

void DummyPopup::Draw() {
    TWPopupScreen::Draw();
    velisto::Darken(blackoutRect, blackoutAlpha);
}

} // namespace whitelabel
