/*
 * Follows share links from request to callback, with a scripted Java side and a development server
 * at the two ends. One path opens the share sheet once an address arrives, and the outcome comes
 * back as a posted notification. The other hands the link straight to a registered requester. Both
 * report to the same kind of recording delegate, and held or failing replies fix when and how an
 * answer arrives.
 */
#include "data/config/ActionSheetConfigManager.h"

#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "server/DevServer.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "tests/support/GameCoreTest.h"

#include <gmock/gmock.h>

namespace {

using namespace tarnwick;

constexpr const char* kCreateLink = "Gifting.createGiftingLink";

// Both delegate roles append to one string, so a single comparison checks which callbacks came,
// how often and in what order.
struct Sharer : ActionSheetShareLinkDelegate, ActionSheetLinkDelegate {
    void OnShareLinkPosted() override { heard += "posted "; }
    void OnShareLinkCancelled() override { heard += "cancelled "; }
    std::string GetShareLinkPreText() override { return "Join:"; }
    void SetShareLink(const std::string& link) override { heard += link; }
    void SetLinkID(long id) override { heard += " #" + std::to_string(id); }
    void SetLinkGenerationComplete() override { heard += " done"; }
    void SetLinkGenerationFailed() override { heard += "failed"; }
    std::string GetActionName() override { return "invite"; }
    EngineObject* GetEventID() override { return velisto::VLSString::createWithInt(event); }
    EngineObject* GetEventType() override { return velisto::VLSString::createWithString("gift_center"); }
    EngineObject* GetShareLink() override { return velisto::VLSString::createWithString("link"); }

    std::string heard;
    int event = 8;
};

class ShareTest : public test::GameCoreTest {
protected:
    ShareTest() {
        // The row's shareLink parses to a"b, yet the sheet's text in the first test carries the
        // fetched address instead.
        SetServerSheet("actionSheetConfig",
                       R"([{"id":"level_up","eventID":2,"shareText":"Look!","shareLink":"a\"b"}])");
        // The answer does nothing, so a share stays open until a test posts its outcome.
        Java().Answer("ShowShareActionSheet", [](const host::Arguments&) {});
        Load();
    }
    static ActionSheetConfigManager& Shares() { return *ActionSheetConfigManager::GetInstance(); }
    void Share() { Shares().ShareLink(Shares().GetActionSheetConfig("level_up"), 100, 200, "lobby", "tap", &sharer); }

    Sharer sharer;
};

TEST_F(ShareTest, TheFirstShareFetchesALinkThatLaterOnesReuse) {
    Share();
    ASSERT_TRUE(RunUntil([&] { return !Java().CallsTo("ShowShareActionSheet").empty(); }));
    EXPECT_EQ(Java().CallsTo("ShowShareActionSheet")[0].Text(0), "Look! https://platform.sunnycove.test/gift/1");
    const ActionSheetConfigVO& config = *Shares().GetActionSheetConfig("level_up");
    // The 100 and 200 passed to ShareLink are converted before they land on the config: x becomes
    // 200 and y 240.
    EXPECT_EQ(std::pair(config.anchorX, config.anchorY), std::pair(200, 240));

    velisto::Post(velisto::kTWActionSheetShareSuccessNotification, EngineString::Create("mail"));
    ASSERT_TRUE(RunUntil([&] { return CountLogLines("NotifyServerOfSuccessfulSharePosting successful!") == 1; }));

    Share();
    // No frame runs before this check: with the link already fetched, the sheet opens within
    // Share() itself.
    EXPECT_EQ(Java().CallsTo("ShowShareActionSheet").size(), 2u);
    velisto::Post(velisto::kTWActionSheetShareCancelNotification);
    Frames(1);
    EXPECT_EQ(sharer.heard, "posted cancelled ");
    EXPECT_EQ(Server().CountRequests(kCreateLink), 1);
    EXPECT_EQ(Delegate().spinners, 0);
}

TEST_F(ShareTest, AReplyWithoutAnAddressOpensNothingAndFreesTheScreen) {
    Server().Answer(kCreateLink, R"({"data":{"giftLinkId":4}})");
    Share();
    // The spinner goes up inside Share(), before any reply, so a reply without an address has to
    // take it down too.
    EXPECT_EQ(Delegate().spinners, 1);
    ASSERT_TRUE(RunUntil([&] { return Delegate().spinners == 0; }));
    EXPECT_TRUE(Java().CallsTo("ShowShareActionSheet").empty());
}

TEST_F(ShareTest, ARequesterIsHandedItsLink) {
    Shares().RegisterForLinkGeneration(&sharer);
    ASSERT_TRUE(RunUntil([&] { return !sharer.heard.empty(); }));
    // GetShareLinkPreText returns "Join:" without a space, so the one before the address is added
    // on the way; the id and the completion call follow the link.
    EXPECT_EQ(sharer.heard, "Join: https://platform.sunnycove.test/gift/1 #1 done");
}

// Requesters that ask while another's answer is on its way are each handed their own, in turn; one that goes first
// is handed none.
TEST_F(ShareTest, EachRequesterIsHandedItsOwnAnswer) {
    Server().AddFault(server::Fault::Hold, kCreateLink);
    Sharer first, gone;
    gone.event = 9;
    Shares().RegisterForLinkGeneration(&first);
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Shares().RegisterForLinkGeneration(&gone);
    Sharer next;
    next.event = 10;
    Shares().RegisterForLinkGeneration(&next);
    Shares().UnregisterForLinkGeneration(&gone);
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(RunUntil([&] { return !first.heard.empty() && !next.heard.empty(); }));
    // Three registered but only two requests go out, because gone left before its turn; next
    // therefore gets gift 2, not 3.
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kCreateLink) == 2; }));
    Frames(3);
    EXPECT_EQ(first.heard, "Join: https://platform.sunnycove.test/gift/1 #1 done");
    EXPECT_EQ(gone.heard, "");
    EXPECT_EQ(next.heard, "Join: https://platform.sunnycove.test/gift/2 #2 done");
}

TEST_F(ShareTest, AFailedRequestIsToldToItsRequester) {
    Server().AddFault(server::Fault::Fail, kCreateLink);
    Shares().RegisterForLinkGeneration(&sharer);
    ASSERT_TRUE(RunUntil([&] { return !sharer.heard.empty(); }));
    // Nothing precedes "failed": a failed request delivers no link, id or completion call.
    EXPECT_EQ(sharer.heard, "failed");
}

} // namespace
