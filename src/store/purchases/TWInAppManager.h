#pragma once

#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

class TWCoinPackageVO;

/// Buys coin packs through the device's store and has the server confirm them.
class TWInAppManager : public EngineObject {
public:
    static TWInAppManager* GetInstance();

    void Initialize(const std::string& packageName);
    int getPlatform() const;
    std::string GetPackage(const std::string& packId) const;
    void LoadProducts();
    /// Asks the device's store for purchases made earlier, on this device or another.
    void RestorePurchases();
    /// Has the store finish a purchase that was left open.
    void ValidatePendingTransaction();
    void BuyProductWithSale(const std::string& packId, const std::string& saleId, const std::string& trackingId,
                            const std::string&, const std::string&, const std::string&, bool);
    bool getShowInLocalCurrency() const;
    std::string GetLocalPrice(const std::string& price) const;

    TWCoinPackageVO* getCurrentInAppVO();
    TWCoinPackageVO* GetInAppVOWithOutPackName(const std::string& productId);
    /// Through the device's store; an empty source is reported as "not_set".
    void BuyProduct(TWCoinPackageVO* pack, const std::string& source);
    /// The `TWSaleVO` records by pack id; may be null.
    EngineDictionary* getSaleVOs() const;

private:
    /// 0 is iOS, 1 Google Play and 2 Amazon.
    int platform = 0;
    std::string packagePrefix;
};

} // namespace tarnwick
