/*
 * Loads the deployment's settings from a JSON file into one `Settings` object that the whole
 * process shares. `GetSettings` reads and parses the file on its first call and afterwards returns
 * the same object, so a later change of the file is not seen during the run. `Parse` is driven by
 * a table that ties each JSON key to a text field, with the one numeric field handled apart.
 */
#include "foundation/Settings.h"

#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"

namespace velisto {
namespace {

constexpr char kSettingsFile[] = "settings.json";

// Each entry pairs a JSON key with a pointer to the member that it fills, and `Parse` walks the
// whole table. A text field added to `Settings` needs an entry here too, or it stays empty without
// a word in the log. The order of entries does not matter.
constexpr std::pair<const char*, std::string Settings::*> kTextFields[] = {
    {"playerServiceUrl", &Settings::playerServiceUrl},
    {"rewardsClubUrl", &Settings::rewardsClubUrl},
    {"rewardsClubStagingUrl", &Settings::rewardsClubStagingUrl},
    {"rewardsClubIntegrityKey", &Settings::rewardsClubIntegrityKey},
    {"analyticsTrackerUrl", &Settings::analyticsTrackerUrl},
    {"saleTrackerUrl", &Settings::saleTrackerUrl},
    {"errorTrackerUrl", &Settings::errorTrackerUrl},
    {"attributionConfirmUrl", &Settings::attributionConfirmUrl},
    {"attributionUpdateUrl", &Settings::attributionUpdateUrl},
    {"platformBaseUrl", &Settings::platformBaseUrl},
    {"tokenServiceBaseUrl", &Settings::tokenServiceBaseUrl},
    {"socialGraphBaseUrl", &Settings::socialGraphBaseUrl},
    {"supportTicketUrl", &Settings::supportTicketUrl},
    {"supportPageUrl", &Settings::supportPageUrl},
    {"advancedAnalyticsBaseUrl", &Settings::advancedAnalyticsBaseUrl},
    {"advancedAnalyticsStagingBaseUrl", &Settings::advancedAnalyticsStagingBaseUrl},
    {"companionStoreUrl", &Settings::companionStoreUrl},
    {"socialAppSecret", &Settings::socialAppSecret},
    {"analyticsSalt", &Settings::analyticsSalt},
    {"webMessageSalt", &Settings::webMessageSalt},
    {"platformCredential", &Settings::platformCredential},
    {"tokenServiceCredential", &Settings::tokenServiceCredential},
    {"attributionAppToken", &Settings::attributionAppToken},
    {"attributionPurchaseToken", &Settings::attributionPurchaseToken},
    {"triviaUserServerUrl", &Settings::triviaUserServerUrl},
    {"triviaGameServerUrl", &Settings::triviaGameServerUrl},
    {"triviaRealtimeKey", &Settings::triviaRealtimeKey},
    {"triviaAppId", &Settings::triviaAppId},
    {"triviaAppKey", &Settings::triviaAppKey},
    {"userIdPrefix", &Settings::userIdPrefix},
    {"guestEmail", &Settings::guestEmail},
    {"errorOwner", &Settings::errorOwner},
    {"rpcErrorOwner", &Settings::rpcErrorOwner},
    {"webGameErrorOwner", &Settings::webGameErrorOwner},
    {"verificationErrorOwner", &Settings::verificationErrorOwner},
    {"mallMessageErrorOwner", &Settings::mallMessageErrorOwner},
    {"mallPageErrorOwner", &Settings::mallPageErrorOwner},
    {"socialErrorOwner", &Settings::socialErrorOwner},
    {"adApplicationId", &Settings::adApplicationId},
    {"rewardedAdUnitId", &Settings::rewardedAdUnitId},
    {"interstitialAdUnitId", &Settings::interstitialAdUnitId},
    {"staticInterstitialAdUnitId", &Settings::staticInterstitialAdUnitId},
    {"houseAdsAdUnitId", &Settings::houseAdsAdUnitId},
};

} // namespace

Settings Settings::Parse(const std::string& json) {
    const Ref<EngineObject> root = VLSJSONParser::ParseDataWithoutAutorelease(json);
    // Only logged: parsing goes on, and the caller still gets a usable object whose texts are
    // empty.
    if (!tree::Dictionary(root)) engine::Log("%s is missing or is not a JSON object", kSettingsFile);

    Settings settings;
    // For the entry "guestEmail", `settings.*field` is `settings.guestEmail`, assigned the text
    // under that key.
    for (const auto& [key, field] : kTextFields) settings.*field = tree::Text(root, key);
    int index = 0;
    // The array's fixed size sets how many numbers are read: indexes 0 to 4, the id first. Entries
    // past the fifth are ignored.
    for (std::int64_t& number : settings.attributionSecret) {
        number = tree::Int64(tree::At(tree::Array(root, "attributionSecret"), index++));
    }
    return settings;
}

// Threads that make the first call together wait for a single parse. Nothing that runs during that
// parse may call this function, since re-entering the initialisation of a static is undefined.
const Settings& GetSettings() {
    // Never destroyed: a detached worker may still read it while the process exits.
    static const auto* settings = new Settings(Settings::Parse(VLSFileSaverAdapter::GetFileFileContent(kSettingsFile)));
    return *settings;
}

} // namespace velisto
