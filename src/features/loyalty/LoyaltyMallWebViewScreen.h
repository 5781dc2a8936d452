#pragma once

#include "ui/popups/TWInteractiveScreen.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace tarnwick {

/// Stands on the screen stack while the loyalty mall's page is shown. It checks every message of the page (an echo of
/// the game's own, a newer stamp, the right hash) and performs its events: the HUD, the players club, coin orders,
/// links, analytics and the way out.
class LoyaltyMallWebViewScreen : public TWInteractiveScreen {
public:
    /// The first flag is not used; the second is handed to the view.
    LoyaltyMallWebViewScreen(std::string url, std::string loadingImage, bool flagA, bool loadFlag);
    ~LoyaltyMallWebViewScreen() override;

    void LoadContent() override;
    void UnloadContent() override;
    void ScreenRevealed() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    /// The page decides whether to leave.
    void HandleBackButton() override;

    void ExitedFromLoyaltyMall();
    void HandleWebviewLoadError();
    /// The page's renderer has ended: there is nothing left to show or to answer the back key, so the player goes
    /// back to the lobby as by the page's own way out.
    void HandleRendererGone();
    void WebviewLoaded() { pageLoaded = true; }
    void HandleGameEvents(EngineDictionary* payload);
    void ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary* data);

private:
    void HandleMachineEvent(EngineDictionary* data);
    void LeaveTheMall();
    void RedeemCoins(EngineDictionary* data);
    void PlayerAction(EngineDictionary* data);
    void GameAction(EngineDictionary* data);
    void StopObserving();

    std::string loadingImage;
    std::string url;
    bool pageLoaded = false;
    bool loadFlag;
    /// The compact text of the last page message that passed the checks.
    std::string lastTrackedEvent;
    bool observingExit = false;
};

} // namespace tarnwick
