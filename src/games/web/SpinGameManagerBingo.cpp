/*
 * Builds the launch URLs of the two bingo pages and the messages that bring them their data. Both
 * URLs start from a shared LaunchBase that goes through GenerateBaseTWHTMLURL, after which each
 * builder appends its own machine data in Base64. The classic builder also reads the time stamp
 * back out of that address and signs it together with the JSON. The Post methods assemble a
 * dictionary, stamp it and pass it to SendSignedMessage.
 */
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Base64.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "games/web/SpinGameManager.h"
#include "games/web/SpinGameMessage.h"
#include "services/device/TWGenericUtils.h"

namespace dorodavir {
namespace {

using tree::Escaped;
using velisto::TWGenericUtils;

// Used as machine name and machine type, and as the first part of the text that the classic launch
// signs.
constexpr const char* kBingo = "BINGO";

// Leaves the key out for empty text, so the page finds no entry instead of an empty one.
void SetWhenGiven(EngineDictionary* data, std::string_view key, const std::string& text) {
    if (!text.empty()) tree::Set(data, key, Escaped(text));
}

EngineDictionary* BingoProfile(const BingoLaunch& launch) {
    EngineDictionary* profile = tree::MakeDictionary({{"firstName", Escaped(launch.firstName)}});
    if (launch.accountProfile) {
        // The account form keeps whole coins: 16,777,217 goes out unchanged. The other branch
        // passes through float, which rounds that balance to 16,777,216.
        tree::Set(profile, "coins", static_cast<long long>(launch.coins));
        tree::Set(profile, "userId", Escaped(tarnwick::TWGame::GetUserDataManager()->GetUserId()));
    } else {
        // The earlier page reads its coins as a real number.
        tree::Set(profile, "coins", static_cast<double>(static_cast<float>(launch.coins)));
        tree::Set(profile, "userId", Escaped(launch.userId));
    }
    tree::Set(profile, "cheat", launch.cheat ? 1 : 0);
    // Null when the launch sets no colour; the key is set either way. The launch keeps its own
    // reference.
    tree::Set(profile, "colorAfterDaub", launch.daubColour.Get());
    return profile;
}

EngineDictionary* BingoMachineData(const BingoLaunch& launch) {
    EngineDictionary* data = tree::MakeDictionary();
    SetWhenGiven(data, "machineLoadingBG", launch.loadingBackground);
    tree::Set(data, "machine_identifier", Escaped(launch.machineIdentifier));
    tree::Set(data, "primaryCurrency", Escaped(launch.primaryCurrency));
    tree::Set(data, "secondaryCurrency", Escaped(launch.secondaryCurrency));
    // Exactly one of the two keys is written, so the page can tell from the key which kind of path
    // it was given.
    if (launch.configPath.empty()) {
        tree::Set(data, "bingoConfigServerPath", Escaped(launch.serverConfigPath));
    } else {
        tree::Set(data, "configPath", Escaped(launch.configPath));
    }
    tree::Set(data, "assetURL", Escaped(launch.assetUrl));
    tree::Set(data, "machineFolder", Escaped(launch.machineFolder));
    tree::Set(data, "commonFolder", Escaped(launch.commonFolder));
    tree::Set(data, "profile", BingoProfile(launch));
    tree::Set(data, "loadingAssetFolder", Escaped(launch.loadingAssetFolder));
    tree::Set(data, "freeCardCount", launch.freeCardCount);
    tree::Set(data, "AndroidArchType", TWGenericUtils::RequestAndroidSysArch());
    tree::Set(data, "deviceModel", Escaped(TWGenericUtils::GetDeviceModel()));
    // The memory, system and disk values are added only when the device reports them; the
    // architecture and the model above are always written.
    SetWhenGiven(data, "FreeRAM", TWGenericUtils::GetFreeMemory());
    SetWhenGiven(data, "AndroidOS", TWGenericUtils::GetAndroidOS());
    SetWhenGiven(data, "TotalRAM", TWGenericUtils::GetTotalMemory());
    SetWhenGiven(data, "FreeInternalDiskSpace", TWGenericUtils::GetFreeDiskSpace());
    SetWhenGiven(data, "FreeExternalDiskSpace", TWGenericUtils::GetFreeExternalDiskSpace());
    return data;
}

/// The stamp that the base builder wrote into the address.
std::string StampOf(const std::string& address) {
    // The leading "&" keeps the search from matching a longer parameter name that merely ends in
    // "timeStamp".
    constexpr std::string_view kKey = "&timeStamp=";
    const std::size_t at = address.find(kKey);
    if (at == std::string::npos) return {};
    const std::size_t start = at + kKey.size();
    // In "...&timeStamp=170&casino=x" the next "&" ends the value and 170 is returned. If the
    // stamp comes last, find returns npos, and the count is then still larger than the remaining
    // text, so substr takes everything to the end.
    return address.substr(start, address.find('&', start) - start);
}

/// What both bingo pages take from their launch like every other page.
template <class Launch>
LaunchBase BingoLaunchBase(const Launch& launch) {
    // Orientation and game name are not copied, because this template must also compile for
    // ClassicBingoLaunch, which has neither. The newer builder sets them afterwards.
    LaunchBase base;
    base.machineName = kBingo;
    base.coins = launch.coins;
    base.userId = launch.userId;
    base.hudHeight = launch.hudHeight;
    base.layout = launch.layout;
    base.music = launch.music;
    base.effects = launch.effects;
    base.voice = launch.voice;
    base.loadingAssetFolder = launch.loadingAssetFolder;
    base.base = launch.baseUrl;
    base.casino = launch.casino;
    base.machineType = kBingo;
    return base;
}

} // namespace

std::string SpinGameManager::GenerateNewEngineTWBingoHTMLURL(const BingoLaunch& launch) {
    LaunchBase base = BingoLaunchBase(launch);
    base.portrait = launch.portrait;
    base.dualOrientation = launch.dualOrientation;
    base.gameName = launch.gameName;
    const std::string address = GenerateBaseTWHTMLURL(base);
    // Unlike the other categories, this machine data is neither percent-encoded nor signed.
    return address +
           "&machineData=" + velisto::base64_encode(velisto::VLSJSONParser::GetJsonString(BingoMachineData(launch)));
}

std::string SpinGameManager::GenerateTWBingoHTMLURL(const ClassicBingoLaunch& launch) {
    LaunchBase base = BingoLaunchBase(launch);
    // Has to come before the signature, which covers the stamp that this call writes into the
    // address.
    const std::string address = GenerateBaseTWHTMLURL(base);
    // Serialised once and kept, because the text that is signed must be byte for byte the text
    // that is encoded.
    const std::string json = velisto::VLSJSONParser::GetJsonString(tree::MakeDictionary({
        {"machineLoadingBG", Escaped(launch.loadingBackground)},
        {"roomName", Escaped(launch.roomName)},
        {"machineAnalyticsID", Escaped(launch.analyticsId)},
        {"machineId", Escaped(launch.machineId)},
        {"machineFolder", Escaped(launch.machineFolder)},
        {"commonFolder", Escaped(launch.commonFolder)},
        {"layout", Escaped(launch.machineLayout)},
    }));
    // With stamp 170 the first argument is "BINGO|170|" followed by the JSON. The plain JSON is
    // signed, not its Base64 form, so the data must be decoded before the signature can be
    // checked.
    const std::string signature = GetTWHashValue(std::string(kBingo) + "|" + StampOf(address) + "|" + json,
                                                 tarnwick::TWGame::GetUserDataManager()->GetUserIdWithPrefix());
    return address + "&machineData=" + velisto::base64_encode(json) + "&machineHashValue=" + signature;
}

std::string SpinGameManager::GetTWBingoData(EngineObject* tournamentCategory, EngineObject* bingoRewards,
                                            EngineObject* powerups, EngineObject* bingoPatterns,
                                            EngineObject* collectibles, EngineObject* bingoRewardProbablity,
                                            long long primaryCurrency, long long secondaryCurrency,
                                            EngineObject* spinWheel, const std::string& baseURL, EngineObject* profile,
                                            EngineObject* sfsDetails) {
    // baseURL is the only text among the values, so it alone goes through Escaped.
    return velisto::VLSJSONParser::GetJsonString(tree::MakeDictionary({
        {"tournamentCategory", tournamentCategory},
        {"bingoRewards", bingoRewards},
        {"powerups", powerups},
        {"bingoPatterns", bingoPatterns},
        {"collectibles", collectibles},
        {"bingoRewardProbablity", bingoRewardProbablity},
        {"primaryCurrency", primaryCurrency},
        {"secondaryCurrency", secondaryCurrency},
        {"spinWheel", spinWheel},
        {"baseURL", Escaped(baseURL)},
        {"profile", profile},
        {"sfsDetails", sfsDetails},
    }));
}

void SpinGameManager::PostBingoDataToTWMachines(const std::string& name, EngineObject* powerUps,
                                                EngineObject* userCollectibles, EngineObject* customDaub,
                                                EngineObject* levelData, long long daubAlertTime,
                                                long long primaryCurrency, long long secondaryCurrency,
                                                const std::string& user, const std::string& machine, bool cheat) {
    EngineDictionary* bingoData =
        tree::MakeDictionary({{"powerUps", powerUps}, {"userCollectibles", userCollectibles}});
    // The two optional objects get a key only when given; powerUps and userCollectibles above are
    // entered without a test.
    if (customDaub) tree::Set(bingoData, "customDaub", customDaub);
    if (levelData) tree::Set(bingoData, "levelData", levelData);
    tree::Set(bingoData, "daubAlertTime", daubAlertTime);
    tree::Set(bingoData, "primaryCurrency", primaryCurrency);
    tree::Set(bingoData, "secondaryCurrency", secondaryCurrency);
    tree::Set(bingoData, "cheat", cheat);
    // Read at the moment of sending, so the message carries the token as it is now and not one
    // kept from the launch.
    tree::Set(bingoData, "accessToken", Escaped(tarnwick::TWFacebookAdapter::GetInstance()->GetFBAccessToken()));
    // The message is stamped before it is signed, so the signature covers the stamp too.
    // SendSignedMessage takes the machine before the user, the reverse of this method's own
    // parameters.
    SendSignedMessage(StampedMessage({{"event", "set_bingo_data"}, {"name", Escaped(name)}, {"bingoData", bingoData}}),
                      machine, user);
}

void SpinGameManager::PostLevelDataToBingoMachine(const std::string& name, EngineObject* levelData,
                                                  const std::string& user, const std::string& machine) {
    // The level data is wrapped in a dictionary of its own, so the page finds it at the same place
    // as in the full bingo data.
    SendSignedMessage(StampedMessage({{"event", "set_bingo_data"},
                                      {"name", Escaped(name)},
                                      {"bingoData", tree::MakeDictionary({{"levelData", levelData}})}}),
                      machine, user);
}

void SpinGameManager::PostLevelProgressToBingoMachine(const std::string& name, const std::string& oldLevel,
                                                      const std::string& oldlevelOffset, const std::string& newLevel,
                                                      const std::string& levelOffset, const std::string& user,
                                                      const std::string& machine) {
    EngineDictionary* progress = tree::MakeDictionary({
        {"oldLevel", Escaped(oldLevel)},
        {"oldlevelOffset", Escaped(oldlevelOffset)},
        {"newLevel", Escaped(newLevel)},
        {"levelOffset", Escaped(levelOffset)},
    });
    // The payload goes under "message" here, not under "bingoData" as in the two methods above.
    SendSignedMessage(StampedMessage({{"event", "post_message"}, {"name", Escaped(name)}, {"message", progress}}),
                      machine, user);
}

} // namespace dorodavir
