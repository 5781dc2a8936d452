#pragma once

#include "display/sprites/VLSDrawable.h"

#include <string>

namespace velisto {

class TWWidgetView;
class UserFBReConnectViewDelegate;

/// Asks a player whose social login has lapsed to log in again, or to go on without it.
class UserFBReconnectWidgetView {
public:
    /// On the layout "FBReconnectScreen"; its two buttons go to the delegate.
    static Owned<TWWidgetView> Create(const std::string& widgetId, UserFBReConnectViewDelegate* delegate);
};

} // namespace velisto
