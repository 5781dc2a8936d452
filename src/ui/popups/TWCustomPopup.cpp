/*
 * Frames the widgets named by a layout and acts as their parent. Loading turns layout entries into
 * frame parts or hosted widgets, and the popup keeps weak references to the latter. Updates, state
 * changes and screen events are then passed on through that list. The close button lets the
 * widgets object, while a widget can ask for the back key to be handled in the same way.
 */
#include "ui/popups/TWCustomPopup.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

using namespace velisto;

void TWCustomPopup::LoadContent() {
    TWPopupScreen::LoadContent();
    // Needed before the layouts load, because CreateFrameEntry compares entry names with it. For
    // the medium size it is "MediumBg", so "CloseBtnMediumBg" is created and "CloseBtnBigBg" is
    // skipped.
    sizeName = SizeName(popupSize);
    if (loadGenericLayout) LoadLayout(kLayout, 1);
    LoadLayout(layoutName, 1);
    // A cover exists only when the popup is not closable; it then takes the place of the disabled
    // close button.
    if (GetLayoutObjectByName("Cover" + sizeName)) SetObjectVisible("CloseBtn" + sizeName, false);
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
}

void TWCustomPopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

VLSDrawable* TWCustomPopup::CreateEntry(const LayoutEntry& entry) {
    VLSDrawable* object = CreateFrameEntry(entry);
    if (object) object->objectLayer = 1;
    return object;
}

VLSDrawable* TWCustomPopup::CreateFrameEntry(const LayoutEntry& entry) {
    if (entry.type == "BG") return entry.name == sizeName ? AddSprite(entry) : nullptr;
    if (entry.name == "CloseBtn" + sizeName) return AddCloseButton(entry);
    if (!closable && entry.Is("Cover", "Cover" + sizeName)) return AddSprite(entry);
    if (showPatch && entry.Is("Patch", "Patch" + sizeName)) return AddSprite(entry);
    if (entry.type == "CustomWidget") return HostWidget(entry);
    return nullptr;
}

TWButton* TWCustomPopup::AddCloseButton(const LayoutEntry& entry) {
    TWButton* button = addDisplayChild(entry.Make<TWButton>(Callback(this, &TWCustomPopup::CloseButtonClick)));
    MakeEasyToHit(button);
    closable ? AddToInteractiveList(button) : button->DisableButton();
    return button;
}

Owned<TWWidgetView> TWCustomPopup::MakeHostedView(const std::string& widgetName) {
    TWGameDelegate* delegate = TWGame::GetTWGameDelegate();
    return delegate ? delegate->CreateWidgetView(widgetName) : nullptr;
}

TWWidgetView* TWCustomPopup::HostWidget(const LayoutEntry& entry) {
    TWWidgetView* view = addDisplayChild(MakeHostedView(widgetPrefix + entry.name));
    if (!view) return nullptr;
    view->InitWithLayoutData(entry);
    AddToInteractiveList(view);
    hostedViews.emplace_back(view);
    // Only widgets that implement the wrapper learn of their parent, and TellWidgets reaches only
    // those.
    if (auto* wrapper = dynamic_cast<TWWidgetViewParentWrapper*>(view)) wrapper->SetParent(this);
    return view;
}

void TWCustomPopup::TellWidgets(const std::function<void(TWWidgetViewParentWrapper&)>& tell) const {
    // Walks a copy, since a widget may change the list while it is being told something. A view
    // that is gone yields null and is skipped by the cast.
    for (TWWidgetView* view : std::vector(hostedViews)) {
        if (auto* wrapper = dynamic_cast<TWWidgetViewParentWrapper*>(view)) tell(*wrapper);
    }
}

void TWCustomPopup::Update(std::int64_t) {
    for (const Weak<TWWidgetView>& view : std::vector(hostedViews)) {
        if (view) view->LazyLoadInUpdate();
        // Checked again, because the lazy load just before may have removed the view.
        if (view) view->UpdateWidgets();
    }
}

// Every widget hears ClosingParent, even after another has refused. If the second of three
// refuses, the third is still told but no longer asked. ParentDismissed follows only when the
// popup really closes.
void TWCustomPopup::CloseButtonClick() {
    bool allowed = true;
    TellWidgets([&allowed](TWWidgetViewParentWrapper& widget) {
        widget.ClosingParent();
        allowed = allowed && widget.ShouldInitiateCloseAction();
    });
    if (keepOpenOnClose || !allowed) return;
    TellWidgets(&TWWidgetViewParentWrapper::ParentDismissed);
    ClosePopUp();
}

void TWCustomPopup::HandleBackButton() {
    if (!closable || exitingPopUp) return;
    bool asClose = false;
    // One widget that wants it is enough to send the back key through the close button's path,
    // where widgets can refuse. Otherwise they are only told of the dismissal.
    TellWidgets([&asClose](TWWidgetViewParentWrapper& widget) { asClose = asClose || widget.TakesBackKeyAsClose(); });
    if (asClose) return CloseButtonClick();
    TellWidgets(&TWWidgetViewParentWrapper::ParentDismissed);
    TWPopupScreen::HandleBackButton();
}

// Closes without asking the widgets or sending them ParentDismissed, as the request comes from one
// of them.
void TWCustomPopup::TriggerClose() { ClosePopUp(); }

void TWCustomPopup::DisableCloseButton() {
    if (closable) SetButtonEnabled("CloseBtn" + sizeName, false);
}

void TWCustomPopup::UpdateState(const std::string& state) {
    TellWidgets([&state](TWWidgetViewParentWrapper& widget) { widget.UpdateState(state); });
}

void TWCustomPopup::ScreenRevealed() { TellWidgets(&TWWidgetViewParentWrapper::ParentRevealed); }

void TWCustomPopup::Minimised() { TellWidgets(&TWWidgetViewParentWrapper::Minimised); }

void TWCustomPopup::Maximised() { TellWidgets(&TWWidgetViewParentWrapper::Maximised); }

} // namespace tarnwick
