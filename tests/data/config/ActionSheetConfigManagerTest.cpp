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

struct Sharer : ActionSheetShareLinkDelegate, ActionSheetLinkDelegate {
    void OnShareLinkPosted() override { heard += "posted "; }
    void OnShareLinkCancelled() override { heard += "cancelled "; }
    std::string GetShareLinkPreText() override { return "Join:"; }
    void SetShareLink(const std::string& link) override { heard += link; }
    void SetLinkID(long id) override { heard += " #" + std::to_string(id); }
    void SetLinkGenerationComplete() override { heard += " done"; }
    std::string GetActionName() override { return "invite"; }
    EngineObject* GetEventID() override { return velisto::VLSString::createWithInt(8); }
    EngineObject* GetEventType() override { return velisto::VLSString::createWithString("gift_center"); }
    EngineObject* GetShareLink() override { return velisto::VLSString::createWithString("link"); }

    std::string heard;
};

class ShareTest : public test::GameCoreTest {
protected:
    ShareTest() {
        SetServerSheet("actionSheetConfig",
                       R"([{"id":"level_up","eventID":2,"shareText":"Look!","shareLink":"a\"b"}])");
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
    EXPECT_EQ(std::pair(config.anchorX, config.anchorY), std::pair(200, 240));

    velisto::Post(velisto::kTWActionSheetShareSuccessNotification, EngineString::Create("mail"));
    ASSERT_TRUE(RunUntil([&] { return CountLogLines("NotifyServerOfSuccessfulSharePosting successful!") == 1; }));

    Share();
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
    EXPECT_EQ(Delegate().spinners, 1);
    ASSERT_TRUE(RunUntil([&] { return Delegate().spinners == 0; }));
    EXPECT_TRUE(Java().CallsTo("ShowShareActionSheet").empty());
}

TEST_F(ShareTest, ARequesterIsHandedItsLink) {
    Shares().RegisterForLinkGeneration(&sharer);
    ASSERT_TRUE(RunUntil([&] { return !sharer.heard.empty(); }));
    EXPECT_EQ(sharer.heard, "Join: https://platform.sunnycove.test/gift/1 #1 done");
}

} // namespace
