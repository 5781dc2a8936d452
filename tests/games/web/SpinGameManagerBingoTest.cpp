/*
 * Checks the launch addresses and messages SpinGameManager makes for the two bingo pages. The
 * tests cut members out of an address with Member, decode the machine data from base64 and compare
 * it with literal JSON. Where a signature is expected, it is rebuilt from the stamp found in the
 * address or message, since asking for another stamp would give a different one.
 */
#include "foundation/Base64.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "games/web/SpinGameManager.h"
#include "server/Digests.h"
#include "tests/games/web/WebHostTest.h"

using dorodavir::SpinGameManager;
using testing::HasSubstr;
using testing::Not;

namespace {

class BingoTest : public test::WebHostTest {
protected:
    static std::string Member(const std::string& address, const std::string& key) {
        // The key is matched with a leading "&", so a member right after "?" is not found. The
        // start skips "&", the key and "=", hence the 2. For the last member find gives npos, and
        // npos less the start still exceeds what remains, so substr takes the rest.
        const std::size_t at = address.find("&" + key + "=");
        if (at == std::string::npos) return {};
        const std::size_t start = at + key.size() + 2;
        return address.substr(start, address.find('&', start) - start);
    }
};

TEST_F(BingoTest, TheNewPagesMachineDataIsPlainBase64WithAGuestsCoinsAsARealNumber) {
    dorodavir::BingoLaunch launch;
    launch.coins = 1500;
    launch.userId = kUser;
    launch.machineIdentifier = "BINGO_1";
    launch.firstName = "Jo \"Sunny\"";
    launch.serverConfigPath = "rooms/1.json";
    launch.daubColour = tree::MakeDictionary({{"alpha", 1}, {"red", 255}});
    const std::int64_t before = SpinGameManager::GetServerTimeStamp();

    const std::string address = SpinGameManager::GenerateNewEngineTWBingoHTMLURL(launch);
    // This reading takes a stamp itself: if before is 100, the address uses 101 and this call
    // gives 102.
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), before + 2) << "the address takes one stamp";
    EXPECT_EQ(Member(address, "machineHashValue"), "");
    const std::string json = velisto::base64_decode(Member(address, "machineData"));
    EXPECT_THAT(json, HasSubstr(R"("bingoConfigServerPath":"rooms/1.json")"));
    EXPECT_THAT(json, Not(HasSubstr("configPath\":")));
    EXPECT_THAT(json, HasSubstr(R"("profile":{"firstName":"Jo \"Sunny\"","coins":1500.000000,"userId":"scc_7",)"
                                R"("cheat":0,"colorAfterDaub":{"alpha":1,"red":255}})"));
    // The substring checks would also pass on broken JSON; parsing shows that the quotes in the
    // first name were escaped.
    EXPECT_NE(velisto::VLSJSONParser::ParseData(json), nullptr);
}

TEST_F(BingoTest, TheEarlierPageSignsItsMachineDataWithTheAddressesStamp) {
    dorodavir::ClassicBingoLaunch launch;
    launch.coins = 900;
    launch.userId = kUser;
    launch.roomName = "Shell Room";
    const std::string address = SpinGameManager::GenerateTWBingoHTMLURL(launch);
    const std::string json = velisto::base64_decode(Member(address, "machineData"));
    EXPECT_EQ(json, R"({"machineLoadingBG":"","roomName":"Shell Room","machineAnalyticsID":"","machineId":"",)"
                    R"("machineFolder":"","commonFolder":"","layout":""})");
    const std::string player = whitelabel::PlayerService().GetUserIdWithPrefix();
    // The signature starts with the fixed name "BINGO", not the room's, and covers the decoded
    // JSON, not its base64.
    EXPECT_EQ(Member(address, "machineHashValue"),
              server::Md5("BINGO|" + Member(address, "timeStamp") + "|" + json + "|" + player + Salt()));
}

TEST_F(BingoTest, BingoStateLeavesOutTheMissingDaubAndLevels) {
    // The two null arguments must add no member, which the count of seven below checks.
    SpinGameManager::PostBingoDataToTWMachines("set_bingo_data", tree::MakeDictionary(), tree::MakeDictionary(),
                                               nullptr, nullptr, 30, 1500, 0, kUser, "BINGO", false);
    const std::string text = LastPostedToPage();
    EngineDictionary* message = tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
    EXPECT_EQ(tree::Count(tree::Dictionary(message, "bingoData")), 7);
    EXPECT_EQ(HashOf(text), server::Md5("BINGO|" + Unsigned(text) + "|" + kUser + Salt()));

    SpinGameManager::PostLevelProgressToBingoMachine("XP_UPDATES", "4", "10", "5", "0", kUser, "BINGO");
    EXPECT_THAT(LastPostedToPage(), HasSubstr(R"("name":"XP_UPDATES","message":{"oldLevel":"4","oldlevelOffset":"10",)"
                                              R"("newLevel":"5","levelOffset":"0"},"timeStamp":)"));
}

} // namespace
