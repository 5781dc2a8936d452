#pragma once

#include "games/web/PageMessageHandler.h"
#include "games/web/SGMachineParams.h"
#include "games/web/SpinRoundState.h"
#include "ui/popups/TWInteractiveScreen.h"

#include <cstdint>
#include <string>

class EngineDictionary;
class EngineString;

namespace dorodavir {

/// The engine screen under one web game while it is open. It makes the web view as it is built, routes the frames
/// and touches to the casino HUD over the view, takes the page's messages, and tears the view down when the machine
/// is left. Main loop only.
class SpinGameBaseScreen : public tarnwick::TWInteractiveScreen,
                           public PageMessageHandler::Screen,
                           protected SpinRoundState {
public:
    /// How long the HUD's buttons stay locked while the page loads, in updates.
    static constexpr int kHudUnlockUpdates = 300;

    SpinGameBaseScreen(std::string screenName, SpinEnvironment environment, const SGMachineParams& launchRecord,
                       GameType gameType, int hudHeight, std::string loadingImage);
    ~SpinGameBaseScreen() override;

    void LoadContent() override;
    void UnloadContent() override;
    void ScreenRevealed() override;
    void Update(std::int64_t time) override;
    void Draw() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    /// The device's back key leaves nothing: only the HUD's back button does.
    void HandleBackButton() override;

    void DisplayWebView();
    void UnloadMachineInitiated();
    void ForceUnloadWebView();
    /// Whether a game of this package type reloads when the player runs out of coins.
    static bool IsMachineReloadAtOoc(GamePackageType packageType);
    void HandleErrorEventFromWebview() override;

    /// Observes the page's messages: checks the signed ones, and hands the rest to the provider's dialect.
    void HandleGameEvents(EngineDictionary* object);
    /// The expected hash of a signed message, from a fresh parse of its text.
    std::string RecreateNewHash(EngineString* rawText);

    /// An accepted in-house message.
    void ProcessTWHTMLEvents(const std::string& eventName, EngineDictionary* message) override;
    /// Books the wager or the win of one message of the plain dialect, and answers the round's win.
    std::int64_t CalculateWinByBalance(EngineDictionary* message) override;

    const SGMachineParams& GetLaunchRecord() const { return m_launchRecord; }
    const std::string& GetScreenName() const { return m_screenName; }
    GameType GetGameType() const { return m_gameType; }
    int GetHudHeight() const { return m_hudHeight; }
    int GetLoadCount() const { return m_loadCount; }
    bool IsHudLocked() const { return m_isHudLocked; }
    bool GetReloadAtOutOfCoins() const { return m_reloadAtOutOfCoins; }
    std::int64_t GetCurrentWin() const { return m_currentWin; }
    std::int64_t GetCurrentBet() const { return m_currentBet; }
    const std::string& GetLastTrackedEvent() const { return m_pageMessages.GetLastTrackedEvent(); }

protected:
    void NetworkRegained();
    void HandleWebviewProcessTermination();
    /// Counts a reveal or a load; from the second on, a game that may turn is let turn.
    void CountLoadAndAllowRotation();
    void ReportLoadTime();

    std::string m_screenName;
    SpinEnvironment m_environment;
    SGMachineParams m_launchRecord;
    std::string m_loadingImage;
    int m_hudHeight = 0;
    bool m_isHudLocked = false;
    int m_hudUnlockCountdown = 0;
    /// Checks the page's signed messages and reads the unsigned ones in the provider's dialect.
    PageMessageHandler m_pageMessages{m_launchRecord, *this, *this};

private:
    void BuildBettingScript();
    void MakeView();
    void StopObservingAll();

    bool betListGivenUp = false;
};

} // namespace dorodavir
