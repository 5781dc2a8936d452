#pragma once

#include "engine/base/Ref.h"

#include <deque>
#include <string>

class EngineDictionary;

namespace tarnwick {

class TWSalesVO;
class TWPurchaseCartLoader;

/// Holds the timed sales and carts, and chooses the one to show for a tag.
class TWSalesManager : public EngineObject {
public:
    static TWSalesManager* GetInstance();

    /// Null when no sale has the tag.
    TWSalesVO* GetTaggedSale(const std::string& tag);
    /// Whether a sale of that tag exists and runs.
    bool GetTaggedSaleActiveStatus(const std::string& tag);
    void UpdateInappManagerWithSubscriptionPack();

    static void Purge();
    void InitManager();
    /// The font of the sale popups, and the scales of their timer and price labels.
    void SetSaleFonts(const std::string& font, float timerScale, float priceScale);
    void setPurchaseCartLoader(TWPurchaseCartLoader* loader);
    void GetAllSalesEventSucess(EngineDictionary* reply);
    void GetAllSalesEventFailed();
    TWSalesVO* GetActiveSale();
    /// The cart type of the sale cart that is on; empty when none is.
    std::string getSaleCartType();
    void InitTestSale(EngineDictionary* sale);

    bool ShowSaleWithTag(const std::string& tag, const std::string& from, int triggeringType = 0, bool flag = false);
    bool ShowPurchaseCart(const std::string& cartType, bool flag, const std::string& from, int triggeringType = 0,
                          bool secondFlag = false);

    /// The key of a pack's power-ups that holds its instant bingos.
    const std::string& getInstantBingoKey() const { return instantBingoKey; }
    void setInstantBingoKey(const std::string& key) { instantBingoKey = key; }
    bool getIsLOCMoment() const { return locMoment; }
    void setIsLOCMoment(bool value) { locMoment = value; }
    bool getIsOOCMoment() const { return oocMoment; }
    void setIsOOCMoment(bool value) { oocMoment = value; }
    bool getSubsequentOOCFlowEnabled() const { return subsequentOOCFlowEnabled; }
    void setSubsequentOOCFlowEnabled(bool value) { subsequentOOCFlowEnabled = value; }
    bool getIsNPSAvailable() const { return npsAvailable; }
    void setIsNPSAvailable(bool value) { npsAvailable = value; }
    /// The sales and carts that the HUD's cart buttons asked for, in turn: a sale's tag, or "purchase_cart".
    void QueueSale(const std::string& entry) { pendingSales.push_back(entry); }
    /// The oldest waiting entry, taken off the queue; empty when none waits.
    std::string TakeQueuedSale();
    bool getLocPlacement() const { return locPlacement; }
    void setLocPlacement(bool value) { locPlacement = value; }
    bool getOocPlacement() const { return oocPlacement; }
    void setOocPlacement(bool value) { oocPlacement = value; }
    bool getIsSubscriptionSaleTriggered() const { return subscriptionSaleTriggered; }
    void setIsSubscriptionSaleTriggered(bool value) { subscriptionSaleTriggered = value; }
    const std::string& getSubscriptionSaleAnalyticsName() const { return subscriptionSaleAnalyticsName; }
    void setSubscriptionSaleAnalyticsName(const std::string& value) { subscriptionSaleAnalyticsName = value; }
    int getPurchaseCancelledFeedbackCount() const { return purchaseCancelledFeedbackCount; }
    void setPurchaseCancelledFeedbackCount(int value) { purchaseCancelledFeedbackCount = value; }

private:
    std::string instantBingoKey;
    std::deque<std::string> pendingSales;
    bool locMoment = false;
    bool oocMoment = false;
    bool subsequentOOCFlowEnabled = false;
    bool npsAvailable = false;
    std::string appId;
    Ref<EngineDictionary> salesCartIndex;
    bool testSaleActive = false;
    bool locPlacement = false;
    bool oocPlacement = false;
    bool subscriptionSaleTriggered = false;
    std::string subscriptionSaleAnalyticsName;
    int purchaseCancelledFeedbackCount = 0;
};

} // namespace tarnwick
