/*
 * Checks the queue of sales tracker events. TrackQueue() posts the pending events as one batch and
 * keeps them as sent until the tracker's answer says how many it took; the rest go again at the
 * next flush, ahead of newer events. An answer takes effect when Settle() delivers it, so a test
 * sets the answer, flushes and settles in that order.
 */
#include "store/sales/TWSaleEvent.h"

#include "server/Json.h"
#include "tests/store/sales/SalesTest.h"

using namespace tarnwick;

namespace {

constexpr const char* kTracker = "/v2/sale-tracker.php";

class SaleEventTest : public test::SalesTest {
protected:
    void Queue(const std::string& name) { Tracker().TrackImpression(name, "s1", "e1", "tier1"); }
    /// Flushes and waits for the tracker's answer.
    void Flush() {
        Tracker().TrackQueue();
        Settle();
    }
    /// The event names of each batch that reached the tracker, in order.
    std::vector<std::string> Batches() {
        std::vector<std::string> batches;
        for (const server::Request& request : Server().GetRequests(kTracker)) {
            std::string names;
            const std::string prefix = "TarnwickAnalyticsTracker=";
            EXPECT_EQ(request.body.rfind(prefix, 0), 0U);
            const Json::Value batch = server::ParseJson(request.body.substr(prefix.size())).value_or(Json::Value());
            // Names are run together, so a batch of a, b and c reads "abc".
            for (const Json::Value& event : batch) names += event["eventName"].asString();
            batches.push_back(names);
        }
        return batches;
    }
};

TEST_F(SaleEventTest, BatchesGoInOrderAndWhatIsNotTakenGoesAgainBeforeNewerEvents) {
    Tracker().TrackQueue();
    Queue("a");
    Queue("b");
    Queue("c");
    // The answer is the number of events taken: 1 of 3 removes a and leaves b and c.
    Server().AnswerRaw(kTracker, {"1"});
    Tracker().TrackQueue();
    // A second flush while the first is on its way sends nothing.
    Tracker().TrackQueue();
    Settle();
    EXPECT_EQ(Tracker().SentCount(), 2U);

    Queue("d");
    Server().AnswerRaw(kTracker, {"ERROR"});
    Flush();
    // ERROR took nothing, so bc goes a second time. A number above the batch's size clears just
    // that batch: d, still pending, goes alone at the last flush.
    Server().AnswerRaw(kTracker, {"7"});
    Flush();
    Flush();
    EXPECT_EQ(Batches(), (std::vector<std::string>{"abc", "bc", "bc", "d"}));
    EXPECT_EQ(Tracker().PendingCount() + Tracker().SentCount(), 0U);
}

TEST_F(SaleEventTest, AFailedPostIsSentAgainAtTheNextFlush) {
    Queue("a");
    Server().AddFault(server::Fault::Fail, kTracker);
    Flush();
    EXPECT_FALSE(Tracker().IsPostInFlight());
    EXPECT_EQ(Tracker().SentCount(), 1U);
    Flush();
    EXPECT_EQ(Batches(), (std::vector<std::string>{"a", "a"}));
    // Both posts arrived, but the failed one was not recorded, so the event counts once.
    EXPECT_EQ(Server().GetTracked("sales").size(), 1U);
}

TEST_F(SaleEventTest, AnEventCarriesItsSaleTheCountersAndThePlayerAsTexts) {
    Tracker().TrackClick("Spring", "s1", "e1", "p1", "4.99", "tier1");
    Tracker().TrackPurchase("Spring", "s1", "e1", "p1", "4.99", "tier1");
    Flush();
    const std::vector<std::string> tracked = Server().GetTracked("sales");
    ASSERT_EQ(tracked.size(), 2U);
    const Json::Value first = server::ParseJson(tracked[0]).value_or(Json::Value());
    const Json::Value second = server::ParseJson(tracked[1]).value_or(Json::Value());
    EXPECT_EQ(first["eventAction"], "click");
    EXPECT_EQ(first["packId"], "p1");
    EXPECT_EQ(first["dollarValue"], "4.99");
    EXPECT_EQ(first["tier"], "tier1");
    EXPECT_EQ(second["eventAction"], "purchase");
    EXPECT_EQ(std::stoi(second["counter"].asString()), std::stoi(first["counter"].asString()) + 1);
    EXPECT_EQ(first.size(), 14U);
    // Numbers are sent as text too, hence the std::stoi for the counter, which rises by one
    // between the two events.
    for (const std::string& key : first.getMemberNames()) EXPECT_TRUE(first[key].isString()) << key;
    EXPECT_EQ(first["date"].asString().size(), std::string("2021-03-04 05:06:07").size());
}

} // namespace
