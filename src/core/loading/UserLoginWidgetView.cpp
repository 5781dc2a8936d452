/*
 * Builds the login choice from its layout and passes the player's answer to the delegate. Both
 * buttons only report; the login itself is left to the delegate, while the social button also
 * records on the game where the sync began.
 */
#include "core/loading/UserLoginWidgetView.h"

#include "core/TWGame.h"
#include "engine/base/Log.h"
#include "net/assets/RemoteImageWidget.h"

namespace velisto {

void UserLoginWidgetView::OnViewLoad() {
    animation = MakeRef<tarnwick::TWAnimationSequenceV2>(this);
    // Without its animation file the view still loads, only unanimated.
    if (!animation->PreLoadAnimations("UserLoginAnimConfigV2.json")) return;
    // The sequencer follows a file's chained animations only while it has a callback.
    animation->SetAnimationEndCallback(Callback(this, [] {}));
    animation->PlayAnimationAndInit("S1");
}

VLSDrawable* UserLoginWidgetView::CreateEntry(const LayoutEntry& entry) {
    return Build(entry,
                 {
                     {"Button", "LoginWithFaceBookBtn", AsButton({this, &UserLoginWidgetView::OnFBButtonClicked})},
                     {"Button", "PlayAsGuestBtn", AsButton({this, &UserLoginWidgetView::GuestButtonClicked})},
                     {"Image", "UsersImage", [this](const LayoutEntry& box) { return AddProfilePicture(box); }},
                 });
}

// Without a model the picture is still created, with an empty address, and takes its size and
// place from the layout's box.
VLSDrawable* UserLoginWidgetView::AddProfilePicture(const LayoutEntry& entry) {
    const auto* user = GetModel<UserLoginWidgetModel>();
    const EngineRect box = entry.Box();
    auto picture = MakeOwned<tarnwick::RemoteImageWidget>("ImageWidget", false);
    picture->Initialize("profilePic", user ? user->GetProfilePicUrl() : "", box.size.width, box.size.height);
    picture->SetOrigin(static_cast<int>(box.MinX()), static_cast<int>(box.MinY()));
    return AddWidget(std::move(picture));
}

void UserLoginWidgetView::OnFBButtonClicked() {
    engine::Log("FB Button Clicked");
    if (delegate) delegate->NotifyUserAcceptedLogin();
    tarnwick::TWGame& game = *tarnwick::TWGame::GetInstance();
    // These are set after the delegate has been told, and even when it no longer exists.
    game.setFbSyncingSession(true);
    game.setFbSyncMachineName("loading");
    game.setFbSyncPopupName("login_screen");
}

void UserLoginWidgetView::GuestButtonClicked() {
    engine::Log("guest button clicked");
    if (delegate) delegate->NotifyUserRejectedLogin();
}

} // namespace velisto
