/*
 * Shows one text in a small frame and keeps the web views hidden until it is unloaded. Loading
 * builds the layout first and then fills its label and binds its buttons; both buttons and the
 * back key leave through CloseButtonPressed.
 */
#include "ui/popups/GenericTextDisplayPopup.h"

#include "casino/TWCasinoManager.h"
#include "display/text/TWBMFontLabel.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

#include <utility>

namespace sunnyCove {

namespace {

constexpr float kTextScale = 0.4f;

} // namespace

void GenericTextDisplayPopup::LoadContent() {
    // Returns before the web views are hidden and the flag is set, so unloading does not show
    // views that this popup never hid.
    if (text.empty()) {
        ExitScreen();
        return;
    }
    // Over a machine or the loyalty mall, the page's view would cover the text.
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    hidesWebViews = true;
    SCCPopupScreen::LoadContent();
    LoadLayout(layout, 1);
    ArrangeLayoutObjects();
}

void GenericTextDisplayPopup::UnloadContent() {
    SCCPopupScreen::UnloadContent();
    // Clears the flag while reading it, so a repeated unload does not show the web views a second
    // time.
    if (std::exchange(hidesWebViews, false)) tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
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
