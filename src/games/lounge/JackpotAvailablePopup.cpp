/*
 * Shows the popup with the running mega pot and leads into the lounge. LoadContent reads the
 * layout, and CreateEntry turns its entries into sprites, buttons and the amount label, keeping
 * hold of the ones that change later. Update then refreshes the amount and hands over from the
 * first fairy to the second. The casino's HTML views are hidden from LoadContent until
 * UnloadContent, and the trigger and both buttons are reported for tracking.
 */
#include "games/lounge/JackpotAvailablePopup.h"

#include "casino/CasinoAccess.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/TWBMFontLabel.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GPDummyScreen.h"
#include "games/lounge/GoldParlorManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

namespace goldparlor {
namespace {

constexpr float kAnimationSpeed = 0.25f;

void Report(const std::string& value) { whitelabel::TrackGUIAction("gold_parlor", "jackpot_welcome_popup", value); }

} // namespace

JackpotAvailablePopup::JackpotAvailablePopup(std::string fontConfigFile, bool aristocratMachine)
    : TWPopupScreen(true), aristocratMachine(aristocratMachine), fontConfigFile(std::move(fontConfigFile)) {}

void JackpotAvailablePopup::LoadContent() {
    TWPopupScreen::LoadContent();
    // The font configuration goes in ahead of the layout, which contains a label.
    LoadFontConfig(fontConfigFile);
    LoadLayout(kLayout, 2);
    whitelabel::Casino().SetVisibleHTMLViews(false);
    Report("trigger");
}

velisto::VLSBasicObject* JackpotAvailablePopup::AddAnimation(const velisto::LayoutEntry& entry, float scale,
                                                             bool mirrored) {
    velisto::VLSBasicObject* object = AddSprite(entry);
    if (scale != 1) object->SetScaleFromCenter(scale);
    if (mirrored) object->SetFlipHorizontal(true);
    object->SetAnimSpeed(kAnimationSpeed);
    return object;
}

// Matches entries by type and name; one that matches nothing yields null. An animation added to
// the layout therefore needs a branch here too.
velisto::VLSDrawable* JackpotAvailablePopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.Is("Label", "CoinAmount")) return coinAmountLabel = AddLabel(entry);
    if (entry.Is("Button", "Play")) return AddButton(entry, {this, &JackpotAvailablePopup::PlayButtonHit});
    if (entry.Is("Button", "CloseBtn")) {
        tarnwick::TWButton* close = AddButton(entry, {this, &JackpotAvailablePopup::CloseButtonHit});
        tarnwick::MakeEasyToHit(close);
        return close;
    }
    if (entry.type != "Animation") return nullptr;
    if (entry.name == "FairyAnim1") {
        fairyAnim1 = AddAnimation(entry, 1, false);
        fairyAnim1->SetVisible(true);
        // One pass, then it stands on its last frame.
        fairyAnim1->SetAnimationLoopCount(0);
        return fairyAnim1;
    }
    if (entry.name == "FairyAnim2") {
        fairyAnim2 = AddAnimation(entry, 1, false);
        // Hidden until Update sees that the first fairy has finished.
        fairyAnim2->SetVisible(false);
        return fairyAnim2;
    }
    if (entry.name == "CoinAnimRight") return AddAnimation(entry, 2, true);
    if (entry.name == "CoinAnimLeft" || entry.name == "TitleAnim") return AddAnimation(entry, 2, false);
    return nullptr;
}

void JackpotAvailablePopup::Update(std::int64_t milliseconds) {
    GoldParlorManager::sharedManager()->UpdateJackpotData();
    TWPopupScreen::Update(milliseconds);
    // Both fairies must exist: without the second, the first stays on its last frame instead of
    // vanishing. The test stays true after the handover, and repeating it changes nothing.
    if (fairyAnim1 && fairyAnim2 && !fairyAnim1->IsAnimated()) {
        fairyAnim1->SetVisible(false);
        fairyAnim2->SetVisible(true);
    }
    if (coinAmountLabel) {
        coinAmountLabel->SetText(
            velisto::VLSUtils::FormatNumberWithComma(GoldParlorManager::sharedManager()->GetCurrentMegaPotAmount()));
    }
}

void JackpotAvailablePopup::PlayButtonHit() {
    TWPopupScreen::ClosePopUp();
    Report("play");
    // Queued popups are dropped so that none of them comes up over the lounge being loaded.
    tarnwick::TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    // The temporary reference ends with this statement, so LoadScreen must take its own hold on
    // the screen. The flag is read after ClosePopUp, so the popup has to outlive that call.
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(MakeRef<GPDummyScreen>(aristocratMachine).Get(), false,
                                                         nullptr);
}

void JackpotAvailablePopup::CloseButtonHit() {
    Report("close");
    TWPopupScreen::ClosePopUp();
}

void JackpotAvailablePopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    // Pairs with the hiding in LoadContent; nothing else in this class brings the views back.
    whitelabel::Casino().SetVisibleHTMLViews(true);
}

} // namespace goldparlor
