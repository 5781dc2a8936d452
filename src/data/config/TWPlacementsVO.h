#pragma once

#include "data/config/TWBasicVO.h"

namespace velisto {

// A placement's trigger types ("triggerType").
/// Tried when the event of its condition set's "TA" is notified.
inline constexpr const char* TRIGGER = "Trigger";
/// Tried when the game finishes loading.
inline constexpr const char* ACTIVATE = "Activate";

// A placement's action types ("actionType").
/// Puts the placement on the active list.
inline constexpr const char* ADD_TO_ACTIVE_LIST = "AddToAL";
/// Runs the action of the same name when the active list holds it.
inline constexpr const char* CHECK_ACTIVE_LIST = "CheckAL";
/// Asks the game for the popup named by the action, and counts it.
inline constexpr const char* ADD_TO_POPUP = "AddToPopup";
/// Raises the condition trigger named by the action.
inline constexpr const char* CONDITIONAL_TRIGGER = "TriggerCondition";
/// Opens a window of amounts under the action's name.
inline constexpr const char* ADD_TO_CUMULATIVE_QUEUE = "AddToCQ";
/// Adds the trigger's amount to the window of the action's name.
inline constexpr const char* CHECK_CUMULATIVE_QUEUE = "CheckCQ";

/// One server-configured placement, a row of the sheet "placements": when it is tried, what it does, and the sets of
/// conditions of which one must hold. Reading a row registers it with the placement engine.
class TWPlacementsVO : public tarnwick::TWReadOnlyVO {
public:
    /// Registers the placement under the first condition set that names its event ("TA", for a trigger) or its check
    /// action ("CA"). A placement is registered once.
    void SetVOVariables() override;

    /// "Trigger" or "Activate".
    std::string triggerType;
    bool enabled = false;
    std::string actionType;
    /// The popup, the raised trigger, or the key of the counters and of the cumulative window.
    std::string actionName;
    /// Dictionaries of condition code to value.
    Ref<EngineArray> condition;
    /// Not saved.
    int displayCount = 0;
    bool activated = false;

protected:
    void MapFields(tarnwick::VOFields& fields) override {
        fields.Bind("triggerType", triggerType);
        fields.Bind("enabled", enabled);
        fields.Bind("actionType", actionType);
        fields.Bind("actionName", actionName);
        fields.Bind("condition", condition);
        fields.Bind("displayCount", displayCount);
        fields.Bind("activated", activated);
    }

private:
    void Register();
};

} // namespace velisto
