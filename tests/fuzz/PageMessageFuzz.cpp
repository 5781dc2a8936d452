#include "engine/base/AutoreleasePool.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/SpinGameManager.h"
#include "jni/NativeWebGameScreenJni.h"
#include "tests/support/RunFixture.h"
#include "tests/support/WebGameTest.h"

#include <cstdlib>

using dorodavir::GamePackageType;

namespace {

constexpr GamePackageType kEveryDialect[] = {
    GamePackageType::None,  GamePackageType::InHouse,       GamePackageType::Everi,  GamePackageType::DoubleOrNothing,
    GamePackageType::AGS,   GamePackageType::RisingDigital, GamePackageType::Wazdan, GamePackageType::Oddsworks,
    GamePackageType::High5,
};

void Require(bool condition) {
    if (!condition) std::abort();
}

/// One game core for the whole run, with a page whose messages a real handler reads.
class Pages : public test::WebGameTest {
public:
    // It lives for the whole run.
    Pages() {
        testing::Mock::AllowLeak(&casino);
        lounge->LoadContent();
        mall->LoadContent();
    }
    void TestBody() override {}

    void Feed(const std::string& text) {
        for (GamePackageType dialect : kEveryDialect) {
            OpenPage(dialect);
            FeedOne(text);
        }
        FeedStaleAndForged(text);
        FeedLounge(text);
        const std::string payload = Escape(text);
        FeedLounge(R"({"event":"analytics_primary_source","value":")" + payload + R"(","timeStamp":0,"hashValue":")" +
                   PageHash("GOLD_PARLOR", payload) + "\"}");
        FeedMall(text);
        const std::string order = R"({"event":"machine_event","name":"redeemCoins","param1":")" + payload +
                                  R"(","param2":"500","param3":"key","param4":"",)";
        FeedMall(Signed(order + R"("timeStamp":0})", tarnwick::LoyaltyMallManager::kMachineName));
        FeedMall(order + R"("timeStamp":9000000000000,"hashValue":")" +
                 PageHash(tarnwick::LoyaltyMallManager::kMachineName, payload) + "\"}");
    }

private:
    void FeedOne(const std::string& text) {
        const std::size_t accepted = screen.events.size();
        const long long lastStamp = dorodavir::SpinGameManager::GetLastEventTimeStamp();
        Post(text);
        const std::string hash = tree::Text(velisto::VLSJSONParser::ParseData(text), "hashValue");
        const bool signedText = tree::Has(velisto::VLSJSONParser::ParseData(text), "hashValue");
        for (const std::string& line : casino.Take()) {
            // Signed messages are the screen's to book; the dialects never book a negative amount.
            Require(!signedText);
            Require(line.find(" -") == std::string::npos || line.rfind("shown -", 0) == 0);
        }
        if (screen.events.size() == accepted) return;
        Require(dorodavir::SpinGameManager::GetLastEventTimeStamp() > lastStamp);
        Require(signedText);
        std::string unsignedText = text;
        unsignedText.erase(unsignedText.find(R"(,"hashValue":")" + hash + "\""), hash.size() + 15);
        Require(hash == PageHash(kMachineName, unsignedText));
    }

    /// The lounge reads the page's messages itself: signed ones go through its own checks, whose key no input knows.
    void FeedLounge(const std::string& text) {
        casino.Take();
        goldparlor::nativeLoungeJSCallBack(text);
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        const bool signedText = tree::Has(velisto::VLSJSONParser::ParseData(text), "hashValue");
        const bool moved = casino.MovedCoins();
        for (const std::string& line : casino.Take()) {
            Require(line.find(" -") == std::string::npos || line.rfind("shown -", 0) == 0);
        }
        Require(!(signedText && moved));
    }

    Ref<goldparlor::LoungeWebViewScreen> lounge = MakeRef<goldparlor::LoungeWebViewScreen>("", "Logo.jpg", true, false);

    /// The mall checks its page's messages itself: none that the input makes is new and signed by the page, so none
    /// places an order (which shows the device's loader at once) or moves the stamp that the next message must pass.
    void FeedMall(const std::string& text) {
        const std::size_t orders = Java().CallsTo("ShowCustomLoader").size();
        const long long lastStamp = tarnwick::LoyaltyMallManager::GetLastEventTimeStamp();
        tarnwick::nativeLoyaltyMallJSCallBack(text);
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        Require(Java().CallsTo("ShowCustomLoader").size() == orders);
        Require(tarnwick::LoyaltyMallManager::GetLastEventTimeStamp() == lastStamp);
        Require(!casino.MovedCoins());
        casino.Take();
    }

    Ref<tarnwick::LoyaltyMallWebViewScreen> mall =
        MakeRef<tarnwick::LoyaltyMallWebViewScreen>("", "Logo.jpg", false, true);

    /// The input as the payload of messages that are well formed but signed wrongly or too late.
    void FeedStaleAndForged(const std::string& text) {
        OpenPage(GamePackageType::InHouse);
        const std::size_t accepted = screen.events.size();
        const std::string payload = Escape(text);
        const std::string stale = R"({"event":"analytics_primary_source","value":")" + payload + R"(","timeStamp":0})";
        Post(Signed(stale));
        const std::string fresh =
            R"({"event":"analytics_primary_source","value":")" + payload + R"(","timeStamp":9000000000000})";
        Post(fresh.substr(0, fresh.size() - 1) + R"(,"hashValue":")" + PageHash(kMachineName, payload) + "\"}");
        Require(screen.events.size() == accepted);
        Require(!casino.MovedCoins());
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Pages& pages = test::RunFixture<Pages>();
    const engine::AutoreleasePool pool;
    pages.Feed(std::string(data, data + size));
    return 0;
}
