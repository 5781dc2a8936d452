/*
 * Builds the reconnect panel and passes its two button taps on to the delegate. Create prepares
 * the model, makes the view and then joins the two; the view itself takes no decision.
 */
#include "features/social/UserFBReconnectWidgetView.h"

#include "core/loading/UserFBReConnectViewDelegate.h"

namespace velisto {

Owned<TWWidgetView> UserFBReconnectWidgetView::Create(const std::string& widgetId,
                                                      UserFBReConnectViewDelegate* delegate) {
    auto model = std::make_unique<UserFBReconnectWidgetModel>();
    model->AddLayout("FBReconnectScreen", 1);
    auto view = MakeOwned<UserFBReconnectWidgetView>(widgetId, delegate);
    // The model moves into the view here and the local pointer is null afterwards, so the layout
    // has to be added before this line.
    view->initWithModel(std::move(model));
    return view;
}

// The delegate is held weakly: the panel does not keep it alive.
UserFBReconnectWidgetView::UserFBReconnectWidgetView(std::string widgetId, UserFBReConnectViewDelegate* delegate)
    : TWWidgetView(std::move(widgetId)), delegate(delegate) {}

VLSDrawable* UserFBReconnectWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(
        entry, {
                   {"Button", "FacebookConnect", AsButton({this, &UserFBReconnectWidgetView::OnFBReConnectButtonTap})},
                   {"Button", "CloseBtn", AsButton({this, &UserFBReconnectWidgetView::OnCancelButtonTap})},
               });
}

void UserFBReconnectWidgetView::OnFBReConnectButtonTap() {
    // Get gives null once the delegate is gone, and the tap then does nothing. The cancel button
    // follows the same rule.
    if (UserFBReConnectViewDelegate* listener = delegate.Get()) listener->NotifyFbReconnectAgree();
}

void UserFBReconnectWidgetView::OnCancelButtonTap() {
    if (UserFBReConnectViewDelegate* listener = delegate.Get()) listener->NotifyFbReconnectCancel();
}

} // namespace velisto
