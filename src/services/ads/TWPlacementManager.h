#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace velisto {

class TWGameEvent;

class TWPlacementObject;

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
    bool getFacCondition() const { return facCondition; }
    void setFacCondition(bool value) { facCondition = value; }

private:
    std::string triggeredPlacementName;
    bool facCondition = false;
};

} // namespace velisto
