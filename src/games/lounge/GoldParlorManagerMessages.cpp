/*
 * Builds the JSON messages that the native lounge posts to its web page, and signs each one on the
 * way out. Two routes meet in SendSigned: SendDirect makes an event whose members sit at the top
 * level, while CallPage wraps a dictionary, told apart by its "type", inside a "post_message"
 * post. Coin and volume changes go out on both routes. The tree writer does not escape text, so
 * strings that arrive as parameters pass through Escaped on their way into a message. Back-button
 * handling and disconnecting use the page route too, and change the lounge's own state alongside.
 */
#include "casino/CasinoAccess.h"
#include "features/social/TWFacebookAdapter.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/device/TWGenericUtils.h"

// What the lounge sends its page: direct machine events, and the page calls that travel as "post_message".
namespace goldparlor {
namespace {

using tree::Escaped;
using whitelabel::Casino;
using whitelabel::PlayerKey;

// The "name" shared by the posts that CallPage makes; the page has to look at "type" inside the
// message to know which call it got.
constexpr const char* kPageCalls = "jackpotCustomInterfaceCalls";

using Members = std::initializer_list<std::pair<std::string_view, tree::Value>>;

// Read anew for each message, so a call carries the balance as it stands when built. Code that
// changes the balance has to do so before notifying the page.
long long Coins() { return static_cast<long long>(Casino().GetPrimaryCurrency()); }

// The volume event carries its switches as the numbers 1 and 0, whereas page calls such as
// "setSound" pass real booleans.
int Flag(bool on) { return on ? 1 : 0; }

/// Playing friends as the network lists them; every text escaped, as the tree writer does not.
EngineObject* FriendsList() {
    // Logged out, or with a reply that is not an array, the result is an empty list, so the page
    // still gets a "list" to walk through.
    tarnwick::TWFacebookAdapter* social = tarnwick::TWFacebookAdapter::GetInstance();
    if (!social->IsLoggedIn()) return tree::MakeArray();
    EngineObject* friends = velisto::VLSJSONParser::ParseData(social->GetPlayingFriendsList());
    if (!tree::Array(friends)) return tree::MakeArray();
    // The parsed tree is written out as escaped text and parsed again, which leaves a tree whose
    // strings survive the later, non-escaping write in SendSigned.
    return velisto::VLSJSONParser::ParseData(velisto::VLSJSONParser::GetEscapedJsonString(friends));
}

} // namespace

// Writes the message twice: once as the text to hash, once more with the hash added. The hash
// covers key, "|" and the text before "hashValue" exists, so every other member must be in place
// before this call; one added or altered later would no longer match. The caller's dictionary is
// modified.
void GoldParlorManager::SendSigned(EngineDictionary* message, const std::string& key, const std::string& userKey) {
    const std::string text = velisto::VLSJSONParser::GetJsonString(message);
    tree::Set(message, "hashValue", GetTWHashValue(key + "|" + text, userKey));
    LoungeWebViewBaseScreen::PostMessagesToTWMachine(velisto::VLSJSONParser::GetJsonString(message));
}

namespace {

/// The event first, its own members, then the stamp; signed with the lounge's key.
void SendDirect(GoldParlorManager& lounge, Members members, const std::string& userKey) {
    const std::int64_t stamp = lounge.GetServerTimeStamp();
    EngineDictionary* message = tree::MakeDictionary(members);
    // Set before signing, so the hash covers the time as well.
    tree::Set(message, "timeStamp", static_cast<long long>(stamp));
    lounge.SendSigned(message, lounge.GetEventHashKey(), userKey);
}

} // namespace

// Sends the message as one JSON string: a text of {"a":1} arrives quoted, and the receiver has to
// parse it a second time. The overload below nests a tree instead. An empty machineKey selects
// hashingKey.
void GoldParlorManager::PostMessageToTWMachines(const std::string& name, const std::string& message,
                                                const std::string& userKey, const std::string& machineKey) {
    const std::int64_t stamp = GetServerTimeStamp();
    EngineDictionary* post = tree::MakeDictionary({{"event", "post_message"},
                                                   {"name", Escaped(name)},
                                                   {"message", Escaped(message)},
                                                   {"timeStamp", static_cast<long long>(stamp)}});
    SendSigned(post, machineKey.empty() ? hashingKey : machineKey, userKey);
}

// The tree goes in as a nested object and only the name is escaped here, so strings inside the
// message must have been escaped by whoever built it.
void GoldParlorManager::PostMessageToTWMachines(const std::string& name, EngineObject* message,
                                                const std::string& userKey, const std::string& machineKey) {
    const std::int64_t stamp = GetServerTimeStamp();
    EngineDictionary* post = tree::MakeDictionary({{"event", "post_message"},
                                                   {"name", Escaped(name)},
                                                   {"message", message},
                                                   {"timeStamp", static_cast<long long>(stamp)}});
    SendSigned(post, machineKey.empty() ? hashingKey : machineKey, userKey);
}

// The dictionary pointer selects the tree overload above, so the call is nested, not quoted. The
// user key is always the current player's; an empty machineKey falls through to hashingKey.
void GoldParlorManager::CallPage(EngineDictionary* call, const std::string& machineKey) {
    PostMessageToTWMachines(kPageCalls, call, PlayerKey(), machineKey);
}

// Direct machine events

void GoldParlorManager::PostCoinUpdateToTWMachines(std::int64_t coins, const std::string& userKey) {
    SendDirect(*this, {{"event", "update_primary_currency"}, {"value", static_cast<long long>(coins)}}, userKey);
    // The same balance goes out a second time as a page call, signed with PlayerKey and hashingKey
    // instead of the caller's userKey and the event key.
    NotifyCoinBalanceUpdate(coins);
}

// Voice has no switch of its own and stays on while either other sound is on. With music on and
// effects off the event carries music 1, effect 0, vo 1, and the page call that follows gets flag
// false, because it looks at effects alone.
void GoldParlorManager::PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey) {
    SendDirect(
        *this,
        {{"event", "set_volume"}, {"music", Flag(music)}, {"effect", Flag(effects)}, {"vo", Flag(music || effects)}},
        userKey);
    SetVolumeForSpinGame(effects);
}

// The machine is only a member of the message. It does not choose the key or the route, so the
// receiver must compare it to know whether the bet concerns it.
void GoldParlorManager::PostMaxBetUpdateForMachine(std::int64_t bet, const std::string& userKey,
                                                   const std::string& machine) {
    SendDirect(*this,
               {{"event", "update_max_bet"}, {"bet", static_cast<long long>(bet)}, {"machine", Escaped(machine)}},
               userKey);
}

void GoldParlorManager::StopSlotsAutoSpin(const std::string& userKey) {
    SendDirect(*this, {{"event", "stop_auto_spin"}}, userKey);
}

void GoldParlorManager::ShowInfoToasterInTWMachines(const std::string& layout, int entry, int duration,
                                                    const std::string& title, const std::string& text,
                                                    const std::string& image, int progress,
                                                    const std::string& userKey) {
    SendDirect(*this,
               {{"event", "show_info_toaster"},
                {"layout", Escaped(layout)},
                {"entry", entry},
                {"duration", duration},
                {"title", Escaped(title)},
                {"text", Escaped(text)},
                {"image", Escaped(image)},
                {"progress", progress}},
               userKey);
}

void GoldParlorManager::MachineDidEnterBackground(const std::string& userKey) {
    SendDirect(*this, {{"event", "pause_machine"}}, userKey);
}

void GoldParlorManager::MachineWillEnterForeground(const std::string& userKey) {
    SendDirect(*this, {{"event", "resume_machine"}}, userKey);
}

// Page calls

void GoldParlorManager::NotifyCoinBalanceUpdate(std::int64_t coins) {
    CallPage(tree::MakeDictionary({{"type", "updateCoinBalance"},
                                   {"coinBalance", static_cast<long long>(coins)},
                                   {"level", Casino().GetCurrentLevel()}}));
}

void GoldParlorManager::SetVolumeForSpinGame(bool on) {
    CallPage(tree::MakeDictionary({{"type", "setSound"}, {"flag", on}}));
}

void GoldParlorManager::NotifySpinComplete(std::int64_t win) {
    CallPage(tree::MakeDictionary(
        {{"type", "onSpinCompleted"}, {"coinBalance", Coins()}, {"winAmount", static_cast<long long>(win)}}));
}

void GoldParlorManager::NotifySpinStart() {
    CallPage(tree::MakeDictionary({{"type", "onSpinStarted"}, {"coinBalance", Coins()}}));
}

void GoldParlorManager::ResetKickout() {
    CallPage(tree::MakeDictionary({{"type", "resetKickOut"}, {"coinBalance", Coins()}}));
}

void GoldParlorManager::RestartKickout() {
    CallPage(tree::MakeDictionary({{"type", "restartKickOut"}, {"coinBalance", Coins()}}));
}

void GoldParlorManager::NotifySpinGameLoadComplete() {
    CallPage(tree::MakeDictionary({{"type", "onSpinGameLoaded"}, {"coinBalance", Coins()}}));
}

void GoldParlorManager::NotifyBetAmountChange(std::int64_t amount) {
    CallPage(tree::MakeDictionary({{"type", "betAmountChange"}, {"amount", static_cast<long long>(amount)}}));
}

void GoldParlorManager::NotifyLevelUpdate(long level) {
    CallPage(tree::MakeDictionary({{"type", "levelUpdate"}, {"level", level}}));
}

void GoldParlorManager::SendFriendsList() {
    CallPage(tree::MakeDictionary({{"type", "friendsList"}, {"list", FriendsList()}}));
}

void GoldParlorManager::NotifyMachineDownloadStarted() {
    CallPage(tree::MakeDictionary({{"type", "MachineDownloadStatus"}, {"status", "downloading"}}));
}

void GoldParlorManager::NotifyMachineDownloadCompleted() {
    CallPage(tree::MakeDictionary({{"type", "MachineDownloadStatus"}, {"status", "downloaded"}}));
}

// The index is meaningful only against the array sent with it, so spinGameBetIndex and
// spinGameBetArray must be updated together before this call.
void GoldParlorManager::SetBetForSpinGame() {
    CallPage(tree::MakeDictionary(
        {{"type", "setBet"}, {"betIndex", static_cast<long long>(spinGameBetIndex)}, {"betArray", spinGameBetArray}}));
}

void GoldParlorManager::UpdateVIPData() {
    // A record that never stored the flag reads as not shown.
    CallPage(tree::MakeDictionary({{"type", "updateVIPData"},
                                   {"vipTier", tarnwick::TWVIPManager::GetInstance()->GetCurrentVIPTier()},
                                   {"vipUnlockShown", whitelabel::PlayerRecord().vipMachineUnlockedShown}}));
}

// This value comes from PlayerService, while the "timeStamp" of the surrounding post comes from
// GetServerTimeStamp.
void GoldParlorManager::SetCurrentServerTimeToLounge() {
    CallPage(
        tree::MakeDictionary({{"type", "currentServerTime"},
                              {"value", static_cast<long long>(whitelabel::PlayerService().GetCurrentServerTime())}}));
}

// Null details become an empty dictionary, so "machineDetails" is an object either way. The server
// time goes along as the reference for any times in the details.
void GoldParlorManager::SendMachineDisableStatus(EngineDictionary* details) {
    CallPage(tree::MakeDictionary(
        {{"type", "machineLockStatus"},
         {"machineDetails", details ? static_cast<EngineObject*>(details) : tree::MakeDictionary()},
         {"value", static_cast<long long>(whitelabel::PlayerService().GetCurrentServerTime())}}));
}

// Remembers newUser in the manager as well as sending it.
void GoldParlorManager::GetJackpotInitData(bool isNewUser, bool vipLoungeShown, bool probabilityBoosted) {
    newUser = isNewUser;
    tarnwick::TWFacebookAdapter* social = tarnwick::TWFacebookAdapter::GetInstance();
    EngineDictionary* call = tree::MakeDictionary({{"type", "getJackpotInitData"},
                                                   {"newUser", isNewUser},
                                                   {"vipLoungeShown", vipLoungeShown},
                                                   {"jackpotProbabilityBoosted", probabilityBoosted},
                                                   {"iOSVersionBelow11", iOSVersionBelow11},
                                                   {"accessToken", Escaped(social->GetFBAccessToken())}});
    // Left out altogether when logged out, so the page must test for the member's presence. Its
    // value is the user id held by PlayerService.
    if (social->IsLoggedIn()) tree::Set(call, "facebookID", Escaped(whitelabel::PlayerService().GetUserId()));
    CallPage(call);
}

// Navigation

bool GoldParlorManager::HandleBackButtonFunction() {
    switch (currentScreen) {
    case GoldParlorScreenType::SubLobby: ExitCurrentScreen(); break;
    case GoldParlorScreenType::Gameplay:
        enteringVIP = false;
        enteringScreen = false;
        LoadPreviousScreen();
        break;
    default:
        velisto::TWGenericUtils::SetAutomaticSleepModeDisable(false);
        DisconnectJackpot();
        return false;
    }
    // Reached only while staying in the lounge; the disconnecting case has already returned.
    if (tarnwick::TWGenericHud* hud = whitelabel::GenericHud()) hud->HideHudMessageBox();
    return true;
}

// Unlike LoadPreviousScreen, this ends the spin analytics id and sends the balance with the same
// "loadPreviousScreen" call.
void GoldParlorManager::ExitCurrentScreen() {
    spinAnalyticsID.clear();
    CallPage(tree::MakeDictionary({{"type", "loadPreviousScreen"}, {"coinBalance", Coins()}}));
}

void GoldParlorManager::LoadPreviousScreen() { CallPage(tree::MakeDictionary({{"type", "loadPreviousScreen"}})); }

void GoldParlorManager::DisconnectJackpot() {
    // Naming hashingKey gives the same signature as leaving the key out. The page is told first,
    // and the lounge is marked inactive and its lobby forgotten after that.
    CallPage(tree::MakeDictionary({{"type", "disconnectJackpot"}, {"coinBalance", Coins()}}), hashingKey);
    goldParlorActive = false;
    currentLobby.clear();
}

} // namespace goldparlor
