/*
 * Turns an event that lists several store packs into one InAppOfferVO per entry. EventEnabled
 * first swaps in the event's own coin packs, if it brings any, then creates the single offers on
 * its first run and refreshes them on later ones.
 */
#include "store/sales/LTEMMultipleInAppOffer.h"

#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWGameDataManager.h"
#include "foundation/TreeReaders.h"
#include "store/purchases/TWInAppManager.h"

namespace tarnwick {

void LTEMMultipleInAppOffer::SetLTEVOVariables() {
    SetVOVariable(popupType, "popupType");
    SetVOVariable(inAppOffers, "inAppOffers");
}

void LTEMMultipleInAppOffer::SetLTEVODictionary() {
    for (const Ref<InAppOfferVO>& offer : offers) offer->UpdateLTEMVO();
    SetVODict(inAppOffers.Get(), "inAppOffers");
    SetVODict(popupType, "popupType");
}

InAppOfferVO* LTEMMultipleInAppOffer::GetInAppOffer(int index) const {
    return index >= 0 && index < GetOfferCount() ? offers[index].Get() : nullptr;
}

void LTEMMultipleInAppOffer::ReplaceCoinPacks() {
    EngineObject* packs = tree::Child(getParameters(), "inAppPurchase");
    // An event without its own packs leaves the game's sheet and the purchase list as they are.
    if (!packs) return;
    EngineDictionary* sheets = EngineDictionary::Create();
    sheets->Set("inAppPurchase", packs);
    // The game's sheet stays replaced after the offer ends.
    TWGameDataManager::GetInstance()->ModifyGameDataWithEventData(sheets);
    TWInAppManager::GetInstance()->LoadToInAppVOs(
        TWGameDataManager::GetInstance()->GetVOArray<TWCoinPackageVO>("inAppPurchase"));
}

void LTEMMultipleInAppOffer::EventEnabled() {
    ReplaceCoinPacks();
    const std::vector<EngineDictionary*> entries = TWBasicVO::RowsOf(inAppOffers);
    if (!offers.empty()) {
        // Enabled before: the single offers read their entries again and keep their timers.
        for (std::size_t i = 0; i < std::min(offers.size(), entries.size()); ++i)
            offers[i]->InitWithDictionary(entries[i]);
        return;
    }
    for (EngineDictionary* entry : entries) {
        Ref<InAppOfferVO> offer = MakeRef<InAppOfferVO>();
        offer->SetEventID(eventID);
        offer->InitWithDictionary(entry);
        // The count is read before the push, so the offers are numbered 0, 1, 2 in the order of
        // their entries.
        offer->InitSubEvent(GetOfferCount());
        offers.push_back(offer);
    }
}

} // namespace tarnwick
