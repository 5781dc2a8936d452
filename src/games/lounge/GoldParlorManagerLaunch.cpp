/*
 * Builds the signed address that opens the lounge's page, and the load calls that put a machine
 * into that page. LoadGoldParlor joins the tuning, the player's state and the device's readings
 * into one address and hands a new web screen to the loading screen. The machine loaders build
 * their own parameters and meet in PostMachineLoad; in-house machines first pass through
 * PostInHouseMachine, which wraps their data as Base64 JSON and switches the signing key
 * afterwards. Since that key is shared state, the order of signing, posting and switching matters.
 */
#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSLoadingScreen.h"
#include "engine/base/Log.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/Base64.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "services/device/TWGenericUtils.h"

// Opening the lounge's page, and the machines that it plays inside it.
namespace goldparlor {
namespace {

using tree::Escaped;
using velisto::TWGenericUtils;
using whitelabel::Casino;

constexpr const char* kLoadingPicture = "Logo.jpg";
constexpr const char* kDefaultBottomHud = "KRXSlotsBottomHUD";
constexpr const char* kProfilePictureSize = "large";
constexpr int kProfilePictureSide = 150;

// The page knows three layouts by these names. Both iPad checks lead to the same one, and a device
// that matches nothing falls back to "iPhone4".
const char* DeviceLayout() {
    const velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    if (device->getIsIPhone5()) return "iPhone5";
    if (device->getIsHDIpad() || device->getIsIPad()) return "iPad";
    return "iPhone4";
}

// A switch the player has never touched counts as on.
bool UserSwitch(const char* key) { return velisto::VLSUserDefaults::standardUserDefaults()->getBool(key, true); }

/// Sets the key only for a text that says something.
void SetIfAny(EngineDictionary* data, std::string_view key, const std::string& text) {
    if (!text.empty()) tree::Set(data, key, Escaped(text));
}

void SetBetIfAny(EngineDictionary* data, std::int64_t bet) {
    // A bet of 0 means none, so the key is left out instead of being sent as 0.
    if (bet != 0) tree::Set(data, "jackpotDefaultBet", static_cast<long long>(bet));
}

std::string Base64Json(const EngineObject* tree) {
    return velisto::base64_encode(velisto::VLSJSONParser::GetJsonString(tree));
}

// The name falls back to the plain user id when the player has no first name, while "userId"
// carries the prefixed form.
EngineDictionary* Profile() {
    tarnwick::TWUserDataManager& player = whitelabel::PlayerService();
    const std::string firstName = player.GetFirstName();
    const bool social = tarnwick::TWFacebookAdapter::GetInstance()->IsLoggedIn();
    return tree::MakeDictionary({
        {"name", Escaped(firstName.empty() ? player.GetUserId() : firstName)},
        {"userId", Escaped(player.GetUserIdWithPrefix())},
        {"loginMode", social ? "facebook" : "guest"},
        {"vipTier", tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier()},
        {"coins", static_cast<long long>(Casino().GetPrimaryCurrency())},
        {"level", Casino().GetCurrentLevel()},
    });
}

// Carries LoadGoldParlor's arguments to LaunchMachineData. It is filled by position in a braced
// list, so the order of the fields must match that call; swapping two texts would still compile.
struct LaunchChoice {
    std::string machineName;
    std::string machineId;
    std::string loungeName;
    bool isSpinGame = false;
    std::int64_t jackpotDefaultBet = 0;
    std::string triggeredFrom;
};

// Gathers what the page needs at launch: the asset settings from the tuning, the device's
// readings, the player's profile and, when one was chosen, the machine to load directly. The
// result is Base64 text, ready to be the address's last parameter.
std::string LaunchMachineData(const GoldParlorDefaultsVO& defaults, const LaunchChoice& choice) {
    EngineDictionary* data = tree::MakeDictionary({
        {"gameAssetFolder", Escaped(defaults.gameAssetFolder)},
        {"machineType", Escaped(defaults.gameType)},
        {"font", Escaped(defaults.font)},
        {"machineFolder", Escaped(defaults.machineFolder)},
        {"loadingAssetFolder", Escaped(defaults.loadingAsset)},
        {"loaderType", Escaped(defaults.loaderType)},
        {"AndroidArchType", TWGenericUtils::RequestAndroidSysArch()},
        {"isStandalone", false},
        {"deviceModel", Escaped(TWGenericUtils::GetDeviceModel())},
        {"isSpinGame", choice.isSpinGame},
        {"gamePrefix", Escaped(defaults.gamePrefix)},
        {"gameName", Escaped(defaults.gameName)},
    });
    SetIfAny(data, "triggeredFrom", choice.triggeredFrom);
    // Each reading is fetched once, for both the log and the page. An empty one still shows in the
    // log, but its key is left out of the data.
    const std::string freeMemory = TWGenericUtils::GetFreeMemory();
    const std::string totalMemory = TWGenericUtils::GetTotalMemory();
    const std::string androidOS = TWGenericUtils::GetAndroidOS();
    const std::string internalDisk = TWGenericUtils::GetFreeDiskSpace();
    const std::string externalDisk = TWGenericUtils::GetFreeExternalDiskSpace();
    engine::Log("GOLD PARLOR MANAGER Memory : %s, OS : %s", freeMemory.c_str(), androidOS.c_str());
    engine::Log("RAM : Free -  %s, Total - %s", freeMemory.c_str(), totalMemory.c_str());
    engine::Log("DISK SPACE : internal -  %s, external - %s", internalDisk.c_str(), externalDisk.c_str());
    SetIfAny(data, "FreeRAM", freeMemory);
    SetIfAny(data, "AndroidOS", androidOS);
    SetIfAny(data, "TotalRAM", totalMemory);
    SetIfAny(data, "FreeInternalDiskSpace", internalDisk);
    SetIfAny(data, "FreeExternalDiskSpace", externalDisk);
    SetIfAny(data, "directLoadMachineName", choice.machineName);
    SetIfAny(data, "directLoadMachineId", choice.machineId);
    SetIfAny(data, "loungeName", choice.loungeName);
    tree::Set(data, "profile", Profile());
    SetBetIfAny(data, choice.jackpotDefaultBet);
    // Follows the switch and not the text, so an enabled custom lounge sends its name even when
    // that is empty.
    if (defaults.enableCustomLounge) tree::Set(data, "loungeType", Escaped(defaults.customLoungeName));
    return Base64Json(data);
}

// The voice level has no switch of its own and follows the effects: music on and effects off gives
// music 1, effect 0 and vo 0.
std::string VolumeText(bool music, bool effects) {
    const int effect = effects ? 1 : 0;
    return Base64Json(tree::MakeDictionary({{"music", music ? 1 : 0}, {"effect", effect}, {"vo", effect}}));
}

// Amazon devices have their own switch, so the native view can be turned on for one store's build
// without the other.
bool UsesNativeWebView(const GoldParlorDefaultsVO& defaults) {
    return TWGenericUtils::GetApplicationPlatform() == velisto::kPlatformAmazon ? defaults.useNativeAndroidWebViewAmazon
                                                                                : defaults.useNativeAndroidWebView;
}

} // namespace

void GoldParlorManager::LoadGoldParlor(EngineArray* textures, const std::string& machineName,
                                       const std::string& machineId, const std::string& loungeName, bool isSpinGame,
                                       std::int64_t jackpotDefaultBet, const std::string& triggeredFrom) {
    // Without its tuning the lounge cannot be launched; every gate that leads here already asks for it.
    const Ref<GoldParlorDefaultsVO> defaults =
        whitelabel::GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    if (!defaults) return;
    velisto::VLSGameScreen::StopBackgroundMusic();
    tarnwick::TWGame::GetInstance()->StopLobbySound();
    // Stored even when it is 0, so a launch without a bet clears the one remembered from an
    // earlier launch or machine.
    lastJackpotDefaultBet = jackpotDefaultBet;
    const bool music = UserSwitch(tarnwick::TWGame::kMusicKey);
    const bool effects = UserSwitch(tarnwick::TWGame::kEffectsKey);
    // Set only after the tuning was found, so a launch that gives up above does not mark the
    // lounge as active.
    goldParlorActive = true;

    // Taken once and used for both the hash and the address; a second call would return a higher
    // stamp and the two would disagree.
    const std::int64_t stamp = GetServerTimeStamp();
    // The address is signed with the feature's name. The key is put back to the default at the
    // end, so there must be no return in between.
    hashingKey = defaults->featureName;
    // Read once for the same reason: the hashed balance and the one in the address must be the
    // same text.
    const std::string coins = std::to_string(Casino().GetPrimaryCurrency());
    const std::string& player = whitelabel::PlayerKey();
    // For the feature "F", stamp 700, 2500 coins and player "p1", the hashed text is
    // "F|700|2500|p1" followed directly by the salt.
    const std::string hash = GetTWHashValue(hashingKey + "|" + std::to_string(stamp) + "|" + coins, player);
    // The feature name directly follows the base address, so that address must end where a value
    // is expected. The stamp, coins and player appear in plain form beside the hash made from
    // them.
    const std::string url =
        tree::Text(whitelabel::GameData().getGameConfig(), "goldParlorBaseURL") + defaults->featureName +
        "&userID=" + player + "&layout=" + DeviceLayout() + "&hudHeight=0&coins=" + coins + "&hashValue=" + hash +
        "&timeStamp=" + std::to_string(stamp) + "&volume=" + VolumeText(music, effects) +
        "&version=" + TWGenericUtils::GetVersionName() + "&machineData=" +
        LaunchMachineData(*defaults,
                          {machineName, machineId, loungeName, isSpinGame, jackpotDefaultBet, triggeredFrom});

    const Ref<LoungeWebViewScreen> screen =
        MakeRef<LoungeWebViewScreen>(url, kLoadingPicture, true, UsesNativeWebView(*defaults));
    // This member is weak and does not keep the screen alive; the local reference does so until
    // the loading screen has been given it.
    jackpotWebView = screen.Get();
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(screen.Get(), defaults->clearTexturesForGP, textures);
    // What is sent once the page is open uses the lounge's default key, until an in-house machine
    // replaces it.
    hashingKey = kDefaultHashingKey;
}

// The common end of all machine loads. The bet and lobby are recorded before the page is called,
// so the getters already describe the new machine when the call goes out.
void GoldParlorManager::PostMachineLoad(EngineDictionary* machineParams, std::int64_t jackpotDefaultBet,
                                        const std::string& lobby) {
    lastJackpotDefaultBet = jackpotDefaultBet;
    currentLobby = lobby;
    LoungeWebViewBaseScreen::ClearGC();
    CallPage(tree::MakeDictionary({{"type", "machineLoad"}, {"machineParams", machineParams}}));
}

void GoldParlorManager::PostInHouseMachine(const std::string& machineName, EngineDictionary* machineData,
                                           std::int64_t jackpotDefaultBet, const std::string& lobby) {
    // Has to come before the data is encoded below; a bet added later would not be in the Base64
    // text.
    SetBetIfAny(machineData, jackpotDefaultBet);
    PostMachineLoad(
        tree::MakeDictionary({{"machineName", Escaped(machineName)}, {"machineData", Base64Json(machineData)}}),
        jackpotDefaultBet, lobby);
    // The machine's own messages, and all that is sent to it, are signed with its name from now on.
    hashingKey = machineName;
}

// The loading folder and the sound flag are accepted but not sent, which is why they have no names
// here.
void GoldParlorManager::LoadTWMachine(const std::string&, const std::string& bottomHudFolder,
                                      const std::string& loadingBg, const std::string& machineId, EngineArray* bets,
                                      std::int64_t defaultBet, std::int64_t maxBet, int lineCount,
                                      const std::string& machineName, int cheat, const std::string& lobbyName, bool,
                                      std::int64_t jackpotDefaultBet, const std::string& mathFile,
                                      std::int64_t firstUseTrigger, const std::string& partnerId,
                                      const std::string& gameId, const std::string& appId) {
    // A null bet list becomes an empty array, so "betStructure" is always present, and an empty
    // HUD folder is replaced by the default one.
    EngineDictionary* data = tree::MakeDictionary({
        {"machineLoadingBG", Escaped(loadingBg)},
        {"bottomHUDFolder", Escaped(bottomHudFolder.empty() ? kDefaultBottomHud : bottomHudFolder)},
        {"machineAnalyticsID", Escaped(machineId)},
        {"betStructure", bets ? static_cast<EngineObject*>(bets) : tree::MakeArray()},
        {"defaultBet", static_cast<long long>(defaultBet)},
        {"maxBetAmount", static_cast<long long>(maxBet)},
        {"betLineCount", lineCount},
        {"cheat", cheat},
    });
    SetIfAny(data, "mathFile", mathFile);
    // Here 0 is a real value and is sent; only a negative trigger means none, unlike the jackpot
    // bet, where 0 does.
    if (firstUseTrigger >= 0) tree::Set(data, "fueTriggerSpin", static_cast<long long>(firstUseTrigger));
    SetIfAny(data, "partnerID", partnerId);
    SetIfAny(data, "gameID", gameId);
    SetIfAny(data, "appID", appId);
    PostInHouseMachine(machineName, data, jackpotDefaultBet, lobbyName);
}

void GoldParlorManager::LoadTWKenoMachine(const std::string&, const std::string& loadingBg,
                                          const std::string& machineId, EngineArray* bets, std::int64_t defaultBet,
                                          std::int64_t maxBet, const std::string& machineName, int cheat,
                                          const std::string& lobbyName, bool, std::int64_t jackpotDefaultBet) {
    // Like a slot's data, but without the line count, the bottom HUD and the partner's ids.
    EngineDictionary* data = tree::MakeDictionary({
        {"machineLoadingBG", Escaped(loadingBg)},
        {"machineAnalyticsID", Escaped(machineId)},
        {"betStructure", bets ? static_cast<EngineObject*>(bets) : tree::MakeArray()},
        {"defaultBet", static_cast<long long>(defaultBet)},
        {"maxBetAmount", static_cast<long long>(maxBet)},
        {"cheat", cheat},
    });
    PostInHouseMachine(machineName, data, jackpotDefaultBet, lobbyName);
}

void GoldParlorManager::LoadTWScratcherMachine(const std::string& machineId, std::int64_t bet,
                                               const std::string& machineName, int cheat, const std::string& lobbyName,
                                               bool, std::int64_t jackpotDefaultBet) {
    // A scratcher has one fixed bet, so a single amount takes the place of the bet list, default
    // and maximum.
    EngineDictionary* data = tree::MakeDictionary({
        {"machineAnalyticsID", Escaped(machineId)},
        {"betAmount", static_cast<long long>(bet)},
        {"cheat", cheat},
    });
    PostInHouseMachine(machineName, data, jackpotDefaultBet, lobbyName);
}

void GoldParlorManager::LoadTWScoreboxMachine(const std::string& machineId, const std::string& appId,
                                              EngineDictionary* resultsShown, const std::string& machineName, int,
                                              const std::string& lobbyName, bool, std::int64_t jackpotDefaultBet) {
    tarnwick::TWFacebookAdapter* social = tarnwick::TWFacebookAdapter::GetInstance();
    // Only a player logged in to Facebook has a picture to show; for a guest the key is sent with
    // an empty text.
    const std::string picture =
        social->IsLoggedIn()
            ? velisto::VLSUtils::GetFacebookProfilePicURL(whitelabel::PlayerService().GetUserId(), kProfilePictureSize,
                                                          kProfilePictureSide, kProfilePictureSide, "")
            : "";
    // Null results become an empty dictionary. The dashboard's address comes from the game config,
    // and the cheat value is not passed on for this kind of machine.
    EngineDictionary* data = tree::MakeDictionary({
        {"machineAnalyticsID", Escaped(machineId)},
        {"appID", Escaped(appId)},
        {"userImage", Escaped(picture)},
        {"resultsDisplayed", resultsShown ? static_cast<EngineObject*>(resultsShown) : tree::MakeDictionary()},
        {"url", Escaped(tree::Text(whitelabel::GameData().getGameConfig(), "ScoreboxDashboardUrl"))},
    });
    PostInHouseMachine(machineName, data, jackpotDefaultBet, lobbyName);
}

// Spin games go straight to PostMachineLoad: their parameters are sent as a plain dictionary, not
// as Base64 text, and the signing key stays as it was.
void GoldParlorManager::LoadSpinMachine(const std::string& url, const std::string& machineId, EngineArray* bets,
                                        int betIndex, const std::string& machineName, const std::string& lobbyName,
                                        int lineCount, bool sound, std::int64_t jackpotDefaultBet, bool cheat) {
    spinAnalyticsID = machineId;
    // Settled once, so the parameters and the member below share the same list, and neither is
    // null when the caller gave none.
    EngineArray* ladder = bets ? bets : tree::MakeArray();
    EngineDictionary* params = tree::MakeDictionary({
        {"_analyticsID", Escaped(machineId)},
        {"_betStructure", ladder},
        {"_betIndex", static_cast<long long>(betIndex)},
        {"_gameName", Escaped(machineName)},
        {"_thirdPartyOwnerType", 1},
        {"_soundFlag", sound},
        {"_gameURL", Escaped(url)},
        {"_betLineCount", lineCount},
    });
    // The key has an underscore here, so SetBetIfAny, which writes "jackpotDefaultBet", does not
    // fit. The rule is the same: 0 leaves it out.
    if (jackpotDefaultBet != 0) tree::Set(params, "_jackpotDefaultBet", static_cast<long long>(jackpotDefaultBet));
    tree::Set(params, "cheat", cheat ? 1 : 0);
    // The list and the index belong together and are stored before the load is posted, so they
    // already match the machine that the page is told to open.
    spinGameBetArray = ladder;
    spinGameBetIndex = betIndex;
    PostMachineLoad(params, jackpotDefaultBet, lobbyName);
}

} // namespace goldparlor
