/*
 * Binds the points of one price, with status and reward points kept apart for a first and a
 * recurring purchase. Nothing here records earlier purchases, so whoever reads the row has to
 * choose between the two sets.
 */
#pragma once

#include "data/config/TWBasicVO.h"

namespace tarnwick {

/// The VIP points that a pack of one price earns, from the sheet "vipPurchaseBenefits".
class VIPPurchaseBenefitsVO : public TWReadOnlyVO {
public:
    std::string id;
    float price = 0;
    int firstPurchaseStatusPoints = 0;
    int recurringPurchaseStatusPoints = 0;
    int firstPurchaseRewardPoints = 0;
    int recurringPurchaseRewardPoints = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("id", id);
        fields.Bind("price", price);
        fields.Bind("firstPurchaseStatusPoints", firstPurchaseStatusPoints);
        fields.Bind("recurringPurchaseStatusPoints", recurringPurchaseStatusPoints);
        fields.Bind("firstPurchaseRewardPoints", firstPurchaseRewardPoints);
        fields.Bind("recurringPurchaseRewardPoints", recurringPurchaseRewardPoints);
    }
};

} // namespace tarnwick
