#pragma once

#include "engine/base/EngineObject.h"

namespace tarnwick {

/// The daily-reward subscriptions: their records, assets and collect popup.
class SubscriptionSaleManager : public EngineObject {
public:
    static SubscriptionSaleManager* GetInstance();
    void InitManager();
    void DownloadAllAssetsFromGD();
};

} // namespace tarnwick
