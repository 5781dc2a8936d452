#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tarnwick {

class TWRewardedAdResponseDelegate;

/// Reports what the player does to the events service and performs its rules: popups, sales and rewarded videos.
class TWPlatformEventManager : public EngineObject {
public:
    static TWPlatformEventManager* GetInstance();

    /// The analytics name of the rule that acted last.
    const std::string& getEventAnalyticsName() const { return eventAnalyticsName; }
    void setEventAnalyticsName(const std::string& name) { eventAnalyticsName = name; }

    /// Whether a rule answered the event.
    bool TriggerEvent(const std::string& type, const std::string& parameter, bool requestFlag = false,
                      bool secondRequestFlag = false, bool delayAction = false);

    /// The main lobby's first reveal of the session has ended.
    void MainLobbyRevealed();
    /// Whether the rule for that event and popup is on.
    bool GetEventStatus(const std::string& type, const std::string& popupName);

    void FetchEventsFromServer();
    void setRewardedAdResponseDelegate(std::unique_ptr<TWRewardedAdResponseDelegate> delegate);
    /// Reports the start of a session to the events service.
    void TriggerGameLaunch();
    void ClearAllEvents();
    void setGameReloaded(bool reloaded);
    void TriggerBonusCollect(const std::string& bonusType);

    void TriggerOOC(const std::string& screen);
    void TriggerLOCToolTip(const std::string& screen);
    void TriggerSpinComplete();
    void TriggerKenoDraw();
    void TriggerBlackjackDeal();
    void TriggerPokerDeal();
    void TriggerGameExit(const std::string& gameType);
    void HandleGameSink(std::int64_t coins);
    /// `gameType` is "Slots", "Poker", "Bingo"...
    void TriggerGameEnter(const std::string& gameType);
    void TriggerBingoRoundOver(bool flag);

private:
    std::unique_ptr<TWRewardedAdResponseDelegate> rewardedAdResponseDelegate;
    std::string eventAnalyticsName;
};

} // namespace tarnwick
