#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

namespace velisto {

class TWGameEvent;

class TWPlacementObject;
class TWPlacementDelegateHandler;
class TWPlacementsVO;

/// Fires the server's placements when their conditions hold, and counts how often each has fired.
class TWPlacementManager : public EngineObject {
public:
    static TWPlacementManager* GetInstance();

    const std::string& getTriggeredPlacementName() const { return triggeredPlacementName; }
    void setTriggeredPlacementName(const std::string& name) { triggeredPlacementName = name; }
    void UpdateTriggerCountLocally(const std::string& placementName);
    void NotifyEventTriggerToPlacementManager(TWPlacementObject* trigger);
    void NotifyConditionTriggerToPlacementManager(const std::string& name);

    void NotifyGameEventsToPlacementManager(TWGameEvent* event);

    void EnterFeature(const std::string& feature);
    static void Purge();
    void ExitFeature();
    void Initialize();
    void setDelegateHandler(TWPlacementDelegateHandler* handler);
    void ActivateAllPlacementsFor(const std::string& trigger);
    /// Tries the placement whenever the event is notified.
    void AddTriggerPlacement(const std::string& eventName, TWPlacementsVO* placement);
    /// Tries the placement when the check action of that name runs.
    void AddTriggerCheckActionList(const std::string& actionName, TWPlacementsVO* placement);
    /// The balance with which the game finished loading, for the placements' coin conditions.
    void CoinBalanceOnGameLoad(std::int64_t coins);
    bool getFacCondition() const { return facCondition; }
    void setFacCondition(bool value) { facCondition = value; }

private:
    std::string triggeredPlacementName;
    bool facCondition = false;
};

} // namespace velisto
