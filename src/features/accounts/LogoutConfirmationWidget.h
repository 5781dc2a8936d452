#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

class EngineDictionary;

namespace tarnwick {

/// Told by the logout confirmation once a login has been taken off.
class LogoutConfirmationDelegate : public virtual CallbackTarget {
public:
    virtual void LogOut() = 0;
};

class LogoutConfirmationModel : public velisto::TWWidgetModel {
public:
    /// "email", "facebook", "apple" or "google".
    std::string loginType;
    Weak<LogoutConfirmationDelegate> delegate;
};

/// Asks the player to confirm taking a login off this device: staying closes, confirming signs out (an e-mail login
/// also on the server) and tells the panel that asked. The popup has no other way out.
class LogoutConfirmationWidget : public velisto::TWWidgetView,
                                 public velisto::TWWidgetViewParentWrapper,
                                 public TWUserDataUIRefreshDelegate {
public:
    static constexpr const char* kPopupName = "LogoutConfirmationPopup";

    /// Opens the popup over everything for that login; the delegate may be null.
    static void Open(const std::string& loginType, LogoutConfirmationDelegate* delegate);
    /// From the parameters that the popup was opened with, or none.
    static velisto::Owned<velisto::TWWidgetView> Create(const EngineDictionary* parameters);

    LogoutConfirmationWidget() : TWWidgetView("LogoutConfirmationWidget") {}

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void OnStayBtnClicked();
    void OnLogoutBtnClicked();
    /// Reports the logout, tells the delegate and closes.
    void Finish();

    const LogoutConfirmationModel& Model() const { return *GetModel<LogoutConfirmationModel>(); }

    /// Shows the web views again once, when this panel still keeps them hidden.
    void ShowWebViews();

    bool awaitingLogout = false;
    bool hidingWebViews = false;
};

} // namespace tarnwick
