#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// Sends, requests and collects gifts between friends. The game singleton owns it.
class TWGiftingSystem : public EngineObject {
public:
    void InitManagerFromTWGame();
    void RefreshGiftData();
    void RefreshAfterSurvey();
    /// Loads the social network's requests of gifts; `force` ignores the cool-down.
    void UpdateAppRequests(bool force);
    /// Refreshes the screens that show gifts.
    void FBRefreshUI(EngineObject* sender);
    /// How many of the default gifts can still be claimed.
    int GetTotalClaimCountForDefaultGift() const;
};

} // namespace tarnwick
