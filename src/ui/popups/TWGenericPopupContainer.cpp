/*
 * Builds a generic popup's content from its layout, then wires it from the popup's configuration.
 * `CreateEntry` turns layout entries into labels, buttons and hidden backgrounds by their type.
 * Later, `OnInitcompleted` follows the model's link to the popup, reads its configuration and
 * finds the finished objects by name to give them texts and callbacks. The model must have its
 * popup by then, or the content keeps its default texts and unwired buttons.
 */
#include "ui/popups/TWGenericPopupContainer.h"

#include "display/sprites/VLSSpriteFrameCache.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "ui/popups/TWGenericPopup.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWGenericButton.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr std::string_view kGenericMark = "Generic";

/// The entry, with a picture of the frame's own sheet in place of its own.
LayoutEntry WithFramePicture(LayoutEntry entry, const std::string& picture) {
    entry.frameName = std::string(PopupFrame::kLayout) + "_00/" + picture;
    // The flag that came with the entry belongs to its old picture, so it is worked out again for
    // the new name.
    entry.isAnimation = VLSSpriteFrameCache::GetInstance()->SpriteAnimationByName(entry.frameName) != nullptr;
    return entry;
}

} // namespace

void TWGenericPopupContainerModel::setPopup(TWGenericPopup* host) { popup = host; }

TWGenericPopup* TWGenericPopupContainerView::GetPopup() const {
    const auto* content = GetModel<TWGenericPopupContainerModel>();
    return content ? content->getPopup() : nullptr;
}

VLSDrawable* TWGenericPopupContainerView::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Label") return AddLabel(entry, PopupText(entry.name));
    if (entry.type == "Button") {
        // The target is announced before the button exists, from the entry's own position.
        if (entry.NameContains("CoinFly")) AnnounceCoinTarget(entry);
        return AddButton(entry, {});
    }
    if (entry.TypeContains(kGenericMark) && entry.TypeContains("Btn")) {
        // The type names the picture once the mark is cut out: a `GenericBlueBtn` entry takes the
        // frame's picture `BlueBtn`.
        const std::string picture = std::string(entry.type).erase(entry.type.find(kGenericMark), kGenericMark.size());
        return AddButton<TWGenericButton>(WithFramePicture(entry, picture), {});
    }
    // Here the entry's name, not its type, picks the picture. The sprite starts hidden, so it
    // stays unseen until something shows it.
    if (entry.TypeContains("RewardBg")) return AsSprite().Hidden()(WithFramePicture(entry, entry.name));
    return nullptr;
}

void TWGenericPopupContainerView::AnnounceCoinTarget(const LayoutEntry& entry) const {
    const EnginePoint point = ToWorld(EnginePoint{entry.x, entry.y});
    Post("CoinFlyCoordinates", tree::MakeDictionary({{"XValue", VLSString::createWithFloat(point.x)},
                                                     {"YValue", VLSString::createWithFloat(point.y)}}));
}

void TWGenericPopupContainerView::OnInitcompleted() {
    const TWGenericPopup* popup = GetPopup();
    if (!popup) return;
    // The labels were created with the popup text of their own name, so a configured text replaces
    // that one.
    for (const auto& [label, text] : popup->GetConfiguration().labelsText) SetLabelText(label, text);
    WireButtons(popup->GetConfiguration());
    WireGenericButtons(popup->GetConfiguration());
}

void TWGenericPopupContainerView::WireButtons(const TWGenericPopupConfiguration& configuration) {
    for (const auto& [buttonName, data] : configuration.buttonsData) {
        auto* button = GetLayoutObjectByName<TWButton>(buttonName);
        // A name without a matching button in the layout is skipped, and the rest are still wired.
        if (!button) continue;
        button->SetCallback(data.callback);
        if (data.callbackValue) button->setCallbackValue(data.callbackValue);
        if (data.passButtonAsValue) button->ReturnSelf();
    }
}

void TWGenericPopupContainerView::WireGenericButtons(const TWGenericPopupConfiguration& configuration) {
    for (const auto& [buttonName, data] : configuration.genericButtonsData) {
        auto* button = GetLayoutObjectByName<TWGenericButton>(buttonName);
        if (!button) continue;
        // Set before the font lookups, so that a button without a font entry still reacts and
        // merely goes without the caption.
        button->SetCallback(data.callback);
        const CustomFontVO* font = GetCustomFontVOFromConfig(buttonName);
        if (!font) continue;
        const std::string fontName = GetPlatformFontAssetManager()->GetFontNameForLabelName(buttonName);
        if (!fontName.empty()) button->LoadBtnLabel(data.labelText, fontName, font->fontSize);
    }
}

void TWGenericPopupContainerView::EnablePulsatingAnimationInButtons(const std::string& buttonName) {
    if (auto* button = GetLayoutObjectByName<TWButton>(buttonName)) button->EnablePulsatingAnimation();
}

} // namespace tarnwick
