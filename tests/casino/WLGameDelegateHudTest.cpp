#include "casino/app/SCCGameDelegate.h"
#include "core/TWMachineCategory.h"
#include "engine/base/EngineString.h"
#include "foundation/Settings.h"
#include "games/loaders/MachineLoader.h"
#include "host/views/WebGameView.h"
#include "server/Digests.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/QueuedEvents.h"

#include <algorithm>

namespace {

constexpr char kHashMember[] = R"(,"hashValue":")";

/// A bingo room of the package open on its page, which has said that it has loaded.
class BingoRoomBackTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Loader().LoadMachine(tarnwick::TWMachineCategory::Bingo, "B_BoardwalkBingo", false, false, "lobby");
        ASSERT_TRUE(RunUntil([&] { return View().Exists(); }));
        Loader().HandleMachineEvent(Tree(R"({"event": "machine_loaded"})"));
    }

    static whitelabel::MachineLoader& Loader() { return *whitelabel::MachineLoader::getInstance(); }
    host::WebGameView& View() { return *Host().Find<host::WebGameView>(); }

    /// What the page signs with and checks against: the machine name of its address.
    std::string LaunchName() {
        const std::string address = View().GetAddress();
        const std::size_t start = address.find("machineName=") + std::string("machineName=").size();
        return address.substr(start, address.find('&', start) - start);
    }

    /// Whether the page would take the message: its hash is that of the text before it under the page's name.
    bool PageAccepts(const std::string& message) {
        const std::size_t hash = message.rfind(kHashMember);
        if (hash == std::string::npos) return false;
        const std::string text = message.substr(0, hash) + "}";
        const std::string expected = server::Md5(LaunchName() + "|" + text + "|" + whitelabel::PlayerKey() +
                                                 velisto::GetSettings().webMessageSalt);
        return message.substr(hash + std::string(kHashMember).size(), expected.size()) == expected;
    }
};

// In a bingo room the back button asks the page, which leaves once it can check the request: the page knows the name
// it was launched under, never the room's identifier.
TEST_F(BingoRoomBackTest, BackAsksThePageUnderTheNameItWasLaunchedWith) {
    ASSERT_EQ(LaunchName(), "BINGO");
    Deliver("kNativeAndroidButtonHit", EngineString::Create("BackButton"));
    const std::vector<std::string>& delivered = View().GetDelivered();
    const auto tap = std::find_if(delivered.begin(), delivered.end(), [](const std::string& message) {
        return message.find(R"("name":"TW_BACK_BUTTON_TAP")") != std::string::npos;
    });
    ASSERT_NE(tap, delivered.end());
    EXPECT_TRUE(PageAccepts(*tap)) << *tap;
    EXPECT_EQ(Game().GetTWGameDelegate()->getActiveScreenName(), "B_BoardwalkBingo");
}

using HudSocialLoginTest = test::AppGameTest;

TEST_F(HudSocialLoginTest, AFailedLoginFromTheHudReportsTheTapAlone) {
    ASSERT_TRUE(RunUntilScreen("main_lobby"));
    test::QueueAnalyticsEvents();
    Play("login cancel");
    App().HandleHudButtons("FacebookLogin");
    Frames(30);
    std::vector<std::string> reported;
    for (const Json::Value& event : test::QueuedEventRecords()) {
        if (event["action"] == "hud")
            reported.push_back(event["category"].asString() + "/" + event["opt_label"].asString() + "/" +
                               event["opt_value1"].asString());
    }
    EXPECT_EQ(reported, std::vector<std::string>{"gui/fb_button/click"});
}

} // namespace
