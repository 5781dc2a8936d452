/*
 * Collects a club card's number and last name, submits them for validation and waits for the
 * outcome as one of two notifications. The layout creates the two text fields, and the popup is
 * their delegate: a field that gains the keyboard becomes the active one and lifts the popup, and
 * losing it lowers the popup again. While a field is active, every update compares the texts with
 * the state of the submit button. A failure swaps that button for the retry one and shows the
 * error; a success closes the popup. Observers are added at construction and removed when the
 * content unloads.
 */
#include "casino/app/popups/GClubConnect.h"

#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "data/player/MobileDefaultsVO.h"
#include "display/EngineUtils.h"
#include "display/text/BitmapFontLabel.h"
#include "display/text/VLSTextFieldTTF.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/graphics/MatrixStack.h"
#include "features/loyalty/GClubSupport.h"
#include "foundation/VLSNotificationCenter.h"
#include "ui/popups/TWPopupManager.h"

using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr char kConnectButton[] = "ConnectNowBtn";
constexpr char kTryAgainButton[] = "TryAgain";
constexpr char kErrorLabel[] = "TryAgainText";

// The body font is too dark to take a red tint.
constexpr char kErrorFont[] = "SourceSansRegPink_100";
constexpr float kFieldFontSize = 16;
constexpr float kFieldPadding = 10;
constexpr EngineRgb kTextColor{255, 255, 255};
constexpr EngineRgb kPlaceholderColor{182, 129, 232};
constexpr float kKeyboardLift = 0.7f;
constexpr int kLiftFrames = 25;

std::string Or(const std::string& text, const char* fallback) { return text.empty() ? fallback : text; }

std::string OpenedFromScreen() { return "open_from_" + GameDelegate().getActiveScreenName(); }

float ScreenHeight() { return static_cast<float>(EngineUtils::GetInstance()->screenHeight); }

// A text that starts with white space counts as unfilled, so " 123" does not pass while "123"
// does. The cast is needed because std::isspace is undefined for negative char values, which bytes
// outside ASCII can have.
bool IsFilled(const VLSTextFieldTTF* field) {
    return field && !field->getString().empty() && !std::isspace(static_cast<unsigned char>(field->getString()[0]));
}

} // namespace

GClubConnect::GClubConnect(bool returnToGiftCenter, bool fromOutOfCoins, std::string prefilledNumber)
    : settings(MobileDefaultsVO::Current()), prefilledNumber(std::move(prefilledNumber)),
      returnToGiftCenter(returnToGiftCenter) {
    // The flag is only ever raised here. Opening the popup from elsewhere leaves it as it was, and
    // closing unlinked lowers it.
    if (fromOutOfCoins) SunnyCoveUtils::GetInstance()->setisClubGConnectFromOOC(true);
    Observe(SunnyCoveUtils::kClubGValidationSuccess, this, &GClubConnect::ValidationSuccess);
    Observe(SunnyCoveUtils::kClubGValidationFailed, this, &GClubConnect::ValidationFail);
}

// The loyalty mall takes precedence as the place of origin; the active screen is named only when
// the mall is not active.
void GClubConnect::ReportOutcome(const std::string& outcome) {
    TrackPlayerAction("club_g_reward", outcome,
                      GameDelegate().getIsLoyaltymallActive() ? "open_from_loyalty_mall" : OpenedFromScreen());
}

void GClubConnect::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("GClubConnectPopup", 1);
    ArrangeLayoutObjects();
}

void GClubConnect::UnloadContent() {
    StopObserving(SunnyCoveUtils::kClubGValidationSuccess, this);
    StopObserving(SunnyCoveUtils::kClubGValidationFailed, this);
    // An open keyboard is let go before the base class unloads the content that holds the field.
    if (activeField) activeField->DetachIME();
    SCCPopupScreen::UnloadContent();
}

// The two named entries become text fields whatever their type says, and the pointers kept here
// are what the rest of the popup reads. Other entries take the common route.
VLSDrawable* GClubConnect::CreateEntry(const LayoutEntry& entry) {
    if (entry.name == "GClubNumber") {
        numberField = AddField(entry, "UbuntuMonoCustomBold", Or(settings->GClubTextMessage, "CLUB G #"));
        return numberField;
    }
    if (entry.name == "LastName") {
        lastNameField = AddField(entry, "SourceSansPro-Regular", Or(settings->GClubLastNameText, "Last Name"));
        return lastNameField;
    }
    return CreatePlainEntry(entry);
}

VLSTextFieldTTF* GClubConnect::AddField(const LayoutEntry& entry, const std::string& font,
                                        const std::string& placeholder) {
    auto* field = AddChild<VLSTextFieldTTF>(font, kFieldFontSize, engine::kAlignLeft);
    const auto pixelsPerPoint = static_cast<float>(EngineUtils::GetInstance()->GetDisplayFactor());
    field->setName(entry.name);
    // The size is given in points and the centre in layout units. With a display factor of 2, an
    // entry 330 wide and 60 high gives a field of (330 - 10) / 2 = 160 by 30.
    field->SetDimensions({(entry.w - kFieldPadding) / pixelsPerPoint, entry.h / pixelsPerPoint});
    field->SetCenter(entry.x, entry.y);
    field->setDelegate(this);
    field->setTextFieldFontColor(kTextColor);
    field->setColorSpaceHolder(kPlaceholderColor);
    field->setPlaceHolder(placeholder);
    AddToInteractiveList(field);
    return field;
}

// Needs the layout to be loaded, because buttons and labels are looked up in it by name.
void GClubConnect::ArrangeLayoutObjects() {
    BindSmallButton("CloseBtnBigBg", {this, &GClubConnect::ClosePopup});
    BindButton(kConnectButton, {this, &GClubConnect::ConnectNowButtonPressed});
    BindButton(kTryAgainButton, {this, &GClubConnect::TryAgainButtonPressed});
    BindButton("ContactSupport", {this, &GClubConnect::ContactSupportBtnPressed});
    // Starts disabled, since even a prefilled number leaves the last name to be typed.
    ShowSubmitButton(kConnectButton, false);

    WriteLabel("RewardText", Or(settings->GClubTitleMessage, "Enter your Club G Number to Earn Bonus Points"),
               kBodyFont, 0.5f);
    const std::string error = Or(settings->GClubErrorMessage, "Oops there was an error processing your request");
    if (BitmapFontLabel* label = WriteLabel(kErrorLabel, error, kErrorFont, 0.25f)) {
        label->SetColor(1, 0, 0, 1);
        label->SetVisible(false);
    }
    if (numberField) numberField->setString(prefilledNumber);
}

// Makes the named button the only visible one of the pair and the target of later updates. With
// "TryAgain" and true, "ConnectNowBtn" is hidden and disabled, while "TryAgain" is shown and takes
// taps.
void GClubConnect::ShowSubmitButton(const std::string& name, bool enabled) {
    // The two share a place, and a hidden button would still take touches.
    for (const char* candidate : {kConnectButton, kTryAgainButton}) {
        SetObjectVisible(candidate, name == candidate);
        SetButtonEnabled(candidate, name == candidate && enabled);
    }
    submitButton = GetButtonByName(name);
}

void GClubConnect::Update(std::int64_t milliseconds) {
    SCCPopupScreen::Update(milliseconds);
    // Without an active field the texts are not being typed, so there is no cursor to move and
    // nothing to check again.
    if (!activeField) return;
    activeField->UpdateCursor();
    // What is typed readies the button at once, so that one tap on it ends the typing and links the card.
    UpdateSubmitButton();
}

void GClubConnect::UpdateSubmitButton() {
    if (!submitButton || submitButton->IsHeld()) return;
    const bool filled = AreFieldsFilled();
    // Enabling a held button would let go of it, and a tap in progress would be lost.
    if (filled == submitButton->IsDisabled()) filled ? submitButton->EnableButton() : submitButton->DisableButton();
}

void GClubConnect::ApplyGLTransformations() {
    engine::matrix::Translate(1, ScreenHeight() * keyboardOffset, 1);
    SCCPopupScreen::ApplyGLTransformations();
}

// Drawing is in design units, two to each point of a touch.
int GClubConnect::Unlifted(int touchY) const { return touchY - static_cast<int>(ScreenHeight() * keyboardOffset / 2); }

// The tween starts from the present offset, so a change of direction midway does not jump. The
// easing overshoots its target before settling. If the keyboard does not cover the frame, the
// target is 0 whatever was asked for.
void GClubConnect::LiftTo(float offset) {
    const float target = VLSTextFieldTTF::KeyboardCoversFrame() ? offset : 0;
    Tweener::AddTween(kTweenEaseOutBack, keyboardOffset, target, kLiftFrames, {},
                      {this, [this](double value) { keyboardOffset = static_cast<float>(value); }});
}

bool GClubConnect::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    activeField = field;
    LiftTo(kKeyboardLift);
    return false;
}

bool GClubConnect::onTextFieldDetachWithIME(VLSTextFieldTTF* field) {
    // The cursor goes even when the other field is already active; only the lowering of the popup
    // is skipped in that case.
    field->RemoveCursor();
    // The keyboard may have gone straight to the other field.
    if (activeField && activeField != field) return false;
    activeField = nullptr;
    LiftTo(0);
    // Updates stop checking once no field is active, so the last state of the texts is applied
    // here.
    UpdateSubmitButton();
    return false;
}

bool GClubConnect::AreFieldsFilled() const { return IsFilled(numberField) && IsFilled(lastNameField); }

void GClubConnect::ConnectNowButtonPressed() {
    if (!numberField || !lastNameField) return;
    // The tap that pressed the button also ends the typing, whichever of the two hears it first.
    if (activeField) activeField->DetachIME();
    SunnyCoveUtils::GetInstance()->ValidateClubG(numberField->getString(), lastNameField->getString(), "");
}

void GClubConnect::TryAgainButtonPressed() {
    SetObjectVisible(kErrorLabel, false);
    ConnectNowButtonPressed();
}

// The help shows over this popup, which stays open beneath it: closing the help brings the player back to the card
// number and name that they were typing.
void GClubConnect::ContactSupportBtnPressed() {
    tarnwick::TWPopupManager::GetInstance()->AddPopup(GClubSupport::Create(settings->ClubGHelpshiftKey).Get(), true);
    TrackPlayerAction("property_number", "click", OpenedFromScreen());
}

// Both flags are set before closing: the first keeps the close from being reported as abandoned
// and leaves the out-of-coins flag standing, the second keeps the gift centre from opening.
void GClubConnect::ValidationSuccess() {
    validated = true;
    returnToGiftCenter = false;
    ClosePopup();
}

// The retry button replaces the first one for the rest of the popup's life, as nothing switches
// back. It is enabled at once if both fields are still filled.
void GClubConnect::ValidationFail() {
    SetObjectVisible(kErrorLabel, true);
    ShowSubmitButton(kTryAgainButton, AreFieldsFilled());
}

void GClubConnect::ClosePopup() {
    // A repeated call while the popup is leaving would report the close twice and could open the
    // gift centre twice.
    if (exitingPopUp) return;
    ClosePopUp();
    if (!validated) {
        SunnyCoveUtils::GetInstance()->setisClubGConnectFromOOC(false);
        ReportOutcome("close");
    }
    if (returnToGiftCenter) tarnwick::TWGame::GetInstance()->LoadPopup("GiftCenter");
}

} // namespace sunnyCove
