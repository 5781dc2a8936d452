#include "engine/base/AutoreleasePool.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/SpinGameManager.h"
#include "jni/NativeWebGameScreenJni.h"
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
    static Pages* pages = new Pages;
    const engine::AutoreleasePool pool;
    pages->Feed(std::string(data, data + size));
    return 0;
}
