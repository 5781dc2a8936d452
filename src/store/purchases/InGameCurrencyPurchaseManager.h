#pragma once

#include "engine/base/EngineObject.h"

namespace velisto {

/// Spends coins on power-ups, daubers and machine unlocks.
class InGameCurrencyPurchaseManager : public EngineObject {
public:
    static InGameCurrencyPurchaseManager* GetInstance();
    void Init();
};

} // namespace velisto
