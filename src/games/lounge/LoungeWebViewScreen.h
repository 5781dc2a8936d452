#pragma once

#include "ui/popups/TWInteractiveScreen.h"

#include <cstdint>
#include <string>

class EngineDictionary;

namespace goldparlor {

/// Stands on the screen stack while the lounge's page is shown. It draws only the HUD: the page and the machines
/// inside it are the web view's. It checks the page's signed messages (a newer stamp, the right hash) and acts on
/// them, and turns the unsigned messages of the spin games inside the page into wagers, wins and results.
class LoungeWebViewScreen : public tarnwick::TWInteractiveScreen {
public:
    /// Posted by whatever notices that the web view has run out of memory.
    static constexpr const char* kOutOfMemory = "kLoungeHitOutOfMemory";

    LoungeWebViewScreen(std::string url, std::string loadingImage, bool isSoundOn, bool useNativeWebView);
    ~LoungeWebViewScreen() override;

    void LoadContent() override;
    void UnloadContent() override;
    void ScreenRevealed() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void HandleBackButton() override;

    /// True once the page has been unloaded ahead of the screen.
    bool getIsWebviewUnloaded() const { return isWebviewUnloaded; }
    void setIsWebviewUnloaded(bool unloaded) { isWebviewUnloaded = unloaded; }

    void HandleGameEvents(EngineDictionary* payload);
    void HandleOutOfMemory();
    void NetworkRegained();
    /// An accepted signed message of the page or of its in-house machine.
    void ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary* data);
    /// The win of a spin game's "event" message, after charging its wager.
    std::int64_t CalculateWinByBalance(EngineDictionary* message);

private:
    void HandleSignedMessage(EngineDictionary* data, const std::string& rawText);
    void HandleSpinGameMessage(EngineDictionary* data, const std::string& rawText);
    void StopObservingAll();

    // The page's requests, carried by "machine_event"
    void HandlePageRequest(EngineDictionary* data);
    void LaunchMachine(EngineDictionary* data);
    void EnterVipLobby();
    void EnterLoungeLobby(EngineDictionary* data);
    void ChangeScreen(EngineDictionary* data);
    void SendMachineStates(EngineDictionary* data);
    void TrackScoreboxAction(EngineDictionary* data);
    void TrackPlayerAction(EngineDictionary* data);
    void ShowLobbyHud();

    // The spin games' dialects
    void HandleIdMessage(EngineDictionary* data);
    void HandleActionMessage(EngineDictionary* data);
    void HandleStateMessage(EngineDictionary* data);
    void HandleEventMessage(EngineDictionary* data, const std::string& rawText);
    void RoundCompleted(EngineDictionary* state);
    void ReadySteps();
    void Charge(std::int64_t bet, const std::string& detail);
    void Payout(std::int64_t win);
    void ReportResult(std::int64_t win, std::int64_t bet, std::int64_t metaBet);
    void OutOfCoins(std::int64_t amount);
    void SpinButton(std::int64_t amount);
    void SettleRound(std::int64_t win, std::int64_t bet, std::int64_t metaBet);

    std::string m_loadingImage;
    std::string m_loungeURL;
    std::int64_t m_winAmount = 0;
    std::int64_t m_pendingWin = 0;
    std::int64_t m_betAmount = 0;
    bool m_isSoundOn = true;
    bool m_isFirstMessageHandled = false;
    bool m_useNativeWebView = false;
    std::string m_lastTrackedEvent;
    bool m_isRoundBlocked = false;
    bool m_isFeatureMode = false;
    std::int64_t m_featureWinTotal = 0;
    bool isWebviewUnloaded = false;
};

} // namespace goldparlor
