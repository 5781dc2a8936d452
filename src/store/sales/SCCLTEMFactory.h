#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <string>

class EngineDictionary;

namespace tarnwick {

class LTAbstractEventVO;

/// Makes the record that a limited-time event of a given type carries.
class LTEventFactoryAbstract : public EngineObject {
public:
    virtual Ref<LTAbstractEventVO> AllocateLTEMVO(const std::string& type) = 0;
    /// The record, having read the dictionary; null for a type that is not known, or, for "infoPopup", a record that
    /// is no information record.
    Ref<LTAbstractEventVO> AllocateAndInitWithData(const std::string& type, EngineDictionary* data);
};

} // namespace tarnwick

namespace sunnyCove {

/// This app's records of limited-time events.
class SCCLTEMFactory : public tarnwick::LTEventFactoryAbstract {
public:
    Ref<tarnwick::LTAbstractEventVO> AllocateLTEMVO(const std::string& type) override;
};

} // namespace sunnyCove
