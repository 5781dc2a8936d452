/*
 * Builds the launch URLs of the web machines, with one builder for each machine type. A builder
 * gathers the player's values in a Player, gets a signed base URL through BaseOf and
 * GenerateBaseTWHTMLURL, fills a dictionary with the settings of its game and ends in
 * FinishWithMachineData. That last step either signs the settings into the URL or stores them
 * encoded in the shared manager, to be posted to the page later. The stamp is read back from the
 * base URL for the second hash, so that both hashes carry the same one.
 */
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Base64.h"
#include "foundation/NumberConversion.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"

using velisto::VLSJSONParser;
using velisto::VLSString;

namespace dorodavir {
namespace {

/// The connector page on the loopback server, under the folder that the connector archive unpacks into.
constexpr char kConnectorPage[] = "TWHTML/index.html?machineName=";
// Shared by the base builder, which writes the stamp, and URLStampOf, which finds it again. Both
// must use the same text, or the machine hash would be made without a stamp.
constexpr char kStampMember[] = "&timeStamp=";

/// The seven values that open every category builder.
struct Player {
    // The strings are references to what the builder was given, so a Player must not outlive the
    // call that made it. Builders fill the struct by position, so a change in the order of its
    // fields has to be followed in each of them.
    const std::string& machineName;
    std::int64_t coins;
    const std::string& userId;
    int hudHeight;
    const std::string& layout;
    bool music;
    bool effects;
};

std::string Decimal(std::int64_t value) { return std::to_string(value); }

// Fills LaunchBase by position, so the order here must match the order there; music, effects and
// voice are neighbouring bools that could be swapped without a compiler error. The last value, the
// game name, is left empty, so the base URL of a category builder has no gameName member.
LaunchBase BaseOf(const Player& player, bool voice, std::string loadingFolder, std::string base, std::string casino,
                  std::string machineType, bool portrait, bool dualOrientation) {
    return {player.machineName, player.coins,           player.userId, player.hudHeight,         player.layout,
            player.music,       player.effects,         voice,         std::move(loadingFolder), std::move(base),
            std::move(casino),  std::move(machineType), portrait,      dualOrientation,          {}};
}

// Packs the three switches into one base64 member whose values are texts, not numbers. Music on,
// effects off and voice on gives "music" as "1", "effect" as "0" and "vo" as "1".
std::string VolumeBlock(bool music, bool effects, bool voice) {
    const std::string json =
        VLSJSONParser::GetJsonString(tree::MakeDictionary({{"music", VLSString::createWithInt(music ? 1 : 0)},
                                                           {"effect", VLSString::createWithInt(effects ? 1 : 0)},
                                                           {"vo", VLSString::createWithInt(voice ? 1 : 0)}}));
    return velisto::base64_encode(json);
}

/// The stamp that the base builder drew, as the URL carries it.
std::string URLStampOf(const std::string& url) {
    const std::size_t start = url.find(kStampMember);
    if (start == std::string::npos) return {};
    // The size of the array counts its closing zero, so 12 - 1 skips the 11 characters of the
    // member's name. From "&timeStamp=1000&hudHeight=60" the result is "1000". If no "&" followed,
    // the count would be huge and substr would simply run to the end of the URL.
    const std::size_t from = start + sizeof(kStampMember) - 1;
    return url.substr(from, url.find('&', from) - from);
}

/// How a category builder ends: the machine data signed into the URL, or kept for the page to ask for.
std::string FinishWithMachineData(const std::string& url, EngineDictionary* data, const std::string& machineName,
                                  bool escapeLineFeeds, bool inUrl, const std::string& beforeData = {}) {
    // The hash and the machineData member are both made from this one text, so any change to it,
    // such as the escaped line feeds, has to come before either of them.
    std::string json = VLSJSONParser::GetJsonString(data);
    if (escapeLineFeeds) json = VLSString::replaceString(json, "\n", "\\n");
    if (!inUrl) {
        // The manager holds one set of data, and PostMachineData and PostTournamentData send
        // whatever was stored last, so the page has to be served before another builder stores its
        // own. The stored form is percent-escaped and then base64, unlike the plain base64 in the
        // URL. The URL is returned as it came in, without beforeData.
        SpinGameManager::sharedManager()->setMachineData(SpinGameManager::EncodeMachineData(json));
        return url;
    }
    // For the machine "Keno" with stamp 1000 the signed text is Keno|1000|{...}. The name is the
    // plain one, not the escaped form that stands in the URL. The user id is the prefixed one from
    // the user data manager, not the userId that the builder was given for the base URL.
    const std::string hash =
        SpinGameManager::GetTWHashValue(machineName + "|" + URLStampOf(url) + "|" + json,
                                        tarnwick::TWGame::GetUserDataManager()->GetUserIdWithPrefix());
    return url + beforeData + "&machineData=" + velisto::base64_encode(json) + "&machineHashValue=" + hash;
}

/// An empty pay table is sent as an empty text rather than an empty object.
tree::Value SideBetPayTable(EngineDictionary* table) {
    // One entry or more passes the table itself, none gives the empty text, so the reader of
    // sideBetPayTable has to accept two types.
    if (tree::Count(table) > 0) return table;
    return VLSString::createWithString("");
}

// The pages read flags of some members as 1 or 0.
VLSString* FlagString(bool on) { return VLSString::createWithInt(on ? 1 : 0); }

// Shared ending of the poker builders. It makes the base URL with voice off and leaves line feeds
// in the data as they are. The data must be complete on entry, because it is serialised here.
std::string PokerURL(const Player& player, const std::string& machineType, const std::string& loadingFolder,
                     const std::string& base, const std::string& casino, bool portrait, bool dualOrientation,
                     EngineDictionary* data, bool inUrl, const std::string& beforeData = {}) {
    const std::string url = SpinGameManager::GenerateBaseTWHTMLURL(
        BaseOf(player, false, loadingFolder, base, casino, machineType, portrait, dualOrientation));
    return FinishWithMachineData(url, data, player.machineName, false, inUrl, beforeData);
}

} // namespace

// Signs the name, the stamp and the coins, then joins them with the display values in one query.
// For "Trivia" with stamp 1000 and 250 coins the signed text is Trivia|1000|250. The URL must
// carry the very values that were signed, which is why the stamp is drawn once and kept; a second
// reading of the server time could differ.
std::string SpinGameManager::GenerateBaseTWHTMLURL(const LaunchBase& launch) {
    const std::string volume = VolumeBlock(launch.music, launch.effects, launch.voice);
    const std::string stamp = Decimal(GetServerTimeStamp());
    const std::string hash =
        GetTWHashValue(launch.machineName + "|" + stamp + "|" + Decimal(launch.coins), launch.userId);

    // The default page ends in "machineName=" and the escaped name is appended right after it. A
    // base passed in must end at the same point, or the name would land in the wrong place.
    std::string url =
        launch.base.empty() ? std::string(WebviewBaseScreen::kLoopbackBase) + kConnectorPage : launch.base;
    // The name is escaped, as a name such as "scratch & splash" would end the member at its "&"; the pages unescape
    // it and sign with the name itself, as the app does.
    url += velisto::VLSUtils::urlEncode(launch.machineName) + "&coins=" + Decimal(launch.coins) +
           "&userID=" + launch.userId + "&layout=" + launch.layout + "&hashValue=" + hash + "&volume=" + volume +
           kStampMember + stamp + "&hudHeight=" + Decimal(launch.hudHeight) +
           "&loadingAssetFolder=" + launch.loadingAssetFolder + "&casino=" + launch.casino +
           "&machineType=" + launch.machineType + "&platform=mobile";
    // These members are left out when they do not apply. A page is never sent
    // "dualOrientation=false" or an empty gameName; it has to read the absence as a no.
    if (launch.portrait) url += "&orientation=Portrait";
    if (launch.dualOrientation) url += "&dualOrientation=true";
    if (!launch.gameName.empty()) url += "&gameName=" + launch.gameName;
    return url;
}

// Packs the flat argument list into a LaunchBase for the other overload, again by position. Unlike
// BaseOf it can pass on a gameName.
std::string SpinGameManager::GenerateBaseTWHTMLURL(const std::string& machineName, std::int64_t coins,
                                                   const std::string& userId, int hudHeight, const std::string& layout,
                                                   bool music, bool effects, bool voice,
                                                   const std::string& loadingFolder, const std::string& base,
                                                   const std::string& casino, const std::string& machineType,
                                                   bool portrait, bool dualOrientation, const std::string& gameName) {
    return GenerateBaseTWHTMLURL({machineName, coins, userId, hudHeight, layout, music, effects, voice, loadingFolder,
                                  base, casino, machineType, portrait, dualOrientation, gameName});
}

// Makes the base URL with voice off and escapes line feeds in the data. bottomHudFolder is sent
// under two names, bottomHUDFolder and casinoFolder, so a change of its value reaches both
// members. The bets are per line: a bet of 10 with a lineCount of 20 stakes 200.
std::string SpinGameManager::GenerateTWSlotsHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& bottomHudFolder, const std::string& machineId, EngineArray* bets, std::int64_t defaultBet,
    std::int64_t maxBet, bool cheat, const std::string& base, bool dataInUrl, const std::string& casino, bool portrait,
    int giftedSpins, bool dualOrientation, const std::string& mathFile, std::int64_t firstUseTrigger, int lineCount) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url =
        GenerateBaseTWHTMLURL(BaseOf(player, false, loadingFolder, base, casino, "SLOTS", portrait, dualOrientation));

    EngineDictionary* data = tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                                                   {"bottomHUDFolder", bottomHudFolder},
                                                   {"casinoFolder", bottomHudFolder},
                                                   {"machineAnalyticsID", machineId},
                                                   {"giftedSpinCount", giftedSpins}});
    // Optional members: an empty mathFile or a trigger of 0 or less leaves its member out. The
    // trigger is narrowed to int, so it has to fit that range.
    if (!mathFile.empty()) tree::Set(data, "mathFile", mathFile);
    if (firstUseTrigger > 0) tree::Set(data, "fueTriggerSpin", static_cast<int>(firstUseTrigger));
    tree::Set(data, "betStructure", bets);
    tree::Set(data, "defaultBet", defaultBet);
    tree::Set(data, "maxBetAmount", maxBet);
    // The bets are per line. Without the line count the page could learn it only from the machine's game file, and
    // a machine opened before its files were fetched staked a line's bet where the tile promised all its lines':
    // the page is told the lines as the lounge's page is, under the lounge's name for them.
    tree::Set(data, "betLineCount", lineCount);
    tree::Set(data, "cheat", FlagString(cheat));
    return FinishWithMachineData(url, data, machineName, true, dataInUrl);
}

// Goes through the same steps as the slots builder, without the HUD folders, the gifted spins and
// the line count. The three identifiers appID, gameID and partnerID travel in the machine data and
// not as URL members of their own, so the machine hash covers them when the data is put in the
// URL.
std::string SpinGameManager::GenerateTWAristocratHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& machineId, EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet, bool cheat,
    const std::string& appId, const std::string& gameId, const std::string& partnerId, const std::string& base,
    bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url = GenerateBaseTWHTMLURL(
        BaseOf(player, false, loadingFolder, base, casino, "ARISTOCRAT", portrait, dualOrientation));
    EngineDictionary* data = tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                                                   {"machineAnalyticsID", machineId},
                                                   {"betStructure", bets},
                                                   {"defaultBet", defaultBet},
                                                   {"maxBetAmount", maxBet},
                                                   {"cheat", FlagString(cheat)},
                                                   {"appID", appId},
                                                   {"gameID", gameId},
                                                   {"partnerID", partnerId}});
    return FinishWithMachineData(url, data, machineName, true, dataInUrl);
}

// Takes the shared betting members only: the bet list, the default bet and the highest bet, with
// no line count. Voice is off and line feeds in the data are escaped, as in the slots builder.
std::string SpinGameManager::GenerateTWKenoHTMLURL(const std::string& machineName, std::int64_t coins,
                                                   const std::string& userId, int hudHeight, const std::string& layout,
                                                   bool music, bool effects, const std::string& loadingFolder,
                                                   const std::string& loadingBg, const std::string& machineId,
                                                   EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                                                   bool cheat, const std::string& base, bool dataInUrl,
                                                   const std::string& casino, bool portrait, bool dualOrientation) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url =
        GenerateBaseTWHTMLURL(BaseOf(player, false, loadingFolder, base, casino, "KENO", portrait, dualOrientation));
    EngineDictionary* data = tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                                                   {"machineAnalyticsID", machineId},
                                                   {"betStructure", bets},
                                                   {"defaultBet", defaultBet},
                                                   {"maxBetAmount", maxBet},
                                                   {"cheat", FlagString(cheat)}});
    return FinishWithMachineData(url, data, machineName, true, dataInUrl);
}

// Makes the base URL with voice on, no loading folder and dual orientation off, whatever the
// unnamed flag says. The single bet goes out as betAmount, and there is no defaultBet member. Line
// feeds in the data are left as they are.
std::string SpinGameManager::GenerateTWScratcherHTMLURL(const std::string& machineName, std::int64_t coins,
                                                        const std::string& userId, int hudHeight,
                                                        const std::string& layout, bool music, bool effects,
                                                        const std::string& machineId, std::int64_t bet, bool cheat,
                                                        const std::string& base, bool dataInUrl,
                                                        const std::string& casino, bool portrait, bool,
                                                        EngineArray* ladder, std::int64_t maxBet) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url = GenerateBaseTWHTMLURL(BaseOf(player, true, "", base, casino, "SCRATCHER", portrait, false));
    EngineDictionary* data =
        tree::MakeDictionary({{"machineAnalyticsID", machineId}, {"cheat", FlagString(cheat)}, {"betAmount", bet}});
    // Told only its bet, a scratcher's page would play bets that its sheet does not have and never reach the highest
    // that the player's level has opened: the sheet's ladder and that highest bet go with it.
    if (ladder) tree::Set(data, "betStructure", ladder);
    // A highest bet of 0 or less adds no member, just as a null ladder adds no betStructure.
    if (maxBet > 0) tree::Set(data, "maxBetAmount", maxBet);
    return FinishWithMachineData(url, data, machineName, false, dataInUrl);
}

// Takes neither a machine name nor bets. The addresses and keys that the page needs go into the
// machine data, not into URL members of their own. cheat is stored as a plain bool here, while the
// other builders that send it use the 1 or 0 text of FlagString.
std::string SpinGameManager::GenerateTWTriviaHTMLURL(
    std::int64_t coins, const std::string& userId, int hudHeight, const std::string& layout, bool music, bool effects,
    const std::string& loadingFolder, const std::string& loadingBg, const std::string& machineId, bool cheat,
    const std::string& base, bool dataInUrl, const std::string& casino, const std::string& questionStackUrl,
    const std::string& socketUrl, const std::string& pusherAppKey, const std::string& appId, const std::string& appKey,
    const std::string& gameName, const std::string& playerName, const std::string& playerImage, EngineArray* facts,
    EngineArray* analytics, bool portrait, bool dualOrientation) {
    // A named local, because Player keeps only a reference to it and the name is needed again for
    // the machine hash at the end.
    const std::string machineName = "Trivia";
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url =
        GenerateBaseTWHTMLURL(BaseOf(player, false, loadingFolder, base, casino, "TRIVIA", portrait, dualOrientation));
    // A player's name is the only text here that the player chose, so a quote in it must not end the member.
    EngineDictionary* data = tree::MakeDictionary({{"facts", facts},
                                                   {"analytics", analytics},
                                                   {"playerName", tree::Escaped(playerName)},
                                                   {"playerImage", playerImage},
                                                   {"cheat", cheat},
                                                   {"qStackURL", questionStackUrl},
                                                   {"socketURL", socketUrl},
                                                   {"pusherAppKey", pusherAppKey},
                                                   {"appId", appId},
                                                   {"appKey", appKey},
                                                   {"gameName", gameName},
                                                   {"machineLoadingBG", loadingBg},
                                                   {"machineAnalyticsID", machineId}});
    return FinishWithMachineData(url, data, machineName, true, dataInUrl);
}

// The machine data is always kept in the manager, whatever the unnamed flag says, so the returned
// URL holds no settings and the page depends on a later PostMachineData or PostTournamentData. The
// loading folder is empty and both orientation switches are off.
std::string SpinGameManager::GenerateTWScoreboxHTMLURL(const std::string& machineName, std::int64_t coins,
                                                       const std::string& userId, int hudHeight,
                                                       const std::string& layout, bool music, bool effects,
                                                       const std::string& machineId, const std::string& appId,
                                                       EngineDictionary* resultsShown, bool, const std::string& base,
                                                       const std::string& casino) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url = GenerateBaseTWHTMLURL(BaseOf(player, true, "", base, casino, "SCOREBOX", false, false));

    std::string picture;
    // Without a login userImage is still sent, as an empty text.
    if (tarnwick::TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
        picture = velisto::VLSUtils::GetFacebookProfilePicURL(tarnwick::TWGame::GetUserDataManager()->GetUserId(),
                                                              "large", 150, 150, "");
    }
    // Without the key the page gets an empty address, and shows no dashboard.
    const std::string dashboard =
        tree::Text(tarnwick::TWGame::GetGameDataManager()->getGameConfig(), "ScoreboxDashboardUrl");
    EngineDictionary* data = tree::MakeDictionary({{"machineAnalyticsID", machineId},
                                                   {"appID", appId},
                                                   {"userImage", picture},
                                                   {"resultsDisplayed", resultsShown},
                                                   {"url", dashboard}});
    return FinishWithMachineData(url, data, machineName, false, false);
}

// Makes the base URL with voice on. The rule switches go out as the texts 1 or 0, and
// deckShufflePercent as a text made from the float, so the page has to convert them. As in the
// slots builder, bottomHudFolder fills two members. A side bet table without entries is replaced
// by an empty text.
std::string SpinGameManager::GenerateTWBlackjackHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& bottomHudFolder, const std::string& machineId, EngineArray* bets, std::int64_t defaultBet,
    std::int64_t maxBet, int deckCount, int numPlayers, int splitMode, bool autoStandOn21, bool conditionlessDoubleDown,
    bool oneCardAfterAcesSplit, float deckShufflePercent, EngineDictionary* sideBetPayTable,
    std::int64_t tutorialReward, bool cheat, const std::string& base, bool dataInUrl, const std::string& casino,
    bool portrait, bool dualOrientation) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url = GenerateBaseTWHTMLURL(
        BaseOf(player, true, loadingFolder, base, casino, "BLACKJACK", portrait, dualOrientation));
    EngineDictionary* data =
        tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                              {"bottomHUDFolder", bottomHudFolder},
                              {"casinoFolder", bottomHudFolder},
                              {"machineAnalyticsID", machineId},
                              {"betStructure", bets},
                              {"defaultBet", defaultBet},
                              {"maxBetAmount", maxBet},
                              {"deckCount", deckCount},
                              {"numPlayers", numPlayers},
                              {"splitMode", splitMode},
                              {"autoStandOn21", FlagString(autoStandOn21)},
                              {"conditionlessDoubleDown", FlagString(conditionlessDoubleDown)},
                              {"drawOneCardAfterAcesSplit", FlagString(oneCardAfterAcesSplit)},
                              {"deckShufflePercent", VLSString::createWithFloat(deckShufflePercent)},
                              {"sideBetPayTable", SideBetPayTable(sideBetPayTable)},
                              {"tutorialReward", tutorialReward},
                              {"cheat", FlagString(cheat)}});
    return FinishWithMachineData(url, data, machineName, false, dataInUrl);
}

// The unnamed parameters are accepted but not sent: the data has no loading background, bet list
// or player count, and dual orientation is passed on as false. The chip members chipSet,
// maxChipUnlocked and enableChipScroll describe the betting instead. autoStandOn21,
// conditionlessDoubleDown and drawOneCardAfterAcesSplit are plain bools here but 1 or 0 texts in
// GenerateTWBlackjackHTMLURL, so the data of one cannot simply be reused for the other.
std::string SpinGameManager::GenerateTWBlackjackV2HTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string&,
    const std::string&, const std::string& machineId, EngineArray*, std::int64_t defaultPlayerBet,
    std::int64_t maxPlayerBet, int deckCount, int, int splitMode, bool autoStandOn21, bool conditionlessDoubleDown,
    bool oneCardAfterAcesSplit, float deckShufflePercent, EngineDictionary* sideBetPayTable, bool isTutorial,
    bool cheat, const std::string& base, bool dataInUrl, const std::string& casino, std::int64_t maxChipUnlocked,
    bool chipScrollEnabled, EngineArray* chipSet, bool portrait, bool) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url =
        GenerateBaseTWHTMLURL(BaseOf(player, true, loadingFolder, base, casino, "BLACKJACK_V2", portrait, false));
    EngineDictionary* data =
        tree::MakeDictionary({{"machineAnalyticsID", machineId},
                              {"cheat", FlagString(cheat)},
                              {"defaultPlayerBet", defaultPlayerBet},
                              {"maxPlayerBet", maxPlayerBet},
                              {"maxChipUnlocked", maxChipUnlocked},
                              {"enableChipScroll", chipScrollEnabled},
                              {"deckCount", deckCount},
                              {"splitMode", splitMode},
                              {"autoStandOn21", autoStandOn21},
                              {"conditionlessDoubleDown", conditionlessDoubleDown},
                              {"drawOneCardAfterAcesSplit", oneCardAfterAcesSplit},
                              {"deckShufflePercent", VLSString::createWithFloat(deckShufflePercent)},
                              {"isTutorial", isTutorial},
                              {"sideBetPayTable", SideBetPayTable(sideBetPayTable)},
                              {"chipSet", chipSet}});
    const std::string finished = FinishWithMachineData(url, data, machineName, false, dataInUrl);
    // Only on this path does the manager hold the data of this machine. With the data in the URL,
    // getMachineData would give what an earlier builder stored.
    if (!dataInUrl) {
        engine::Log("baseURL :%s", url.c_str());
        engine::Log("encodedJSON :%s", sharedManager()->getMachineData().c_str());
    }
    return finished;
}

// Describes the betting by chips, as the second blackjack builder does, but names the highest bet
// maxBetAmount and not maxPlayerBet. Voice is on, the loading folder is empty and dual orientation
// is passed on as false. The unnamed array is not sent, so there is no betStructure.
std::string SpinGameManager::GenerateTWRouletteHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& machineId, EngineArray*,
    std::int64_t defaultPlayerBet, std::int64_t maxBet, bool cheat, const std::string& base, bool dataInUrl,
    const std::string& casino, std::int64_t maxChipUnlocked, EngineArray* chipSet, bool portrait, bool) {
    const Player player{machineName, coins, userId, hudHeight, layout, music, effects};
    const std::string url = GenerateBaseTWHTMLURL(BaseOf(player, true, "", base, casino, "ROULETTE", portrait, false));
    EngineDictionary* data = tree::MakeDictionary({{"machineAnalyticsID", machineId},
                                                   {"cheat", FlagString(cheat)},
                                                   {"defaultPlayerBet", defaultPlayerBet},
                                                   {"maxBetAmount", maxBet},
                                                   {"maxChipUnlocked", maxChipUnlocked},
                                                   {"chipSet", chipSet}});
    return FinishWithMachineData(url, data, machineName, false, dataInUrl);
}

// Fills the dictionary before it calls PokerURL, which serialises it at once. Of the poker
// builders only this one sends machineFolder, royalFlushSubPayout, donPacks and bgMusic. Its
// machine type is "CP".
std::string SpinGameManager::GenerateTWClassicPokerHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& machineFolder, const std::string& commonFolder, const std::string& machineId, EngineArray* bets,
    std::int64_t defaultBet, std::int64_t maxBet, EngineArray* payTable, int royalFlushSubPayout, EngineArray* donPacks,
    const std::string& bgMusic, bool cheat, const std::string& base, bool dataInUrl, const std::string& casino,
    bool portrait, bool dualOrientation) {
    EngineDictionary* data = tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                                                   {"machineFolder", machineFolder},
                                                   {"commonFolder", commonFolder},
                                                   {"machineAnalyticsID", machineId},
                                                   {"betStructure", bets},
                                                   {"defaultBet", defaultBet},
                                                   {"maxBetAmount", maxBet},
                                                   {"payTable", payTable},
                                                   {"royalFlushSubPayout", royalFlushSubPayout},
                                                   {"donPacks", donPacks},
                                                   {"bgMusic", bgMusic},
                                                   {"cheat", FlagString(cheat)}});
    return PokerURL({machineName, coins, userId, hudHeight, layout, music, effects}, "CP", loadingFolder, base, casino,
                    portrait, dualOrientation, data, dataInUrl);
}

namespace {

// Shared by the two multi-strike builders, so a member added here reaches both pages. bets and
// freeRideProbability are neighbouring arrays of the same type, and a swap between them would
// compile.
EngineDictionary* MultiStrikeData(const std::string& loadingBg, const std::string& commonFolder,
                                  const std::string& machineId, EngineArray* bets, EngineArray* freeRideProbability,
                                  std::int64_t defaultBet, std::int64_t maxBet, EngineArray* payTable, bool cheat) {
    return tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                                 {"commonFolder", commonFolder},
                                 {"machineAnalyticsID", machineId},
                                 {"betStructure", bets},
                                 {"freeRideProbability", freeRideProbability},
                                 {"defaultBet", defaultBet},
                                 {"maxBetAmount", maxBet},
                                 {"payTable", payTable},
                                 {"cheat", FlagString(cheat)}});
}

} // namespace

// The Player in braces is a temporary that lives until PokerURL has returned. That is long enough,
// since the finished URL is a string of its own and keeps none of the references.
std::string SpinGameManager::GenerateTWMultiStrikeHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& commonFolder, const std::string& machineId, EngineArray* bets, EngineArray* freeRideProbability,
    std::int64_t defaultBet, std::int64_t maxBet, EngineArray* payTable, bool cheat, const std::string& base,
    bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation) {
    return PokerURL({machineName, coins, userId, hudHeight, layout, music, effects}, "MSP", loadingFolder, base, casino,
                    portrait, dualOrientation,
                    MultiStrikeData(loadingBg, commonFolder, machineId, bets, freeRideProbability, defaultBet, maxBet,
                                    payTable, cheat),
                    dataInUrl);
}

// Differs from GenerateTWMultiStrikeHTMLURL only in the machine type, "MSPT" where that one passes
// "MSP", so the argument lists of the two have to be kept in step.
std::string SpinGameManager::GenerateTWMultiStrikeTrioHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& commonFolder, const std::string& machineId, EngineArray* bets, EngineArray* freeRideProbability,
    std::int64_t defaultBet, std::int64_t maxBet, EngineArray* payTable, bool cheat, const std::string& base,
    bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation) {
    return PokerURL({machineName, coins, userId, hudHeight, layout, music, effects}, "MSPT", loadingFolder, base,
                    casino, portrait, dualOrientation,
                    MultiStrikeData(loadingBg, commonFolder, machineId, bets, freeRideProbability, defaultBet, maxBet,
                                    payTable, cheat),
                    dataInUrl);
}

// Sends handLayouts where the multi-strike builders send freeRideProbability, and therefore fills
// its own dictionary; the other members are the same as theirs.
std::string SpinGameManager::GenerateTWMultiPlayHTMLURL(
    const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
    const std::string& layout, bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
    const std::string& commonFolder, const std::string& machineId, EngineArray* handLayouts, EngineArray* bets,
    std::int64_t defaultBet, std::int64_t maxBet, EngineArray* payTable, bool cheat, const std::string& base,
    bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation) {
    EngineDictionary* data = tree::MakeDictionary({{"machineLoadingBG", loadingBg},
                                                   {"commonFolder", commonFolder},
                                                   {"machineAnalyticsID", machineId},
                                                   {"handLayouts", handLayouts},
                                                   {"betStructure", bets},
                                                   {"defaultBet", defaultBet},
                                                   {"maxBetAmount", maxBet},
                                                   {"payTable", payTable},
                                                   {"cheat", FlagString(cheat)}});
    // FinishWithMachineData puts "&gameName=ML" between the base URL and the machineData member.
    // When the data is kept in the manager, the URL goes out without it.
    return PokerURL({machineName, coins, userId, hudHeight, layout, music, effects}, "MPP", loadingFolder, base, casino,
                    portrait, dualOrientation, data, dataInUrl, "&gameName=ML");
}

} // namespace dorodavir
