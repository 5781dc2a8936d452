/*
 * Shows the player's card and lets the player rename themselves on it. The model takes a snapshot
 * of the player record, CreateEntry turns it into labels, picture, level meter and tier badge, and
 * the name exists twice: as a shortened label and as a hidden text field. Editing swaps the label
 * for the field, confirming sends the text to the player service's word check, and the reply swaps
 * them back and stores an accepted name. While the keyboard is attached, OnViewUpdate checks the
 * text again and again to keep the confirm button in step with it.
 */
#include "features/accounts/TWPlayerInfoWidgetView.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "display/text/VLSTextFieldTTF.h"
#include "features/levels/TWLevelManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/VIPStatusTierWidget.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUtils.h"
#include "net/assets/TWProfilePicLoader.h"
#include "ui/widgets/TWMeterObject.h"

namespace tarnwick {

using namespace velisto;
using whitelabel::GameDelegate;
using whitelabel::PlayerService;

namespace {

// The tag by which UpdateUIAfterFetchingData recognises its reply and OnViewUnload withdraws the
// request, so both must use the same text.
constexpr const char* kNameCheck = "ValidateBadWord";
constexpr const char* kConfirmButton = "ConfirmNameBtn";
constexpr const char* kEditButton = "NameEditBtn";
constexpr const char* kNameLabel = "nameLabel";
constexpr const char* kNameField = "Nametextfield";
constexpr const char* kCut = "...";
constexpr float kNameFieldLift = -10;
constexpr int kPictureSide = 150;
constexpr float kStarSpeed = 0.2F;
/// No factory builds a chooser yet, so the button opens nothing.
constexpr const char* kAvatarChooser = "TWAvatarPopup";

/// Only the blank counts, not other white space.
std::string WithoutEndBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Text made only of blanks has to stop here, because substr throws when it is given npos as
    // its start.
    if (first == std::string::npos) return {};
    // For "  Ann B " the first letter is at 2 and the last at 6, so 5 characters are kept: "Ann
    // B". The blank inside the name stays.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

/// A sprite that shows its frame, or plays its frames at that speed.
VLSBasicObject* AddPicture(LayoutBuilder& card, const LayoutEntry& entry, float speed) {
    VLSBasicObject* sprite = card.AddSprite(entry);
    if (sprite && entry.isAnimation) sprite->PlayAnimationWithName(entry.frameName, speed);
    return sprite;
}

} // namespace

TWPlayerInfoWidgetModel::TWPlayerInfoWidgetModel() {
    const TWUserData* record = TWGame::GetUserData();
    // Without a record the fields keep the defaults they were declared with, and the guest name is
    // not filled in either.
    if (!record) return;
    playerName = record->GetFirstName();
    if (playerName.empty()) playerName = kGuestName;
    coins = record->GetPrimaryCurrency();
    level = record->GetUserLevel();
}

TWPlayerInfoWidgetView::TWPlayerInfoWidgetView(const std::string& widgetId) : TWGenericPopupContainerView(widgetId) {
    // The font configuration is loaded before the layout is built, because AddNameField takes the
    // style of the name field from it.
    LoadFontConfig(TWPlayerInfoWidgetModel::_fontConfigFile);
}

// Building.

VLSDrawable* TWPlayerInfoWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto* player = GetModel<TWPlayerInfoWidgetModel>();
    bool largeAmount = false;
    const std::string coins = player ? VLSUtils::FormatCurrency(player->coins, largeAmount) : "";
    const std::string level = player ? VLSUtils::FormatNumberWithComma(player->level) : "";
    // The count starts at zero for the first day: 0 is shown as 1 and 4 as 5.
    const std::string days = "Consecutive days played: " + std::to_string(PlayerService().retentionCount + 1);
    return Build(
        entry, {
                   {"profile", "*", [this](const LayoutEntry& profile) { return AddProfileEntry(profile); }},
                   {"coins", "CoinIcon", [this](const auto& icon) { return AddPicture(*this, icon, 0); }},
                   {"coins", "CoinsLabel", AsLabel(coins)},
                   {"energy", "EnergyLabel", AsLabel()},
                   {"level", "MeterBg", [this](const auto& back) { return AddPicture(*this, back, 0); }},
                   {"level", "ProgressMeter", [this](const auto& meter) { return AddLevelMeter(meter); }},
                   {"level", "Star", [this](const auto& star) { return AddPicture(*this, star, kStarSpeed); }},
                   {"level", "LevelsLabel", AsLabel(level)},
                   {"VIPStatsRect", "*", [this](const auto& rect) { return AddTierBadge(rect); }},
                   {"Button", "AlltierBenefitsBtn", AsButton({this, &TWPlayerInfoWidgetView::PerformBenefitButtonTap})},
                   {"Button", kEditButton, AsButton({this, &TWPlayerInfoWidgetView::OnNameEditButtonClicked})},
                   {"Button", kConfirmButton, AsButton({this, &TWPlayerInfoWidgetView::OnConfirmNameButtonClicked})},
                   {"Button", "AvatarEditBtn", AsButton({this, &TWPlayerInfoWidgetView::OnAvatarEditButtonClicked})},
                   {"Label", "ConsecutiveDaysTxt", AsLabel(days)},
               });
}

// Tells the entries of the "profile" type apart by name; an unknown name yields no object.
VLSDrawable* TWPlayerInfoWidgetView::AddProfileEntry(const LayoutEntry& entry) {
    if (entry.name == "FBProfile") {
        // The entry is const, so a copy is changed to make the picture a still one.
        LayoutEntry still = entry;
        still.isAnimation = false;
        // The loader must be stored before SetProfilePic runs, which reaches it through this
        // member and returns at once when it is empty.
        profilePicLoader = AddObject<TWProfilePicLoader>(still);
        SetProfilePic();
        return profilePicLoader.Get();
    }
    if (entry.name == kNameField) return AddNameField(entry);
    if (entry.name != kNameLabel) return nullptr;
    const auto* player = GetModel<TWPlayerInfoWidgetModel>();
    return AddLabel(entry, player ? GetTrimmedName(player->playerName) : "");
}

VLSDrawable* TWPlayerInfoWidgetView::AddNameField(const LayoutEntry& entry) {
    const std::optional<accounts::TextFieldStyle> style = accounts::TextFieldStyleFromConfig(*this, entry.name);
    // Without a style in the configuration the card has no name field; the other methods therefore
    // check nameTextField before they use it.
    if (!style) return nullptr;
    VLSTextFieldTTF* field = accounts::AddTextField(*this, entry, *style, "First Name", this);
    // Hidden and deaf to touches until OnNameEditButtonClicked, so that it does not compete with
    // the name label.
    field->SetVisible(false);
    field->DisableTouch();
    field->setCharLimit(static_cast<int>(kNameBytes));
    nameTextField = field;
    return field;
}

VLSDrawable* TWPlayerInfoWidgetView::AddLevelMeter(const LayoutEntry& entry) {
    auto* meter = AddObject<TWMeterObject>(entry, TWMeterType::SlideInFromLeft);
    meter->SetMeterTo(TWLevelManager::GetInstance()->GetLevelBarProgress());
    levelMeter = meter;
    return meter;
}

VLSDrawable* TWPlayerInfoWidgetView::AddTierBadge(const LayoutEntry& entry) {
    auto badge = MakeWidget<VIPStatusTierWidgetView>(
        MakeModel<VIPStatusTierWidgetModel>("VIPStatusTierSmall_layout_widget"), "VIPStatusTierWidget", -1);
    // Moves the badge up and left by a quarter of the entry's size: x 200 with width 80 gives 180,
    // y 100 with height 40 gives 90. This has to come before the move below, which gives the badge
    // away.
    badge->SetOrigin(static_cast<int>(entry.x - entry.w / 4), static_cast<int>(entry.y - entry.h / 4));
    AddTouchableWidget(std::move(badge));
    // The badge was added as a widget of its own, so there is no drawable to hand back for this
    // entry.
    return nullptr;
}

void TWPlayerInfoWidgetView::OnInitcompleted() {
    TWGenericPopupContainerView::OnInitcompleted();
    SetObjectVisible(kConfirmButton, false);
    if (VLSTextFieldTTF* field = nameTextField.Get()) {
        const auto* player = GetModel<TWPlayerInfoWidgetModel>();
        field->setCharLimit(static_cast<int>(kNameBytes));
        // The field gets the full name, not the shortened one of the label, so that editing does
        // not lose the end of a long name.
        field->setString(player ? player->playerName : "");
        field->SetVisible(false);
        field->DisableTouch();
    }
    // Opens the three touch handlers at the end of this file, which refuse touches until the card
    // is complete.
    takesTouches = true;
}

void TWPlayerInfoWidgetView::OnViewUnload() {
    // Needed only between a press of the confirm button and its reply; it keeps the service from
    // answering a card that has gone.
    if (awaitingNameCheck) PlayerService().RemoveUIRefreshDelegate(kNameCheck, this);
    if (VLSTextFieldTTF* field = activeTextField.Get()) field->DetachIME();
    lift.DropNow();
}

void TWPlayerInfoWidgetView::OnViewUpdate() {
    VLSTextFieldTTF* field = activeTextField.Get();
    if (!field) return;
    field->UpdateCursor();
    // Polls the text while the field is being edited, which enables or disables the confirm button
    // as the player types.
    CheckForValidName(field->getString());
}

// The picture.

void TWPlayerInfoWidgetView::SetProfilePic() {
    TWProfilePicLoader* picture = profilePicLoader.Get();
    if (!picture) return;
    // Comes before the early returns below, so a player without a social login is left with the
    // reset picture and not an earlier one.
    picture->ResetProfilePic();
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    if (!social->IsLoggedIn()) return;
    // The id becomes a file name: one that could leave the folder shows the default avatar.
    const std::string userId = social->GetUserID();
    if (!IsSafePathComponent(userId)) return;
    // The folder is prepared before the loader gets a path inside it. For the id "1234" that path
    // ends in "Assets/1234-hd.jpeg".
    VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments("Assets"));
    const std::string cache = VLSFileSaverAdapter::GetFilePathInDocuments("Assets/" + userId + "-hd.jpeg");
    std::string token;
    const std::string url = VLSUtils::GetFacebookProfilePicURL(userId, "square", kPictureSide, kPictureSide, token);
    picture->Init(url, cache, true, "ProfileMask");
    picture->SetVisible(true);
}

// The name.

std::string TWPlayerInfoWidgetView::GetTrimmedName(const std::string& name) {
    // The limit counts bytes, so a name with multi-byte characters is cut after fewer letters. A
    // name of exactly the limit stays whole, and the dots of a cut name come on top of the limit.
    if (name.size() <= kShownNameBytes) return name;
    return std::string(CutAtCharacterBoundary(name, kShownNameBytes)) + kCut;
}

// More than a query: it also sets the confirm button and may clear the field and close the
// keyboard. A button missing from the layout is tolerated.
bool TWPlayerInfoWidgetView::CheckForValidName(const std::string& name) {
    auto* confirm = GetLayoutObjectByName<TWButton>(kConfirmButton);
    const auto disable = [confirm] {
        // Only a button in its normal state is disabled; one in another state, such as pressed, is
        // left as it is.
        if (confirm && confirm->getCurrentState() == TWButtonStates::Normal) confirm->DisableButton();
    };
    if (name == " ") {
        // The blank is cleared before the keyboard is detached, because onTextFieldDetachWithIME
        // checks the field's text again and would otherwise meet the same blank. Two blanks do not
        // come here; they only disable the button below.
        if (VLSTextFieldTTF* field = nameTextField.Get()) field->setString(WithoutBlanks(name));
        if (VLSTextFieldTTF* field = activeTextField.Get()) field->DetachIME();
        return false;
    }
    if (WithoutEndBlanks(name).empty()) {
        disable();
        return false;
    }
    if (confirm && confirm->IsDisabled()) confirm->EnableButton();
    return true;
}

std::string TWPlayerInfoWidgetView::FieldText() const {
    const VLSTextFieldTTF* field = nameTextField.Get();
    return field ? field->getString() : "";
}

void TWPlayerInfoWidgetView::OnNameEditButtonClicked() {
    SetObjectVisible(kConfirmButton, true);
    SetObjectVisible(kNameLabel, false);
    if (VLSTextFieldTTF* field = nameTextField.Get()) {
        // The field is made visible and touchable before it takes the keyboard, whose attach
        // callback then checks the text and lifts the card.
        field->SetVisible(true);
        field->EnableTouch();
        field->AttachIME();
    }
    SetObjectVisible(kEditButton, false);
}

void TWPlayerInfoWidgetView::OnConfirmNameButtonClicked() {
    if (!nameTextField) return;
    // Set before the request goes out, so that a reply, however early, finds the flag set and
    // clears it.
    awaitingNameCheck = true;
    PlayerService().ValidateBadWord(FieldText(), this, true);
}

void TWPlayerInfoWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) {
    if (tag != kNameCheck) return;
    awaitingNameCheck = false;
    // When the check itself fails, the card stays in rename mode with the typed text, so the
    // player can confirm again.
    if (!success) return;
    LeaveRenameMode();
    // True when the filter found a word that it refuses: the old name stays, without a word.
    if (tree::Bool(reply, "data")) return;
    AcceptName(FieldText());
}

void TWPlayerInfoWidgetView::LeaveRenameMode() {
    if (VLSTextFieldTTF* field = activeTextField.Get()) field->DetachIME();
    SetObjectVisible(kConfirmButton, false);
    SetObjectVisible(kEditButton, true);
    SetObjectVisible(kNameLabel, true);
    // In a layout without the name label the field stays on show, so the name does not vanish from
    // the card.
    if (!GetLayoutObjectByName(kNameLabel)) return;
    if (VLSTextFieldTTF* field = nameTextField.Get()) {
        field->SetVisible(false);
        field->DisableTouch();
    }
}

void TWPlayerInfoWidgetView::AcceptName(const std::string& typed) {
    if (!CheckForValidName(typed)) return;
    // End blanks go first, so they do not use up the byte limit. The check above guarantees that
    // something is left after trimming.
    const std::string name(CutAtCharacterBoundary(WithoutEndBlanks(typed), kNameBytes));
    PlayerService().SetFirstName(name);
    // The model follows the service, so a label or field filled from it later shows the new name.
    if (auto* player = GetModel<TWPlayerInfoWidgetModel>()) player->playerName = name;
    TWPlatformSDKManager::GetInstance()->SetUserFirstName(name);
    if (VLSTextFieldTTF* field = nameTextField.Get()) field->setString(name);
    SetLabelText(kNameLabel, GetTrimmedName(name));
    whitelabel::TrackGUIAction("player_stats", "edit_name", "open_from_" + GameDelegate().getActiveScreenName(), name);
}

// The buttons that open popups.

void TWPlayerInfoWidgetView::PerformBenefitButtonTap() { TWGame::GetInstance()->LoadPopup("VIPBenefitsPopup", true); }

void TWPlayerInfoWidgetView::OnAvatarEditButtonClicked() {
    // The reference holds the dictionary until LoadPopup has returned. The card is passed inside a
    // link object rather than as a bare pointer.
    const Ref<EngineDictionary> parameters(tree::MakeDictionary({{"delegate", MakeRef<TWPlayerInfoCardLink>(this)}}));
    TWGame::GetInstance()->LoadPopup(kAvatarChooser, true, false, parameters.Get());
}

// The keyboard.

bool TWPlayerInfoWidgetView::onTextFieldAttachWithIME(VLSTextFieldTTF* field) {
    // Runs before activeTextField is set, so on a fresh attach a lone blank is cleared without
    // closing the keyboard that is just opening.
    CheckForValidName(FieldText());
    activeTextField = field;
    if (field == nameTextField.Get()) lift.RaiseTo(kNameFieldLift);
    return false;
}

bool TWPlayerInfoWidgetView::onTextFieldDetachWithIME(VLSTextFieldTTF*) {
    CheckForValidName(FieldText());
    lift.Lower();
    if (VLSTextFieldTTF* field = activeTextField.Get()) field->RemoveCursor();
    activeTextField = nullptr;
    return false;
}

// Touches.

bool TWPlayerInfoWidgetView::HandleTouchAtX(int x, int y) {
    if (!takesTouches) return false;
    // The three touch handlers must convert the point in the same way; otherwise a press and its
    // release would be judged at different places while the card is lifted.
    const accounts::TouchPoint point = accounts::LiftedTouch(*this, x, y);
    return TWGenericPopupContainerView::HandleTouchAtX(point.x, point.y);
}

bool TWPlayerInfoWidgetView::HandleTouchMoveAtX(int x, int y) {
    if (!takesTouches) return false;
    const accounts::TouchPoint point = accounts::LiftedTouch(*this, x, y);
    return TWGenericPopupContainerView::HandleTouchMoveAtX(point.x, point.y);
}

bool TWPlayerInfoWidgetView::HandleTouchEndAtX(int x, int y) {
    if (!takesTouches) return false;
    const accounts::TouchPoint point = accounts::LiftedTouch(*this, x, y);
    return TWGenericPopupContainerView::HandleTouchEndAtX(point.x, point.y);
}

} // namespace tarnwick
