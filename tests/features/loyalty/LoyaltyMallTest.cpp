/*
 * Plays the mall's web page against the game: signed messages go in through the native callback,
 * and the replies are read from the recorded Java calls. FromPage delivers a message at once,
 * LastPostedToPage reads the newest reply, and Titles collects the errors reported on the way.
 * Messages carry a time stamp that must rise and a hash over their exact text, so most cases turn
 * on a stale stamp or an altered text. Separate cases cover how points are formatted and how the
 * overlay is removed.
 */
#include "casino/CasinoAccess.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "jni/NativeWebGameScreenJni.h"
#include "server/DevServer.h"
#include "server/Digests.h"
#include "tests/display/Probes.h"
#include "tests/support/ReportedErrors.h"
#include "tests/support/UtilityTest.h"

#include <json/reader.h>

#include <algorithm>

using testing::ElementsAre;

namespace {

using tarnwick::LoyaltyMallHUDWidgetModel;
using tarnwick::LoyaltyMallManager;

// Parse errors are dropped: empty text gives a null value, whose members read as 0 or an empty
// string, so a missing message shows up as a failed comparison.
Json::Value ParseJson(const std::string& text) {
    Json::Value value;
    std::istringstream stream(text);
    Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr);
    return value;
}

TEST(LoyaltyMallPoints, MillionsShowTwoDecimalsOrWholeMillions) {
    // From a million up, two decimals are rounded, and dropped when both are zero: 1,999,999
    // becomes 2M, while 999.50M keeps its last zero. From a thousand million up, only whole
    // millions show and the rest is cut off: 1,234,567,890 gives 1,234M, not 1,235M.
    const std::pair<std::int64_t, const char*> rows[] = {
        {999999, "999,999"},  {1000000, "1M"},        {1250000, "1.25M"},     {1990000, "1.99M"},     {1999999, "2M"},
        {12345678, "12.35M"}, {999500000, "999.50M"}, {1000000000, "1,000M"}, {1234567890, "1,234M"},
    };
    for (const auto& [points, shown] : rows) {
        EXPECT_EQ(LoyaltyMallHUDWidgetModel::GetFormattedReward(points), shown) << points;
    }
}

TEST(LoyaltyMallPoints, TheClosingMallsOverlayGivesWayToTheButton) {
    test::Journal journal;
    velisto::VLSOverlayScreen* overlay = velisto::VLSScreenManager::GetInstance()->GetOverlay();
    overlay->AddVLSUpdatable(velisto::MakeOwned<test::Probe>(journal, "LoyaltyMallHUDOverlayWidget"),
                             "LoyaltyMallHUDOverlayWidget", false);
    overlay->AddVLSUpdatable(velisto::MakeOwned<test::Probe>(journal, "Other"), "Other", false);
    tarnwick::LoyaltyMallHUDWidget button;
    button.OnNotifyUIUpdate("UpdatePoints2500000");
    ASSERT_NE(overlay->GetUpdatable("LoyaltyMallHUDOverlayWidget"), nullptr);
    button.OnNotifyUIUpdate("RemoveOverlay2.5M");
    // The notification only marks the widget for removal; updating the overlay and clearing its
    // remove pool do by hand what finishes the job.
    overlay->Update(0);
    overlay->ClearRemovePool();
    EXPECT_EQ(overlay->GetUpdatable("LoyaltyMallHUDOverlayWidget"), nullptr);
    EXPECT_NE(overlay->GetUpdatable("Other"), nullptr);
    // The overlay is a singleton that outlasts this test, so the probe, built on the local
    // journal, must not stay in it.
    overlay->RemoveVLSUpdatable("Other", true);
}

/// The page's view: the text signed with the mall's key for the player, the hash written last.
std::string SignedText(const std::string& json) {
    // The closing brace is cut off and written again after the hash, so {"a":1} becomes
    // {"a":1,"hashValue":"..."}. The digest covers the whole object before that change, so member
    // order and spacing count. The object needs at least one member, because a comma is added.
    return json.substr(0, json.size() - 1) + ",\"hashValue\":\"" +
           server::Md5(std::string(LoyaltyMallManager::kMachineName) + "|" + json + "|player1" +
                       velisto::GetSettings().webMessageSalt) +
           "\"}";
}

// Undoes SignedText. The search runs from the end because the hash is the last member; text
// without one comes back unchanged.
std::string WithoutHash(const std::string& text) {
    const std::size_t at = text.rfind(",\"hashValue\":\"");
    return at == std::string::npos ? text : text.substr(0, at) + "}";
}

class LoyaltyMallTest : public test::UtilityTest {
protected:
    void SetUp() override {
        UtilityTest::SetUp();
        screen->LoadContent();
        // Discards whatever loading the screen reported, so that each test sees only its own
        // errors.
        errors.Take();
    }
    void TearDown() override { screen->UnloadContent(); }

    static void FromPage(const std::string& text) {
        tarnwick::nativeLoyaltyMallJSCallBack(text);
        // Hands out the queued notifications now instead of waiting for a frame, so callers can
        // check the effect as soon as FromPage returns.
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }

    // Takes bare members without braces and puts the stamp last, before signing, so the hash
    // covers the stamp too.
    static std::string Signed(const std::string& members, std::int64_t stamp) {
        return SignedText("{" + members + ",\"timeStamp\":" + std::to_string(stamp) + "}");
    }

    std::string LastPostedToPage() {
        const auto calls = Java().CallsTo("PostMessagesToTWMachine");
        return calls.empty() ? "" : calls.back().Text(0);
    }

    // Taking the reports empties the list, so each call returns only what came in since the one
    // before.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& report : errors.Take()) {
            titles.push_back(report.title);
            // The key that signs an order never reaches the reports, which are kept on disk.
            EXPECT_EQ(report.message.find("secret-order-key"), std::string::npos) << report.message;
        }
        return titles;
    }

    test::ReportedErrors errors;
    Ref<tarnwick::LoyaltyMallWebViewScreen> screen = MakeRef<tarnwick::LoyaltyMallWebViewScreen>(
        tarnwick::LoyaltyMallHUDWidget::LaunchUrl(), "Logo.jpg", false, true);
};

TEST_F(LoyaltyMallTest, TheLaunchAddressIsSignedForTheMallAndEndsWithItsType) {
    const std::string url = tarnwick::LoyaltyMallHUDWidget::LaunchUrl();
    EXPECT_THAT(url, testing::HasSubstr("LoyaltyMall&coins="));
    EXPECT_THAT(url, testing::EndsWith("&casino=GreyfenSlots&machineType=LoyaltyMall&platform=mobile"));
    const std::string volume = "&volume=";
    // Steps past the parameter's name to its value, which runs up to the next ampersand and is
    // base64 over JSON.
    const std::size_t at = url.find(volume) + volume.size();
    EXPECT_EQ(velisto::base64_decode(url.substr(at, url.find('&', at) - at)), R"({"music":1,"effect":1,"vo":0})");
}

TEST_F(LoyaltyMallTest, OnlyAFreshSignedOrderIsPlacedAndItsKeyIsNeverReported) {
    const std::int64_t stamp = LoyaltyMallManager::GetLastEventTimeStamp() + 1000;
    const std::string order = Signed(R"("event":"machine_event","name":"redeemCoins","param1":"coins_50k",)"
                                     R"("param2":"500","param3":"secret-order-key")",
                                     stamp);
    const auto orders = [this] { return Server().CountRequests("Loyaltymall.createOrder"); };
    FromPage(order);
    // The server refuses the order's key, which it does not know: the app has read its reply once it reports that.
    std::vector<std::string> refused;
    EXPECT_TRUE(RunUntil([&] {
        // Titles are gathered across polls: each call drains the reports, so one seen in an
        // earlier poll would otherwise be lost.
        for (std::string& title : Titles()) refused.push_back(std::move(title));
        return std::count(refused.begin(), refused.end(), "JSONRPCFAIL:Loyaltymall.createOrder") == 1;
    }));
    EXPECT_EQ(orders(), 1);
    // The same text again carries a stamp already used, which gives the timestamp error.
    FromPage(order);
    std::string altered = order;
    altered.replace(altered.find("\"500\""), 5, "\"5\"");
    // Raising the stamp by one gets the altered order past the stamp check, so that the old hash,
    // which no longer fits the text, is what stops it.
    altered.replace(altered.find(std::to_string(stamp)), std::to_string(stamp).size(), std::to_string(stamp + 1));
    FromPage(altered);
    // The page's checks are the game's own.
    EXPECT_THAT(Titles(), testing::IsSupersetOf({"Timestamp Error TWHTML5", "Hash Mismatch TWHTML5"}));
    // Leaves time for a request sent late to arrive before the orders are counted again.
    Frames(30);
    EXPECT_EQ(orders(), 1);

    FromPage("not json");
    FromPage(R"({"event":"set_volume_changed","hashValue":"forged"})");
    // ElementsAre allows exactly one report for the two messages together, so the forged volume
    // message brings no hash mismatch of its own.
    EXPECT_THAT(Titles(), ElementsAre("Spin Event Error Response"));
}

TEST_F(LoyaltyMallTest, TheBackKeyAsksThePageAndTheDataRequestSurfacesOnce) {
    screen->HandleBackButton();
    const Json::Value back = ParseJson(LastPostedToPage());
    EXPECT_EQ(back["event"], "post_message");
    EXPECT_EQ(back["name"], "BACK_BUTTON_TAP");
    // Stripping the hash and signing again must give the same text, which shows that the game
    // signs its own messages by the same scheme and also writes the hash last.
    EXPECT_EQ(SignedText(WithoutHash(LastPostedToPage())), LastPostedToPage());

    std::vector<int> surfacing;
    for (int request = 0; request < 2; ++request) {
        LoyaltyMallManager::PostLoyaltyMallData(kPlayerKey, LoyaltyMallManager::kMachineName);
        // The machine data is JSON, URL-encoded and then base64-encoded inside the message, so it
        // is unwrapped in the reverse order.
        const Json::Value data = ParseJson(velisto::VLSUtils::urlDecode(
            velisto::base64_decode(ParseJson(LastPostedToPage())["machineData"].asString())));
        surfacing.push_back(data["showSurfacing"].asInt());
    }
    EXPECT_THAT(surfacing, ElementsAre(1, 0));
}

// The page leaves through the game; back in the mall later, the page's last stamp is still spent and the game's own
// stamps go on rising, as they do for the whole run.
TEST_F(LoyaltyMallTest, LeavingAndComingBackKeepsEveryStampRising) {
    const std::string leave = Signed(R"("event":"machine_event","name":"exit_loyaltymall")",
                                     LoyaltyMallManager::GetLastEventTimeStamp() + 1000);
    screen->HandleBackButton();
    // Read before the page leaves, as the mark that the stamp sent after the return has to exceed.
    const std::int64_t sentBefore = ParseJson(LastPostedToPage())["timeStamp"].asInt64();
    FromPage(leave);
    EXPECT_TRUE(whitelabel::PlayerService().getReturnFromLoyaltyMall());
    EXPECT_THAT(Titles(), ElementsAre());

    // TearDown unloads only the screen held at the end, so this one is unloaded before it is
    // replaced.
    screen->UnloadContent();
    screen = MakeRef<tarnwick::LoyaltyMallWebViewScreen>(tarnwick::LoyaltyMallHUDWidget::LaunchUrl(), "Logo.jpg", false,
                                                         true);
    screen->LoadContent();
    // Cleared so that the flag would show it if the replayed exit were obeyed; it has to stay
    // false.
    whitelabel::PlayerService().setReturnFromLoyaltyMall(false);
    FromPage(leave);
    EXPECT_THAT(Titles(), ElementsAre("Timestamp Error TWHTML5"));
    EXPECT_FALSE(whitelabel::PlayerService().getReturnFromLoyaltyMall());
    screen->HandleBackButton();
    EXPECT_GT(ParseJson(LastPostedToPage())["timeStamp"].asInt64(), sentBefore);
}

} // namespace
