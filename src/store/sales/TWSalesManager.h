#pragma once

#include "engine/base/Ref.h"

#include <string>

class EngineDictionary;

namespace tarnwick {

class TWSalesVO;

/// Holds the timed sales and carts, and chooses the one to show for a tag.
class TWSalesManager : public EngineObject {
public:
    static TWSalesManager* GetInstance();

    /// Null when no sale has the tag.
    TWSalesVO* GetTaggedSale(const std::string& tag);
    void UpdateInappManagerWithSubscriptionPack();

    static void Purge();
    void InitManager();
    void GetAllSalesEventSucess(EngineDictionary* reply);
    void GetAllSalesEventFailed();
    TWSalesVO* GetActiveSale();
    void setSubscriptionSaleAnalyticsName(const std::string& name);
    void InitTestSale(EngineDictionary* sale);
    void ShowSaleWithTag(const std::string& tag, const std::string& screen, int triggerType, bool asScreen);

private:
    std::string appId;
    Ref<EngineDictionary> salesCartIndex;
    bool testSaleActive = false;
};

} // namespace tarnwick
