/*
 * Feeds server replies about sales to the manager and checks what follows: which sale objects
 * exist, whether their archives are fetched and unpacked, which sale is active, and what is
 * reported. A test serves an archive, wraps sales into a reply and hands it to Receive; the
 * results are then read from the sale objects, the files on disk, the game events and the server's
 * request log. The checksum that Serve or ServeSaleArchive returns must go into the sale, because
 * the manager compares it with the file it fetched. The sale objects belong to the latest reply,
 * so tests look them up by tag again after a new one.
 */
#include "store/sales/TWSalesManager.h"

#include "core/TWGame.h"
#include "data/player/TWUserData.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "tests/store/sales/SalesTest.h"

#include <filesystem>

using namespace tarnwick;
using testing::Contains;
using testing::Not;

namespace {

// The last part of the path, spring.zip, is also the name the downloaded file would have in the
// resource folder, where the first test looks for a leftover.
constexpr const char* kArchive = "/sales/spring.zip";

// Pairs the manager with what it leaves outside itself: the server's log, the game events and the
// saved file, so that a test need not rely on the sale's own flags.
class SalesManagerTest : public test::SalesTest {
protected:
    // Takes the path without the host, as the server logs it; a sale in a reply needs the full
    // address from Link instead.
    int Downloads(const std::string& path) { return static_cast<int>(Server().GetRequests(path).size()); }
    std::string Link(const std::string& path) { return kHost + path; }
    std::vector<std::string> GameEvents() { return Delegate().events; }
    // Each event adds 0 or 1, the value of the comparison, so an event that contains the text
    // twice still counts once.
    int TrackedRequests() {
        int count = 0;
        for (const std::string& event : Server().GetTracked("sales"))
            count += event.find("\"request\"") != std::string::npos;
        return count;
    }
    // Reads the file and not the manager's dictionary, so a mark that was set but never saved is
    // noticed.
    std::string LocalDataText() { return test::ReadFile(Documents() / "TW_LTEM_RESOURCE_FOLDER" / "LocalData.json"); }
};

// Follows one sale through the whole path: download, digest check, unpacking into a folder named
// after the sale id, removal of the zip, and the saved marks that spare a restart the same work.
TEST_F(SalesManagerTest, ASoundArchiveIsUnpackedRecordedAndNotFetchedAgainAfterARestart) {
    const std::string checksum = ServeSaleArchive(kArchive);
    Receive(Reply(List({Sale("s1", "sale", Link(kArchive), checksum)})));

    TWSalesVO* sale = Sales().GetTaggedSale("sale");
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->isAssetReady);
    EXPECT_EQ(Downloads(kArchive), 1);
    EXPECT_TRUE(Exists("TW_LTEM_RESOURCE_FOLDER/s1/spring_layout_iPhone4.json"));
    EXPECT_FALSE(Exists("TW_LTEM_RESOURCE_FOLDER/spring.zip"));
    EXPECT_THAT(LocalDataText(), testing::HasSubstr("\"checksum\":\"" + checksum + "\""));
    // The key joins sale id and event id, s1 and e1. This mark keeps the sale's request from being
    // reported again by the next manager.
    EXPECT_THAT(LocalDataText(), testing::HasSubstr("\"s1_e1\":{\"trackR\":true}"));
    EXPECT_THAT(GameEvents(), Contains("SALE_ACTIVE"));
    EXPECT_EQ(Sales().GetActiveSale(), sale);
    EXPECT_EQ(TrackedRequests(), 1);

    // A new manager reads the marks back: the sale is ready at once and its request was reported already.
    TWSalesManager::Purge();
    Receive(Reply(List({Sale("s1", "sale", Link(kArchive), checksum)})));
    EXPECT_TRUE(Sales().GetTaggedSale("sale")->isAssetReady);
    // The server's log spans both managers, so a count that is still 1 means the second one
    // started no transfer.
    EXPECT_EQ(Downloads(kArchive), 1);
    EXPECT_EQ(TrackedRequests(), 1);
}

TEST_F(SalesManagerTest, AnArchiveWithAWrongChecksumIsFetchedFourTimesAndTheSaleStaysHidden) {
    // The archive itself is sound and its returned checksum is dropped on purpose; the digest
    // written into the sale is the one thing that does not match.
    ServeSaleArchive(kArchive);
    Receive(Reply(List({Sale("s1", "sale", Link(kArchive), "0123456789abcdef")})));

    // Four transfers ended, each with the wrong digest; a transfer that failed on the way counts as one of them.
    EXPECT_EQ(Sales().GetTaggedSale("sale")->downloadRetryCount, 4);
    EXPECT_FALSE(Sales().GetTaggedSale("sale")->isDownloading);
    // The log may show three or four requests: a transfer that broke on the way raises
    // downloadRetryCount without having to appear here.
    EXPECT_LE(Downloads(kArchive), 4);
    EXPECT_GE(Downloads(kArchive), 3);
    EXPECT_FALSE(Sales().GetTaggedSale("sale")->isAssetReady);
    EXPECT_FALSE(Sales().ShowSaleWithTag("sale", "main_lobby", 0, false));
    EXPECT_EQ(Sales().GetActiveSale(), nullptr);
    EXPECT_THAT(GameEvents(), Not(Contains("SALE_ACTIVE")));
}

TEST_F(SalesManagerTest, AnArchiveThatWillNotUnpackIsFetchedABoundedNumberOfTimes) {
    // The checksum is that of the served text, so the digest check passes and the failure comes
    // from unpacking, which has its own counter.
    const std::string checksum = Serve(kArchive, "not a zip");
    Receive(Reply(List({Sale("s1", "sale", Link(kArchive), checksum)})));

    // Three more tries after the first; a transfer that failed on the way counts as a bad digest instead.
    const TWSalesVO& sale = *Sales().GetTaggedSale("sale");
    EXPECT_LE(sale.unpackRetryCount, 4);
    // The two counters together reach at least 4. With one broken transfer and four failed
    // unpackings the sum is 5, and the next check but one then allows up to 5 downloads.
    EXPECT_GE(sale.unpackRetryCount + sale.downloadRetryCount, 4);
    EXPECT_FALSE(sale.isDownloading);
    EXPECT_LE(Downloads(kArchive), 4 + sale.downloadRetryCount);
    EXPECT_FALSE(Sales().GetTaggedSale("sale")->isAssetReady);
}

// Sale id, file name of the link and sale name all become parts of paths. Each row spoils one of
// them and leaves the others usable, so the spoiled one alone must stop the sale.
TEST_F(SalesManagerTest, NamesFromTheServerThatCouldLeaveTheFolderTouchNoFile) {
    const std::string checksum = ServeSaleArchive(kArchive);
    // A file beside the folder, which a sale id of ".." or "" would reach.
    std::filesystem::create_directories(Documents() / "TW_LTEM_RESOURCE_FOLDER");
    test::WriteFile(Documents() / "keep.txt", "keep");
    test::WriteFile(Documents() / "TW_LTEM_RESOURCE_FOLDER" / "keep.txt", "keep");
    // An id may not be empty, a dot name or hold a slash; a link may not end in a slash or in two
    // dots; a sale name may not hold a slash.
    struct Row {
        std::string saleId;
        std::string link;
        std::string saleName;
    };
    const Row rows[] = {
        {"", Link(kArchive), "spring"},      {".", Link(kArchive), "spring"},   {"..", Link(kArchive), "spring"},
        {"a/b", Link(kArchive), "spring"},   {"s1", Link("/sales/"), "spring"}, {"s1", Link("/sales/.."), "spring"},
        {"s1", Link(kArchive), "../spring"}, {"s1", Link(kArchive), "sp/ring"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.saleId + " " + row.link + " " + row.saleName);
        Json::Value sale = Sale(row.saleId, "sale", row.link, checksum);
        // Set after building, because the helper takes no sale name.
        sale["saleName"] = row.saleName;
        // A saved mark that would have the folder checked and removed.
        Sales().getLocalData()->Set(row.saleId, Parse("{\"checksum\":\"other\"}"));
        Receive(Reply(List({sale})));
        EXPECT_FALSE(Sales().GetTaggedSale("sale")->isAssetReady);
    }
    // For the rows that link to the archive, the name is refused before a transfer starts, not
    // after the file has arrived.
    EXPECT_EQ(Downloads(kArchive), 0);
    // Two files stand guard: this one would go if an id of two dots were followed, the one inside
    // the folder if an empty id or a single dot were.
    EXPECT_TRUE(Exists("keep.txt"));
    EXPECT_TRUE(Exists("TW_LTEM_RESOURCE_FOLDER/keep.txt"));
}

// An empty sale name is accepted where an empty sale id is not: the name is just the start of the
// file names inside the sale's folder, so the archive's files begin with the underscore.
TEST_F(SalesManagerTest, AnEmptySaleNameIsALegalPrefix) {
    const std::string checksum =
        Serve(kArchive, Zip({"_layout_iPhone4.json", "_layout_iPhone5.json", "_layout_iPad.json"}, "{}"));
    Json::Value sale = Sale("s1", "sale", Link(kArchive), checksum);
    sale["saleName"] = "";
    Receive(Reply(List({sale})));
    EXPECT_TRUE(Sales().GetTaggedSale("sale")->isAssetReady);
    // The path ends at the slash, since the empty name adds nothing behind it.
    EXPECT_THAT(Sales().GetTaggedSale("sale")->GetResourcePath(), testing::EndsWith("TW_LTEM_RESOURCE_FOLDER/s1/"));
}

TEST_F(SalesManagerTest, AReplyThatIsNotTrueKeepsTheSalesButEndsTheLoadingStep) {
    Receive(Reply(List({Sale("s1", "nps", "", "")})));
    // Calls the reply handler directly. The list is empty too, so the sale would vanish if the
    // handler read the list without looking at the status.
    Sales().GetAllSalesEventSucess(Parse("{\"status\":false,\"sales\":[]}"));
    EXPECT_NE(Sales().GetTaggedSale("nps"), nullptr);
    // A sale without assets is no active sale.
    EXPECT_THAT(GameEvents(), Contains("SALE_INACTIVE"));
}

// Elements that are not objects are skipped without losing their neighbours, and of two sales with
// one tag the later wins: here "b" replaces "a".
TEST_F(SalesManagerTest, NonObjectElementsAndDuplicateTagsAreReadSoftly) {
    Receive(R"({"status":true,"sales":[7,"x",null,{"tag":"sale","saleId":"a"},{"tag":"sale","saleId":"b"}],
               "purchaseCarts":[[],{"type":"coin","saleId":"c","packs":[3,{"all":{"offerId":"x"}}]}]})");
    EXPECT_EQ(Sales().GetTaggedSale("sale")->saleId, "b");
    TWSalesVO* cart = Sales().GetPurchaseCartSale("coin");
    ASSERT_NE(cart, nullptr);
    // The pack has nothing but an "all" record, which belongs to no player category.
    EXPECT_FALSE(cart->hasCategoryPacks);
    EXPECT_EQ(cart->GetPackVOs().size(), 1U);
    // Pack indexes are positions in the reply's array. The 3 at position 0 yields null and does
    // not shift the real pack, which stays at 1 although there is a single pack object.
    EXPECT_EQ(cart->GetPackData(0), nullptr);
    EXPECT_EQ(tree::Text(cart->GetPackData(1), "offerId"), "x");
}

// The three sales are tried in the order nps_ot, nps, sale. The search stops at the first that
// still runs, and only then does it matter whether that one has its assets.
TEST_F(SalesManagerTest, TheActiveSaleIsTheFirstRunningCandidateReadyOrNot) {
    const std::string checksum = ServeSaleArchive(kArchive);
    Json::Value sales(Json::arrayValue);
    sales.append(Sale("one", "nps_ot", "", "")); // runs, but has no assets
    sales.append(Sale("new", "nps", Link(kArchive), checksum));
    Json::Value expired = Sale("plain", "sale", Link(kArchive), checksum);
    expired["remainingTime"] = 0;
    sales.append(expired);
    Receive(Reply(sales));
    // The nps sale is running and has an archive, yet it is not chosen: the running sale before it
    // blocks the search even though it cannot be shown.
    EXPECT_EQ(Sales().GetActiveSale(), nullptr);

    // Each step ends one more sale and sends the same list again, so the choice moves on by one
    // candidate.
    sales[0]["remainingTime"] = 0;
    Receive(Reply(sales));
    EXPECT_EQ(Sales().GetActiveSale(), Sales().GetTaggedSale("nps"));

    sales[1]["remainingTime"] = 0;
    Receive(Reply(sales));
    // The plain sale is not asked whether it still runs.
    EXPECT_EQ(Sales().GetActiveSale(), Sales().GetTaggedSale("sale"));
}

TEST_F(SalesManagerTest, PurchaseCountsKeepOnlyCurrentSalesAndCountTheBoughtPack) {
    Json::Value sales(Json::arrayValue);
    // The id holds an underscore itself, so the key spring_2_e1 cannot be matched to its sale by
    // cutting at the first underscore.
    sales.append(Sale("spring_2", "sale", "", ""));
    Receive(Reply(sales));
    EngineDictionary* record = tarnwick::TWGame::GetUserData()->getParameters();
    record->Set("saleData", Parse(R"({"spring_2_e1":{"count":"1","p1":"1"},"gone_e9":{"count":"3"},"x":{}})"));

    // Buying p2 raises count from 1 to 2 and adds p2 with 1, while p1 stays at 1. The entry
    // gone_e9 is dropped because no current sale has that id, and x because it names no sale
    // event.
    EngineDictionary* counts = Sales().GetBlobSavingDictionary("spring_2", "e1", "p2");
    EXPECT_EQ(counts->Keys(), std::vector<std::string>{"spring_2_e1"});
    EngineDictionary* entry = tree::Dictionary(counts, "spring_2_e1");
    EXPECT_EQ(tree::Int(entry, "count"), 2);
    EXPECT_EQ(tree::Int(entry, "p1"), 1);
    EXPECT_EQ(tree::Int(entry, "p2"), 1);
    // The record itself is left alone: the server writes the counts.
    EXPECT_EQ(tree::Int(tree::Dictionary(tree::Dictionary(record, "saleData"), "spring_2_e1"), "count"), 1);

    // A record that cannot be parsed counts as no purchases. The bought sale still gets its entry,
    // starting at 1, although no sale with the id "new" is in the current list.
    record->Set("saleData", velisto::VLSString::createWithString("not json"));
    EXPECT_EQ(tree::Int(tree::Dictionary(Sales().GetBlobSavingDictionary("new", "e", "p"), "new_e"), "count"), 1);
}

} // namespace

namespace {

// A pushed pack sits in the cart but still belongs to its sale, so a purchase must be reported
// under the sale's id, and a cart pack beside it under the cart's.
TEST_F(SalesManagerTest, ASalesPacksArePushedIntoItsCartAndBuyingOneThereCountsForTheSale) {
    Json::Value sale = Sale("spring", "sale", "", "", {"s1", "s2"});
    sale["pushToCart"] = "coin";
    Json::Value cart = Sale("cart", "", "", "", {"c1", "c2", "c3"});
    cart["type"] = "coin";
    std::string reply = Reply(List({sale}), List({cart}));
    // Inserts the index list before the reply's closing brace. Entry n is the cart position for
    // the sale's pack n: s1 goes to 2, s2 to 0, and the 9 has neither a third sale pack nor a
    // tenth cart place. Text and numbers may be mixed.
    reply.insert(reply.size() - 1, R"(,"salesCartIndex":{"tier1":["2","0",9]})");
    Receive(reply);

    Sales().PushSaleToCart();
    TWSalesVO* coinCart = Sales().GetPurchaseCartSale("coin");
    EXPECT_EQ(tree::Text(coinCart->GetPackData(2), "offerId"), "s1");
    EXPECT_EQ(tree::Text(coinCart->GetPackData(0), "offerId"), "s2");
    // No entry names position 1, so the cart keeps its own pack there.
    EXPECT_EQ(tree::Text(coinCart->GetPackData(1), "offerId"), "c2");
    EXPECT_TRUE(tree::Bool(coinCart->GetPackData(2), "salePushed"));

    // Sends what is already queued first; otherwise those events would land behind the count taken
    // below and be mistaken for the purchases.
    Tracker().TrackQueue();
    Settle();
    const std::size_t before = Server().GetTracked("sales").size();
    Sales().Purchase(coinCart, 2, "purchase_cart", nullptr);
    Sales().Purchase(coinCart, 1, "purchase_cart", nullptr);
    Tracker().TrackQueue();
    Settle();
    const std::vector<std::string> tracked = Server().GetTracked("sales");
    ASSERT_EQ(tracked.size(), before + 2);
    EXPECT_THAT(tracked[before], testing::HasSubstr(R"("saleId":"spring")"));
    EXPECT_THAT(tracked[before + 1], testing::HasSubstr(R"("saleId":"cart")"));

    // With the sale gone, a pushed pack buys nothing.
    Receive(Reply(List({}), List({cart})));
    EngineDictionary* pushed = Sales().GetPurchaseCartSale("coin")->GetPackData(0);
    // Marks the pack by hand, because the fresh cart comes without pushed packs and no sale is
    // left to push any.
    pushed->Set("salePushed", velisto::VLSString::createWithBool(true));
    Sales().Purchase(Sales().GetPurchaseCartSale("coin"), 0, "purchase_cart", nullptr);
    // Checks the queue and not the server, so a report waiting to be sent would be seen as well.
    EXPECT_EQ(Tracker().PendingCount(), 0U);
}

TEST_F(SalesManagerTest, ClosingTheNewPlayerSaleOffersTheOneTimeSaleAndReportsItShown) {
    const std::string checksum = ServeSaleArchive(kArchive);
    Receive(
        Reply(List({Sale("new", "nps", Link(kArchive), checksum), Sale("once", "nps_ot", Link(kArchive), checksum)})));
    TWSalesVO* oneTime = Sales().GetTaggedSale("nps_ot");
    // Both sales must have their assets before the first is closed, since a sale without them is
    // not shown.
    ASSERT_TRUE(oneTime->isAssetReady);
    EXPECT_EQ(oneTime->openedAt, 0);
    Sales().ExitSaleCart(Sales().GetTaggedSale("nps"), "main_lobby", kSaleTriggeredByTap, false);
    EXPECT_NE(oneTime->openedAt, 0);
    // The report travels to the server on its own time, so the test runs the game until it has
    // arrived and does not check at once.
    EXPECT_TRUE(RunUntil([&] { return Server().CountRequests("User.updateNpsotStatus") == 1; }));
}

} // namespace
