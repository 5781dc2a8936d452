/*
 * Shows the current player beside the one that a login belongs to, and carries out the choice
 * between them. Switching gathers the login's data, signs the other logins out and sends the sync
 * request, which OnViewUpdate repeats after failures; its answer ends in a reload or in the
 * sign-on popup. Continuing removes the new login and leaves, for an e-mail login only after the
 * server's logout answer. Both ways clear the pending-login mark when they succeed.
 */
#include "features/accounts/SwitchAccountsWidgetView.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/accounts/LoginAccess.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/levels/TWLevelManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/assets/RemoteImageWidget.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWMeterObject.h"

#include <utility>

namespace tarnwick {
namespace {

using namespace velisto;

// The view waits for two kinds of answer, and the tag tells the switch from the logout.
constexpr const char* kSyncTag = "SyncBlobID";
constexpr const char* kLogoutTag = "Logout";
// Holds the login type while a link is undecided; OtherLoginWidgetView::Link writes it.
constexpr const char* kPendingLoginKey = "INCOMPLETE_SWITCHACCOUNT";
constexpr const char* kPictureFolder = "SingleSignOn";
constexpr int kPictureSize = 150;
constexpr const char* kCoinIcon = "CoinIconInRewarding";
/// 10^12 as a single-precision number, as the level manager keeps its factors.
constexpr float kLevelFactorScale = 1e12F;

using whitelabel::PlayerService;

void ClearPendingLogin() {
    UserDefaults().setString("", kPendingLoginKey);
    UserDefaults().synchronize();
}

// Running sequencers are suspended before loading starts over. Both callers use this only while
// the game's loading has not completed.
void ReloadAfterSuspending() {
    TWSequenceController::GetInstance()->SuspendAllParallelSequencer();
    TWGame::GetInstance()->InitiateLoading(true, false);
}

/// A cached picture and where it comes from; no picture when the id cannot stand in a file name.
struct Picture {
    std::string name;
    std::string url;
    std::string extension = "jpeg";
};

// The id becomes part of a file path, hence the check. With the prefix "SSO_OLD", the id 123 gives
// the name "SingleSignOn/SSO_OLD123", with the default extension "jpeg".
std::optional<Picture> SocialPicture(const char* prefix) {
    const std::string id = TWFacebookAdapter::GetInstance()->GetUserID();
    if (!IsSafePathComponent(id)) return std::nullopt;
    return Picture{std::string(kPictureFolder) + "/" + prefix + id,
                   VLSUtils::GetFacebookProfilePicURL(id, "square", kPictureSize, kPictureSize, "")};
}

// Named by the current player's blob id: prefix "SSO_NEW" and blob id 42 give
// "SingleSignOn/SSO_NEWGP_42". The address is the one that OtherLoginWidgetView stored when Google
// signed in.
std::optional<Picture> GooglePicture(const char* prefix, const char* extension) {
    const std::string blobId = PlayerService().GetBlobID();
    if (!IsSafePathComponent(blobId)) return std::nullopt;
    const std::string url = UserDefaults().getString("GOOGLE_PROFILEPIC_URL");
    engine::Log("GOOGLE_PROFILEPIC_URL %s", url.c_str());
    return Picture{std::string(kPictureFolder) + "/" + prefix + "GP_" + blobId, url, extension};
}

} // namespace

SwitchAccountsWidgetModel::SwitchAccountsWidgetModel() {
    for (const char* folder : {"Download/SingleSignOn", "Assets/SingleSignOn"})
        VLSFileSaverAdapter::CreateFolderInPath(VLSFileSaverAdapter::GetFilePathInDocuments(folder));
}

// Only the "Assets" folder is removed here; the "Download" one stays.
void SwitchAccountsWidgetModel::OnModelUnload() { VLSFileSaverAdapter::RemoveFileInDocuments("Assets/SingleSignOn"); }

Owned<TWWidgetView> SwitchAccountsWidgetView::Create(const EngineDictionary* parameters) {
    auto model = MakeModel<SwitchAccountsWidgetModel>("SwitchAccountsWidget_layout_widget");
    model->fontConfigFile = "SwitchAccountsWidgetFontConfig.json";
    model->newBlobId = tree::Text(parameters, "newBlobId");
    model->loginType = tree::Text(parameters, "loginType");
    model->newCoins = tree::Int64(parameters, "Coin");
    model->newXP = tree::Int64(parameters, "XP");
    model->newLevel = tree::Int64(parameters, "Level");
    model->newLevelFactor = tree::Real(parameters, "LevelFactor");
    return MakeWidget<SwitchAccountsWidgetView>(std::move(model));
}

// Changes nothing despite its name: it returns the new player's level progress as a fraction. A
// factor of 250,000,000,000 gives 0.25.
float SwitchAccountsWidgetView::SetProgression() const {
    return static_cast<float>(Model().newLevelFactor) / kLevelFactorScale;
}

VLSDrawable* SwitchAccountsWidgetView::CreateEntry(const LayoutEntry& entry) {
    // The fill is captured by value because the returned function runs after this call has ended.
    const auto meterAt = [](float fill) { return [fill](TWMeterObject* meter) { meter->SetMeterTo(fill); }; };
    // The old player's level, coins and progress come live from the managers, the new player's
    // from the model.
    const TWLevelManager& levels = *TWLevelManager::GetInstance();
    return Build(
        entry,
        {
            {"Label", "Title", AsLabel(PopupText("SwitchAccountPopupTitle"))},
            {"Label", "SwitchConfirmationText", AsLabel(PopupText("SwitchConfirmationText"))},
            {"Label", "NewLevel", AsLabel(std::to_string(Model().newLevel))},
            {"Label", "OldLevel", AsLabel(std::to_string(levels.GetCurrentLevel()))},
            {"Label", "NewCoinValue", [this](const LayoutEntry& e) { return AddCoinLabel(e, Model().newCoins); }},
            {"Label", "OldCoinValue",
             [this](const LayoutEntry& e) {
                 return AddCoinLabel(e, TWCasinoManager::GetInstance()->GetPrimaryCurrency());
             }},
            {"Rect", "NewCoinIcon", [this](const LayoutEntry& e) { return AddCoinIcon(e); }},
            {"Rect", "OldCoinIcon", [this](const LayoutEntry& e) { return AddCoinIcon(e); }},
            {"Rect", "OldProfilePic", [this](const LayoutEntry& e) { return AddProfilePicture(e); }},
            {"Rect", "NewProfilePic", [this](const LayoutEntry& e) { return AddProfilePicture(e); }},
            {"Button", "SwitchAccountBtn",
             AsButton({this, &SwitchAccountsWidgetView::OnSwitchAccountBtnClicked}).Into(switchButton)},
            {"Button", "ContinuePlayingBtn",
             AsButton({this, &SwitchAccountsWidgetView::OnContinuePlayingBtnClicked}).Into(continueButton)},
            {"Meter", "NewLevelMeter", AsSprite<TWMeterObject>().Then(meterAt(SetProgression()))},
            {"Meter", "OldLevelMeter", AsSprite<TWMeterObject>().Then(meterAt(levels.GetLevelBarProgress()))},
        });
}

// Amounts of 10 to 12 digits are written out in full, in the smaller style.
VLSDrawable* SwitchAccountsWidgetView::AddCoinLabel(const LayoutEntry& entry, std::int64_t coins) {
    // FormatCurrency sets this flag as well as returning the text, and the flag then picks the
    // style.
    bool largeFont = true;
    const std::string text = VLSUtils::FormatCurrency(coins, largeFont);
    LayoutEntry styled = entry;
    // The entry's name selects the font style, so old and new amounts both borrow the
    // "NewCoinValue" styles on a copy of the entry.
    styled.name = largeFont ? "NewCoinValue" : "NewCoinValue:Small";
    TWBMFontLabel* label = AddLabel(styled, text);
    // Gives the label its own name back, so that "OldCoinValue" does not go by the name of its
    // borrowed style.
    if (label) label->setName(entry.name);
    return label;
}

VLSDrawable* SwitchAccountsWidgetView::AddCoinIcon(const LayoutEntry& entry) {
    auto icon = MakeOwned<RemoteImageWidget>(entry.name, false);
    icon->InitWithLayoutData(entry);
    icon->InitializeWithPackagedImage(kCoinIcon, "png", entry.w / 2, entry.h / 2);
    icon->SetVisible(true);
    return AddWidget(std::move(icon));
}

// The old picture never comes from the login being switched, as that session belongs to the new
// player. With Facebook signed in and a "google" login offered, the old side shows the Facebook
// picture and the new side the Google one. Facebook goes before Google on the old side, and
// "apple" or "email" gives the new side no picture of its own.
VLSDrawable* SwitchAccountsWidgetView::AddProfilePicture(const LayoutEntry& entry) {
    const std::string& loginType = Model().loginType;
    const bool socialLoggedIn = TWFacebookAdapter::GetInstance()->IsLoggedIn();
    const bool googleSignedIn = Logins().GetGoogleSignInStatus();
    std::optional<Picture> picture;
    if (entry.name == "OldProfilePic") {
        if (socialLoggedIn && loginType != "facebook") {
            picture = SocialPicture("SSO_OLD");
        } else if (googleSignedIn && loginType != "google") {
            picture = GooglePicture("SSO_OLD", "png");
        }
    } else if (loginType == "facebook") {
        picture = SocialPicture("SSO_NEW");
    } else if (loginType == "google") {
        picture = GooglePicture("SSO_NEW", "jpeg");
    }
    auto image = MakeOwned<RemoteImageWidget>(entry.name, true);
    image->InitWithLayoutData(entry);
    if (picture) {
        image->setResourceExtention(picture->extension);
        image->Initialize(picture->name, picture->url, entry.w / 2, entry.h / 2);
    }
    // Until a picture has come, and for a player without one, the entry's own default picture shows below it.
    if (image->GetImageStatus() != RemoteImageWidget::kShown) AddSprite(entry);
    return AddWidget(std::move(image));
}

// Every hide is matched by a show, at the latest when the panel goes: a machine's page stays hidden while any hide is
// unmatched, and the panel came up hiding the web views twice and left having shown them once, so that the page that
// it was opened over stayed hidden for good after Continue playing, its HUD too.
void SwitchAccountsWidgetView::OnInitcompleted() {
    if (!std::exchange(hidingWebViews, true)) TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    // Opened without the other player, there is nobody to switch to.
    if (Model().newBlobId.empty()) SetButtonEnabled(switchButton, false);
}

// Both requests may still be open with this view as their delegate, so it is taken off under both
// tags.
void SwitchAccountsWidgetView::OnViewUnload() {
    PlayerService().RemoveUIRefreshDelegate(kSyncTag, this);
    PlayerService().RemoveUIRefreshDelegate(kLogoutTag, this);
    ShowWebViews();
}

void SwitchAccountsWidgetView::ShowWebViews() {
    // Reads and clears the flag in one step, so the call after a button and the one at unload show
    // the views once between them.
    if (std::exchange(hidingWebViews, false)) TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

void SwitchAccountsWidgetView::SetButtonEnabled(Weak<TWButton>& button, bool enabled) {
    if (!button) return;
    enabled ? button->EnableButton() : button->DisableButton();
}

void SwitchAccountsWidgetView::OnSwitchAccountBtnClicked() {
    // Continue is blocked while the switch is under way, so that the two choices cannot overlap.
    // SwitchAnswered enables it again when the automatic attempts are used up.
    SetButtonEnabled(continueButton, false);
    GetEmailAndId();
    RemoveLogins();
    accounts::ReportManageAccount("switch_account", "switch", Model().newBlobId, PlayerService().GetBlobID());
    SendSwitch();
}

// Sends the e-mail and id from the fields, so GetEmailAndId must have run before. A repeat sends
// the same values again.
void SwitchAccountsWidgetView::SendSwitch() {
    PlayerService().SyncBlobID(Model().newBlobId, PlayerService().GetBlobID(), loginId, loginEmail, Model().loginType,
                               this);
}

void SwitchAccountsWidgetView::GetEmailAndId() {
    const std::string& loginType = Model().loginType;
    if (loginType == "apple") {
        loginEmail = Logins().GetAppleLoginEmail();
        loginId = Logins().GetAppleId();
    } else if (loginType == "google") {
        loginEmail = Logins().GetGoogleLoginEmail();
        loginId = Logins().GetGoogleId();
    } else if (loginType == "facebook") {
        loginEmail = Logins().GetFacebookLoginEmail();
        loginId = Logins().GetFacebookId();
    } else if (loginType == "email") {
        // For an e-mail login the address itself serves as the id, and the separate e-mail stays
        // empty.
        loginEmail.clear();
        loginId = UserDefaults().getString("EMAIL_LOGGED_IN");
    }
}

// Every login of the device but the new one goes, before the server has answered.
void SwitchAccountsWidgetView::RemoveLogins() {
    // For a "google" switch, Apple, Facebook and e-mail are signed out where they are active, and
    // Google stays.
    const std::string& loginType = Model().loginType;
    if (loginType != "apple" && Logins().GetAppleSignInStatus()) Logins().ShowAppleLogout();
    if (loginType != "google" && Logins().GetGoogleSignInStatus()) Logins().ShowGoogleLogout();
    if (loginType != "facebook" && TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
        Logins().ShowFBLogout();
        PlayerService().SetFacebookID("");
        TarnwickAnalyticsManager::GetInstance()->InitializeInHouseAnalyticsWithFBID("");
    }
    // No delegate is passed: a successful logout answer arriving here would run LeaveAfterContinue
    // in the middle of the switch.
    if (loginType != "email" && !UserDefaults().getString("EMAIL_LOGGED_IN").empty())
        PlayerService().Logout(nullptr, true);
}

void SwitchAccountsWidgetView::OnContinuePlayingBtnClicked() {
    accounts::ReportManageAccount("switch_account", "continue", "", PlayerService().GetBlobID());
    SetButtonEnabled(switchButton, false);
    // An e-mail login that is still signed in goes first on the server; without one there is nothing to wait for.
    const bool waitsForLogout = Model().loginType == "email" && !UserDefaults().getString("EMAIL_LOGGED_IN").empty();
    // Whether to wait was decided above, from the state before this removal.
    PlayerService().RemoveLoginOnContinue(Model().loginType, this);
    // When a logout has to be awaited, UpdateUIAfterFetchingData leaves instead, once it has
    // succeeded. A failed one keeps the popup open.
    if (!waitsForLogout) LeaveAfterContinue();
}

// A loaded game goes on without a reload, since the player stays the same: the sign-on popup
// returns and the game delegate is told. During loading, the loading starts over.
void SwitchAccountsWidgetView::LeaveAfterContinue() {
    ClearPendingLogin();
    if (parent) parent->TriggerClose();
    ShowWebViews();
    if (TWGame::GetInstance()->getGameLoadingCompleted()) {
        TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", true, false, nullptr);
        TWGame::GetTWGameDelegate()->SSOSyncingWithoutReloadSuccess();
    } else {
        ReloadAfterSuspending();
    }
}

void SwitchAccountsWidgetView::UpdateUIAfterFetchingData(const std::string& tag, bool success,
                                                         EngineDictionary* reply) {
    if (tag == kSyncTag) return SwitchAnswered(success, reply);
    if (tag == kLogoutTag && success) LeaveAfterContinue();
}

void SwitchAccountsWidgetView::SwitchAnswered(bool success, const EngineDictionary* reply) {
    if (!success) {
        // Were the limit 3, the first three failures would each arm a retry. The fourth sets the
        // count to 0, which stops OnViewUpdate, and lets the player continue with the old account.
        if (retryCount == kMostAutomaticAttempts) {
            retryCount = 0;
            SetButtonEnabled(continueButton, true);
        } else {
            ++retryCount;
            retry.Arm(kRetrySeconds);
        }
        return;
    }
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    // A refused switch keeps the login pending, so that the next start undoes it if the player never decides.
    if (tree::Int(reply, "status") != 200 || !data) return;
    ClearPendingLogin();
    // The server named the player who is already playing, so there is nothing to reload.
    if (tree::Text(data, "blobId") == PlayerService().GetBlobID()) {
        if (parent) parent->TriggerClose();
        ShowWebViews();
        TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", true, false, nullptr);
        return;
    }
    if (TWGame::GetInstance()->getGameLoadingCompleted()) {
        // The third argument is the fallback: an answer without the bonus flag counts as true.
        TWGame::GetInstance()->InitiateLoading(true, tree::Bool(data, "isCommonWelcomeBonusAwarded", true));
    } else {
        ReloadAfterSuspending();
    }
}

void SwitchAccountsWidgetView::OnViewUpdate() {
    // A count of 0 means that no repeat is wanted, and the wait is then not even asked.
    if (retryCount < 1 || !retry.FireIfDue()) return;
    if (TWGenericUtils::IsConnectedToNetwork()) {
        SendSwitch();
    } else {
        // Offline, the wait starts again without using up an attempt, because the count rises only
        // on a failed answer.
        retry.Arm(kRetrySeconds);
    }
}

} // namespace tarnwick
