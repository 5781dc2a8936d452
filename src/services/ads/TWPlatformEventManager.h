#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

class TWGeneralAdPopupTextVO;
class TWPopupScreen;
class TWRewardedAdResponseDelegate;

/// Holds the events service's rules for the player, counts what the game reports against them (per session, per day,
/// with one cooldown for all) and performs the rule that may act: a popup, a sale, a carousel or the subscription
/// sale. A rule key is the event type, "_" and the parameter: "OOCMoment_OOCFirstFlow".
class TWPlatformEventManager : public EngineObject {
public:
    static constexpr const char* kRulesArrived = "GetAllUserEventsSuccess";
    static constexpr const char* kCheckAndResetEventCount = "TWPlatformEventManager::CheckAndResetEventCount";
    /// User-defaults keys of the day window.
    static constexpr const char* kDayCounterKey = "PlatformEventCounter";
    static constexpr const char* kDayStartKey = "eventInitializationTime";
    static constexpr const char* kRewardedVideoPlayCountKey = "rewardedVideoPlayCount";
    /// A rule's action that plays a rewarded video.
    static constexpr const char* kRewardVideoAction = "reward video ad";
    static constexpr const char* kInhouseAdPlayCountKey = "inhouseAdPlayCount";

    static TWPlatformEventManager* GetInstance();
    /// Drops the manager with its rules, counts and service registrations; the next `GetInstance` builds a fresh one.
    static void Purge();
    ~TWPlatformEventManager() override;

    // What the manager keeps for the others.
    EngineDictionary* getEventReward() const { return eventReward; }
    void setEventReward(EngineDictionary* reward);
    EngineDictionary* getRewardPriority() const { return rewardPriority; }
    void setRewardPriority(EngineDictionary* priority);
    TWRewardedAdResponseDelegate* getRewardedAdResponseDelegate() const { return rewardedAdResponseDelegate.get(); }
    void setRewardedAdResponseDelegate(std::unique_ptr<TWRewardedAdResponseDelegate> delegate);
    /// Of the last performed action.
    const std::string& getEventAnalyticsName() const { return eventAnalyticsName; }
    void setEventAnalyticsName(const std::string& name) { eventAnalyticsName = name; }
    /// The rule key of the last performed action.
    const std::string& getCurrentEventName() const { return currentEventName; }
    void setCurrentEventName(const std::string& name) { currentEventName = name; }
    /// The action waiting for a delayed perform.
    EngineDictionary* getActionToTrigger() const { return actionToTrigger; }
    void setActionToTrigger(EngineDictionary* action);
    bool getGameReloaded() const { return gameReloaded; }
    void setGameReloaded(bool reloaded) { gameReloaded = reloaded; }
    /// The rule record of the last performed action.
    EngineDictionary* getCurrentEventDetails() const { return currentEventDetails; }
    void setCurrentEventDetails(EngineDictionary* rule);
    /// The dashboard's last status reply.
    EngineDictionary* getEventStatus() const { return eventStatus; }
    void setEventStatus(EngineDictionary* status);
    /// The screen of the last out-of-coins or low-on-coins moment.
    const std::string& getOOCEventAnalyticsName() const { return oocEventAnalyticsName; }
    void setOOCEventAnalyticsName(const std::string& name) { oocEventAnalyticsName = name; }
    /// The house video links; null when the dashboard sent none.
    EngineArray* getYoutubeLinks() const { return youtubeLinks; }
    void setYoutubeLinks(EngineArray* links);
    bool getMaxLimitReached() const { return maxLimitReached; }
    int GetRewardedVideoCapForDay() const { return rewardedVideoCapForDay; }
    int GetInhouseAdCapForDay() const { return inhouseAdCapForDay; }
    int GetSurveyMaxLimit() const { return surveyCapForDay; }

    // Rules, counts and limits.
    /// Performs at most one action of the rules of the key; true when one was performed at once.
    bool CheckAndPerformActionForEvent(const std::string& type, const std::string& parameter);
    void UpdateEventLocally(const std::string& type, const std::string& parameter);
    int GetTriggerCount(const std::string& parameter, const std::string& type) const;
    static int GetRepeatCountPerSessionForEvent(const EngineDictionary* rule);
    static int GetMaxCountPerDayForEvent(const EngineDictionary* rule);
    static int GetActionTriggerCountForEvent(const EngineDictionary* rule);
    static bool CheckForActionAlreadyPerformed(const EngineDictionary* rule);
    int GetEventTriggerCountForDay(const std::string& ruleKey) const;
    bool CheckForEventPerDayCount(const std::string& ruleKey, const EngineDictionary* rule) const;
    bool CheckForRewardedVideoPerDayMaxLimit(const EngineDictionary* rule) const;
    static bool CheckSessionLimitReachedForEvent(const EngineDictionary* rule);
    bool CheckForCoolDownTimeAndSessionCount(const EngineDictionary* rule) const;
    bool CooldownTimeExpired() const;
    void EnableCooldownTimer();
    void DisableCooldownTimer();
    bool TriggerConditionSatisfied(const EngineDictionary* triggerCondition, const std::string& parameter,
                                   const std::string& type) const;
    static void ClearActionPerformedFlagForEvent(const EngineArray* rules);
    void ClearGameSessionEvents();
    void ClearAllEvents();
    /// Whether the dashboard shows its limit popup for the event: false without a status.
    bool GetEventStatus(const std::string& type, const std::string& triggerEvent) const;
    void UpdateCurrentEventTriggerCount();
    void CheckAndResetEventCountForTheDay();
    /// Takes back the last performed action, as when its watch-ad popup is closed unwatched.
    void HandleActionCancelled();
    void ShowMaxLimitReachedPopup() {}
    /// The rules of a key, in the order received; null when there are none.
    EngineArray* GetRules(const std::string& ruleKey) const;
    bool HasRules() const { return !events.empty(); }

    // The events service.
    void FetchEventsFromServer();
    void RegisterServiceAPICalls();
    void GetAllUserEvents();
    void GetEventStatusFromDashboard();
    void TriggerGameEventToServer(const std::string& event, const std::string& parameter);
    void SetUserAttribute(const EngineDictionary* attributes);
    void HandleServerResponseOnMainThread(EngineObject* reply);
    void HandleEventResponseForEvent(const std::string& type, const EngineDictionary* reply);
    std::string GetRandomYoutubeURL() const;
    int GetUserEventRetryCount() const { return userEventRetryCount; }
    bool IsFetchingUserEvents() const { return isFetchingUserEvents; }

    // What the game reports.
    /// Whether a rule answered the event. The two flags are kept and not consulted.
    bool TriggerEvent(const std::string& type, const std::string& parameter, bool requestFlag = false,
                      bool secondRequestFlag = false, bool delayAction = false);
    bool TriggerGameEvent(const std::string& type, const std::string& parameter, bool delayAction);
    void TriggerGameLaunch();
    /// `gameType` is "Slots", "Poker", "Bingo"...
    void TriggerGameEnter(const std::string& gameType);
    void TriggerGameComplete(const std::string& gameType);
    void TriggerGameExit(const std::string& gameType);
    void TriggerBonusCollect(const std::string& bonusType);
    void TriggerSpinComplete();
    void TriggerPokerDeal();
    void TriggerBlackjackDeal();
    void TriggerKenoDraw();
    void TriggerBingoRoundOver(bool delayAction);
    void TriggerOOC(const std::string& screen);
    void TriggerLOC(const std::string& screen);
    void TriggerLOCToolTip(const std::string& screen);
    void HandleGameSink(std::int64_t coins);
    /// The main lobby has been entered.
    void MainLobbyRevealed();
    bool IsInGameSession() const { return isInGameSession; }

    // Actions.
    /// False only when skipped; true whenever it ran, whatever the action opened.
    bool PerformAction(EngineDictionary* triggerAction);
    void SkipPendingActions() { skipPendingActions = true; }

    // The watch-ad flow.
    void HandleRewardVideoAdOpen(EngineObject* object);
    void HandleRewardVideoAdClosedWithReward(EngineObject* /*object*/) {}
    void HandleRewardVideoAdClose(EngineObject* object);
    void HandleSurveyOpen(EngineObject* object);
    void HandleSurveyComplete(EngineObject* /*object*/) {}
    void HandleSurveyClose(EngineObject* object);
    void ShowNoAdsToShowPopup() {}
    void ShowTestTrigger(EngineDictionary* /*trigger*/) {}
    /// The texts of the watch-ad popup of that type; null without a row.
    Ref<TWGeneralAdPopupTextVO> GetPopupVOStrings(const std::string& popupType) const;
    /// The placeholder popup shown while an ad or survey is open; the close hooks take it down.
    void setDummyPopup(TWPopupScreen* popup);
    bool getDummyPopupShown() const { return dummyPopupShown; }
    void setDummyPopupShown(bool shown) { dummyPopupShown = shown; }

private:
    TWPlatformEventManager();
    void AddObservers();

    bool ActOnRule(const std::string& ruleKey, EngineDictionary* rule, bool isLast, EngineArray* rules);
    void PerformHeldAction();
    void RetryOrReportMissingRules();
    void EndCoinMomentIfNothingOpened(const std::string& type, bool performed, int openedBefore);
    void RegisterService(const char* method, void (TWPlatformEventManager::*onSuccess)(EngineDictionary*),
                         void (TWPlatformEventManager::*onFailure)(EngineDictionary*));
    void GetAllUserEventsSuccess(EngineDictionary* reply);
    void GetAllUserEventsFailed(EngineDictionary* reply);
    void GetEventStatusSuccess(EngineDictionary* reply);
    void GetEventStatusFailed(EngineDictionary* /*reply*/) {}
    void TriggerGameEventToServerSuccess(EngineDictionary* reply);
    void TriggerGameEventToServerFailed(EngineDictionary* /*reply*/) {}
    void SetUserAttributesSuccess(EngineDictionary* reply);
    void SetUserAttributesFailed(EngineDictionary* reply);
    void ReportCoinMoment(const char* screen, const std::string& source) const;
    void CloseDummyPopup();

    void ShowSubscriptionSalePopup();
    void RunSaleChain();
    /// Shows the sale and says whether a sale or cart opened for it: the sales manager says yes to a missing sale.
    bool OpenSale(const std::string& tag, const std::string& analyticsName);

    std::unordered_map<std::string, Ref<EngineArray>> events;
    /// Event type -> parameter -> how often it was reported since the type was last cleared.
    std::unordered_map<std::string, std::unordered_map<std::string, int>> eventTriggerCount;
    std::set<std::string> gameSessionEvents;
    std::set<std::string> gameSessionEventKeys;
    std::vector<Ref<TWPopupScreen>> pendingLobbyPopups;
    Ref<EngineDictionary> eventStatus;
    Ref<EngineDictionary> eventReward;
    Ref<EngineDictionary> rewardPriority;
    Ref<EngineDictionary> actionToTrigger;
    Ref<EngineDictionary> currentEventDetails;
    Ref<EngineArray> youtubeLinks;
    std::unique_ptr<TWRewardedAdResponseDelegate> rewardedAdResponseDelegate;
    std::string eventAnalyticsName;
    std::string currentEventName;
    std::string oocEventAnalyticsName;

    std::int64_t cooldownEndTime = 0;
    int cooldownTime = 0;
    int rewardedVideoCapForDay = 0;
    int inhouseAdCapForDay = 0;
    int surveyCapForDay = 0;
    int userEventRetryCount = 0;
    /// Grows with every sale, cart or subscription popup that an action opens.
    int openedCount = 0;
    bool isInGameSession = false;
    bool delayAction = false;
    bool skipPendingActions = false;
    bool maxLimitReached = false;
    bool isFetchingUserEvents = false;
    bool retryLimitReported = false;
    bool servicesRegistered = false;
    bool oocTriggered = false;
    bool subsequentOOCFlowEnabled = false;
    bool mainLobbyRevealed = false;
    bool requestFlag = false;
    bool secondRequestFlag = false;
    bool gameReloaded = false;
    bool insideSubscriptionStep = false;
    Ref<TWPopupScreen> dummyPopup;
    bool dummyPopupShown = false;
};

} // namespace tarnwick
