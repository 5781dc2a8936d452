/*
 * Builds the JSON events that the app posts to the web page of a machine. Simple events go through
 * Send, where StampedMessage adds the server time and SendSignedMessage adds the hash and posts
 * the result; the max bet methods call those two themselves, because they add a member in between.
 * A message must be complete before it is signed, as the hash covers its serialised text. Machine
 * data is not made here: PostMachineData and PostTournamentData send what the shared manager holds
 * at that moment.
 */
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/Base64.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "games/web/SpinGameManager.h"
#include "games/web/SpinGameMessage.h"
#include "games/web/WebviewBaseScreen.h"
#include "ui/popups/TWPopupTextsManager.h"

#include <curl/curl.h>

#include <memory>

namespace dorodavir {

using tree::Escaped;

// Serialises the message twice, once to sign it and once to send it with hashValue added. For the
// machine "Keno" the signed text is Keno|{...}, so the hash covers the members present on entry
// but not hashValue itself.
void SendSignedMessage(EngineDictionary* message, const std::string& machine, const std::string& user) {
    const std::string text = velisto::VLSJSONParser::GetJsonString(message);
    tree::Set(message, "hashValue", SpinGameManager::GetTWHashValue(machine + "|" + text, user));
    WebviewBaseScreen::PostMessagesToTWMachine(velisto::VLSJSONParser::GetJsonString(message));
}

// Returns the message unsigned, so that a caller can still add members before it passes the
// message to SendSignedMessage.
EngineDictionary* StampedMessage(std::initializer_list<std::pair<std::string_view, tree::Value>> members) {
    const std::int64_t stamp = SpinGameManager::GetServerTimeStamp();
    EngineDictionary* message = tree::MakeDictionary(members);
    tree::Set(message, "timeStamp", static_cast<long long>(stamp));
    return message;
}

namespace {

int Flag(bool on) { return on ? 1 : 0; }

void Send(std::initializer_list<std::pair<std::string_view, tree::Value>> members, const std::string& machine,
          const std::string& user) {
    SendSignedMessage(StampedMessage(members), machine, user);
}

/// The name shown for the player in a tournament, without the player-key prefix of a guest.
std::string ProfileName(const std::string& user) {
    // A guest with no first name and the key "blob_42" is shown as "42"; a first name, when there
    // is one, is used as it is.
    const std::string firstName = tarnwick::TWGame::GetUserDataManager()->GetFirstName();
    return firstName.empty() ? velisto::VLSString::replaceString(user, "blob_", "") : firstName;
}

EngineDictionary* TournamentProfile(const std::string& user) {
    EngineDictionary* profile = tree::MakeDictionary();
    tarnwick::TWFacebookAdapter* social = tarnwick::TWFacebookAdapter::GetInstance();
    // Without a login the two account members are left out, not sent empty; the name is set either
    // way.
    if (social->IsLoggedIn()) {
        tree::Set(profile, "facebookId", Escaped(tarnwick::TWGame::GetUserDataManager()->GetUserId()));
        tree::Set(profile, "access_token", Escaped(social->GetFBAccessToken()));
    }
    tree::Set(profile, "name", Escaped(ProfileName(user)));
    return profile;
}

// Encodes the four texts as machine data is encoded, so infopopup travels as one string and not as
// a nested object. Without a texts manager the four members are still there, but empty. Line feeds
// become a backslash and an "n" first, since a JSON string may not hold a raw line feed.
std::string TournamentInfoTexts() {
    tarnwick::TWPopupTextsManager* texts = tarnwick::TWGame::GetPopupTextsManager();
    auto text = [texts](const char* key) { return Escaped(texts ? texts->GetPopupText(key) : std::string()); };
    const std::string json = velisto::VLSJSONParser::GetJsonString(tree::MakeDictionary({
        {"text1", text("DueloraInfo1")},
        {"text2", text("DueloraInfo2")},
        {"text3", text("DueloraInfo3")},
        {"text4", text("DueloraInfo4")},
    }));
    return SpinGameManager::EncodeMachineData(velisto::VLSString::replaceString(json, "\n", "\\n"));
}

} // namespace

// Takes machine before user, while the other posting methods here take user first. Both are
// strings, so the compiler does not notice a swap, and the hash would be made from the wrong
// values.
void SpinGameManager::PostCoinUpdateToTWMachines(long long coins, const std::string& machine, const std::string& user) {
    Send({{"event", "update_primary_currency"}, {"value", coins}}, machine, user);
}

void SpinGameManager::PostVolumeUpdateToTWMachinesWithCallout(bool music, bool effect, bool vo, const std::string& user,
                                                              const std::string& machine) {
    Send({{"event", "set_volume"}, {"music", Flag(music)}, {"effect", Flag(effect)}, {"vo", Flag(vo)}}, machine, user);
}

void SpinGameManager::PostVolumeUpdateToTWMachines(bool music, bool effect, const std::string& user,
                                                   const std::string& machine) {
    // This form has no vo argument and derives it: music off with effect on gives vo 1, and both
    // off gives 0.
    PostVolumeUpdateToTWMachinesWithCallout(music, effect, music || effect, user, machine);
}

// machineName goes into the message for the page to read, whereas machine enters only the signed
// text. The "machine" member is set before the signing so that the hash covers it.
void SpinGameManager::PostMaxBetUpdateForMachine(long maxBet, const std::string& user, const std::string& machineName,
                                                 const std::string& machine, bool setMaxBet) {
    EngineDictionary* bet = tree::MakeDictionary({{"setMaxBet", Flag(setMaxBet)}, {"maxBet", maxBet}});
    EngineDictionary* message = StampedMessage({{"event", "update_max_bet"}, {"bet", bet}});
    tree::Set(message, "machine", Escaped(machineName));
    SendSignedMessage(message, machine, user);
}

// Sends the same event as PostMaxBetUpdateForMachine, but its bet object holds maxPlayerBet and
// maxChipUnlocked in place of maxBet.
void SpinGameManager::PostMaxBetUpdateV2(long maxPlayerBet, long maxChipUnlocked, const std::string& user,
                                         const std::string& machineName, const std::string& machine, bool setMaxBet) {
    EngineDictionary* bet = tree::MakeDictionary(
        {{"maxPlayerBet", maxPlayerBet}, {"maxChipUnlocked", maxChipUnlocked}, {"setMaxBet", Flag(setMaxBet)}});
    EngineDictionary* message = StampedMessage({{"event", "update_max_bet"}, {"bet", bet}});
    tree::Set(message, "machine", Escaped(machineName));
    SendSignedMessage(message, machine, user);
}

void SpinGameManager::StopSlotsAutoSpin(const std::string& user, const std::string& machine) {
    // With no machine nothing is posted, and the HUD buttons are left as they are too.
    if (machine.empty()) return;
    Send({{"event", "stop_auto_spin"}}, machine, user);
    tarnwick::TWCasinoManager::GetInstance()->EnableAllHUDButtons();
}

void SpinGameManager::MachineDidEnterBackground(const std::string& user, const std::string& machine) {
    Send({{"event", "pause_machine"}}, machine, user);
}

void SpinGameManager::MachineWillEnterForeground(const std::string& user, const std::string& machine) {
    Send({{"event", "resume_machine"}}, machine, user);
}

void SpinGameManager::ShowInfoToasterInTWMachines(const std::string& layout, int entry, int duration,
                                                  const std::string& title, const std::string& text,
                                                  const std::string& image, int progress, const std::string& user,
                                                  const std::string& machine) {
    Send({{"event", "show_info_toaster"},
          {"layout", Escaped(layout)},
          {"entry", entry},
          {"duration", duration},
          {"title", Escaped(title)},
          {"text", Escaped(text)},
          {"image", Escaped(image)},
          {"progress", progress}},
         machine, user);
}

void SpinGameManager::PostMessageToTWMachines(const std::string& name, const std::string& message,
                                              const std::string& user, const std::string& machine) {
    Send({{"event", "post_message"}, {"name", Escaped(name)}, {"message", Escaped(message)}}, machine, user);
}

void SpinGameManager::PostMessageToTWMachines(const std::string& name, EngineObject* message, const std::string& user,
                                              const std::string& machine) {
    Send({{"event", "post_message"}, {"name", Escaped(name)}, {"message", message}}, machine, user);
}

void SpinGameManager::PostMachineData(const std::string& user, const std::string& machine) {
    Send({{"event", "set_machine_data"}, {"machineData", sharedManager()->getMachineData()}}, machine, user);
}

// Posts the same event as PostMachineData with the profile and the tournament texts added. It
// stamps the message itself instead of using StampedMessage. Without a tournament manager the type
// and the closing text are sent empty.
void SpinGameManager::PostTournamentData(const std::string& user, const std::string& machine) {
    const std::string data = sharedManager()->getMachineData();
    const std::int64_t stamp = GetServerTimeStamp();
    tarnwick::TournamentManager* tournaments = tarnwick::TWGame::GetTournamentManager();
    EngineDictionary* message = tree::MakeDictionary({
        {"event", "set_machine_data"},
        {"machineData", data},
        {"profileData", TournamentProfile(user)},
        {"tournamentType", Escaped(tournaments ? tournaments->getCurrentTournamentType() : "")},
        {"tournamentOverText", Escaped(tournaments ? tournaments->getCustomMessage() : "")},
        {"infopopup", TournamentInfoTexts()},
        {"timeStamp", static_cast<long long>(stamp)},
    });
    SendSignedMessage(message, machine, user);
}

void SpinGameManager::NotifyOrientationChange(float width, float height, const std::string& user,
                                              const std::string& machine) {
    // The casts drop the fraction: a width of 375.8 is sent as 375.
    Send({{"event", "notify_orientation_change"},
          {"width", static_cast<int>(width)},
          {"height", static_cast<int>(height)}},
         machine, user);
}

// Bypasses SendSignedMessage, so this event has neither timeStamp nor hashValue and needs no user
// or machine.
void SpinGameManager::PostGameExitMessageToDoDMachine() {
    WebviewBaseScreen::PostMessagesToTWMachine(
        velisto::VLSJSONParser::GetJsonString(tree::MakeDictionary({{"event", "back_button_pressed"}})));
}

// Percent-escapes the text and then encodes that as base64: "a b" becomes "a%20b" and then
// "YSUyMGI=". A reader has to undo the two steps in reverse order. libcurl allocates the escaped
// text, hence curl_free as the deleter; if it returns null, an empty text is encoded instead.
std::string SpinGameManager::EncodeMachineData(const std::string& text) {
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    const std::string percent = escaped ? escaped.get() : "";
    return velisto::base64_encode(percent);
}

} // namespace dorodavir
