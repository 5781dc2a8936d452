/*
 * Follows a challenge swap from the button in the list to the request on the server. An app
 * delegate that notes the parameters of confirmation popups lets the test reach the row behind the
 * popup and press Cancel and OK on it directly. What happened is then read from the queued
 * analytics events and from the requests that the server received.
 */
#include "features/challenges/DailyChallengeListWidget.h"

#include "features/challenges/DailyChallengePopup.h"
#include "tests/features/challenges/ChallengeTest.h"
#include "tests/support/QueuedEvents.h"

namespace {

/// Keeps the parameters of every confirmation asked for; the app's factories make none.
class ConfirmationsKept : public sunnyCove::SCCGameDelegate {
public:
    explicit ConfirmationsKept(std::vector<Ref<EngineDictionary>>& asked) : asked(asked) {}

    Ref<tarnwick::TWPopupScreen> CreateWLPopupObject(Text name, EngineDictionary* params) override {
        // The parameters are kept before the call goes on to the app's own factory, so its result
        // stays as it was and the test merely listens in.
        if (name == "ConfirmationPopup") asked.emplace_back(params);
        return SCCGameDelegate::CreateWLPopupObject(name, params);
    }

private:
    std::vector<Ref<EngineDictionary>>& asked;
};

class DailyChallengeSwapTest : public test::ChallengeTest {
protected:
    // The base class is constructed before the member asked, so the delegate may only bind its
    // reference here and must not add to the list until the fixture is complete.
    DailyChallengeSwapTest() : ChallengeTest(std::make_unique<ConfirmationsKept>(asked)) {}

    /// The swap events of the challenges, as "label/value".
    static std::vector<std::string> SwapEvents() {
        std::vector<std::string> events;
        for (const Json::Value& event : test::QueuedEventRecords()) {
            if (event["category"] == "gui" && event["action"] == "daily_challenge" &&
                event["opt_label"].asString().starts_with("swap_")) {
                events.push_back(event["opt_label"].asString() + "/" + event["opt_value1"].asString());
            }
        }
        return events;
    }

    std::vector<Ref<EngineDictionary>> asked;
};

TEST_F(DailyChallengeSwapTest, TheSwapAsksForAConfirmationWhoseOkSkipsTheChallengeAndWhoseCancelOnlyCloses) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    Play("dismiss");
    Row* swappable = nullptr;
    for (Row* row : tree::Each<Row>(Challenges().GetDailyChallengeListData()))
        if (row->questId == "q") swappable = row;
    ASSERT_NE(swappable, nullptr);
    // The sheets do not mark the quest for swapping, so the test does it on the row, before the
    // list is shown. The key set here must turn up in the request.
    swappable->swapEnabled = true;
    swappable->swapKey = "swap_q";
    // Queueing starts before the popup opens, so that the events of the button and the popup are
    // both caught.
    test::QueueAnalyticsEvents();
    Challenges().ShowDailyChallengeListPopup();
    Play("wait ready SwapBtn\ntap SwapBtn\nwait frames 5");
    EXPECT_THAT(SwapEvents(), testing::ElementsAre("swap_button/click", "swap_popup/trigger"));
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(tree::Has(asked[0], "SwapConfirmationText"));
    const auto* link = tree::Object<tarnwick::DCListElementLink>(asked[0].Get(), "delegate");
    ASSERT_TRUE(link && link->row);

    // Cancel reports a close but sends nothing. OK on the same row then sends exactly one request,
    // which is why the events end with close and click.
    link->row->CancelBtnPressed();
    EXPECT_EQ(Server().CountRequests("TimeEventData.skipDailyChallenge"), 0);
    link->row->OkBtnPressed();
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("TimeEventData.skipDailyChallenge") == 1; }));
    const std::string body = Server().GetRequests("TimeEventData.skipDailyChallenge")[0].body;
    EXPECT_THAT(body, testing::HasSubstr(R"("swap_q")"));
    // The quotes are part of the search: "swap_q" does not contain "q" with a quote on both sides,
    // so the quest id must be there in its own right.
    EXPECT_THAT(body, testing::HasSubstr(R"("q")"));
    EXPECT_THAT(SwapEvents(), testing::ElementsAre("swap_button/click", "swap_popup/trigger", "swap_popup/close",
                                                   "swap_popup/click"));
}

} // namespace
