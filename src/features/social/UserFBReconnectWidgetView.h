#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <string>

namespace velisto {

class UserFBReConnectViewDelegate;

/// The model of the reconnect panel, which carries nothing but its layout.
class UserFBReconnectWidgetModel : public TWWidgetModel {};

/// Asks a player whose social login has lapsed to log in again, or to go on without it. Each tap goes to the delegate,
/// which decides what it does.
class UserFBReconnectWidgetView : public TWWidgetView {
public:
    /// On the layout "FBReconnectScreen"; its two buttons go to the delegate.
    static Owned<TWWidgetView> Create(const std::string& widgetId, UserFBReConnectViewDelegate* delegate);

    UserFBReconnectWidgetView(std::string widgetId, UserFBReConnectViewDelegate* delegate);

    void OnFBReConnectButtonTap();
    void OnCancelButtonTap();

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    Weak<UserFBReConnectViewDelegate> delegate;
};

} // namespace velisto
