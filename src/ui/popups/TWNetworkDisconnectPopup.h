#pragma once

#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetController.h"

namespace velisto {

/// What the disconnect widget asks of the popup that hosts it.
class TWNetworkDisconnectPopupWidgetViewDelegate : public virtual CallbackTarget {
public:
    ~TWNetworkDisconnectPopupWidgetViewDelegate() override = default;
    virtual void NotifyPopupClose() = 0;
};

class TWNetworkDisconnectPopupWidgetModel : public TWWidgetModel {
public:
    /// The sheet's text, or a built-in one when the sheet has none.
    std::string GetNetworkDisconnectText() const;
};

/// The connection-lost text with a try-again button. A retry that finds the device still offline keeps the load
/// spinner up for three to four refreshes.
class TWNetworkDisconnectPopupWidgetView : public TWWidgetView {
public:
    static constexpr const char* kSpinnerTag = "TWNetworkDisconnectRetry";
    static constexpr int kRetryRefreshes = 3;

    explicit TWNetworkDisconnectPopupWidgetView(std::string widgetId);

    void OnInitcompleted() override {}
    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;

    void TryAgainBtnAction();
    void CloseButtonPressed();
    void HandleRetry();

    bool IsRetrying() const { return retrying; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    bool retrying = false;
    int retryCountdown = kRetryRefreshes;
};

class TWNetworkDisconnectPopupWidgetController : public TWWidgetController {
public:
    TWNetworkDisconnectPopupWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name,
                                             TWNetworkDisconnectPopupWidgetViewDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    TWNetworkDisconnectPopupWidgetViewDelegate* GetDelegate() const { return delegate.Get(); }
    void OnControllerAdded() override;
    void OnControllerRemoved() override;

private:
    Weak<TWNetworkDisconnectPopupWidgetViewDelegate> delegate;
};

/// The overlay shown while the device has no connection. It ignores the back key and closes itself once a retry
/// finds the connection back.
class TWNetworkDisconnectPopup : public tarnwick::TWPopupScreen, public TWNetworkDisconnectPopupWidgetViewDelegate {
public:
    static constexpr const char* kControllerName = "TWNetworkDisconnectController";

    TWNetworkDisconnectPopup() : TWPopupScreen(true) {}

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void HandleBackButton() override {}
    void NotifyPopupClose() override { ClosePopUp(); }

private:
    Weak<TWNetworkDisconnectPopupWidgetController> widgetController;
};

} // namespace velisto
