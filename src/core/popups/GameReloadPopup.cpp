/*
 * Tells the player that the connection was lost and starts the recovery chosen by the caller when
 * the popup is dismissed. The button and the back key share one path: it tells the delegate,
 * closes the popup, then reloads the games, refreshes the player's data, or both, as the flags
 * say.
 */
#include "core/popups/GameReloadPopup.h"

#include "casino/TWCasinoManager.h"
#include "data/player/TWUserDataManager.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace whitelabel {

using namespace tarnwick;
using velisto::TWBMFontLabel;

GameReloadPopup::GameReloadPopup(GameReloadDelegate* delegate, std::string message, std::string font, bool reloadGames,
                                 float textScale, bool refreshPlayer)
    : delegate(delegate),
      message(message.empty() ? "Oops! You lost connection with the server. Try to reconnect?" : std::move(message)),
      font(std::move(font)), reloadGames(reloadGames), textScale(textScale), refreshPlayer(refreshPlayer) {}

void GameReloadPopup::LoadContent() {
    // The web views stay hidden for as long as the content is loaded; UnloadContent shows them
    // again, so the two calls must remain a pair.
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    LoadLayout("GameReload", 1);
    TarnwickAnalyticsManager::GetInstance()->TrackGUIEvents("popup", "GameReloadPopup", "open");
}

void GameReloadPopup::UnloadContent() {
    TWPopupScreen::UnloadContent();
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

velisto::VLSDrawable* GameReloadPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    return Build(entry,
                 {
                     {"Label", "Text", AsSprite<TWBMFontLabel>().Then([this](auto* label) { WriteMessage(*label); })},
                     {"Button", "SmallBtn", AsButton({this, &GameReloadPopup::CloseButtonPressed})},
                 });
}

void GameReloadPopup::WriteMessage(TWBMFontLabel& label) const {
    label.InitWithString(message, font, engine::kAlignCenter);
    label.SetScaleFromCenter(textScale);
}

void GameReloadPopup::CloseButtonPressed() {
    // A second press while the popup is closing is ignored, so the delegate and the reloads are
    // not called twice.
    if (exitingPopUp) return;
    if (delegate) delegate->GameReloaded();
    ClosePopUp();
    // The two flags are independent. With both false, a press only tells the delegate, if there is
    // one, and closes the popup.
    if (reloadGames) {
        dorodavir::SpinGameManager::ForceReload(false);
        goldparlor::GoldParlorManager::sharedManager()->Reload(false);
    }
    if (refreshPlayer) TWUserDataManager::GetInstance()->UserDataRefreshServer("", nullptr);
}

} // namespace whitelabel
