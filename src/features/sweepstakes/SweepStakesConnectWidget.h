#pragma once

#include "display/text/VLSTextFieldDelegate.h"
#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "features/sweepstakes/SweepStakesShared.h"

namespace velisto {
class VLSTextFieldTTF;
}

namespace tarnwick {

class TWAnimationSequenceV2;

class SweepStakesConnectWidgetModel : public sweepstakes::SweepStakesTextsModel {
public:
    SweepStakesConnectWidgetModel(std::string fontName, int fontSize, EngineRgb textColour,
                                  EngineRgb placeholderColour);

    std::string fontName;
    int fontSize;
    EngineRgb textColour;
    EngineRgb placeholderColour;
};

/// The sign-up form of the weekly draw: first and last name, the e-mail address twice and two confirmations, checked
/// as the player types; the server's answer leads to the success popup. While a field is typed in, the camera lifts
/// the form clear of the keyboard.
class SweepStakesConnectWidget : public sweepstakes::SweepStakesContentWidget, public velisto::VLSTextFieldDelegate {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SweepStakesConnectWidget();
    ~SweepStakesConnectWidget() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;
    void ClosingParent() override { sweepstakes::ReportAction("sweepstakes", "close"); }

    bool onTextFieldAttachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(velisto::VLSTextFieldTTF* field) override;
    bool onTextFieldInsertText(velisto::VLSTextFieldTTF* field, const std::string& text) override;

    TWAnimationSequenceV2* getAnimationSequencer() const { return sequencer.Get(); }
    void AnimationCompleted();

    /// The form's check, after each confirmation tap, at the end of each lift and while a field is typed in.
    void CheckInputDetails();
    /// Only "@" and "." are looked at.
    static bool CheckForValidEmailid(const std::string& text);

    void SelectRadio1();
    void SelectRadio2();
    void OnSubmitButtonClicked();
    void OnContactSupportButtonClicked();
    void OnTermsAndConditionButtonClicked();
    void OpenSweepstakeAgePolicy();
    void OnSeePreviousButtonClicked();
    void PopUpAnimCompleted() { CheckInputDetails(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddField(const velisto::LayoutEntry& entry);
    bool SelectionOf(const char* radioName) const;
    void SetMarker(const char* name, bool shown);
    void SetSubmitEnabled(bool enabled);
    void LiftFor(const velisto::VLSTextFieldTTF* field);
    void LowerCamera();
    void CloseKeyboardForStatus();
    void WidenRadioTouches();

    Weak<velisto::VLSTextFieldTTF> currentField;
    Weak<velisto::VLSTextFieldTTF> emailField;
    Weak<velisto::VLSTextFieldTTF> confirmationField;
    Weak<velisto::VLSTextFieldTTF> firstNameField;
    Weak<velisto::VLSTextFieldTTF> lastNameField;
    std::string submittedFirstName;
    std::string submittedLastName;
    std::string submittedEmail;
    bool refreshPending = false;
    bool winnersRequested = false;
    sweepstakes::Countdown countdown{sweepstakes::Countdown::Until::DrawEnd};
    Ref<TWAnimationSequenceV2> sequencer;
    bool emailInvalid = false;
    bool confirmationMismatch = false;
    bool firstConfirmation = false;
    bool secondConfirmation = false;
};

} // namespace tarnwick
