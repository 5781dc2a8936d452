#include "features/social/UserFBReconnectWidgetView.h"

#include "core/loading/UserFBReConnectViewDelegate.h"
#include "foundation/NotBuiltYet.h"
#include "ui/widgets/TWWidgetView.h"

namespace velisto {

Owned<TWWidgetView> UserFBReconnectWidgetView::Create(const std::string&, UserFBReConnectViewDelegate*) {
    NOT_BUILT_YET("UserFBReconnectWidgetView::Create");
    return nullptr;
}

} // namespace velisto
