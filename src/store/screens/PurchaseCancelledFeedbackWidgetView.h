#pragma once

#include "engine/base/Ref.h"

class EngineDictionary;

namespace tarnwick {

class TWPopupScreen;

/// Asks a player who cancelled a purchase for the reason, from the list that the game data enables.
class PurchaseCancelledFeedbackWidgetView {
public:
    /// The generic popup that hosts the list; the parameters hold the cancelled pack.
    static Ref<TWPopupScreen> CreatePopup(EngineDictionary* params);
};

} // namespace tarnwick
