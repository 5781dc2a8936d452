/*
 * Plays the device's store for the app: four Java methods are bound to one BillingStore, which
 * reads its purchases from a JSON file once, at construction, and writes the whole file again
 * after a change. A successful purchase starts in the group "unfinished", and Finish then either
 * removes it or moves it to "owned". Nothing is returned to the caller: products, purchases and
 * the end of a query go back through host.Post to the native callbacks.
 */
#include "host/java/InAppHelper.h"

#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "jni/InAppHelperJni.h"
#include "server/DevServer.h"
#include "server/Digests.h"
#include "server/Json.h"
#include "server/World.h"

#include <json/writer.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace host {
namespace {

using velisto::StorePurchaseState;

constexpr const char* kCurrency = "EUR";

std::string Compact(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, value);
}

/// As a European store writes it: "4,99 €", with a no-break space.
std::string EuroPrice(double price) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", price);
    std::string euros = text;
    // Relies on the C locale's decimal point being a dot: 4.99 is printed as "4.99" and becomes
    // "4,99".
    euros[euros.find('.')] = ',';
    return euros + "\xC2\xA0\xE2\x82\xAC";
}

bool IsPurchase(const Json::Value& purchase) {
    if (!purchase.isObject()) return false;
    // Indexing a const JSON object by a name it lacks gives null, so a missing member fails the
    // string test just as one of the wrong type does.
    for (const char* member : {"productId", "token", "receipt", "signature"}) {
        if (!purchase[member].isString()) return false;
    }
    return true;
}

/// Drops each member of the file that is not of the type that the store writes, as if it were absent, and says which
/// on standard error.
Json::Value KeepWellTyped(Json::Value purchases, const std::filesystem::path& file) {
    const auto drop = [&file](Json::Value& from, const std::string& name) {
        std::cerr << "sunnycove: " << file.string() << ": \"" << name << "\" is of the wrong type and read as absent\n";
        from.removeMember(name);
    };
    if (purchases.isMember("orders") && !purchases["orders"].isInt64()) drop(purchases, "orders");
    for (const char* group : {"unfinished", "owned"}) {
        if (!purchases.isMember(group)) continue;
        Json::Value& list = purchases[group];
        if (!list.isObject()) {
            drop(purchases, group);
            // The value that `list` refers to has just been removed, so its members must not be
            // read.
            continue;
        }
        // getMemberNames returns a copy of the names, which lets the loop remove members as it
        // goes.
        for (const std::string& token : list.getMemberNames()) {
            if (!IsPurchase(list[token])) drop(list, token);
        }
    }
    return purchases;
}

Json::Value ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    const std::optional<Json::Value> value = server::ParseJson(text.str());
    // Text that does not parse, or parses to something other than an object, starts the store
    // empty. `purchases` is thus always an object, which access by member name needs.
    return value && value->isObject() ? KeepWellTyped(*value, file) : Json::Value(Json::objectValue);
}

} // namespace

// `this->file` is the member, which is declared before `purchases` and so is already set; the
// parameter of the same name has been moved from by then.
BillingStore::BillingStore(Host& host, std::filesystem::path file)
    : host(host), file(std::move(file)), purchases(ReadFile(this->file)) {}

// Answers with the requested products in the order asked for, leaving out those that match no
// pack. A product matches by its ending: "com.game.coins5" finds the pack "coins5" but not "ins5",
// because the dot is part of the comparison.
void BillingStore::LoadProducts(const std::vector<std::string>& productIds) {
    Json::Value catalogue;
    // The sheet is copied out, so the matching below runs outside the access to the world.
    host.GetServer().WithWorld([&](server::World& world) { catalogue = world.data.Sheet("inAppPurchase"); });
    Json::Value products(Json::arrayValue);
    for (const std::string& productId : productIds) {
        for (const Json::Value& pack : catalogue) {
            const std::string id = pack["id"].asString();
            if (id.empty() || !productId.ends_with("." + id)) continue;
            Json::Value product;
            product["productId"] = productId;
            product["price"] = EuroPrice(pack["price"].asDouble());
            product["currencyCode"] = kCurrency;
            products.append(product);
        }
    }
    host.Post([json = Compact(products)] { velisto::nativeProducts(json); });
}

void BillingStore::Purchase(const std::string& productId) {
    // Read and reset in one step ahead of the early returns, so that every ending uses the chosen
    // outcome up.
    const Outcome outcome = std::exchange(nextOutcome, Outcome::Succeed);
    if (outcome == Outcome::Cancel) return Report(static_cast<int>(StorePurchaseState::Cancelled), productId);
    if (outcome == Outcome::Fail) return Report(static_cast<int>(StorePurchaseState::Failed), productId);
    if (outcome == Outcome::Pending) return Report(static_cast<int>(StorePurchaseState::Pending), productId);

    // An absent count reads as 0, so the first order is 1 and its id ends in "-1"; with 41 on file
    // the next is 42. Only successful purchases get this far and count.
    const std::int64_t order = purchases["orders"].asInt64() + 1;
    purchases["orders"] = Json::Int64(order);
    Json::Value receipt;
    receipt["orderId"] = "GPA.3377-" + std::to_string(order);
    receipt["productId"] = productId;
    receipt["purchaseToken"] = server::RandomToken();
    Json::Value purchase;
    purchase["productId"] = productId;
    purchase["token"] = receipt["purchaseToken"];
    // The receipt is turned into text once, and the signature is made over exactly that text.
    // Store and send this string as it is: writing the JSON anew could change its bytes and no
    // longer match.
    purchase["receipt"] = Compact(receipt);
    purchase["signature"] = server::StoreSignature(purchase["receipt"].asString());
    purchases["unfinished"][purchase["token"].asString()] = purchase;
    // Saved before the app is told, so that a kill in between leaves a purchase for QueryPurchases
    // to report after the restart.
    Save();
    Report(static_cast<int>(StorePurchaseState::Purchased), productId, purchase);
}

// Reports unfinished purchases always and owned ones only on a restore, then posts the count after
// them. With two unfinished and one owned, it reports 2, or 3 when restoring.
void BillingStore::QueryPurchases(bool restore) {
    int count = 0;
    for (const char* group : {"unfinished", "owned"}) {
        if (!restore && std::string(group) == "owned") continue;
        for (const Json::Value& purchase : purchases[group]) {
            Report(static_cast<int>(StorePurchaseState::Purchased), purchase["productId"].asString(), purchase);
            ++count;
        }
    }
    host.Post([count] { velisto::nativeQueryDone(count); });
}

void BillingStore::Finish(const std::string& token, bool consume) {
    Json::Value& unfinished = purchases["unfinished"];
    // An unknown token, or one already finished, changes nothing and writes no file.
    if (!unfinished.isMember(token)) return;
    // Copied before the removal below. Adding to "owned" leaves the reference `unfinished` valid,
    // since JsonCpp keeps members in a map whose entries stay in place.
    if (!consume) purchases["owned"][token] = unfinished[token];
    unfinished.removeMember(token);
    Save();
}

int BillingStore::CountUnfinished() const { return static_cast<int>(purchases["unfinished"].size()); }

void BillingStore::Report(int state, const std::string& productId, const Json::Value& purchase) {
    // The texts are copied into the closure because the caller's `purchase` may be gone when it
    // runs. For a cancelled, failed or pending purchase the default null value gives three empty
    // strings.
    host.Post([state, productId, token = purchase["token"].asString(), receipt = purchase["receipt"].asString(),
               signature = purchase["signature"].asString()] {
        velisto::nativePurchase(state, productId, token, receipt, signature);
    });
}

void BillingStore::Save() const {
    // Written whole, then put in place, so that a kill leaves the old file or the new one.
    const std::filesystem::path draft = file.string() + ".draft";
    {
        // The enclosing block closes the stream, and so flushes it, before the rename.
        std::ofstream stream(draft, std::ios::binary | std::ios::trunc);
        stream << Compact(purchases);
    }
    std::error_code ignored;
    std::filesystem::rename(draft, file, ignored);
}

void DefineInAppHelper(Host& host) {
    // The handlers below hold a reference to this component, so it must live as long as the table
    // can be called.
    BillingStore& store = host.Add<BillingStore>(host, host.GetOptions().dataDirectory / "store-purchases.json");
    host.GetJava().Define(
        "com/velisto/vlsjavalib/InAppHelper",
        {
            {"LoadProducts", "([Ljava/lang/String;)V",
             [&store](const Arguments& in) { store.LoadProducts(in.Texts(0)); }},
            {"Purchase", "(Ljava/lang/String;)V", [&store](const Arguments& in) { store.Purchase(in.Text(0)); }},
            {"QueryPurchases", "(Z)V", [&store](const Arguments& in) { store.QueryPurchases(in.Bool(0)); }},
            {"Finish", "(Ljava/lang/String;Z)V",
             [&store](const Arguments& in) { store.Finish(in.Text(0), in.Bool(1)); }},
        });
}

} // namespace host
