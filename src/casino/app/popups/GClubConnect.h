#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "display/text/VLSTextFieldDelegate.h"

namespace sunnyCove {

class MobileDefaultsVO;

/// Links a players-club card by its number and last name. It lifts itself clear of a keyboard that opens over the
/// frame while one is typed.
class GClubConnect : public SCCPopupScreen, public velisto::VLSTextFieldDelegate {
public:
    /// With `returnToGiftCenter` the gift centre opens again if the popup closes unlinked.
    GClubConnect(bool returnToGiftCenter, bool fromOutOfCoins, std::string prefilledNumber = {});

    /// Reports how an attempt to link ended, and from where it was made.
    static void ReportOutcome(const std::string& outcome);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void ApplyGLTransformations() override;
    bool HandleTouchAtX(int x, int y) override { return SCCPopupScreen::HandleTouchAtX(x, Unlifted(y)); }
    bool HandleTouchMoveAtX(int x, int y) override { return SCCPopupScreen::HandleTouchMoveAtX(x, Unlifted(y)); }
    bool HandleTouchEndAtX(int x, int y) override { return SCCPopupScreen::HandleTouchEndAtX(x, Unlifted(y)); }
    void HandleBackButton() override { ClosePopup(); }

    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;

    velisto::VLSTextFieldTTF* getClubGTextField() const { return numberField; }
    velisto::VLSTextFieldTTF* getLastNameTextField() const { return lastNameField; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSTextFieldTTF* AddField(const velisto::LayoutEntry& entry, const std::string& font,
                                       const std::string& placeholder);
    void ArrangeLayoutObjects();
    /// "ConnectNowBtn", or "TryAgain" after a failure.
    void ShowSubmitButton(const std::string& name, bool enabled);
    bool AreFieldsFilled() const;
    /// The shown submit button takes taps exactly while both fields hold a name and a number.
    void UpdateSubmitButton();
    void LiftTo(float offset);
    int Unlifted(int touchY) const;

    void ConnectNowButtonPressed();
    void TryAgainButtonPressed();
    void ContactSupportBtnPressed();
    void ValidationSuccess();
    void ValidationFail();
    void ClosePopup();

    Ref<MobileDefaultsVO> settings;
    std::string prefilledNumber;
    Weak<velisto::VLSTextFieldTTF> numberField;
    Weak<velisto::VLSTextFieldTTF> lastNameField;
    Weak<velisto::VLSTextFieldTTF> activeField;
    Weak<tarnwick::TWButton> submitButton;
    /// How far the popup is lifted, as a fraction of the screen's height.
    float keyboardOffset = 0;
    bool validated = false;
    bool returnToGiftCenter;
};

} // namespace sunnyCove
