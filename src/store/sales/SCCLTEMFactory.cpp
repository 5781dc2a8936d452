/*
 * Makes the record for an event's type and has it read the event's data. The abstract factory
 * holds the steps and the app's subclass picks the class, so a new type needs a branch in
 * AllocateLTEMVO.
 */
#include "store/sales/SCCLTEMFactory.h"

#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEMMultipleInAppOffer.h"
#include "store/sales/LTInfoVO.h"

namespace tarnwick {

Ref<LTAbstractEventVO> LTEventFactoryAbstract::AllocateAndInitWithData(const std::string& type,
                                                                       EngineDictionary* data) {
    Ref<LTAbstractEventVO> record = AllocateLTEMVO(type);
    // Checked before any data is read: code that handles information events relies on the record
    // being an LTInfoVO.
    if (type == LTEMEventVO::kInfoType && !dynamic_cast<LTInfoVO*>(record.Get())) return nullptr;
    if (record) record->InitWithDictionary(data);
    return record;
}

} // namespace tarnwick

namespace sunnyCove {

Ref<tarnwick::LTAbstractEventVO> SCCLTEMFactory::AllocateLTEMVO(const std::string& type) {
    if (type == tarnwick::LTEMEventVO::kOfferType) return MakeRef<tarnwick::LTEMMultipleInAppOffer>();
    if (type == tarnwick::LTEMEventVO::kInfoType) return MakeRef<tarnwick::LTInfoVO>();
    return nullptr;
}

} // namespace sunnyCove
