#include "ui/popups/GenericTextDisplayPopup.h"

#include "display/text/TWBMFontLabel.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

namespace sunnyCove {

namespace {

constexpr float kTextScale = 0.4f;

} // namespace

void GenericTextDisplayPopup::LoadContent() {
    if (text.empty()) {
        ExitScreen();
        return;
    }
    SCCPopupScreen::LoadContent();
    LoadLayout(kLayout, 1);
    ArrangeLayoutObjects();
}

velisto::VLSDrawable* GenericTextDisplayPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Label") return addDisplayChild(entry.Make<velisto::TWBMFontLabel>());
    return SCCPopupScreen::CreateEntry(entry);
}

void GenericTextDisplayPopup::ArrangeLayoutObjects() {
    WriteLabel("DisplayText", text, kBodyFont, kTextScale);
    if (tarnwick::TWButton* close = BindButton("CloseBtnSmallBg", {this, &GenericTextDisplayPopup::CloseButtonPressed}))
        tarnwick::MakeEasyToHitByItsWidth(close);
    BindButton("Ok", {this, &GenericTextDisplayPopup::OkButtonPressed});
}

void GenericTextDisplayPopup::CloseButtonPressed() {
    // A second press in the same frame would tell the popup manager twice.
    if (exitRequested) return;
    ExitScreen();
    tarnwick::TWPopupManager::GetInstance()->TWPopupClosed();
}

} // namespace sunnyCove
