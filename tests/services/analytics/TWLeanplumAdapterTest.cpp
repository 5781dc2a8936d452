/*
 * Checks the marketing adapter against scripted Java answers in both directions: inbox JSON coming
 * in and event parameters going out.
 */
#include "services/analytics/TWLeanplumAdapter.h"

#include "engine/base/Clock.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "services/analytics/LPInboxMessageVO.h"
#include "tests/support/HostTest.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::Pair;
using MarketingAdapter = test::HostTest;

TEST_F(MarketingAdapter, RemovesExpiredMessagesAndReadsTheRest) {
    engine::Clock::SetSeconds(100);
    // At second 100 an expiry of 100.9 is already due and 101 is not. A message with an expiryDate
    // but no expiryDatetime counts as expired, while one without an expiryDate stays, even with an
    // expiryDatetime of 1.
    Java().Answer("GetInboxMessages", R"([
        {"messageId": "due", "expiryDate": "x", "expiryDatetime": 100.9}, {"messageId": "unreadable", "expiryDate": "x"},
        {"messageId": "later", "expiryDate": "x", "expiryDatetime": 101, "isRead": "false"}, 7,
        {"messageId": "forever", "expiryDatetime": 1, "title": "Hi", "isRead": true}])");

    const auto messages = tree::Each<LPInboxMessageVO>(TWLeanplumAdapter::GetInstance()->GetInboxMessages());

    std::vector<std::string> removed;
    for (const host::Arguments& call : Java().CallsTo("RemoveInboxMessage")) removed.push_back(call.Text(0));
    EXPECT_THAT(removed, ElementsAre("due", "unreadable"));
    // Removal is a call to Java and does not shorten the list read here: the two expired messages
    // are still in it and just the bare 7 drops out, so "later" sits at index 2.
    ASSERT_EQ(messages.size(), 4U);
    EXPECT_FALSE(messages[2]->isRead);
    EXPECT_TRUE(messages[3]->isRead);
    EXPECT_EQ(messages[3]->title, "Hi");
}

TEST_F(MarketingAdapter, ReadsAMalformedInboxAsEmpty) {
    for (const char* inbox : {"", "[{", R"({"a": {"messageId": "x"}})"}) {
        Java().Answer("GetInboxMessages", inbox);
        EXPECT_TRUE(TWLeanplumAdapter::GetInstance()->GetInboxMessages()->IsEmpty()) << inbox;
    }
}

TEST_F(MarketingAdapter, PassesParametersAsTextsAndNoParametersAsNull) {
    TWLeanplumAdapter::GetInstance()->LogCustomEvent(
        "e", tree::MakeDictionary({{"n", 5}, {"deep", tree::MakeDictionary()}}));
    TWLeanplumAdapter::GetInstance()->LogCustomEvent("e", nullptr);

    const auto calls = Java().CallsTo("LogCustomEventWithParams");
    // Values reach Java as text: the number 5 becomes a text, and a nested dictionary becomes an
    // empty one.
    EXPECT_THAT(calls.at(0).Map(1), ElementsAre(Pair("n", "5"), Pair("deep", "")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(calls.at(1).values.at(1)));
}

} // namespace
} // namespace tarnwick
