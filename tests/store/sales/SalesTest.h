#pragma once

#include "foundation/Thread.h"
#include "foundation/VLSJSONParser.h"
#include "store/sales/TWSaleEvent.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "tests/net/assets/DownloadTest.h"

#include <json/value.h>

namespace test {

/// A game with a content server for the sales' archives, and sales replies written by the test.
class SalesTest : public DownloadTest {
protected:
    static tarnwick::TWSalesManager& Sales() { return *tarnwick::TWSalesManager::GetInstance(); }
    static tarnwick::TWSaleEvent& Tracker() { return *Sales().getEventTracker(); }

    /// One sale object of a reply, with one pack per offer id for the category "tier1".
    static Json::Value Sale(const std::string& saleId, const std::string& tag, const std::string& link,
                            const std::string& checksum, const std::vector<std::string>& offers = {"p1"}) {
        Json::Value sale(Json::objectValue);
        sale["saleId"] = saleId;
        sale["eventId"] = "e1";
        sale["saleName"] = "spring";
        sale["analyticsName"] = "Spring";
        sale["tag"] = tag;
        sale["remainingTime"] = 3600;
        sale["monetizationCategory"] = "tier1";
        sale["userPurchasableType"] = 0;
        sale["userPurchasableCount"] = 1;
        if (!link.empty()) {
            Json::Value asset(Json::objectValue);
            asset["assetLink"] = link;
            asset["checksum"] = checksum;
            sale["assets"].append(asset);
        }
        for (const std::string& offer : offers) {
            Json::Value pack(Json::objectValue);
            pack["tier1"]["offerId"] = offer;
            pack["tier1"]["inAppPack"] = "com.sunnycove.casino." + offer;
            pack["tier1"]["coin"] = "1000";
            sale["packs"].append(pack);
        }
        return sale;
    }

    static Json::Value List(std::initializer_list<Json::Value> sales) {
        Json::Value list(Json::arrayValue);
        for (const Json::Value& sale : sales) list.append(sale);
        return list;
    }

    static std::string Reply(const Json::Value& sales, const Json::Value& carts = Json::Value(Json::arrayValue)) {
        Json::Value reply(Json::objectValue);
        reply["status"] = true;
        reply["appId"] = "sunnycove";
        reply["sales"] = sales.isArray() ? sales : Json::Value(Json::arrayValue);
        reply["purchaseCarts"] = carts;
        return WriteJson(reply);
    }

    static std::string WriteJson(const Json::Value& value);

    /// Hands a sales reply to the manager as the server's answer would, then lets the downloads end.
    void Receive(const std::string& replyJson) {
        Sales().GetAllSalesEventSucess(Parse(replyJson));
        SettleDownloads();
    }

    /// Lets every transfer end, then delivers what they have posted.
    static void Settle() {
        ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(60)));
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }

    /// Until no sale downloads any more.
    void SettleDownloads() {
        // A finished transfer is handed on over two deliveries before the next may start.
        for (int round = 0, quiet = 0; round < 200 && quiet < 3; ++round) {
            Settle();
            quiet = AnyDownloading() ? 0 : quiet + 1;
        }
    }

    static bool AnyDownloading() {
        for (EngineDictionary* sales : {Sales().getTaggedSales(), Sales().getPurchaseCartSales()}) {
            for (const tarnwick::TWSalesVO* sale : tree::Each<tarnwick::TWSalesVO>(sales)) {
                if (sale->isDownloading) return true;
            }
        }
        return false;
    }

    /// A sound archive of a layout and a picture named after the sale, served under the path.
    std::string ServeSaleArchive(const std::string& path) {
        return Serve(path, Zip({"spring_layout_iPhone4.json", "spring_title.png"}, "{}"));
    }
};

} // namespace test
