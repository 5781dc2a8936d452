/*
 * Links a players club card to the account by asking the server to validate it. A request starts
 * either from a typed number and last name or from the launch options that the companion app left,
 * and both go through `ValidateClubG`. The answer lands in one of two callbacks, which hide the
 * loader and post the outcome as a notification. An accepted card is also written to the player's
 * record, whose `clubGUpdateStatus` then keeps later launch options from being validated.
 */
#include "casino/CasinoAccess.h"
#include "casino/app/SunnyCoveUtils.h"
#include "casino/app/popups/GClubConnect.h"
#include "casino/app/popups/GClubSuccess.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/SunnyUserData.h"
#include "engine/base/Log.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupManager.h"

using namespace tarnwick;
using namespace velisto;
using namespace whitelabel;

namespace sunnyCove {
namespace {

constexpr char kNumberKey[] = "playerId";
constexpr char kLastNameKey[] = "playerLastname";

// A field that the reply leaves out keeps its earlier value in the record, but the card counts as
// linked either way.
void SaveLinkedCard(const EngineDictionary* card) {
    SunnyUserData* record = SunnyUserData::GetInstance();
    if (tree::Has(card, kNumberKey)) record->clubGNumber = tree::Int64(card, kNumberKey);
    if (tree::Has(card, kLastNameKey)) record->clubGLastName = tree::Text(card, kLastNameKey);
    record->clubGUpdateStatus = true;
    PlayerService().SaveModifiedUserData();
}

void TellLoyaltyMall(const EngineDictionary* card) {
    // The number travels as text, and is an empty string when the reply has none.
    const std::string number = tree::Has(card, kNumberKey) ? std::to_string(tree::Int64(card, kNumberKey)) : "";
    EngineDictionary* message = tree::MakeDictionary({{"connected", true}, {"clubGNumber", number}, {"type", "clubG"}});
    LoyaltyMallManager::GetInstance()->PostMessageToTWMachines("loyaltymall", message,
                                                               PlayerService().GetUserIdWithPrefix(), "LoyaltyMall");
}

} // namespace

void SunnyCoveUtils::ValidateClubG(Text number, Text lastName, Text companionData) {
    TWGenericUtils::ShowCustomLoader("ProgressSpinner");
    // All five keys are sent whichever way the request began; the caller passes empty text for the
    // part it does not have. The whole card goes out as one escaped JSON string, the last
    // parameter of the call.
    const EngineDictionary* card = tree::MakeDictionary({{kNumberKey, number},
                                                         {kLastNameKey, lastName},
                                                         {"vendorId", TWGenericUtils::GetIdentifierForVendor()},
                                                         {"advId", TWGenericUtils::GetAdvertisingIdentifier()},
                                                         {"zazizeData", companionData}});
    JSONRPCClient::CallServerMethodWithParams({this, &SunnyCoveUtils::ValidateClubGSuccess},
                                              {this, &SunnyCoveUtils::ValidateClubGFailed}, "ClubG.validateUser",
                                              {PlayerService().GetUserIdWithPrefix(), TWGenericUtils::GetPlatform(),
                                               TWGenericUtils::GetGameVersion(),
                                               VLSJSONParser::GetEscapedJsonString(card)});
}

void SunnyCoveUtils::ValidateClubGSuccess(EngineDictionary* reply) {
    TWGenericUtils::HideCustomLoader();
    // The rest of the reply authenticates the card, and stays out of the log.
    const std::string status = tree::Text(reply, "status");
    engine::Log("Club G validation status: %s", status.c_str());
    // A refusal also arrives here, as an answer with another status. It posts the same failure as
    // a call that got no answer, so listeners cannot tell the two apart.
    if (status != "200") {
        Post(kClubGValidationFailed);
        return;
    }

    GClubConnect::ReportOutcome("login");
    TWPopupManager::GetInstance()->AddPopup(MakeRef<GClubSuccess>(clubGConnectFromOOC), true);
    const EngineDictionary* card = tree::Dictionary(reply, "data");
    // The record is updated before the success is posted, so a listener that reads it finds the
    // new card.
    SaveLinkedCard(card);
    if (GameDelegate().getIsLoyaltymallActive()) TellLoyaltyMall(card);
    Post(kClubGValidationSuccess);
}

void SunnyCoveUtils::ValidateClubGFailed() {
    TWGenericUtils::HideCustomLoader();
    engine::Log("Club G validation got no answer");
    Post(kClubGValidationFailed);
}

void SunnyCoveUtils::CheckAppLaunchTasksForZazize() {
    // Before that, the main lobby runs the task once it is up.
    if (TWGame::GetInstance()->getLobbyIdleAfterLoading()) PerformAppLaunchTasksForZazize();
}

void SunnyCoveUtils::PerformAppLaunchTasksForZazize() {
    if (MobileDefaultsVO::Current()->disableZazizeRelaunchCheck) return;
    const std::string launchOptions = TWGenericUtils::GetZazizeLaunchOptionsEncodedString();
    // A card that is already linked leaves the launch options where they are, unsent.
    if (launchOptions.empty() || PlayerRecord().clubGUpdateStatus) return;
    ValidateClubG("", "", launchOptions);
    // Cleared once the request is out, without waiting for its answer: a second call does not send
    // the same options again, and a refused validation is not repeated from them.
    TWGenericUtils::ClearZazizeLaunchOptionsEncodedString();
}

} // namespace sunnyCove
