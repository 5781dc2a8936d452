#pragma once

#include "data/config/TWObjective.h"
#include "engine/base/Callback.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// What a challenge row's button hands to its action.
class TWDCListButtonCallbackData : public EngineObject {
public:
    int actionType = 0;
    /// A screen name, a popup name, a machine category, or once the quest is complete its reward id.
    std::string questAction;
    std::string questSetId;
    Ref<TWObjective> objective;
};

/// One row of the challenge list, one per quest of the player's sets. The "previous" values let a new row widget
/// animate only what changed since the list was last shown.
class TWDailyChallengeListWidgetData : public EngineObject {
public:
    enum Status { kInProgress = 0, kCompleted = 1, kCollected = 2 };

    std::string questId;
    int previousStatus = kInProgress;
    int status = kInProgress;
    std::string description;
    float previousProgress = 0;
    /// Current count over target, at most 1.
    float progress = 0;
    bool tickShown = false;
    /// The button's action, called with `callbackData`.
    Callback buttonAction;
    std::string previousButtonText;
    std::string buttonText;
    Ref<TWDCListButtonCallbackData> callbackData = MakeRef<TWDCListButtonCallbackData>();
    /// The swap is never offered.
    bool swapEnabled = false;
    std::string swapKey;
};

} // namespace tarnwick
