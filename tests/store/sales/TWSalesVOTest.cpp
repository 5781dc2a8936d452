/*
 * Builds single sale objects straight from JSON and asks them about purchases, time, packs and
 * files, without a reply going through the manager. Three things outside the object steer the
 * answers: the purchase counts in the player's record, the clock, and a folder on disk. Each test
 * sets these before it asks, and changes one field of the helper's default sale at a time.
 */
#include "store/sales/TWSalesVO.h"

#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "tests/store/sales/SalesTest.h"
#include "tests/support/NotificationCounter.h"

using namespace tarnwick;

namespace {

class SalesVOTest : public test::SalesTest {
protected:
    // Writes the value out and parses it again, because the sale is built from the engine's own
    // dictionaries and not from the JSON library's values.
    Ref<TWSalesVO> Read(const Json::Value& sale) { return TWBasicVO::Build<TWSalesVO>(Parse(WriteJson(sale))); }
    // Replaces the whole record, so counts of an earlier row do not leak into the next.
    static void SetCounts(const std::string& json) {
        TWGame::GetUserData()->getParameters()->Set("saleData", Parse(json));
    }
};

TEST_F(SalesVOTest, PurchaseLimitsDecideWhichPacksAreBoughtAndWhetherTheSaleRuns) {
    // Type 0 compares the limit with the count of the whole sale event, type 1 with each pack's
    // own count, and type 2 ignores it. With type 1 and limit 2, p1 bought twice is used up while
    // p2 is not, so the sale still runs; it ends when no pack is left to buy.
    struct Row {
        const char* name;
        int type;
        int limit;
        const char* counts;
        bool firstBought;
        bool secondBought;
        bool available;
    };
    const Row rows[] = {
        {"nothing bought", 0, 1, "{}", false, false, true},
        {"per sale, one bought", 0, 1, R"({"s1_e1":{"count":"1","p1":"1"}})", true, true, false},
        {"per pack, one pack at its limit", 1, 2, R"({"s1_e1":{"count":"2","p1":"2"}})", true, false, true},
        {"per pack, both at their limit", 1, 1, R"({"s1_e1":{"count":"2","p1":"1","p2":"1"}})", true, true, false},
        {"no limit", 2, 1, R"({"s1_e1":{"count":"9","p1":"9"}})", false, false, true},
        {"another sale event", 0, 1, R"({"s1_e2":{"count":"5"}})", false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetCounts(row.counts);
        Json::Value json = Sale("s1", "sale", "", "", {"p1", "p2"});
        json["userPurchasableType"] = row.type;
        json["userPurchasableCount"] = row.limit;
        Ref<TWSalesVO> sale = Read(json);
        EXPECT_EQ(sale->PurchaseStatus(0, "tier1"), row.firstBought);
        EXPECT_EQ(sale->PurchaseStatus(1, "tier1"), row.secondBought);
        EXPECT_EQ(sale->CheckForAvailablity(), row.available);
        // No "all" fallback and no pack outside the list.
        EXPECT_FALSE(sale->PurchaseStatus(0, "all"));
        // The sale has two packs, so index 5 must answer false and not read past the list.
        EXPECT_FALSE(sale->PurchaseStatus(5, "tier1"));
    }
}

TEST_F(SalesVOTest, TimeRunsFromTheReplyOrFromTheFirstOpeningAndItsEndIsAnnounced) {
    // With the clock frozen, time moves just by the Advance calls and the seconds below are exact.
    engine::Clock::SetFrozen(true);
    test::NotificationCounter disabled(TWSalesManager::TWSalesManagerSaleDisabled);
    Ref<TWSalesVO> timed = Read(Sale("s1", "sale", "", ""));
    engine::Clock::Advance(std::chrono::seconds(600));
    // The helper's sale lasts 3600 seconds, and 600 have passed since it was read.
    EXPECT_EQ(timed->GetRemainingTime(nullptr), 3000);

    Json::Value json = Sale("s2", "sale", "", "");
    json["tagTimer"] = 60;
    Ref<TWSalesVO> tagged = Read(json);
    // With a tag timer, time starts at the first opening. Until then nothing remains and the sale
    // is not available, however long it was offered.
    EXPECT_EQ(tagged->GetRemainingTime(nullptr), 0);
    EXPECT_FALSE(tagged->CheckForAvailablity());
    tagged->SetOpenTimer();
    engine::Clock::Advance(std::chrono::seconds(10));
    // A second opening must not restart the timer: 60 less the 10 seconds gone gives 50, where a
    // restart would give 60.
    tagged->SetOpenTimer();
    EXPECT_EQ(tagged->GetRemainingTime(nullptr), 50);

    // Together with the 10 seconds before, 61 have passed, one more than the timer allows.
    engine::Clock::Advance(std::chrono::seconds(51));
    // Delivers what earlier questions queued, so that the count taken next holds nothing of
    // theirs.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    const int before = disabled.count;
    EXPECT_EQ(tagged->GetRemainingTime(nullptr), 0);
    EXPECT_EQ(tagged->GetRemainingTime(nullptr), 0);
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    // Each question signals again; queued ones replace each other.
    EXPECT_EQ(disabled.count, before + 1);
}

TEST_F(SalesVOTest, PacksAreLookedUpByIndexAndOfferIdInTheirCategory) {
    // An empty tag makes this a cart. The offer id "a" appears twice so that the lookup by id has
    // to choose.
    Json::Value json = Sale("s1", "", "", "", {"a", "b", "a"});
    // The second pack now has both a tier1 and an "all" record; the id list below still gives b,
    // so the player's category goes before "all".
    json["packs"][1]["all"]["offerId"] = "z";
    json["packs"][2]["tier1"]["coin"] = "3000";
    Ref<TWSalesVO> cart = Read(json);
    EXPECT_TRUE(cart->hasCategoryPacks);
    EXPECT_EQ(cart->GetPackVOs().size(), 3U);
    // Of the two packs with offer id "a", the later one answers, the one with 3000 coins.
    EXPECT_EQ(tree::Text(cart->GetPackData("a"), "coin"), "3000");
    EXPECT_EQ(cart->GetPackData("missing"), nullptr);
    EXPECT_EQ(cart->GetPackData(7), nullptr);
    EXPECT_EQ(cart->GetPackIds(),
              (std::vector<std::string>{"com.sunnycove.casino.a", "com.sunnycove.casino.b", "com.sunnycove.casino.a"}));

    // A sale has no "all" fallback for its pack records.
    json["tag"] = "sale";
    // Moves each record from tier1 to "all". A cart could still sell such packs; a sale ends up
    // with none.
    for (Json::Value& pack : json["packs"]) {
        pack["all"] = pack["tier1"];
        pack.removeMember("tier1");
    }
    EXPECT_TRUE(Read(json)->GetPackVOs().empty());
}

// JSON files must parse, pictures must not be empty, and at least one file must fit the sale.
TEST_F(SalesVOTest, AFolderIsValidWithSoundFilesNamedAfterTheSale) {
    const std::filesystem::path folder = Documents() / "check";
    // Empties and refills the folder on each call, so the files of one case cannot make the next
    // one valid.
    const auto valid = [&](std::vector<std::pair<std::string, std::string>> files, const std::string& version) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& [name, content] : files) test::WriteFile(folder / name, content);
        Json::Value json = Sale("s1", "sale", "", "");
        json["saleVersion"] = version;
        return Read(json)->ValidateFile(folder.string());
    };
    EXPECT_TRUE(valid({{"spring.json", "{}"}, {"spring.png", "x"}}, "v1"));
    EXPECT_FALSE(valid({{"spring.json", "{"}}, "v1"));
    EXPECT_FALSE(valid({{"spring.png", ""}}, "v1"));
    EXPECT_FALSE(valid({{"readme.txt", "x"}}, "v1"));
    // Version v1 accepts a layout file of another name; v2, with the same folder, does not.
    EXPECT_TRUE(valid({{"other.json", "{}"}}, "v1"));
    EXPECT_FALSE(valid({{"other.json", "{}"}}, "v2"));
}

} // namespace
