#pragma once

#include "engine/base/EngineObject.h"
#include "store/purchases/InAppProduct.h"

#include <string>

namespace velisto {

/// The bridge to the device's store billing.
class InAppHelper : public EngineObject {
public:
    static InAppHelper* GetInstance();

    InAppProduct* GetInAppProductWithIdentifier(const std::string& productId);
};

} // namespace velisto
