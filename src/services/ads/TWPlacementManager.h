#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

class EngineArray;
class EngineDictionary;
class EngineObject;
class EngineString;

namespace velisto {

class TWGameEvent;
class TWPlacementObject;
class TWPlacementDelegateHandler;
class TWPlacementsVO;
struct PlacementConditions;

/// The server's placements, rows of the sheet "placements": at named moments of play it tests their condition sets
/// against the player's days, sessions, counters and coins, keeps actions on an active list, records amounts in
/// windows, raises condition triggers, and asks the game, through its delegate, to show popups, counting each request.
/// Main loop only.
class TWPlacementManager {
public:
    static TWPlacementManager* GetInstance();
    /// Forgets every placement and all state but the stored counters; the next `GetInstance` starts afresh.
    static void Purge();
    virtual ~TWPlacementManager();

    TWPlacementDelegateHandler* getDelegateHandler() const { return delegateHandler.Get(); }
    void setDelegateHandler(TWPlacementDelegateHandler* handler);
    EngineArray* getPlacementsDataArray() const { return placementsDataArray.Get(); }
    void setPlacementsDataArray(EngineArray* placements);
    EngineString* getActiveFeatureName() const { return activeFeatureName.Get(); }
    void setActiveFeatureName(EngineString* name);
    const std::string& getTriggeredPlacementName() const { return triggeredPlacementName; }
    void setTriggeredPlacementName(const std::string& name) { triggeredPlacementName = name; }
    bool getFacCondition() const { return facCondition; }
    void setFacCondition(bool value) { facCondition = value; }

    /// Reads the placements, the player's day and the session of that day. Once a game start.
    void Initialize();
    /// Runs the "Activate" placements.
    void ActivateAllPlacementsFor(const std::string& trigger);
    /// Takes off the active list every placement with a condition set that names the event.
    void DeactivateAllPlacementsFor(const std::string& eventName);
    /// Runs the "Trigger" placements registered under the trigger's name. A null trigger is ignored.
    void NotifyEventTriggerToPlacementManager(TWPlacementObject* trigger);
    /// Remembers a raised condition trigger, for the code "CFT".
    void NotifyConditionTriggerToPlacementManager(const std::string& name);
    /// No placement listens to the game's own events.
    void NotifyGameEventsToPlacementManager(TWGameEvent* event);

    void EnterFeature(const std::string& feature);
    void ExitFeature();
    /// The balance with which the game finished loading, for the code "CBG".
    void CoinBalanceOnGameLoad(std::int64_t coins);
    /// Marks the action as done in this version of the game, and counts it.
    void UpdateTriggerCountLocally(const std::string& actionName);
    /// Marks the action as answered by the player, for the code "OPUA".
    void UpdateUserAction(const std::string& actionName);

    /// Tries the placement whenever the event is notified.
    void AddTriggerPlacement(const std::string& eventName, TWPlacementsVO* placement);
    /// Tries the placement when the check action of that name runs.
    void AddTriggerCheckActionList(const std::string& actionName, TWPlacementsVO* placement);

    /// Whether one of the placement's condition sets holds; the first that holds ends the test.
    bool GetPlacementStatus(TWPlacementsVO* placement, const std::string& triggerName, TWPlacementObject* trigger);
    /// Whether every code of the set holds, tested in the set's order up to the first that fails.
    bool CheckAllConditions(EngineDictionary* set, const std::string& triggerName, TWPlacementsVO* placement,
                            TWPlacementObject* trigger);
    bool CheckForCondition(const std::string& code, EngineObject* value, const std::string& triggerName,
                           TWPlacementsVO* placement, TWPlacementObject* trigger);

    long getDaysSinceJoining() const { return daysSinceJoining; }
    int getSessionOfDay() const { return sessionOfDay; }

private:
    friend struct PlacementConditions;

    TWPlacementManager();

    void ForgetPlacements();
    long GetNumberOfDays() const;
    void InitializeSession();
    void PerformAction(TWPlacementsVO* placement, const std::string& name);
    void TriggerActionForPlacement(TWPlacementsVO* placement);
    void TriggerActionToGame(TWPlacementsVO* placement);
    void UpdatePlacementTriggerCount(TWPlacementsVO* placement);
    void UpdatePlacementPerDayTriggerCount(TWPlacementsVO* placement);
    void UpdateCumulativeActionFor(TWPlacementsVO* record, TWPlacementObject* trigger);
    void UpdaeteCumulativeAction(TWPlacementsVO* entry, TWPlacementObject* trigger);
    std::int64_t GetAverageOfCumulativeAmount(const std::string& actionName) const;
    std::int64_t GetLastCumulativeAmount(const std::string& actionName) const;
    bool CheckForDependentActions(const std::string& actionName) const;
    std::string PerDayCountKey(const std::string& actionName) const;

    static std::unique_ptr<TWPlacementManager> instance;

    /// The game delegate, which the game owns.
    Weak<TWPlacementDelegateHandler> delegateHandler;
    Ref<EngineArray> placementsDataArray;
    Ref<EngineString> activeFeatureName;
    Ref<EngineArray> activeList;
    Ref<EngineArray> cumulativeQueueList;
    /// Name -> array of placements, in sheet order.
    Ref<EngineDictionary> checkActionMap;
    Ref<EngineDictionary> triggerMap;
    /// Action name -> the window's amounts, oldest first.
    Ref<EngineDictionary> cumulativeAmounts;
    /// Placements whose popup was asked for during the notification under way.
    Ref<EngineArray> currentActionsQueue;
    /// Only "CFT" reads them, and only whether one is there: a set keeps a long session's big wins from piling up.
    std::unordered_set<std::string> conditionTriggers;
    long daysSinceJoining = 0;
    int sessionOfDay = 0;
    std::int64_t coinBalanceAtLoad = 0;
    std::string triggeredPlacementName;
    bool facCondition = false;
};

} // namespace velisto
