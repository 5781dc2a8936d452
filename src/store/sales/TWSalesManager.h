#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

class TWSalesVO;

/// Holds the timed sales and carts, and chooses the one to show for a tag.
class TWSalesManager : public EngineObject {
public:
    static TWSalesManager* GetInstance();

    /// Null when no sale has the tag.
    TWSalesVO* GetTaggedSale(const std::string& tag);
    void UpdateInappManagerWithSubscriptionPack();
};

} // namespace tarnwick
