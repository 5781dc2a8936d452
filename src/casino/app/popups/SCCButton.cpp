/*
 * Keeps the caption hidden until a frame is loaded, pins it to the button's own origin whenever
 * the button is moved, and shows or hides the two together.
 */
#include "casino/app/popups/SCCButton.h"

namespace sunnyCove {

SCCButton::SCCButton(Callback onTap) : TWButton(std::move(onTap)) { caption->SetVisible(false); }

void SCCButton::LoadBtnLabel(const std::string& frameName) {
    caption->ShowFromSheet(frameName, false);
    caption->SetCenter(0.0f, 0.0f);
    caption->SetVisible(true);
}

void SCCButton::SetCenter(float x, float y) {
    TWButton::SetCenter(x, y);
    caption->SetCenter(0.0f, 0.0f);
}

void SCCButton::SetVisible(bool isVisible) {
    TWButton::SetVisible(isVisible);
    caption->SetVisible(isVisible);
}

} // namespace sunnyCove
