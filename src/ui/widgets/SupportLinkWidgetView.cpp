/*
 * Binds the layout's one button to a handler that logs the tap and passes it to the game's
 * delegate.
 */
#include "ui/widgets/SupportLinkWidgetView.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "engine/base/Log.h"

namespace velisto {

VLSDrawable* SupportLinkWidgetView::CreateEntry(const LayoutEntry& entry) {
    Build(entry, {{"Button", "ContactSupport", AsButton({this, &SupportLinkWidgetView::OnSupportButtonClicked})}});
    return nullptr;
}

void SupportLinkWidgetView::OnSupportButtonClicked() {
    engine::Log("Support Button Clicked");
    // With no game delegate the tap is only logged.
    if (tarnwick::TWGameDelegate* game = tarnwick::TWGame::GetTWGameDelegate()) game->HandleSupportLinkAction();
}

} // namespace velisto
