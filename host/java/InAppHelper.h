#pragma once

#include "host/Component.h"

#include <json/value.h>

#include <filesystem>
#include <string>

namespace host {

class Host;

/// The device's store. It sells every pack of the server's sheet "inAppPurchase" in euros, signs each receipt as a
/// store does, and keeps the purchases that the app has not finished in a file of its own beside the app's documents,
/// so that they are there again after a restart, as a phone's store keeps them.
class BillingStore : public Component {
public:
    enum class Outcome { Succeed, Cancel, Fail, Pending };

    BillingStore(Host& host, std::filesystem::path file);

    /// How the next purchase ends; those after it succeed again.
    void SetNextOutcome(Outcome outcome) { nextOutcome = outcome; }

    void LoadProducts(const std::vector<std::string>& productIds);
    void Purchase(const std::string& productId);
    void QueryPurchases(bool restore);
    void Finish(const std::string& token, bool consume);

    /// The purchases that the app has not finished.
    int CountUnfinished() const;
    /// The purchases that the player has paid for on this phone, across restarts.
    std::int64_t CountOrders() const { return purchases["orders"].asInt64(); }

private:
    void Report(int state, const std::string& productId, const Json::Value& purchase = Json::Value());
    void Save() const;

    Host& host;
    const std::filesystem::path file;
    Outcome nextOutcome = Outcome::Succeed;
    /// {"unfinished": {token: purchase}, "owned": {token: purchase}, "orders": count}.
    Json::Value purchases;
};

} // namespace host
