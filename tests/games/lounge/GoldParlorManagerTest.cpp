/*
 * Exercises the lounge manager from both sides: server replies go in and are read back as pots and
 * intervals, while launches, spins, volume changes and back presses come out as signed messages to
 * the page. The manager is shared and keeps its hashing key, screen and lobby name between calls,
 * so tests that depend on one of these set it first. Messages are read back from the host's record
 * of what was posted, and the signing key is found by trying candidates.
 */
#include "games/lounge/GoldParlorManager.h"

#include "foundation/Base64.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/LoungeAccess.h"
#include "server/Digests.h"
#include "tests/games/web/WebHostTest.h"

#include <json/reader.h>

#include <functional>

namespace {

using goldparlor::GoldParlorManager;
using goldparlor::GoldParlorScreenType;
using goldparlor::Lounge;

Json::Value ParseJson(const std::string& text) {
    Json::Value value;
    std::istringstream stream(text);
    Json::parseFromStream(Json::CharReaderBuilder(), stream, &value, nullptr);
    return value;
}

class GoldParlorManagerTest : public test::WebHostTest {
protected:
    static void Reply(const std::string& pots) {
        // The pots travel as JSON text under "S", inside two nested "data" records, so the manager
        // has to unwrap the reply and then parse the string.
        Lounge().GetJackpotDataFromServerSuccess(
            tree::MakeDictionary({{"data", tree::MakeDictionary({{"data", tree::MakeDictionary({{"S", pots}})}})}}));
    }

    /// The page call that the last "post_message" carried, and the key that signed it.
    Json::Value LastCall() { return ParseJson(LastPostedToPage())["message"]; }
    std::string LastKey() {
        const std::string text = LastPostedToPage();
        // A signature does not reveal its key, so the bare message is signed again with each
        // candidate until the result equals what was posted. "none" means that no candidate fits.
        for (const char* key : {"GOLD_PARLOR", "coral queen", "GoldParlor"}) {
            if (Signed(Unsigned(text), key, kPlayerKey) == text) return key;
        }
        return "none";
    }
};

/// One value of an address's query.
std::string QueryValue(const std::string& address, const std::string& key) {
    // The leading "&" keeps a key from matching the tail of a longer one, but it also means that
    // the first parameter, right after "?", is not found.
    const std::size_t at = address.find("&" + key + "=");
    if (at == std::string::npos) return "<none>";
    // The 2 covers "&" and "=". In "&coins=50&x=1" the match is at 0, so the value starts at 7 and
    // runs for 9 - 7 = 2 characters. For the last parameter the search finds no "&", and the huge
    // length makes substr run to the end.
    const std::size_t start = at + key.size() + 2;
    return address.substr(start, address.find('&', start) - start);
}

// The lounge opens on the configured page for its feature, signed with the feature's name over the stamp and coins.
TEST_F(GoldParlorManagerTest, TheLoungeOpensOnItsPageSignedWithItsFeatureName) {
    // The sheet and the base address must be in place before the load, because the page address is
    // built from both.
    SetSheet("goldParlorDefaults", R"([{"featureName": "GoldParlor"}])");
    whitelabel::GameData().setGameConfig(Tree(R"({"goldParlorBaseURL": "http://pages/lounge.html?feature="})"));
    Lounge().LoadGoldParlor(nullptr, "", "", "", false, 0, "lounge_button");
    ASSERT_TRUE(RunUntil([this] { return !Java().CallsTo("CreateView").empty(); }));
    const std::string address = Java().CallsTo("CreateView").back().Text(1);
    EXPECT_TRUE(address.starts_with("http://pages/lounge.html?feature=GoldParlor&userID=")) << address;
    // The stamp and the coins are taken from the address itself, since the stamp cannot be known
    // beforehand. The hash then covers feature, stamp, coins and user, joined by bars, with the
    // salt at the end.
    const std::string signedText =
        "GoldParlor|" + QueryValue(address, "timeStamp") + "|" + QueryValue(address, "coins");
    EXPECT_EQ(QueryValue(address, "hashValue"), server::Md5(signedText + "|" + QueryValue(address, "userID") + Salt()));
}

TEST_F(GoldParlorManagerTest, TheMegaPotEasesInSinglePrecisionToTheNextPollsFigure) {
    Reply(R"({"megaPotAmount":1000000,"megaIncPerSec":100,"updateInterval":10,"lounges":[]})");
    std::vector<std::int64_t> shown;
    for (int update = 1; update <= 601; ++update) {
        Lounge().UpdateJackpotData();
        // Index i holds the figure after update i + 1, so shown[299] is the halfway point of the
        // 600 updates in 10 seconds.
        shown.push_back(Lounge().GetCurrentMegaPotAmount());
    }
    // Worked out with IEEE single-precision steps: 1,000,000 + 1,000 * sin(step * 90 / 600 degrees).
    EXPECT_EQ(shown[0], 1000002);
    EXPECT_EQ(shown[299], 1000707);
    EXPECT_EQ(shown[595], 1000999);
    // Step 597 works out at about 1,000,999.969. Single-precision values near a million lie 1/16
    // apart, so this rounds up to 1,001,000, where double precision would still be cut to
    // 1,000,999.
    EXPECT_EQ(shown[596], 1001000);
    EXPECT_EQ(shown[599], 1001000);
    EXPECT_EQ(shown[600], 1001000);

    // A lower figure from the server shows at once.
    Reply(R"({"megaPotAmount":500,"megaIncPerSec":0,"updateInterval":10})");
    EXPECT_EQ(Lounge().GetCurrentMegaPotAmount(), 500);
    EXPECT_EQ(Lounge().GetMinorPotAmountForLounge("ruby"), 0);
}

TEST_F(GoldParlorManagerTest, AReplyWithoutAPositiveIntervalKeepsThePreviousOne) {
    for (const char* pots : {R"({"megaPotAmount":5})", R"({"updateInterval":0})", R"({"updateInterval":-3})",
                             R"({"updateInterval":"soon"})"}) {
        // Each row starts again from 12, so a row that wrongly changed the interval cannot affect
        // the next. The rows cover a missing, a zero, a negative and a non-numeric interval.
        Reply(R"({"updateInterval":12})");
        Reply(pots);
        EXPECT_EQ(Lounge().GetUpdateInterval(), 12) << pots;
    }
    // Not an object, or no record: nothing changes.
    Reply("[1,2]");
    Lounge().GetJackpotDataFromServerSuccess(tree::MakeDictionary({{"data", "none"}}));
    EXPECT_EQ(Lounge().GetUpdateInterval(), 12);
}

TEST_F(GoldParlorManagerTest, LoungesAreFoundByNameAndTheLaterOfTwoWins) {
    // The second "ruby" replaces the first as a whole: its minor pot is higher and its major pot
    // lower, so neither adding up nor keeping the larger figure would pass. The "junk" entry must
    // be passed over without losing "jade" behind it.
    Reply(R"({"updateInterval":10,"lounges":[{"name":"ruby","miniPotAmount":100,"majorPotAmount":9000},
              {"name":"ruby","miniPotAmount":300,"majorPotAmount":7000},"junk",{"name":"jade"}]})");
    EXPECT_EQ(Lounge().GetMinorPotAmountForLounge("ruby"), 300);
    EXPECT_EQ(Lounge().GetMajorPotAmountForLounge("ruby"), 7000);
    // A known lounge without amounts and an unknown lounge both give zero.
    EXPECT_EQ(Lounge().GetMajorPotAmountForLounge("jade"), 0);
    EXPECT_EQ(Lounge().GetMajorPotAmountForLounge("emerald"), 0);
}

TEST_F(GoldParlorManagerTest, StampsRiseWithinOneSecond) {
    const std::int64_t first = Lounge().GetServerTimeStamp();
    EXPECT_EQ(Lounge().GetServerTimeStamp(), first + 1);
    EXPECT_EQ(Lounge().GetServerTimeStamp(), first + 2);
}

TEST_F(GoldParlorManagerTest, AnInHouseMachineLoadsWithItsBetAndItsNameSignsWhatFollows) {
    // An earlier launch may have left a machine's name as the key, so the default is set again
    // before the load.
    Lounge().setHashingKey(GoldParlorManager::kDefaultHashingKey);
    Lounge().LoadTWMachine("", "", "BG", "S_CoralQueen", tree::MakeArray({500, 1000}), 500, 1000, 25, "coral queen", 0,
                           "emerald_lounge", true, 75000, "", -1, "", "", "");
    const Json::Value call = LastCall();
    // The load itself is still signed with the old key. Only the calls after it, such as the spin
    // start below, use the machine's name.
    EXPECT_EQ(LastKey(), "GOLD_PARLOR");
    EXPECT_EQ(call["type"], "machineLoad");
    EXPECT_EQ(call["machineParams"]["machineName"], "coral queen");
    // The machine data is JSON text in Base64 inside the outer message, so it is decoded and
    // parsed a second time.
    const Json::Value data = ParseJson(velisto::base64_decode(call["machineParams"]["machineData"].asString()));
    EXPECT_EQ(data["jackpotDefaultBet"].asInt64(), 75000);
    EXPECT_EQ(data["bottomHUDFolder"], "KRXSlotsBottomHUD");
    EXPECT_FALSE(data.isMember("fueTriggerSpin"));
    EXPECT_EQ(data["betStructure"][1].asInt(), 1000);
    EXPECT_EQ(Lounge().GetLastJackpotDefaultBet(), 75000);
    EXPECT_EQ(Lounge().GetCurrentLobbyName(), "emerald_lounge");

    Lounge().NotifySpinStart();
    EXPECT_EQ(LastKey(), "coral queen");
    EXPECT_EQ(LastCall()["type"], "onSpinStarted");
}

TEST_F(GoldParlorManagerTest, InHouseMachinesCarryTheCheatValueAsABareNumber) {
    const std::pair<const char*, std::function<void()>> kLaunches[] = {
        {"slot",
         [] {
             Lounge().LoadTWMachine("", "", "BG", "S_CoralQueen", tree::MakeArray({500}), 500, 500, 25, "coral queen",
                                    0, "emerald_lounge", true, 0, "", -1, "", "", "");
         }},
        {"keno",
         [] {
             Lounge().LoadTWKenoMachine("", "BG", "K_Reef", tree::MakeArray({100}), 100, 100, "reef keno", 0,
                                        "emerald_lounge", true, 0);
         }},
        {"scratcher", [] { Lounge().LoadTWScratcherMachine("L_Shell", 200, "shell", 0, "emerald_lounge", true, 0); }},
    };
    for (const auto& [kind, launch] : kLaunches) {
        SCOPED_TRACE(kind);
        launch();
        const std::string text = velisto::base64_decode(LastCall()["machineParams"]["machineData"].asString());
        // The raw text is searched as well as the parsed value, because a quoted "0" would be a
        // different text to the page.
        EXPECT_NE(text.find(R"("cheat":0)"), std::string::npos) << text;
        EXPECT_TRUE(ParseJson(text)["cheat"].isIntegral());
    }
}

TEST_F(GoldParlorManagerTest, ASpinGameKeepsTheKeyAndItsBetsGoToThePage) {
    Lounge().SetBetForSpinGame();
    // Before any spin game the list is empty, never missing.
    EXPECT_TRUE(LastCall()["betArray"].isArray());
    EXPECT_EQ(LastCall()["betArray"].size(), 0u);

    // With the default key set here, finding it again after the launch proves that a spin game,
    // unlike an in-house machine, does not put its own name in its place.
    Lounge().setHashingKey(GoldParlorManager::kDefaultHashingKey);
    Lounge().LoadSpinMachine("https://games.sunnycove.test/reef", "S_Reef", tree::MakeArray({100, 200}), 1, "reef",
                             "emerald_lounge", 20, true, 20000, false);
    // Here the parameters are plain fields of the message, not an encoded block as for in-house
    // machines.
    const Json::Value params = LastCall()["machineParams"];
    EXPECT_EQ(params["_jackpotDefaultBet"].asInt64(), 20000);
    EXPECT_EQ(params["_betIndex"].asInt(), 1);
    EXPECT_EQ(params["cheat"].asInt(), 0);
    EXPECT_EQ(Lounge().GetSpinAnalyticsID(), "S_Reef");
    Lounge().SetBetForSpinGame();
    EXPECT_EQ(LastKey(), "GOLD_PARLOR");
    EXPECT_EQ(LastCall()["betArray"][1].asInt(), 200);
}

TEST_F(GoldParlorManagerTest, BackStepsOutOfAMachineThenARoomThenTheLounge) {
    Lounge().SetScreen(GoldParlorScreenType::Gameplay);
    Lounge().SetEnteringScreen(true);
    EXPECT_TRUE(Lounge().HandleBackButtonFunction());
    // The whole message is compared, so an additional field would fail the test. From a room the
    // same message type carries the coin balance as well.
    EXPECT_EQ(LastCall().toStyledString(), ParseJson(R"({"type":"loadPreviousScreen"})").toStyledString());
    EXPECT_FALSE(Lounge().GetEnteringScreen());

    Lounge().SetScreen(GoldParlorScreenType::SubLobby);
    EXPECT_TRUE(Lounge().HandleBackButtonFunction());
    EXPECT_EQ(LastCall()["type"], "loadPreviousScreen");
    EXPECT_TRUE(LastCall().isMember("coinBalance"));

    Lounge().SetScreen(GoldParlorScreenType::MainLobby);
    // False comes back only for this last step, where the page is told to disconnect, the lounge
    // stops being active and the lobby name is emptied.
    EXPECT_FALSE(Lounge().HandleBackButtonFunction());
    EXPECT_EQ(LastCall()["type"], "disconnectJackpot");
    EXPECT_FALSE(Lounge().IsLoungeActive());
    EXPECT_EQ(Lounge().GetCurrentLobbyName(), "");
}

TEST_F(GoldParlorManagerTest, TheVolumeSaysVoiceWhenEitherSoundIsOn) {
    Lounge().setHashingKey(GoldParlorManager::kDefaultHashingKey);
    for (const auto& [music, effects, vo] : {std::tuple{false, true, 1}, {true, false, 1}, {false, false, 0}}) {
        Lounge().PostVolumeUpdateToTWMachines(music, effects, kPlayerKey);
        const std::vector<std::string> posted = PostedToPage();
        // This guards the index below, which would wrap around to a huge number with fewer than
        // two messages.
        ASSERT_GE(posted.size(), 2u);
        // One volume update posts the "set_volume" event and then a page call, so the event is the
        // last message but one.
        const Json::Value volume = ParseJson(posted[posted.size() - 2]);
        EXPECT_EQ(volume["event"], "set_volume");
        EXPECT_EQ(volume["vo"].asInt(), vo);
        // The flag follows the effects alone: with only music on, the voice value is 1 while the
        // flag is false.
        EXPECT_EQ(LastCall()["flag"].asBool(), effects);
    }
}

} // namespace
