#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The sale through which a pack is being bought: kept, with the purchase, until the server has validated it.
class TWSaleVO : public TWBasicVO {
public:
    /// Waiting for the store or the server; 0 once the purchase has ended.
    static constexpr int kStateOpen = 1;
    static constexpr int kStateClosed = 0;

    void SetStatus(int newState) {
        state = newState;
        SetVODictionary();
    }

    std::string saleID;
    std::string analyticsName;
    std::string productID;
    int state = kStateClosed;
    /// The sale's purchase blob as JSON text.
    std::string saleData;
    bool isOOC = false;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("saleID", saleID);
        fields.Bind("analyticsName", analyticsName);
        fields.Bind("productID", productID);
        fields.Bind("state", state);
        fields.Bind("saleData", saleData);
        fields.Bind("isOOC", isOOC);
    }
};

} // namespace tarnwick
