/*
 * Gives the app's popups their shared art, the creation of layout entries, and lookups by name
 * that bind buttons and write labels. A derived popup calls this LoadContent before LoadLayout,
 * because the "CP" entries draw on the shared sheet. Unloading shows the web views again and
 * releases the sheet's texture.
 */
#include "casino/app/popups/SCCPopupScreen.h"

#include "casino/TWCasinoManager.h"
#include "casino/app/popups/SCCButton.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/text/TWBMFontLabel.h"
#include "ui/popups/PopupFrame.h"

using namespace velisto;
using tarnwick::TWButton;

namespace sunnyCove {
namespace {

// Frames are addressed by sheet and name: "CoinStack" becomes "TWGenericPopup_00/CoinStack".
std::string SharedFrame(const std::string& frame) { return std::string(SCCPopupScreen::kSharedSheet) + "/" + frame; }

} // namespace

void SCCPopupScreen::LoadContent() {
    TWPopupScreen::LoadContent();
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    VLSTextureCache::LoadTexture(kSharedSheet);
    VLSSpriteFrameCache::GetInstance()->LoadSpriteFramesFromFile(kSharedSheet);
}

void SCCPopupScreen::UnloadContent() {
    TWPopupScreen::UnloadContent();
    tarnwick::TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    VLSTextureCache::UnloadTexture(kSharedSheet);
}

template <class T>
T* SCCPopupScreen::AddFromSharedSheet(const LayoutEntry& entry, const std::string& frame, bool isAnimation) {
    return AddObjectFromLayout<T>(SharedFrame(frame), entry, isAnimation);
}

VLSDrawable* SCCPopupScreen::CreateEntry(const LayoutEntry& entry) {
    // Null tells the caller that the entry is not one of the shared kinds.
    if (!entry.type.starts_with("CP")) return nullptr;
    if (entry.type == "CPButton") return AddFromSharedSheet<TWButton>(entry, entry.name, true);
    if (entry.type == "CPCoinStack") return AddFromSharedSheet<VLSBasicObject>(entry, "CoinStack", false);
    if (entry.type == "CPLabel") return AddFromSharedSheet<TWBMFontLabel>(entry, entry.name, entry.isAnimation);
    if (entry.type == "CPSCCButton") {
        auto* button = AddFromSharedSheet<SCCButton>(entry, "MediumBtn", true);
        // An entry named "Ok" gets the caption frame "LblOk" over the common background.
        button->LoadBtnLabel(SharedFrame("Lbl" + entry.name));
        return button;
    }
    return AddFromSharedSheet<VLSBasicObject>(entry, entry.name, false);
}

VLSDrawable* SCCPopupScreen::CreatePlainEntry(const LayoutEntry& entry) {
    if (entry.type == "Button") return addDisplayChild(entry.Make<TWButton>());
    if (entry.type == "Label") return addDisplayChild(entry.Make<TWBMFontLabel>());
    // The qualified call bypasses virtual dispatch. Popups override CreateEntry to call this
    // method, so a plain call would recurse without end.
    return SCCPopupScreen::CreateEntry(entry);
}

TWButton* SCCPopupScreen::BindButton(const std::string& name, Callback onTap) {
    TWButton* button = GetButtonByName(name);
    if (!button) return nullptr;
    button->ChangeTargetFunction(std::move(onTap));
    AddToInteractiveList(button);
    return button;
}

TWButton* SCCPopupScreen::BindSmallButton(const std::string& name, Callback onTap) {
    TWButton* button = BindButton(name, std::move(onTap));
    if (button) tarnwick::MakeEasyToHit(button);
    return button;
}

BitmapFontLabel* SCCPopupScreen::WriteLabel(const std::string& name, const std::string& text, const std::string& font,
                                            float scale, int alignment) {
    auto* label = GetLayoutObjectByName<BitmapFontLabel>(name);
    if (!label) return nullptr;
    label->InitWithString(text, font, alignment);
    // Scaling comes after the text is laid out: in an entry 200 wide, a scale of 0.4 wraps at 200
    // and shows lines at most about 80 wide.
    label->SetScaleFromCenter(scale);
    return label;
}

} // namespace sunnyCove
