#pragma once

#include "display/sprites/VLSDrawable.h"

namespace velisto {
class TWWidgetView;
}

namespace tarnwick {

/// The request to delete the player's account: three confirmations to tick, the delete button and, when the app
/// allows it, the link that cancels a store subscription.
class DeleteMyAccountWidget {
public:
    static velisto::Owned<velisto::TWWidgetView> Create(bool showsUnsubscribeLink);
};

} // namespace tarnwick
