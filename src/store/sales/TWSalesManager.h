#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <deque>
#include <string>

class EngineDictionary;
class EngineArray;

namespace tarnwick {

class TWSalesVO;
class TWSaleEvent;
class TWPurchaseCartLoader;

/// Told after every successful fetch of the sales.
class TWCartDelegate : public virtual CallbackTarget {
public:
    ~TWCartDelegate() override = default;
    virtual void OnSalesDataUpdated() = 0;
};

/// Told once a sale purchase has been applied by the server.
class TWSalePurchaseDelegate : public virtual CallbackTarget {
public:
    ~TWSalePurchaseDelegate() override = default;
    virtual void UpdateSalePurchaseStatus() = 0;
};

/// How a sale or cart came to be shown.
enum SaleTriggeringType : int {
    kSaleTriggeredByRule = 0,
    kSaleTriggeredAsFollowUp = 1,
    kSaleTriggeredByTap = 2,
    kSaleTriggeredByQueue = 3,
};

/// Owns the platform's timed sales (by tag) and purchase carts (by cart type): fetches them, finishes their asset
/// downloads, keeps a small file of local marks, opens the popup or cart that a moment asks for, buys their packs and
/// reports what happens to them to the sale tracker. It also carries the flags through which the coin moments, the
/// subscription and promotion flows talk to one another, and the class-wide look of sale labels.
class TWSalesManager : public EngineObject {
public:
    static constexpr const char* TWSalesManagerSaleEnabled = "TWSalesManager::TWSalesManagerSaleEnabled";
    static constexpr const char* TWSalesManagerSaleDisabled = "TWSalesManager::TWSalesManagerSaleDisabled";
    static constexpr const char* TWSalesManagerRefreshSalePopup = "TWSalesManager::TWSalesManagerRefreshSalePopup";
    /// The documents folder of the sale archives, their unpacked folders and "LocalData.json".
    static constexpr const char* kAssetFolder = "TW_LTEM_RESOURCE_FOLDER";
    /// The queue entry that stands for the sale's cart.
    static constexpr const char* kPurchaseCartEntry = "purchase_cart";

    struct Colour {
        unsigned char red = 255, green = 255, blue = 255, alpha = 255;
    };

    // The look of sale labels, set once by the app.
    static std::string saleFontName;
    static std::string saleTimerFontName;
    static float timerFontScale;
    static float priceLabelScale;
    static Colour priceLabelColor;
    /// Also the timer's font while that has none.
    static void SetFontName(const std::string& name);
    static void SetTimerFontName(const std::string& name) { saleTimerFontName = name; }
    static void SetTimerFontScale(float scale) { timerFontScale = scale; }
    static void SetPriceLableScale(float scale) { priceLabelScale = scale; }
    static void SetPriceLableColor(Colour colour) { priceLabelColor = colour; }

    static TWSalesManager* GetInstance();
    /// Drops the manager; the next `GetInstance` builds a fresh one.
    static void Purge();
    /// The documents path of a file or folder inside the sales folder.
    static std::string GetAssetFolder(const std::string& name);
    /// Records of the sale objects, under each one's value of `keyField`.
    static EngineDictionary* GetVODictionary(EngineArray* sales, const std::string& keyField);

    ~TWSalesManager() override;

    // Fetching and caching.
    void InitManager();
    void GetAllSalesEventSucess(EngineDictionary* reply);
    void GetAllSalesEventFailed(EngineObject* failure);
    void SaleDownloaded(TWSalesVO* sale);
    void SaveLocal();
    void InitTestSale(EngineDictionary* saleData);

    // Choosing and showing.
    TWSalesVO* GetTaggedSale(const std::string& tag) const;
    TWSalesVO* GetPurchaseCartSale(const std::string& cartType) const;
    /// A sale of the tag exists, runs and has its assets.
    bool GetTaggedSaleActiveStatus(const std::string& tag);
    /// The sale that the HUD's sale button stands for.
    TWSalesVO* GetActiveSale();
    bool ShowSaleWithTag(const std::string& tag, const std::string& initiatedFrom, int triggerType = 0,
                         bool overlay = false);
    bool ShowPurchaseCart(const std::string& cartType, bool asScreen, const std::string& initiatedFrom,
                          int triggerType = 0, bool isOOC = false);
    /// What follows when a sale popup closes.
    void ExitSaleCart(TWSalesVO* sale, const std::string& initiatedFrom, int triggerType, bool purchased);
    void ExitPurchaseCart(TWSalesVO* sale, const std::string& initiatedFrom);
    void TrackEvents();
    void OnSalePopupOpened(const std::string& tag);
    void OnSalePopupClosed(const std::string& tag);
    void EnterLobby() {}
    /// Puts the tagged "sale"'s packs into the cart that it names.
    void PushSaleToCart();
    void NPSOTStatusReceived(EngineDictionary* reply);
    void NPSOTStatusRequestFailed(EngineObject* /*failure*/) {}
    void OnPurchaseCartClosed();
    void SetPurchaseCartLoaderDelegate(TWPurchaseCartLoader* loader);
    void SetCartDelegate(TWCartDelegate* delegate);
    void RemoveCartDelegate();

    // Buying.
    void Purchase(TWSalesVO* sale, int packIndex, const std::string& initiatedFrom, TWSalePurchaseDelegate* delegate);
    /// The player's purchase counts with one more purchase of the pack, and without those of sales that are gone.
    EngineDictionary* GetBlobSavingDictionary(const std::string& saleId, const std::string& eventId,
                                              const std::string& offerId);
    bool GetActiveStatusOfSale(const std::string& saleId, const std::string& eventId) const;
    /// Whether some current sale or cart is keyed by the whole of a purchase-count key.
    bool IsCurrentSaleKey(const std::string& key) const;
    std::string GetEventCounter();
    /// A store product's analytics price as the digits that follow a sale's name in analytics: 4.99 gives 499.
    static std::string GetPriceDigits(const std::string& productId);
    void SalePurchased(EngineDictionary* payload);
    void RefreshHUDAfterServerSave(EngineObject* object);
    /// Lets a restored subscription be validated as a purchase of the subscription sale.
    void UpdateInappManagerWithSubscriptionPack();
    void RemovePurchaseDelegate();

    // What the app keeps here for others.
    TWSaleEvent* getEventTracker() const { return eventTracker; }
    void setEventTracker(TWSaleEvent* tracker);
    EngineDictionary* getLastPurchased() const { return lastPurchased; }
    void setLastPurchased(EngineDictionary* purchase);
    EngineDictionary* getPurchaseCartSales() const { return purchaseCartSales; }
    void setPurchaseCartSales(EngineDictionary* sales);
    EngineDictionary* getTaggedSales() const { return taggedSales; }
    void setTaggedSales(EngineDictionary* sales);
    EngineDictionary* getSalesCartIndex() const { return salesCartIndex; }
    void setSalesCartIndex(EngineDictionary* index);
    EngineDictionary* getLocalData() const { return localData; }
    const std::string& getAppId() const { return appId; }
    std::string getDefaultCartType() const { return defaultCartType; }
    std::string getSaleCartType() const { return saleCartType; }
    void setSaleCartType(const std::string& value) { saleCartType = value; }
    bool getEnableOOCPurchaseCart() const { return enableOOCPurchaseCart; }
    void setEnableOOCPurchaseCart(bool value) { enableOOCPurchaseCart = value; }
    int getPurchaseCancelledFeedbackCount() const { return purchaseCancelledFeedbackCount; }
    void setPurchaseCancelledFeedbackCount(int value) { purchaseCancelledFeedbackCount = value; }
    bool getIsOOCMoment() const { return oocMoment; }
    void setIsOOCMoment(bool value) { oocMoment = value; }
    bool getIsOOCAnimShown() const { return oocAnimShown; }
    void setIsOOCAnimShown(bool value) { oocAnimShown = value; }
    bool getIsLOCAnimShown() const { return locAnimShown; }
    void setIsLOCAnimShown(bool value) { locAnimShown = value; }
    bool getSubsequentOOCFlowEnabled() const { return subsequentOOCFlowEnabled; }
    void setSubsequentOOCFlowEnabled(bool value) { subsequentOOCFlowEnabled = value; }
    bool getIsLOCMoment() const { return locMoment; }
    void setIsLOCMoment(bool value) { locMoment = value; }
    bool getLocPlacement() const { return locPlacement; }
    void setLocPlacement(bool value) { locPlacement = value; }
    bool getOocPlacement() const { return oocPlacement; }
    void setOocPlacement(bool value) { oocPlacement = value; }
    bool getIsSubscriptionSaleTriggered() const { return subscriptionSaleTriggered; }
    void setIsSubscriptionSaleTriggered(bool value) { subscriptionSaleTriggered = value; }
    bool getIsNPSAvailable() const { return npsAvailable; }
    void setIsNPSAvailable(bool value) { npsAvailable = value; }
    const std::string& getSubscriptionSaleAnalyticsName() const { return subscriptionSaleAnalyticsName; }
    void setSubscriptionSaleAnalyticsName(const std::string& value) { subscriptionSaleAnalyticsName = value; }
    bool getSaleAlreadyShownForSession() const { return saleAlreadyShownForSession; }
    void setSaleAlreadyShownForSession(bool value) { saleAlreadyShownForSession = value; }
    /// The key of a pack's power-ups that holds its instant bingos.
    const std::string& getInstantBingoKey() const { return instantBingoKey; }
    void setInstantBingoKey(const std::string& key) { instantBingoKey = key; }
    bool getIsOpenedFromPromoWidget() const { return openedFromPromoWidget; }
    void setIsOpenedFromPromoWidget(bool value) { openedFromPromoWidget = value; }

    /// The sales and carts waiting to be shown one after another: a sale's tag, or "purchase_cart".
    void QueueSale(const std::string& entry) { saleFlowQueue.push_back(entry); }
    bool HasQueuedSales() const { return !saleFlowQueue.empty(); }
    /// The oldest waiting entry, taken off the queue; empty when none waits.
    std::string TakeQueuedSale();

private:
    TWSalesManager() = default;
    void InitObserver();
    void ReadLocalData();
    void ReadPackageDefaults();
    void ReplaceSales(EngineDictionary* source);
    void TrackOpening(const std::string& screen, int triggerType, const std::string& initiatedFrom,
                      const TWSalesVO& sale, bool openAction);
    /// The sale that a pack's purchase counts for: a pack pushed into a cart counts for the tagged "sale".
    TWSalesVO* SaleOfPack(TWSalesVO* sale, EngineDictionary* pack) const;
    EngineDictionary* MakePurchaseBlob(TWSalesVO& sale, const std::string& offerId, const std::string& productId);
    void UpdateMarketingAttributes();

    bool testSaleActive = false;
    bool npsotStatusSent = false;
    Ref<TWSaleEvent> eventTracker;
    Ref<EngineDictionary> lastPurchased;
    /// Every purchase announced since the record's refresh was last awaited, oldest first, each told with it.
    std::deque<Ref<EngineDictionary>> purchasesToTell;
    std::string appId;
    Ref<EngineDictionary> localData;
    Weak<TWPurchaseCartLoader> cartLoader;
    Weak<TWCartDelegate> cartDelegate;
    Weak<TWSalePurchaseDelegate> salePurchaseDelegate;
    Ref<EngineDictionary> purchaseCartSales;
    Ref<EngineDictionary> taggedSales;
    Ref<EngineDictionary> salesCartIndex;
    std::string defaultCartType = "coin";
    std::string saleCartType;
    bool enableOOCPurchaseCart = false;
    int purchaseCancelledFeedbackCount = 0;
    bool oocMoment = false;
    bool oocAnimShown = false;
    bool locAnimShown = false;
    bool subsequentOOCFlowEnabled = false;
    bool locMoment = false;
    bool locPlacement = false;
    bool oocPlacement = false;
    bool subscriptionSaleTriggered = false;
    bool npsAvailable = false;
    std::string subscriptionSaleAnalyticsName;
    bool saleAlreadyShownForSession = false;
    std::string instantBingoKey;
    bool openedFromPromoWidget = false;
    bool refreshObserved = false;
    std::deque<std::string> saleFlowQueue;
};

} // namespace tarnwick
