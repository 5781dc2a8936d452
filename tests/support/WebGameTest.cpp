/*
 * Drives a real page handler the way a web page would: a test signs a JSON text and posts it, and
 * the notification that this raises reaches the handler of the page now open.
 */
#include "tests/support/WebGameTest.h"

#include "casino/TWCasinoManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "foundation/Settings.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/web/WebviewBaseScreen.h"
#include "jni/NativeWebGameScreenJni.h"
#include "server/Digests.h"

#include <json/writer.h>

namespace test {

WebGameTest::WebGameTest() {
    tarnwick::TWGame::GetUserDataManager()->SetBlobID(kPlayerKey);
    tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(&casino);
    velisto::Observe(dorodavir::WebviewBaseScreen::kPageMessage, &observer, &Observer::Deliver);
    OpenPage(dorodavir::GamePackageType::InHouse);
}

// The ledger is a member of this test, so the manager lets go of it before it is destroyed.
WebGameTest::~WebGameTest() { tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(nullptr); }

void WebGameTest::OpenPage(dorodavir::GamePackageType packageType, dorodavir::GameType gameType) {
    record.machineId = "S_Reef";
    record.machineName = kMachineName;
    record.packageType = packageType;
    // The old handler was built on the old round, which the next line destroys, so the handler
    // goes first.
    handler.reset();
    round = std::make_unique<dorodavir::SpinRoundState>(gameType);
    handler = std::make_unique<dorodavir::PageMessageHandler>(record, *round, screen);
}

void WebGameTest::Post(const std::string& text) {
    const engine::AutoreleasePool pool;
    dorodavir::nativeJSCallBack(text);
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
}

std::string WebGameTest::PageHash(const std::string& machineName, const std::string& json) {
    // Bars separate the name, the text and the key, but the salt follows the key directly.
    return server::Md5(machineName + "|" + json + "|" + kPlayerKey + velisto::GetSettings().webMessageSalt);
}

std::string WebGameTest::Escape(const std::string& text) {
    const std::string quoted = Json::valueToQuotedString(text.c_str());
    // Drops the outer quotes: a"b is quoted as the six characters "a\"b", of which the middle four
    // stay.
    return quoted.substr(1, quoted.size() - 2);
}

std::string WebGameTest::Signed(const std::string& json, const std::string& machineName) {
    std::string text = json;
    // The hash covers the text as it was before this insertion. The text needs a closing brace, or
    // `insert` throws, and a member before it, since the addition starts with a comma.
    text.insert(text.rfind('}'), ",\"hashValue\":\"" + PageHash(machineName, json) + "\"");
    return text;
}

} // namespace test
