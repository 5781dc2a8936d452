/*
 * Fetches the player's session token over HTTP, keeps it in the shared manager and checks whether
 * the server still accepts it. Init has to supply both URLs first, as an empty one stops the
 * matching request. Replies arrive as notifications: a token reply stores the token and the time,
 * while a validity reply either renews the time or drops the token and asks for a new one. A flag
 * for each kind of request keeps a second one from starting while the first is pending.
 */
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/web/SpinGameManager.h"
#include "net/http/VLSHTTPClient.h"
#include "services/device/TWGenericUtils.h"

namespace dorodavir {
namespace {

std::int64_t Now() { return engine::Clock::Seconds(); }

/// Whether the token was asked for or checked too recently to be asked about again.
bool UpdatedRecently(std::int64_t lastUpdated) {
    // The time compared here is set when a reply delivers or confirms a token, not when a request
    // is sent.
    const std::int64_t elapsed = Now() - lastUpdated;
    if (elapsed >= SpinGameManager::kTokenQuietSeconds) return false;
    engine::Log("Player Session Recently Updated... %ld", static_cast<long>(elapsed));
    return true;
}

std::string RequestBody() {
    return "appId=" + velisto::TWGenericUtils::GetFacebookAppID() +
           "&userID=" + tarnwick::TWGame::GetUserDataManager()->GetUserIdWithPrefix() +
           "&platform=" + velisto::TWGenericUtils::GetPlatform();
}

/// The reply as an object, or null for the transport's "ERROR", a bare value or text that is not JSON.
EngineDictionary* ReplyObject(const EngineString* reply) {
    return reply ? tree::Dictionary(velisto::VLSJSONParser::ParseData(reply->GetText())) : nullptr;
}

} // namespace

void SpinGameManager::Init(std::string tokenURL, std::string validateURL) {
    SpinGameManager* manager = sharedManager();
    manager->setSpinTokenURL(std::move(tokenURL));
    manager->setSpinTokenValidateURL(std::move(validateURL));
}

void SpinGameManager::GetSessionToken() { sharedManager()->requestToken(); }

void SpinGameManager::ForceRefreshToken() { sharedManager()->forceRequestToken(); }

void SpinGameManager::CheckAndUpdateSessionToken() { sharedManager()->checkValid(); }

std::string SpinGameManager::GetToken() { return sharedManager()->getplayerToken(); }

void SpinGameManager::ResetToken() {
    SpinGameManager* manager = sharedManager();
    manager->setplayerToken({});
    manager->setLastUpdatedTime(0);
}

// A token already held is checked, not replaced. This method and checkValid hand over to each
// other but cannot loop: this one does so only with a token held, the other only without one.
void SpinGameManager::requestToken() {
    if (getSpinTokenURL().empty() || getTokenRequestCalled()) {
        engine::Log("Please configure the token URL");
        return;
    }
    if (UpdatedRecently(getLastUpdatedTime())) return;
    if (!getplayerToken().empty()) {
        checkValid();
        return;
    }
    SendTokenRequest();
}

void SpinGameManager::checkValid() {
    if (getSpinTokenValidateURL().empty() || getValidationCalled()) {
        engine::Log("Please configure the token validation URL");
        return;
    }
    if (UpdatedRecently(getLastUpdatedTime())) return;
    if (getplayerToken().empty()) {
        requestToken();
        return;
    }
    setValidationCalled(true);
    setValidateClient(velisto::VLSHTTPClient::SendDataToServer(getSpinTokenValidateURL(), "", RequestBody(),
                                                               kTokenValidityCheckSucessEvent,
                                                               {kTokenValidateHeader + getplayerToken(), ""}));
    velisto::Observe(kTokenValidityCheckSucessEvent, this, &SpinGameManager::tokenValidityCheckSucess);
}

// Skips both the quiet period and the check of a held token. The old token stays available through
// GetToken until a reply brings a new one.
void SpinGameManager::forceRequestToken() {
    if (getSpinTokenURL().empty() || getTokenRequestCalled()) {
        engine::Log("Please configure the token URL");
        return;
    }
    SendTokenRequest();
}

void SpinGameManager::SendTokenRequest() {
    setTokenRequestCalled(true);
    const std::string credential = kTokenRequestHeader + velisto::GetSettings().tokenServiceCredential;
    setRequestClient(velisto::VLSHTTPClient::SendDataToServer(getSpinTokenURL(), "", RequestBody(),
                                                              kTokenRequestSucessEvent, {credential, ""}));
    velisto::Observe(kTokenRequestSucessEvent, this, &SpinGameManager::tokenRequestSucess);
}

void SpinGameManager::tokenRequestSucess(EngineString* reply) {
    // Cleared whatever the reply holds, so that a failed request can be made again.
    setTokenRequestCalled(false);
    velisto::StopObserving(kTokenRequestSucessEvent, this);
    // An error body is JSON too: only a reply that holds a token replaces the one held.
    const std::string token = tree::Text(ReplyObject(reply), "token");
    if (token.empty()) return;
    setplayerToken(token);
    setLastUpdatedTime(Now());
}

void SpinGameManager::tokenValidityCheckSucess(EngineString* reply) {
    setValidationCalled(false);
    velisto::StopObserving(kTokenValidityCheckSucessEvent, this);
    const EngineDictionary* status = ReplyObject(reply);
    // A reply that is no object says nothing about the token, so the token and its time are kept
    // and a later check can ask again.
    if (!status) return;
    if (tree::Text(status, "status") == RES_OK) {
        setLastUpdatedTime(Now());
        return;
    }
    engine::Log("Tokern Status : %s", tree::Text(status, "errorMessage").c_str());
    // Both are cleared before requestToken runs: a token still held would send it back to
    // checkValid, and a recent time would stop it at the quiet period.
    setplayerToken({});
    setLastUpdatedTime(0);
    requestToken();
}

} // namespace dorodavir
