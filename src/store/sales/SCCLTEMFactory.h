#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <string>

namespace tarnwick {

class LTEMEventVO;

/// Makes the record of a limited-time event of a given type.
class LTEventFactoryAbstract : public EngineObject {
public:
    virtual Ref<LTEMEventVO> AllocateLTEMVO(const std::string& type) = 0;
};

} // namespace tarnwick

namespace sunnyCove {

/// This app's records of limited-time events.
class SCCLTEMFactory : public tarnwick::LTEventFactoryAbstract {
public:
    Ref<tarnwick::LTEMEventVO> AllocateLTEMVO(const std::string& type) override;
};

} // namespace sunnyCove
