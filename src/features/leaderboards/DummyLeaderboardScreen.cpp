/*
 * Shows a placeholder popup that goes at a tap on its close button or when the close notification
 * is posted. Loading hides the HTML views and adds the observer; unloading undoes both, so the two
 * methods have to change together.
 */
#include "features/leaderboards/DummyLeaderboardScreen.h"

#include "casino/CasinoAccess.h"
#include "display/screens/VLSScreenManager.h"
#include "foundation/VLSNotificationCenter.h"

namespace tarnwick {
namespace {

constexpr char kClose[] = "CLOSE_DUMMYLEADERBOARD_POPUP";

} // namespace

void DummyLeaderboardScreen::Show() {
    // The temporary reference ends with this statement, so the stack's hold alone keeps the screen
    // alive.
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<DummyLeaderboardScreen>().Get());
}

void DummyLeaderboardScreen::LoadContent() {
    TWPopupScreen::LoadContent();
    whitelabel::Casino().SetVisibleHTMLViews(false);
    LoadLayout("DummyLeaderboardScreen", 2);
    velisto::Observe(kClose, this, &DummyLeaderboardScreen::ClosePopUp);
}

void DummyLeaderboardScreen::UnloadContent() {
    TWPopupScreen::UnloadContent();
    whitelabel::Casino().SetVisibleHTMLViews(true);
    velisto::StopObserving(kClose, this);
}

// Its other buttons are pictures only.
velisto::VLSDrawable* DummyLeaderboardScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.name == "CloseBtn") return AddButton(entry, {this, &DummyLeaderboardScreen::CloseBtnClick});
    if (entry.type != "Button") return nullptr;
    return addDisplayChild(entry.Make<TWButton>(Callback()));
}

} // namespace tarnwick
