#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The daily-reward subscriptions: their records, assets and collect popup.
class SubscriptionSaleManager : public EngineObject {
public:
    static SubscriptionSaleManager* GetInstance();
    void InitManager();
    void DownloadAllAssetsFromGD();
    /// Opens the day's collect popup when a subscription has a reward to collect now.
    void ShowSubscriptionCollectPopup(bool flag);
};

} // namespace tarnwick
