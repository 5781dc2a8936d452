#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

class TWSalesVO;

/// The daily-reward subscriptions: their records, assets and collect popup.
class SubscriptionSaleManager : public EngineObject {
public:
    static SubscriptionSaleManager* GetInstance();
    void InitManager();
    void DownloadAllAssetsFromGD();
    /// Opens the day's collect popup when a subscription has a reward to collect now.
    void ShowSubscriptionCollectPopup(bool flag);
    /// Rebuilds the player's subscriptions from the server's list of them.
    void SetActiveSubscriptionPacksFromData(EngineObject* subscriptions);
    /// The subscription whose pack has this name; null when there is none.
    TWSalesVO* getSaleVOFromPackName(const std::string& packName);
};

} // namespace tarnwick
