/*
 * Checks the launch addresses SpinGameManager builds for slots, scratchers, card games, trivia and
 * the scorebox. Tests split an address with Member and rebuild its signatures with Salted from the
 * stamp it carries. Machine data takes one of two ways: into the address as signed base64, or into
 * the shared manager, percent-encoded before the base64, where the next such launch replaces it.
 * The helpers Slots and Blackjack fix the long argument lists, so that a test names just what it
 * varies.
 */
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "games/web/SpinGameManager.h"
#include "server/Digests.h"
#include "tests/support/WebGameTest.h"

#include <regex>

using dorodavir::SpinGameManager;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Ends with "machineName=", so the machine's name follows directly and is the first member of the
// address.
constexpr char kDefaultBase[] = "http://127.0.0.1:8080/TWHTML/index.html?machineName=";
// {"music":1,"effect":1,"vo":0} and {"music":1,"effect":1,"vo":1}
constexpr char kVoiceOff[] = "eyJtdXNpYyI6MSwiZWZmZWN0IjoxLCJ2byI6MH0=";
constexpr char kVoiceOn[] = "eyJtdXNpYyI6MSwiZWZmZWN0IjoxLCJ2byI6MX0=";

class LaunchURLTest : public test::WebGameTest {
protected:
    // Accepting "?" as well as "&" finds the first member too. The value is returned as it stands
    // in the address, without undoing percent escapes, and an absent member gives the same empty
    // string as an empty one. The key becomes part of the pattern, so it must hold no characters
    // special to regular expressions.
    static std::string Member(const std::string& url, const std::string& key) {
        std::smatch match;
        if (!std::regex_search(url, match, std::regex("[?&]" + key + "=([^&]*)"))) return {};
        return match[1];
    }
    // Adds "|" and the fixed player key, then the salt with no separator, so it fits only
    // addresses made for kPlayerKey.
    static std::string Salted(const std::string& text) {
        return server::Md5(text + "|" + kPlayerKey + velisto::GetSettings().webMessageSalt);
    }
    /// The machine data of a URL, decoded, after checking its signature.
    static std::string SignedMachineData(const std::string& url, const std::string& machineName) {
        const std::string json = velisto::base64_decode(Member(url, "machineData"));
        // The hash covers the decoded JSON, not its base64. EXPECT is used because ASSERT cannot
        // stand in a function that returns a value.
        EXPECT_EQ(Member(url, "machineHashValue"), Salted(machineName + "|" + Member(url, "timeStamp") + "|" + json));
        return json;
    }
    static std::string Slots(bool inUrl, const std::string& loadingBg = "ReefBG", const std::string& mathFile = "",
                             std::int64_t firstUseTrigger = 0) {
        return SpinGameManager::GenerateTWSlotsHTMLURL("Reef", 5000, kPlayerKey, 0, "iPhone5", true, true,
                                                       "WLLoadingScreen", loadingBg, "WLSlotsBottomHUD", "S_Reef",
                                                       tree::MakeArray({100, 200, 500}), 200, 500, false, "", inUrl,
                                                       "SunnyCove", false, 0, false, mathFile, firstUseTrigger, 20);
    }
    // Varies the side bets alone. The tests pass an empty dictionary or one with an entry, which
    // are written differently.
    static std::string Blackjack(EngineDictionary* sideBets) {
        return SpinGameManager::GenerateTWBlackjackHTMLURL(
            "Cove21", 5000, kPlayerKey, 0, "iPhone5", true, true, "WLLoadingScreen", "bg", "hud", "B_Cove",
            tree::MakeArray({10}), 10, 100, 6, 1, 2, true, false, true, 75.0f, sideBets, 500, false, "", true,
            "SunnyCove", false, true);
    }
};

TEST_F(LaunchURLTest, BaseURLCarriesTheSignedStampAndEveryMemberInOrder) {
    const std::string url =
        SpinGameManager::GenerateBaseTWHTMLURL("Reef", 5000, kPlayerKey, 30, "iPhone5", true, true, false,
                                               "WLLoadingScreen", "", "SunnyCove", "SLOTS", false, false, "");
    const std::string stamp = Member(url, "timeStamp");
    // The stamp cannot be known beforehand, so it is read from the address and used in the
    // expected one. An empty stamp would let both sides agree on a missing value.
    ASSERT_FALSE(stamp.empty());
    // The empty base argument selects the default base. The hash covers the name, the stamp and
    // the coins in that order, although the coins come before the stamp in the address.
    EXPECT_EQ(url, std::string(kDefaultBase) + "Reef&coins=5000&userID=" + kPlayerKey + "&layout=iPhone5&hashValue=" +
                       Salted("Reef|" + stamp + "|5000") + "&volume=" + kVoiceOff + "&timeStamp=" + stamp +
                       "&hudHeight=30&loadingAssetFolder=WLLoadingScreen&casino=SunnyCove&machineType=SLOTS"
                       "&platform=mobile");

    // Within the same second.
    const std::string next = SpinGameManager::GenerateBaseTWHTMLURL("Reef", 5000, kPlayerKey, 30, "iPhone5", true, true,
                                                                    false, "", "", "", "SLOTS", false, false, "");
    EXPECT_EQ(std::stoll(Member(next, "timeStamp")), std::stoll(stamp) + 1);
    // Name, coins and player are the same in both, so the stamp alone makes the signatures differ.
    EXPECT_NE(Member(next, "hashValue"), Member(url, "hashValue"));
}

// An "&" in the name would end its member early, and the page would sign every message with the wrong key.
TEST_F(LaunchURLTest, TheNameIsEscapedButSignedAsItIs) {
    const std::string url =
        SpinGameManager::GenerateBaseTWHTMLURL("scratch & splash", 5000, kPlayerKey, 0, "iPhone5", true, true, false,
                                               "", "", "SunnyCove", "SCRATCHER", false, false, "");
    EXPECT_THAT(url, StartsWith(std::string(kDefaultBase) + "scratch%20%26%20splash&coins=5000&"));
    EXPECT_EQ(Member(url, "hashValue"), Salted("scratch & splash|" + Member(url, "timeStamp") + "|5000"));
}

TEST_F(LaunchURLTest, OwnBaseAndOptionsKeepTheirPlaces) {
    const std::string url =
        SpinGameManager::GenerateBaseTWHTMLURL("Reef", -3, kPlayerKey, 0, "iPad", false, true, true, "",
                                               "https://games.example/play?m=", "", "SLOTS", true, true, "Free Spins");
    EXPECT_THAT(url, StartsWith("https://games.example/play?m=Reef&coins=-3&"));
    // The empty casino is still written, while the three members after the platform are optional:
    // the first test, with those flags off and no game name, ends at the platform.
    EXPECT_THAT(url, EndsWith("&casino=&machineType=SLOTS&platform=mobile&orientation=Portrait"
                              "&dualOrientation=true&gameName=Free Spins"));
}

TEST_F(LaunchURLTest, SlotMachineDataIsSignedIntoTheURL) {
    const std::string url = Slots(true, "Reef\nBG");
    EXPECT_THAT(url, StartsWith(std::string(kDefaultBase) + "Reef&coins=5000&"));
    // In this raw literal the line feed is a backslash and an "n", so the folder's name reaches
    // the page escaped.
    EXPECT_EQ(SignedMachineData(url, "Reef"),
              R"({"machineLoadingBG":"Reef\nBG","bottomHUDFolder":"WLSlotsBottomHUD",)"
              R"("casinoFolder":"WLSlotsBottomHUD","machineAnalyticsID":"S_Reef","giftedSpinCount":0,)"
              R"("betStructure":[100,200,500],"defaultBet":200,"maxBetAmount":500,"betLineCount":20,"cheat":0})");
    // The math file and the trigger spin appear between the gifted spins and the bets when they
    // are given. With the defaults, an empty name and 0, both are missing from the text above.
    EXPECT_THAT(SignedMachineData(Slots(true, "ReefBG", "reef.json", 7), "Reef"),
                HasSubstr(R"("giftedSpinCount":0,"mathFile":"reef.json","fueTriggerSpin":7,"betStructure")"));
}

TEST_F(LaunchURLTest, MachineDataKeptOutOfTheURLWaitsPercentEncoded) {
    const std::string url = SpinGameManager::GenerateTWScratcherHTMLURL(
        "Card", 5000, kPlayerKey, 0, "iPhone5", true, true, "L_Card", 250, false, "", false, "SunnyCove", false, true);
    EXPECT_THAT(url, Not(HasSubstr("machineData")));
    EXPECT_THAT(url, Not(HasSubstr("dualOrientation")));
    EXPECT_EQ(Member(url, "loadingAssetFolder"), "");
    EXPECT_EQ(Member(url, "volume"), kVoiceOn);
    // Decoding base64 once leaves percent-encoded text, unlike the data in an address, which
    // decodes straight to JSON.
    EXPECT_EQ(velisto::base64_decode(SpinGameManager::sharedManager()->getMachineData()),
              "%7B%22machineAnalyticsID%22%3A%22L_Card%22%2C%22cheat%22%3A0%2C%22betAmount%22%3A250%7D");

    // Called for its effect on the shared manager: the scratcher's data must give way to that of
    // the slots.
    Slots(false);
    EXPECT_THAT(velisto::base64_decode(SpinGameManager::sharedManager()->getMachineData()),
                StartsWith("%7B%22machineLoadingBG%22%3A%22ReefBG%22"));
}

TEST_F(LaunchURLTest, CardGamesWriteTheirRulesInTheirOwnKinds) {
    // An empty set of side bets is written as an empty string, not as {}. With an entry it becomes
    // an object, as the next check shows.
    const std::string empty = SignedMachineData(Blackjack(tree::MakeDictionary()), "Cove21");
    EXPECT_THAT(empty,
                HasSubstr(R"("deckCount":6,"numPlayers":1,"splitMode":2,"autoStandOn21":1,)"
                          R"("conditionlessDoubleDown":0,"drawOneCardAfterAcesSplit":1,)"
                          R"("deckShufflePercent":75.000000,"sideBetPayTable":"","tutorialReward":500,"cheat":0})"));
    EXPECT_THAT(SignedMachineData(Blackjack(tree::MakeDictionary({{"pair", 5}})), "Cove21"),
                HasSubstr(R"("sideBetPayTable":{"pair":5},)"));
    EXPECT_EQ(Member(Blackjack(tree::MakeDictionary()), "volume"), kVoiceOn);

    const std::string second = SpinGameManager::GenerateTWBlackjackV2HTMLURL(
        "Cove21", 5000, kPlayerKey, 0, "iPhone5", true, true, "", "bg", "hud", "B_Cove", tree::MakeArray(), 10, 100, 6,
        1, 2, true, false, true, 75.0f, tree::MakeDictionary(), true, false, "", true, "SunnyCove", 1000, true,
        tree::MakeArray({10, 50}), false, true);
    EXPECT_THAT(second, Not(HasSubstr("dualOrientation")));
    // The second form writes its rules as true and false where the first uses 1 and 0, but cheat
    // remains a number. The chip set comes last, after the side bets.
    EXPECT_EQ(SignedMachineData(second, "Cove21"),
              R"({"machineAnalyticsID":"B_Cove","cheat":0,"defaultPlayerBet":10,"maxPlayerBet":100,)"
              R"("maxChipUnlocked":1000,"enableChipScroll":true,"deckCount":6,"splitMode":2,"autoStandOn21":true,)"
              R"("conditionlessDoubleDown":false,"drawOneCardAfterAcesSplit":true,"deckShufflePercent":75.000000,)"
              R"("isTutorial":true,"sideBetPayTable":"","chipSet":[10,50]})");
}

TEST_F(LaunchURLTest, PokerKeepsLineFeedsAndMultiPlayNamesItsGame) {
    const auto multiPlay = [](bool inUrl) {
        return SpinGameManager::GenerateTWMultiPlayHTMLURL("Triple", 5000, kPlayerKey, 0, "iPhone5", true, true, "",
                                                           "bg\nnight", "common", "P_MPP", tree::MakeArray({3}),
                                                           tree::MakeArray({5}), 5, 25, tree::MakeArray(), false, "",
                                                           inUrl, "SunnyCove", false, false);
    };
    const std::string url = multiPlay(true);
    EXPECT_THAT(url, HasSubstr("&platform=mobile&gameName=ML&machineData="));
    EXPECT_EQ(Member(url, "volume"), kVoiceOff);
    // An ordinary literal, so the expected text holds a real line feed, whereas the slot test
    // expects the escaped form.
    EXPECT_THAT(SignedMachineData(url, "Triple"), StartsWith("{\"machineLoadingBG\":\"bg\nnight\",\"commonFolder\""));
    // The game's name goes in along with the machine data; with the data kept out of the address
    // it is missing too.
    EXPECT_THAT(multiPlay(false), Not(HasSubstr("gameName")));
}

TEST_F(LaunchURLTest, TriviaSignsAsTriviaWithItsPlayerNameEscaped) {
    // Takes no machine name: "Trivia" is fixed and serves both as the name in the address and as
    // the start of the signed text.
    const std::string url = SpinGameManager::GenerateTWTriviaHTMLURL(
        5000, kPlayerKey, 0, "iPhone5", true, true, "", "bg", "T_Quiz", true, "", true, "SunnyCove", "q", "s", "p",
        "app", "key", "Quiz", "Sam \"Ace\"", "", tree::MakeArray(), tree::MakeArray(), false, false);
    EXPECT_THAT(url, StartsWith(std::string(kDefaultBase) + "Trivia&coins="));
    EXPECT_THAT(url, Not(HasSubstr("gameName")));
    // Empty arrays are written as [], unlike empty side bets, and cheat is a word here rather than
    // a number.
    EXPECT_THAT(SignedMachineData(url, "Trivia"),
                HasSubstr(R"("facts":[],"analytics":[],"playerName":"Sam \"Ace\"","playerImage":"","cheat":true,)"));
}

TEST_F(LaunchURLTest, ScoreboxAlwaysKeepsItsDataForThePage) {
    const auto launch = [](const char* analyticsId) {
        return SpinGameManager::GenerateTWScoreboxHTMLURL("Scorebox", 5000, kPlayerKey, 0, "iPhone5", true, true,
                                                          analyticsId, "fb-app", tree::MakeDictionary(), true, "",
                                                          "SunnyCove");
    };
    EXPECT_THAT(launch("X_One"), Not(HasSubstr("machineData")));
    // Has to be read before the second launch, which replaces the held data.
    const std::string first = velisto::base64_decode(SpinGameManager::sharedManager()->getMachineData());
    // The empty results decode to {}, not to the empty string that blackjack writes for empty side
    // bets.
    EXPECT_THAT(first, HasSubstr("%22userImage%22%3A%22%22%2C%22resultsDisplayed%22%3A%7B%7D"));
    // Differs from the first launch in the analytics name alone, so equal data below would mean
    // that the old text was kept.
    launch("X_Two");
    EXPECT_NE(velisto::base64_decode(SpinGameManager::sharedManager()->getMachineData()), first);
}

} // namespace
