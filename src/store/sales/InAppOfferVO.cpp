/*
 * Reads a store pack's fields, copies them back into its dictionary and counts purchases.
 * SetLTEVOVariables ends with SetLTEVODictionary, so a pack that was just read has its dictionary
 * filled as well.
 */
#include "store/sales/InAppOfferVO.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEventManager.h"

namespace tarnwick {

void InAppOfferVO::SetLTEVOVariables() {
    SetVOVariable(packName, "packName");
    SetVOVariable(coins, "coins");
    SetVOVariable(energy, "energy");
    SetVOVariable(powerup, "powerup");
    SetVOVariable(price, "price");
    SetVOVariable(oldPrice, "oldPrice");
    SetVOVariable(successPopup, "successPopup");
    SetVOVariable(offerType, "offerType");
    SetVOVariable(powerups, "powerups");
    SetVOVariable(itemUsageCount, "itemUsageCount");
    SetVOVariable(itemUsedCount, "itemUsedCount", true);
    SetVOVariable(event_id, "event_id", true);
    SetLTEVODictionary();
}

void InAppOfferVO::SetLTEVODictionary() {
    SetVODict(packName, "packName");
    SetVODict(coins, "coins");
    SetVODict(energy, "energy");
    SetVODict(powerup, "powerup");
    SetVODict(price, "price");
    SetVODict(oldPrice, "oldPrice");
    SetVODict(successPopup, "successPopup");
    SetVODict(offerType, "offerType");
    SetVODict(powerups.Get(), "powerups");
    SetVODict(itemUsageCount, "itemUsageCount");
    // A pack that was never bought gets no count key.
    if (itemUsedCount != 0) SetVODict(itemUsedCount, "itemUsedCount");
    SetVODict(event_id, "event_id");
}

void InAppOfferVO::SetEventID(const std::string& id) {
    // The base looks the envelope up by eventID, while event_id goes into the dictionary, so both
    // are set together.
    eventID = id;
    event_id = id;
}

int InAppOfferVO::GetPowerItem(int number) const { return tree::Int(powerups, "powerItem" + std::to_string(number)); }

void InAppOfferVO::ItemUsed() {
    // Raised before the post, so a handler can already read the new count. With itemUsageCount 2,
    // CanUse holds at counts 0 and 1 and fails at 2.
    ++itemUsedCount;
    velisto::Post(kSaveEvent, LTEventManager::GetEventData(eventID));
}

} // namespace tarnwick
