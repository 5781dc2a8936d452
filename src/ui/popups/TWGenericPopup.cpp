/*
 * Builds a popup from a configuration: a shared frame around one content view with its model and
 * controller. Loading creates the content first, then the frame, whose holder entry for the chosen
 * size positions that content. Afterwards each update refreshes the content through the
 * controller. The popup closes either by ClosePopUp, which runs the close action, or by the
 * configured notification, which skips it.
 */
#include "ui/popups/TWGenericPopup.h"

#include "casino/TWCasinoManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;

// The size is read from the member, as the parameter has already been moved from. This relies on
// the configuration being declared before the size name.
TWGenericPopup::TWGenericPopup(TWGenericPopupConfiguration newConfiguration)
    : configuration(std::move(newConfiguration)), sizeName(PopupFrame::SizeName(configuration.popupSize)) {}

void TWGenericPopup::LoadContent() {
    if (!configuration.closeNotificationName.empty()) {
        Observe(configuration.closeNotificationName, this, &TWGenericPopup::CloseViaNotification);
    }
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    setShowBlackBG(configuration.showBlackBG);

    Owned<TWGenericPopupContainerView> view = MakeContent();
    // Set before the frame loads, because the "WidgetHolder" entry lays out and returns this view.
    // Ownership passes to the display list only after that.
    content = view.get();
    contentController =
        TWWidgetsManager::Register<TWGenericPopupContainerController>(view.get(), "SettingsController", false);
    LoadFrame();
    AddToInteractiveList(addDisplayChild(std::move(view)));
}

// Moves the custom model and view out of the configuration, or makes plain ones where none were
// given. The popup, the layout name and the font configuration are set before the view is
// initialised with the model.
Owned<TWGenericPopupContainerView> TWGenericPopup::MakeContent() {
    std::unique_ptr<TWGenericPopupContainerModel> model = std::move(configuration.customContentModel);
    if (!model) model = std::make_unique<TWGenericPopupContainerModel>();
    model->setPopup(this);
    model->AddLayout(configuration.contentLayoutName);

    Owned<TWGenericPopupContainerView> view = std::move(configuration.customContentView);
    if (!view) view = MakeOwned<TWGenericPopupContainerView>("SettingsWidgetView");
    view->LoadFontConfig(configuration.fontConfigFile);
    view->LazyInitWithModel(std::move(model));
    return view;
}

void TWGenericPopup::LoadFrame() {
    LoadLayout(PopupFrame::kLayout, 1);
    if (!configuration.additionalLayoutName.empty()) LoadLayout(configuration.additionalLayoutName, 1);

    // A callback configured for "CloseBtn" replaces the button's default, so a press then no
    // longer calls ClosePopUp by itself.
    const auto closeData = configuration.buttonsData.find("CloseBtn");
    TWButton* frameButton = GetButtonByName("CloseBtn" + sizeName);
    if (frameButton && closeData != configuration.buttonsData.end())
        frameButton->SetCallback(closeData->second.callback);
}

VLSDrawable* TWGenericPopup::CreateEntry(const LayoutEntry& entry) {
    VLSDrawable* object = CreateFrameEntry(entry);
    if (object) object->objectLayer = 1;
    return object;
}

VLSDrawable* TWGenericPopup::CreateFrameEntry(const LayoutEntry& entry) {
    // Decorations carry the size name and an underscore within their own name, such as "MediumBg_"
    // followed by more text.
    const bool isDecoration = configuration.showSizeDecorations && entry.NameContains(sizeName + '_');
    if (entry.type == "BG" && (entry.name == sizeName || isDecoration)) return AddSprite(entry);
    if (configuration.showCloseButton && entry.name == "CloseBtn" + sizeName) {
        return AsButton({this, &TWGenericPopup::ClosePopUp}).Then(&MakeEasyToHit)(entry);
    }
    if (entry.name == "WidgetHolder" + sizeName) {
        content->InitWithLayoutData(entry);
        return content;
    }
    if (configuration.showPatch && entry.Is("Patch", "Patch" + sizeName)) return AddSprite(entry);
    if (!configuration.showCloseButton && entry.Is("Cover", "Cover" + sizeName)) return AddSprite(entry);
    return nullptr;
}

void TWGenericPopup::UnloadContent() {
    StopObserving(configuration.closeNotificationName, this);
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    TWPopupScreen::UnloadContent();
    TWWidgetsManager::GetInstance()->RemoveController(contentController);
}

void TWGenericPopup::Update(std::int64_t) {
    if (contentController) contentController->RefreshUI();
    // Empties the stored name before the call, which stores it again if the content is still not
    // ready. The request is thus repeated on each update until it succeeds.
    if (!isBtnPulsating.empty()) EnablePulsatingAnimationInButtons(std::exchange(isBtnPulsating, {}));
}

void TWGenericPopup::EnablePulsatingAnimationInButtons(const std::string& buttonName) {
    if (content && content->GetinitLoadCompletedStatus()) {
        content->EnablePulsatingAnimationInButtons(buttonName);
    } else {
        isBtnPulsating = buttonName;
    }
}

void TWGenericPopup::ClosePopUp() {
    // Runs before the base class closes the popup, so the action finds it still open. A reward
    // popup claims its reward here.
    closeAction();
    TWPopupScreen::ClosePopUp();
}

// Leaves out the close action, since the content itself asks for this close once its work is done.
void TWGenericPopup::CloseViaNotification() { TWPopupScreen::ClosePopUp(); }

} // namespace tarnwick
