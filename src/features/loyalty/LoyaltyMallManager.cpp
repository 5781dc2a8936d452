/*
 * Builds the signed address that opens the loyalty mall's page and the signed messages posted to
 * it. A post takes a fresh stamp, puts it into a dictionary and hands that to SendSigned, which
 * hashes the JSON text, adds the hash as a member and passes the result to
 * LoyaltyMallBaseWebViewScreen. The stamp has to be in the dictionary before SendSigned runs,
 * because it is part of the hashed text. The static functions reach the same shared instance as
 * the posting methods, so the last issued stamp, the hashing key and the casino name are common to
 * them.
 */
#include "features/loyalty/LoyaltyMallManager.h"

#include "casino/CasinoAccess.h"
#include "data/player/SunnyUserData.h"
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "services/device/TWGenericUtils.h"

#include <cstdio>

namespace tarnwick {
namespace {

using tree::Escaped;

// GenerateBaseTWHTMLURL appends the machine name straight to the base, so a base given by a caller
// has to end at the same point, ready for that value.
constexpr const char* kDefaultBase = "http://127.0.0.1:8080/TWHTML/index.html?machineName=";
constexpr const char* kEmailKey = "EMAIL_LOGGED_IN";

// Switches travel as the numbers 0 and 1, not as JSON true and false.
int Flag(bool on) { return on ? 1 : 0; }

std::string Base64Json(const EngineObject* tree) {
    return velisto::base64_encode(velisto::VLSJSONParser::GetJsonString(tree));
}

/// The flag is kept at once: the page's next request must not surface the mall again.
int TakeSurfacingFlag() {
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    // The first call finds the flag unset, sets and saves it and returns 1; while the record keeps
    // the flag, later calls return 0 without saving.
    if (record.isLMAnnouncementShown) return 0;
    record.isLMAnnouncementShown = true;
    whitelabel::PlayerService().SaveModifiedUserData();
    return 1;
}

// When the player record is of another type the cast gives null and the text is "0", so the member
// is a string in both cases.
std::string ClubNumber() {
    const auto* club = dynamic_cast<const sunnyCove::SunnyUserData*>(&whitelabel::PlayerRecord());
    return std::to_string(club ? club->clubGNumber : 0);
}

// The holder is allocated once and not deleted, so no destructor runs for it at exit; Purge
// empties it and sharedManager can fill it again.
Ref<LoyaltyMallManager>& LoyaltyMallManagerInstance() {
    static auto* instance = new Ref<LoyaltyMallManager>;
    return *instance;
}

} // namespace

LoyaltyMallManager* LoyaltyMallManager::sharedManager() {
    Ref<LoyaltyMallManager>& instance = LoyaltyMallManagerInstance();
    if (!instance) instance = Ref<LoyaltyMallManager>::Adopt(new LoyaltyMallManager);
    return instance;
}

// The hashing key and the casino name go back to their defaults too. A plain pointer taken before
// the call does not lead to the manager made afterwards.
void LoyaltyMallManager::Purge() { LoyaltyMallManagerInstance() = nullptr; }

std::int64_t LoyaltyMallManager::GetServerTimeStamp() {
    LoyaltyMallManager& manager = *sharedManager();
    std::int64_t stamp = whitelabel::PlayerService().GetCurrentServerTime();
    // Keeps stamps strictly rising when several are taken within one second or the clock steps
    // back. With 100 issued last, a clock of 100 gives 101, a second call at 100 gives 102, and a
    // clock of 105 then gives 105.
    if (manager.lastIssuedTimeStamp >= stamp) stamp = manager.lastIssuedTimeStamp + 1;
    manager.lastIssuedTimeStamp = stamp;
    return stamp;
}

// For a = "K|T" and b = "U" the digest covers "K|T|U" with the salt right behind it. The mall's
// screen checks the page's messages with this same function, so a change here affects both
// directions.
std::string LoyaltyMallManager::GetTWHashValue(const std::string& a, const std::string& b) {
    // Nothing separates the player from the salt: the page hashes the same text.
    return velisto::VLSUtils::digestString(a + "|" + b + velisto::GetSettings().webMessageSalt);
}

std::string LoyaltyMallManager::GetTWHashValueForApi(const std::string& a, const std::string& b) {
    return velisto::VLSUtils::digestString(a + "|" + b);
}

std::string LoyaltyMallManager::EncodeMachineData(const std::string& text) {
    std::string escaped;
    // The byte must be unsigned: isalnum is undefined for negative values, and "%02X" would print
    // a negative one with more than two digits. A space becomes "%20", and a two-byte UTF-8 letter
    // becomes two such groups.
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            escaped += static_cast<char>(byte);
        } else {
            // Room for the percent sign, two hex digits and the terminator.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", byte);
            escaped += hex;
        }
    }
    return velisto::base64_encode(escaped);
}

std::string LoyaltyMallManager::GenerateBaseTWHTMLURL(std::int64_t coins, const std::string& userId, int hudHeight,
                                                      const std::string& layout, bool music, bool effect, bool vo,
                                                      const std::string& loadingAssetFolder,
                                                      const std::string& baseUrl) {
    const std::string volume =
        Base64Json(tree::MakeDictionary({{"music", Flag(music)}, {"effect", Flag(effect)}, {"vo", Flag(vo)}}));
    // Taken once and used in both the hash and the address; a second call would return a higher
    // stamp and the two would no longer agree.
    const std::int64_t stamp = GetServerTimeStamp();
    // For stamp 100, 5000 coins and user "u1" the hashed text is "LoyaltyMall|100|5000|u1" plus
    // the salt.
    const std::string hash =
        GetTWHashValue(std::string(kMachineName) + "|" + std::to_string(stamp) + "|" + std::to_string(coins), userId);
    return (baseUrl.empty() ? kDefaultBase : baseUrl) + kMachineName + "&coins=" + std::to_string(coins) +
           "&userID=" + userId + "&layout=" + layout + "&hashValue=" + hash + "&volume=" + volume +
           "&timeStamp=" + std::to_string(stamp) + "&hudHeight=" + std::to_string(hudHeight) +
           "&loadingAssetFolder=" + loadingAssetFolder + "&casino=" + sharedManager()->casinoName +
           "&machineType=" + kMachineName + "&platform=mobile";
}

void LoyaltyMallManager::SendSigned(EngineDictionary* message, const std::string& key, const std::string& userKey) {
    // Serialised before the hash is added, so the hash covers the message without its own
    // "hashValue"; the second serialisation below is the text that is sent.
    const std::string text = velisto::VLSJSONParser::GetJsonString(message);
    tree::Set(message, "hashValue", GetTWHashValue(key + "|" + text, userKey));
    LoyaltyMallBaseWebViewScreen::PostMessagesToTWMachine(velisto::VLSJSONParser::GetJsonString(message));
}

void LoyaltyMallManager::PostLoyaltyMallData(const std::string& userId, const std::string& machineId) {
    const std::string name = whitelabel::PlayerService().GetFirstName();
    // Taken while the data is gathered, so a second request already reads 0.
    const int showSurfacing = TakeSurfacingFlag();
    const std::string email = velisto::VLSUserDefaults::standardUserDefaults()->getString(kEmailKey);
    // Names and addresses are the player's own text: escaped, a line break still reads as the two characters "\n".
    EngineDictionary* data = tree::MakeDictionary({
        {"profile", tree::MakeDictionary({{"name", Escaped(name)},
                                          {"currentPoint", whitelabel::PlayerService().getLoyaltyMallPointsValue()},
                                          {"email", Escaped(email)},
                                          {"clubGNumber", ClubNumber()}})},
        {"showSurfacing", showSurfacing},
        {"sessionId", Escaped(whitelabel::PlayerService().getCurrentSessionID())},
        {"appID", Escaped(velisto::TWGenericUtils::GetFacebookAppID())},
        {"platform", Escaped(velisto::TWGenericUtils::GetPlatform())},
    });
    // The whole tree becomes one string member, so the outer message's hash covers the encoded
    // form.
    const std::string machineData = EncodeMachineData(velisto::VLSJSONParser::GetJsonString(data));
    const std::int64_t stamp = GetServerTimeStamp();
    // Signed with the machine id from the page's request, not with the hashing key that the other
    // posts fall back on.
    sharedManager()->SendSigned(tree::MakeDictionary({{"event", "set_machine_data"},
                                                      {"machineData", machineData},
                                                      {"timeStamp", static_cast<long long>(stamp)}}),
                                machineId, userId);
}

void LoyaltyMallManager::PostMessageToTWMachines(const std::string& name, const std::string& message,
                                                 const std::string& userKey, const std::string& key) {
    const std::int64_t stamp = GetServerTimeStamp();
    SendSigned(tree::MakeDictionary({{"event", "post_message"},
                                     {"name", Escaped(name)},
                                     {"message", Escaped(message)},
                                     {"timeStamp", static_cast<long long>(stamp)}}),
               key.empty() ? hashingKey : key, userKey);
}

// Here the message stays a nested tree, so the page reads an object where the other overload sends
// escaped text.
void LoyaltyMallManager::PostMessageToTWMachines(const std::string& name, EngineObject* message,
                                                 const std::string& userKey, const std::string& key) {
    const std::int64_t stamp = GetServerTimeStamp();
    SendSigned(tree::MakeDictionary({{"event", "post_message"},
                                     {"name", Escaped(name)},
                                     {"message", message},
                                     {"timeStamp", static_cast<long long>(stamp)}}),
               key.empty() ? hashingKey : key, userKey);
}

// The voice switch has no input of its own and is on when either of the others is: music off and
// effects on gives 0, 1 and 1.
void LoyaltyMallManager::PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey) {
    const std::int64_t stamp = GetServerTimeStamp();
    SendSigned(tree::MakeDictionary({{"event", "set_volume"},
                                     {"music", Flag(music)},
                                     {"effect", Flag(effects)},
                                     {"vo", Flag(music || effects)},
                                     {"timeStamp", static_cast<long long>(stamp)}}),
               hashingKey, userKey);
}

void LoyaltyMallManager::ShowGame(bool flag) { LoyaltyMallBaseWebViewScreen::ShowGame(flag); }

void LoyaltyMallManager::HideGame(bool flag) { LoyaltyMallBaseWebViewScreen::HideGame(flag); }

} // namespace tarnwick
