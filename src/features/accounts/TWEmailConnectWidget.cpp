/*
 * Builds the e-mail connect form, checks what was typed and hands it to the player service, whose
 * answer arrives in UpdateUIAfterFetchingData. Create fills the model from the parameters kept for
 * the popup, and that model later decides whether the save carries a reward, which popup follows
 * and what the analytics report. The keyboard callbacks keep the field being edited in
 * activeTextField and show early hints about the addresses, while CheckInputDetails makes the
 * stricter check before a save.
 */
#include "features/accounts/TWEmailConnectWidget.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "display/text/VLSTextFieldTTF.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using namespace velisto;
using whitelabel::PlayerService;

namespace {

constexpr char kEmailConnectParametersKey[] = "TWEmailConnectPopup";
constexpr char kEmailConnectTag[] = "EmailConnect";
constexpr char kGiftCenter[] = "giftcenter";
// CreateEntry looks for the two messages in the layout under these names, and SetObjectVisible
// finds them again by the same names.
constexpr char kAddressMessage[] = "ValidationText1";
constexpr char kMismatchMessage[] = "ValidationText2";

} // namespace

// The social login is read once here, so a login made while the form is open does not change what
// a save does.
TWEmailConnectWidget::TWEmailConnectWidget()
    : AccountFormView(kWidgetName), isSocialPlayer(TWFacebookAdapter::GetInstance()->IsLoggedIn()) {}

Owned<TWWidgetView> TWEmailConnectWidget::Create(EngineDictionary* keptParameters) {
    auto model = std::make_unique<TWEmailConnectConfig>("SourceSansPro-Regular", 15, EngineRgb{255, 255, 255},
                                                        EngineRgb{182, 129, 232});
    model->AddLayout("TWEmailConnectWidget_layout_widget", 1);
    // Opened without parameters, the form counts as opened from nowhere in particular.
    const EngineDictionary* parameters = tree::Dictionary(keptParameters, kEmailConnectParametersKey);
    model->origin = tree::Text(parameters, "OpenedFrom");
    // An origin of "giftcenter" gives the return popup "GiftCenter" and a reward; another origin,
    // or an empty one, gives no return popup and no reward.
    const bool fromGiftCenter = model->origin == kGiftCenter;
    model->returnPopup = fromGiftCenter ? "GiftCenter" : "";
    model->withoutReward = !fromGiftCenter;
    // Comes after the origin has been copied into the model, because parameters points into the
    // entry that is removed here. Removing it keeps the next opening from reading this one's
    // origin.
    if (parameters) keptParameters->Remove(kEmailConnectParametersKey);
    auto view = MakeOwned<TWEmailConnectWidget>();
    view->LazyInitWithModel(std::move(model));
    return view;
}

VLSDrawable* TWEmailConnectWidget::CreateEntry(const LayoutEntry& entry) {
    // Makes a builder that also stores the new field in the given member. The member is captured
    // by reference, so it has to be a member of this view and not a local variable.
    const auto field = [this](Weak<VLSTextFieldTTF>& member, const char* placeholder) {
        return [this, &member, placeholder](const LayoutEntry& box) { return member = AddField(box, placeholder); };
    };
    return Build(entry, {
                            {"Button", "ConnectBtn", AsButton({this, &TWEmailConnectWidget::OnBtnSavePresssed})},
                            {"Validation", kAddressMessage, AsSprite().Hidden()},
                            {"Validation", kMismatchMessage, AsSprite().Hidden()},
                            {"Label", "EmailText", field(emailField, "Email Address*")},
                            {"Label", "EmailConfirmText", field(confirmField, "Confirm Email Address*")},
                            {"Label", "FirstNameText", field(firstNameField, "First Name")},
                            {"Label", "LastNameText", field(lastNameField, "Last Name")},
                        });
}

VLSTextFieldTTF* TWEmailConnectWidget::AddField(const LayoutEntry& entry, const std::string& placeholder) {
    const TWEmailConnectConfig& model = Model();
    const accounts::TextFieldStyle style{model.fontName, static_cast<float>(model.fontSize), model.textColour,
                                         model.placeholderColour};
    return accounts::AddTextField(*this, entry, style, placeholder, this);
}

std::string TWEmailConnectWidget::TextOf(const Weak<VLSTextFieldTTF>& field) const {
    return field ? field->getString() : "";
}

// An empty other field counts as not typed yet: leaving the first address while the second is
// still blank shows no message.
bool TWEmailConnectWidget::Mismatch(const std::string& otherField) const {
    return !otherField.empty() && TextOf(emailField) != TextOf(confirmField);
}

void TWEmailConnectWidget::OnViewUpdate() {
    if (activeTextField) activeTextField->UpdateCursor();
}

bool TWEmailConnectWidget::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    activeTextField = field;
    // The two address fields share one lift and the name fields another, so a field added to the
    // form gets the low lift unless it is named here.
    const bool upper = field == emailField.Get() || field == confirmField.Get();
    lift.RaiseTo(upper ? accounts::kEmailFieldLift : accounts::kLowFieldLift);
    return false;
}

bool TWEmailConnectWidget::onTextFieldDetachWithIME(VLSTextFieldTTF* field) {
    if (field == emailField.Get()) {
        SetObjectVisible(kAddressMessage, !CheckForValidEmailid(TextOf(emailField)));
        SetObjectVisible(kMismatchMessage, Mismatch(TextOf(confirmField)));
    } else if (field == confirmField.Get()) {
        SetObjectVisible(kMismatchMessage, Mismatch(TextOf(emailField)));
    }
    // The cursor is removed before the pointer is cleared, since the pointer is the only way to
    // the field here; once it is null, OnViewUpdate leaves the cursor alone.
    lift.Lower();
    if (activeTextField) activeTextField->RemoveCursor();
    activeTextField = nullptr;
    return false;
}

bool TWEmailConnectWidget::CheckInputDetails() {
    if (!CheckForValidEmailid(TextOf(emailField))) {
        SetObjectVisible(kAddressMessage, true);
        return false;
    }
    SetObjectVisible(kAddressMessage, false);
    // Compares directly instead of through Mismatch, so an empty confirmation blocks the save
    // although it showed no message while typing.
    const bool mismatch = TextOf(emailField) != TextOf(confirmField);
    SetObjectVisible(kMismatchMessage, mismatch);
    return !mismatch;
}

void TWEmailConnectWidget::OnBtnSavePresssed() {
    if (!CheckInputDetails()) return;
    email = TextOf(emailField);
    firstName = TextOf(firstNameField);
    lastName = TextOf(lastNameField);
    // The marketing SDK hears only about players without a social login, and gets no empty values,
    // so a first name left blank does not overwrite one with nothing.
    if (!isSocialPlayer) {
        TWPlatformSDKManager* marketing = TWPlatformSDKManager::GetInstance();
        if (!email.empty()) marketing->SetUserEmail(email);
        if (!firstName.empty()) marketing->SetUserFirstName(firstName);
    }
    PlayerService().SaveEmail(email, firstName, lastName, Model().withoutReward, this);
}

void TWEmailConnectWidget::UpdateUIAfterFetchingData(const std::string&, bool success, EngineDictionary*) {
    // A failed save leaves the form open with its text, so the player can press the button again.
    if (!success) return;
    if (parent) parent->TriggerClose();
    Report("collect");
    if (Model().withoutReward) Post("ooc_emailpopup");
}

void TWEmailConnectWidget::ClosingParent() { Report("close"); }

void TWEmailConnectWidget::Report(const std::string& label) const {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction("email_connect", label,
                                                                      "open_from_" + Model().origin, "", balances.coins,
                                                                      balances.xp, "", TrackingTarget::All, "");
}

void TWEmailConnectWidget::OnViewUnload() {
    // Holds back the whole clean-up, the return popup included, for a form whose initialisation
    // never completed.
    if (!isLoaded) return;
    // A reply that comes after the form has gone finds nobody waiting.
    PlayerService().RemoveUIRefreshDelegate(kEmailConnectTag, this);
    if (activeTextField) {
        activeTextField->DetachIME();
        lift.DropNow();
    }
    // Runs however the form was closed, so the gift centre comes back after a dismissal as well as
    // after a save.
    if (!Model().returnPopup.empty()) TWGame::GetInstance()->LoadPopup(Model().returnPopup, false, false);
}

} // namespace tarnwick
