#pragma once

#include "store/sales/LTAbstractEventVO.h"

namespace tarnwick {

/// One store pack of a limited-time offer, with its own timing and its own limit of purchases.
class InAppOfferVO : public LTAbstractEventVO {
public:
    static constexpr const char* kSaveEvent = "LTEventManagerEvents::SaveEvent";

    void SetLTEVOVariables() override;
    void SetLTEVODictionary() override;

    void SetEventID(const std::string& id);
    /// The amount of power item 1 to 8; 0 when it has none.
    int GetPowerItem(int number) const;
    int GetOfferType() const { return offerType; }
    bool CanUse() const { return itemUsageCount == 0 || itemUsedCount < itemUsageCount; }
    /// Counts one purchase, which the event manager then saves.
    void ItemUsed();

    int offerType = 0;
    std::string packName;
    int coins = 0;
    int energy = 0;
    int powerup = 0;
    float price = 0;
    float oldPrice = 0;
    int itemUsageCount = 0;
    int itemUsedCount = 0;
    std::string event_id;
    std::string successPopup;
    Ref<EngineDictionary> powerups;
};

} // namespace tarnwick
