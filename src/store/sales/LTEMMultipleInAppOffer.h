#pragma once

#include "store/sales/InAppOfferVO.h"

namespace tarnwick {

/// A limited-time offer of several store packs, each a single offer of its own. Switched on, it may also replace the
/// game's coin packs with its own.
class LTEMMultipleInAppOffer : public LTAbstractEventVO {
public:
    void SetLTEVOVariables() override;
    void SetLTEVODictionary() override;
    void EventEnabled() override;

    /// Null outside the offers.
    InAppOfferVO* GetInAppOffer(int index) const;
    int GetOfferCount() const { return static_cast<int>(offers.size()); }
    int GetPopupType() const { return popupType; }

    int popupType = 0;
    Ref<EngineArray> inAppOffers;

private:
    void ReplaceCoinPacks();

    VOVector<InAppOfferVO> offers;
};

} // namespace tarnwick
