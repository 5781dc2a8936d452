#include "features/accounts/LogoutConfirmationWidget.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserDataManager.h"
#include "features/accounts/AccountForms.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"

#include <utility>

namespace tarnwick {
namespace {

using namespace velisto;

constexpr const char* kConfirmLogoutTag = "Logout";

/// The delegate as popup parameters carry it.
class DelegateHolder : public EngineObject {
public:
    explicit DelegateHolder(LogoutConfirmationDelegate* delegate) : delegate(delegate) {}
    Weak<LogoutConfirmationDelegate> delegate;
};

/// Empty for a type that is not reported.
std::string UnlinkLabel(const std::string& loginType) {
    if (loginType == "facebook") return "unlink_fb";
    return loginType == "email" || loginType == "apple" || loginType == "google" ? "unlink_" + loginType : "";
}

} // namespace

void LogoutConfirmationWidget::Open(const std::string& loginType, LogoutConfirmationDelegate* delegate) {
    Ref<EngineDictionary> parameters = MakeRef<EngineDictionary>();
    parameters->Set("loginType", EngineString::Create(loginType));
    parameters->Set("delegate", MakeRef<DelegateHolder>(delegate).Get());
    TWGame::GetInstance()->LoadPopup(kPopupName, true, false, parameters.Get());
}

Owned<TWWidgetView> LogoutConfirmationWidget::Create(const EngineDictionary* parameters) {
    auto model = MakeModel<LogoutConfirmationModel>("LogoutConfirmationWidget_layout_widget");
    model->fontConfigFile = "SingleSignOnWidgetFontConfig.json";
    model->loginType = tree::Text(parameters, "loginType");
    if (const auto* holder = parameters ? dynamic_cast<const DelegateHolder*>(parameters->Get("delegate")) : nullptr)
        model->delegate = holder->delegate.Get();
    return MakeWidget<LogoutConfirmationWidget>(std::move(model));
}

VLSDrawable* LogoutConfirmationWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(entry, {
                            {"Label", "Message", AsLabel(PopupText("LogoutConfirmationText"))},
                            {"Button", "StayBtn", AsButton({this, &LogoutConfirmationWidget::OnStayBtnClicked})},
                            {"Button", "LogOutBtn", AsButton({this, &LogoutConfirmationWidget::OnLogoutBtnClicked})},
                        });
}

// Every hide is matched by a show, at the latest when the panel goes: the page of a machine hides while any hide is
// unmatched, and the panel came up hiding the web views twice and left having shown them once, so that the page
// that the settings were opened over stayed hidden for good after Stay or Log out, its HUD too.
void LogoutConfirmationWidget::OnInitcompleted() {
    if (!std::exchange(hidingWebViews, true)) TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
}

void LogoutConfirmationWidget::ShowWebViews() {
    if (std::exchange(hidingWebViews, false)) TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

void LogoutConfirmationWidget::OnViewUnload() {
    TWUserDataManager::GetInstance()->RemoveUIRefreshDelegate(kConfirmLogoutTag, this);
    ShowWebViews();
}

void LogoutConfirmationWidget::OnStayBtnClicked() {
    if (awaitingLogout) return;
    if (const std::string label = UnlinkLabel(Model().loginType); !label.empty())
        accounts::ReportManageAccount(label, "fail");
    if (parent) parent->TriggerClose();
    ShowWebViews();
}

// The social-network, Apple and Google logins end on the device only.
void LogoutConfirmationWidget::OnLogoutBtnClicked() {
    if (awaitingLogout) return;
    TWSocialLoginAdapter& logins = *TWSocialLoginAdapter::GetInstance();
    const std::string& loginType = Model().loginType;
    if (loginType == "apple") {
        if (logins.GetAppleSignInStatus()) logins.ShowAppleLogout();
    } else if (loginType == "google") {
        if (logins.GetGoogleSignInStatus()) logins.ShowGoogleLogout();
    } else if (loginType == "facebook") {
        if (TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
            logins.ShowFBLogout();
            TWUserDataManager::GetInstance()->SetFacebookID("");
            TarnwickAnalyticsManager::GetInstance()->InitializeInHouseAnalyticsWithFBID("");
            TWGame::GetTWGameDelegate()->SSOSyncingWithoutReloadSuccess();
        }
    } else if (loginType == "email") {
        awaitingLogout = true;
        TWUserDataManager::GetInstance()->Logout(this, true);
        return;
    } else {
        return;
    }
    Finish();
}

void LogoutConfirmationWidget::UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary*) {
    if (tag != kConfirmLogoutTag) return;
    awaitingLogout = false;
    // A failed logout keeps the login, and the popup stays for another try.
    if (!success) return;
    UserDefaults().setString("", "EMAIL_LOGGED_IN");
    UserDefaults().synchronize();
    TWGame::GetTWGameDelegate()->HideLoadSpinner(kConfirmLogoutTag);
    TWUserDataManager::GetInstance()->setIsVerified(false);
    Finish();
}

void LogoutConfirmationWidget::Finish() {
    accounts::ReportManageAccount(UnlinkLabel(Model().loginType), "success");
    if (LogoutConfirmationDelegate* delegate = Model().delegate) delegate->LogOut();
    if (parent) parent->TriggerClose();
    ShowWebViews();
}

} // namespace tarnwick
