/*
 * Runs the sign-up form: it builds the fields, radio buttons and countdown from the layout, checks
 * the input as it changes and acts on the server's answers. Typing, radio taps and finished camera
 * moves lead to CheckInputDetails, which sets the warning markers and the submit button.
 * Submitting, asking for the previous winners and the end of the countdown each start a request.
 * Their answers share UpdateUIAfterFetchingData, which tells them apart by refreshPending and
 * winnersRequested, so those flags must be set before the request is sent. currentField ties the
 * keyboard, the cursor and the lifted camera together and is empty while nothing is typed in.
 */
#include "features/sweepstakes/SweepStakesConnectWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "data/config/PlatformDataVO.h"
#include "display/text/VLSTextFieldTTF.h"
#include "engine/base/Log.h"
#include "features/accounts/AccountForms.h"
#include "foundation/TextSafety.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/TWRadioButton.h"

namespace tarnwick {

using velisto::LayoutEntry;
using velisto::VLSDrawable;
using velisto::VLSTextFieldTTF;
using whitelabel::PlayerService;

namespace {

// These names are used to look up objects of the layout, so they have to match it exactly.
constexpr char kInvalidEmail[] = "InvalidEmail";
// Shown when the confirmation differs from the address, whatever the form of either text.
constexpr char kMismatch[] = "InvalidEmail1";
constexpr char kAlreadyRegistered[] = "AlreadyRegistered";
constexpr char kRequired[] = "Required";
constexpr char kSubmit[] = "SubmitBtn";
constexpr char kFirstRadio[] = "RadioButton1";
constexpr char kSecondRadio[] = "RadioButton2";
// The service's message that turns an otherwise successful sign-up answer into the "already
// registered" marker.
constexpr char kDuplicate[] = "duplicateId";
/// The sign-up form offers the previous winners when the status says so.
constexpr int kRewardHistoryOn = 1;
constexpr float kRadioTouchMargin = 2;

// The name serves twice: it selects the label entries that become text fields, and it finds the
// lift again from the field that gained the keyboard.
struct FieldRow {
    const char* name;
    const char* placeholder;
    /// The camera's vertical offset, in points, while the field is typed in.
    float lift;
};

// A label becomes a text field only if it is listed here. A new row also needs its own pointer in
// AddField before the checks or the submission can read it.
constexpr FieldRow kFields[] = {
    {"FirstName", "First Name*", -80},
    {"LastName", "Last Name", -80},
    {"Email", "Email Address*", -120},
    {"ConfirmEmail", "Confim Email Address*", -120},
};

// The result points into the constant table, so it stays valid; a name that is not listed gives
// null.
const FieldRow* FieldRowOf(const std::string& name) {
    for (const FieldRow& row : kFields) {
        if (name == row.name) return &row;
    }
    return nullptr;
}

// A field that was never built, or is already gone, reads as empty text, so the checks treat it as
// not filled in.
std::string TextOf(const VLSTextFieldTTF* field) { return field ? field->getString() : std::string(); }

} // namespace

SweepStakesConnectWidgetModel::SweepStakesConnectWidgetModel(std::string fontName, int fontSize, EngineRgb textColour,
                                                             EngineRgb placeholderColour)
    : SweepStakesTextsModel("SweepStakesConnectWidget_layout_widget"), fontName(std::move(fontName)),
      fontSize(fontSize), textColour(textColour), placeholderColour(placeholderColour) {
    ShowPopupText("WinBarText", "SweepStakesConnectWinTitle");
    ShowPopupText("Message", "SweepStakesConnectInfoMessage");
}

velisto::Owned<velisto::TWWidgetView> SweepStakesConnectWidget::Create() {
    auto view = velisto::MakeOwned<SweepStakesConnectWidget>();
    // The font and colours travel in the model because AddField reads them from there when the
    // layout creates the fields.
    Load(*view, std::make_unique<SweepStakesConnectWidgetModel>("SourceSansPro-Regular", 12, EngineRgb{255, 255, 255},
                                                                EngineRgb{182, 129, 232}));
    return view;
}

SweepStakesConnectWidget::SweepStakesConnectWidget()
    : SweepStakesContentWidget("SweepStakesConnectWidget"), sequencer(MakeRef<TWAnimationSequenceV2>(this)) {
    sequencer->PreLoadAnimations(sweepstakes::kAnimationFile);
    // The callback is in place before OnInitcompleted starts the first run, so the end of that run
    // already restarts the animation.
    sequencer->SetAnimationEndCallback({this, &SweepStakesConnectWidget::AnimationCompleted});
}

// currentField is emptied before the detach. If the detach calls back into
// onTextFieldDetachWithIME, the field is no longer the current one and the handler returns at
// once, without touching a form that is being destroyed.
SweepStakesConnectWidget::~SweepStakesConnectWidget() {
    // A form closed while typing must not leave the keyboard open or every later screen lifted.
    if (VLSTextFieldTTF* field = std::exchange(currentField, nullptr).Get()) field->detachWithIME();
    // DropNow takes no callback, unlike Lower, so no finished camera move is left to call
    // PopUpAnimCompleted on a destroyed widget.
    accounts::KeyboardLift(this).DropNow();
}

VLSDrawable* SweepStakesConnectWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Button") {
        if (entry.name == "ContactSupportBtn")
            return AddButton(entry, {this, &SweepStakesConnectWidget::OnContactSupportButtonClicked});
        if (entry.name == "TermsAndConditionBtn1")
            return AddButton(entry, {this, &SweepStakesConnectWidget::OnTermsAndConditionButtonClicked});
        if (entry.name == "LeagelAgeBtn")
            return AddButton(entry, {this, &SweepStakesConnectWidget::OpenSweepstakeAgePolicy});
        if (entry.name == kSubmit) return AddButton(entry, {this, &SweepStakesConnectWidget::OnSubmitButtonClicked});
        // The button exists only while the reward history is on; otherwise the entry falls through
        // to the end and builds nothing.
        if (entry.name == "SeePreviousBtn" && PlayerService().GetIsRewardHistoryEnabled() == kRewardHistoryOn)
            return AddButton(entry, {this, &SweepStakesConnectWidget::OnSeePreviousButtonClicked});
    } else if (entry.type == "Animation") {
        // The two radio buttons are "Animation" entries in the layout, so they are picked out by
        // name before the remaining animations become plain sprites.
        if (entry.name == kFirstRadio)
            return AddButton<TWRadioButton>(entry, {this, &SweepStakesConnectWidget::SelectRadio1});
        if (entry.name == kSecondRadio)
            return AddButton<TWRadioButton>(entry, {this, &SweepStakesConnectWidget::SelectRadio2});
        return AddSprite(entry);
    } else if (entry.type == "Label") {
        if (entry.name == "WinBarText" || entry.name == "Message") return AddModelText(entry);
        if (entry.NameContains("Timer1")) return countdown.AddLabel(*this, entry);
        if (FieldRowOf(entry.name)) return AddField(entry);
    }
    // Reached by entries for which nothing was returned above. Repeated calls are harmless, since
    // the same margins are set again and a radio button that does not exist yet is passed over.
    WidenRadioTouches();
    return nullptr;
}

VLSDrawable* SweepStakesConnectWidget::AddField(const LayoutEntry& entry) {
    const auto* model = GetModel<SweepStakesConnectWidgetModel>();
    // Without the model there is no style to draw with, so no field is built.
    if (!model) return nullptr;
    const accounts::TextFieldStyle style{model->fontName, static_cast<float>(model->fontSize), model->textColour,
                                         model->placeholderColour};
    // The table lookup is dereferenced unchecked: callers must pass an entry whose name is in
    // kFields, as CreateEntry does. The last argument makes this widget the field's delegate,
    // which brings the keyboard callbacks here.
    VLSTextFieldTTF* field = accounts::AddTextField(*this, entry, style, FieldRowOf(entry.name)->placeholder, this);
    field->SetScaleFromCenter(1);
    // The pointers are weak: the checks use them to find the fields by role, and they do not keep
    // a field alive.
    if (entry.name == "FirstName") firstNameField = field;
    if (entry.name == "LastName") lastNameField = field;
    if (entry.name == "Email") emailField = field;
    if (entry.name == "ConfirmEmail") confirmationField = field;
    return field;
}

void SweepStakesConnectWidget::WidenRadioTouches() {
    for (const char* name : {kFirstRadio, kSecondRadio}) {
        if (auto* radio = GetLayoutObjectByName<TWRadioButton>(name)) {
            radio->SetTouchExtraOffsetX(kRadioTouchMargin);
            radio->SetTouchExtraOffsetY(kRadioTouchMargin);
        }
    }
}

void SweepStakesConnectWidget::OnInitcompleted() {
    // An untouched form starts with submit disabled and the four markers hidden, so the player
    // sees no warning before typing.
    SetSubmitEnabled(false);
    for (const char* marker : {kInvalidEmail, kMismatch, kAlreadyRegistered, kRequired}) SetMarker(marker, false);
    sequencer->PlayAnimationAndInit(sweepstakes::kLoopAnimation);
}

void SweepStakesConnectWidget::AnimationCompleted() {
    // Each end starts the same animation again, which is what keeps it looping.
    sequencer->PlayAnimationWithoutInit(sweepstakes::kLoopAnimation);
}

bool SweepStakesConnectWidget::CheckForValidEmailid(const std::string& text) { return accounts::HasEmailShape(text); }

// The checks run in order (address, confirmation, then first name and radio buttons) and stop at
// the first of the two e-mail checks that fails, leaving submit disabled. The two flags record the
// verdicts for onTextFieldDetachWithIME, which re-examines only the field being left.
void SweepStakesConnectWidget::CheckInputDetails() {
    const std::string email = TextOf(emailField);
    const std::string confirmation = TextOf(confirmationField);
    const bool nameMissing = TextOf(firstNameField).empty();
    if (!CheckForValidEmailid(email)) {
        // An empty address blocks submit but is not marked as wrong: "abc" shows the marker, while
        // "" merely leaves the button disabled.
        SetMarker(kInvalidEmail, !email.empty());
        SetSubmitEnabled(false);
        emailInvalid = true;
        SetMarker(kRequired, nameMissing);
        return;
    }
    SetMarker(kInvalidEmail, false);
    // A marker left by a duplicate sign-up goes away at the next check that finds a well-formed
    // address.
    SetMarker(kAlreadyRegistered, false);
    emailInvalid = false;
    // The comparison is exact, so a difference in case or a trailing space counts as a mismatch.
    if (confirmation != email) {
        SetMarker(kMismatch, !confirmation.empty());
        SetMarker(kRequired, nameMissing);
        SetSubmitEnabled(false);
        confirmationMismatch = true;
        return;
    }
    SetMarker(kMismatch, false);
    confirmationMismatch = false;
    SetMarker(kRequired, nameMissing);
    // The address and its confirmation have passed by now, which leaves the first name and both
    // radio buttons. The last name is not looked at and may stay empty.
    SetSubmitEnabled(!nameMissing && firstConfirmation && secondConfirmation);
}

bool SweepStakesConnectWidget::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    currentField = field;
    // Moving straight from one field to another raises the camera to the new field's own offset.
    LiftFor(field);
    return false;
}

bool SweepStakesConnectWidget::onTextFieldInsertText(VLSTextFieldTTF* field, const std::string& text) {
    currentField = field;
    const bool isName = field == firstNameField.Get() || field == lastNameField.Get();
    // The first letter of a name goes in as a capital; only ASCII letters change case.
    if (!isName || !field->getString().empty() || text.empty() || text[0] < 'a' || text[0] > 'z') return false;
    // The capital is inserted here, so true is returned to keep the typed letter from going in as
    // well: "a" in an empty name field becomes "A". Should the insertion call this method again,
    // the text no longer starts with a small letter and takes the early return.
    field->insertText(velisto::ToUpperAscii(text));
    return true;
}

bool SweepStakesConnectWidget::onTextFieldDetachWithIME(VLSTextFieldTTF* field) {
    // The keyboard may already have moved on to another field, which is now the current one.
    if (field != currentField.Get()) return false;
    // Only the field being left is judged again, and without the exception for empty text that
    // CheckInputDetails makes: an empty confirmation next to a filled-in address is marked as a
    // mismatch here.
    if (field == emailField.Get()) {
        emailInvalid = !CheckForValidEmailid(TextOf(field));
        SetMarker(kInvalidEmail, emailInvalid);
    } else if (field == confirmationField.Get()) {
        confirmationMismatch = TextOf(field) != TextOf(emailField);
        SetMarker(kMismatch, confirmationMismatch);
    }
    const bool nameMissing = TextOf(firstNameField).empty();
    SetMarker(kRequired, nameMissing);
    // The verdict on the other e-mail field comes from its flag, as the last check left it.
    SetSubmitEnabled(!confirmationMismatch && !emailInvalid && firstConfirmation && secondConfirmation && !nameMissing);
    LowerCamera();
    field->RemoveCursor();
    // With no current field, OnViewUpdate stops moving the cursor and running the check each
    // frame.
    currentField = nullptr;
    return false;
}

void SweepStakesConnectWidget::LiftFor(const VLSTextFieldTTF* field) {
    // "Email" raises the camera to -120 and "FirstName" to -80; a null field or a name outside the
    // table gives 0, which is no lift.
    const FieldRow* row = field ? FieldRowOf(field->getName()) : nullptr;
    accounts::KeyboardLift(this).RaiseTo(row ? row->lift : 0, {this, &SweepStakesConnectWidget::PopUpAnimCompleted});
}

void SweepStakesConnectWidget::LowerCamera() {
    // The callback runs the form's check again when the camera has moved.
    accounts::KeyboardLift(this).Lower({this, &SweepStakesConnectWidget::PopUpAnimCompleted});
}

void SweepStakesConnectWidget::OnViewUpdate() {
    if (VLSTextFieldTTF* field = currentField.Get()) {
        field->UpdateCursor();
        CheckInputDetails();
        // This must follow the check, which has just shown the marker if the first name is empty.
        // Hiding it here keeps the warning away while the player is typing that very name.
        if (field == firstNameField.Get()) SetMarker(kRequired, false);
    }
    if (!countdown.Step()) return;
    CloseKeyboardForStatus();
    // Set before the request, so that its answer cannot be taken for a sign-up, however soon it
    // arrives.
    refreshPending = true;
    RequestStatus(false);
}

void SweepStakesConnectWidget::CloseKeyboardForStatus() {
    // Emptying currentField first makes the detach handler ignore this field, so the camera and
    // cursor are dealt with here and the input is not judged again.
    VLSTextFieldTTF* field = std::exchange(currentField, nullptr).Get();
    if (!field) return;
    LowerCamera();
    field->RemoveCursor();
    field->detachWithIME();
}

bool SweepStakesConnectWidget::HandleTouchAtX(int x, int y) {
    // While the camera is lifted, the form is drawn away from its layout position, so the touch is
    // converted before the hit test. Press, move and release all need the same conversion, or a
    // press would begin and end in different coordinates.
    const accounts::TouchPoint touch = accounts::LiftedTouch(*this, x, y);
    return SweepStakesContentWidget::HandleTouchAtX(touch.x, touch.y);
}

bool SweepStakesConnectWidget::HandleTouchMoveAtX(int x, int y) {
    const accounts::TouchPoint touch = accounts::LiftedTouch(*this, x, y);
    return SweepStakesContentWidget::HandleTouchMoveAtX(touch.x, touch.y);
}

bool SweepStakesConnectWidget::HandleTouchEndAtX(int x, int y) {
    const accounts::TouchPoint touch = accounts::LiftedTouch(*this, x, y);
    return SweepStakesContentWidget::HandleTouchEndAtX(touch.x, touch.y);
}

bool SweepStakesConnectWidget::SelectionOf(const char* radioName) const {
    const auto* radio = GetLayoutObjectByName<TWRadioButton>(radioName);
    // A radio button missing from the layout counts as not selected, which keeps submit disabled.
    return radio && radio->GetSelectionState();
}

void SweepStakesConnectWidget::SelectRadio1() {
    engine::Log("On radio Button 1 clicked");
    // The flag is read back from the button instead of being flipped here, so it cannot drift from
    // what the player sees.
    firstConfirmation = SelectionOf(kFirstRadio);
    CheckInputDetails();
}

void SweepStakesConnectWidget::SelectRadio2() {
    engine::Log("On radio Button 2 clicked");
    secondConfirmation = SelectionOf(kSecondRadio);
    CheckInputDetails();
}

void SweepStakesConnectWidget::SetMarker(const char* name, bool shown) { SetObjectVisible(name, shown); }

// Only a change of state touches the button: the check runs every frame while a field is typed in, and enabling it
// again would let go of a press that is under way.
void SweepStakesConnectWidget::SetSubmitEnabled(bool enabled) {
    auto* submit = GetLayoutObjectByName<TWButton>(kSubmit);
    // IsDisabled() differs from enabled exactly when the button is already in the wanted state:
    // asked to enable (true) a button that is not disabled (false), the call returns.
    if (!submit || submit->IsDisabled() != enabled) return;
    enabled ? submit->EnableButton() : submit->DisableButton();
}

void SweepStakesConnectWidget::OnSubmitButtonClicked() {
    engine::Log("On Submit button clicked");
    // The texts are read at the moment of the press; a last name left blank is sent as empty text.
    submittedFirstName = TextOf(firstNameField);
    submittedLastName = TextOf(lastNameField);
    submittedEmail = TextOf(emailField);
    PlayerService().GetSweepStakeStatus(submittedFirstName, submittedLastName, submittedEmail, true, this, true);
}

void SweepStakesConnectWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // Both verdicts are taken before the flags are cleared. A pending refresh outranks the other
    // two, and an answer with neither flag set belongs to the sign-up.
    const bool signUpAnswer = success && !refreshPending && !winnersRequested;
    const bool winnersAnswer = success && !refreshPending && winnersRequested;
    // Cleared after failures too, so a failed request does not change how the next answer is read.
    refreshPending = false;
    winnersRequested = false;
    if (signUpAnswer) {
        sweepstakes::ReportAction("sweepstakes", "enter");
        ReportGUI("sweepstakes", "enrolled");
        // A duplicate keeps the form open, so the player can correct the address and submit again.
        if (PlayerService().GetSweepStakeMessage() == kDuplicate) return SetMarker(kAlreadyRegistered, true);
        TWGame::GetInstance()->LoadPopup(sweepstakes::kConnectSuccessPopup, true);
        return CloseHostingPopup();
    }
    // The winners open without closing the form, which keeps what has been typed.
    if (winnersAnswer) return TWGame::GetInstance()->LoadPopup(sweepstakes::kLeaderboardPopup, true);
    // Status refreshes and failed answers of any kind end up here. The form gives way to the
    // cooldown popup only if the service reports a cooldown; otherwise it stays as it is.
    if (PlayerService().GetIsSweepStakesCooldownEnabled()) {
        TWGame::GetInstance()->LoadPopup(sweepstakes::kCooldownPopup);
        CloseHostingPopup();
    }
}

void SweepStakesConnectWidget::OnContactSupportButtonClicked() {
    engine::Log("On Contact Support button clicked");
    sweepstakes::OpenSupport();
}

void SweepStakesConnectWidget::OnTermsAndConditionButtonClicked() {
    engine::Log("On OnTerms And Condition Button Clicked  ");
    sweepstakes::ReportAction("sweepstakes_official_rules", "click", "open_from_signup_popup");
    whitelabel::WLUtility::GetInstance()->OpenSweepstakePolicy();
}

void SweepStakesConnectWidget::OpenSweepstakeAgePolicy() {
    sweepstakes::ReportAction("sweepstakes_legal_age_info", "click");
    const auto platform = whitelabel::PlatformData();
    // The tap is reported in any case, but a page opens only when the platform data exists and
    // holds an address for it.
    if (platform && !platform->sweepStakesAgePolicy.empty())
        velisto::TWGenericUtils::OpenURL(platform->sweepStakesAgePolicy);
}

void SweepStakesConnectWidget::OnSeePreviousButtonClicked() {
    engine::Log("On See previous Button Clicked  ");
    sweepstakes::ReportAction("sweepstakes_previous_winners", "click");
    // Set before the request for the same reason as refreshPending: without it, the answer would
    // count as a sign-up.
    winnersRequested = true;
    PlayerService().GetSweepStakesWinners(this);
}

} // namespace tarnwick
