// Tells the attribution service, once per app version, which campaign brought the player.

#include "data/player/PlayerRequests.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/Settings.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "net/http/VLSHTTPClient.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace requests;
using velisto::TWGenericUtils;

namespace {

constexpr const char* kConfirmResponse = "SetSourceAndCampaignResponse";
constexpr const char* kUpdateResponse = "UpdateSourceAndCampaignResponse";

std::string Attribution(AdjustAttributeParameters parameter) {
    return TarnwickAnalyticsManager::GetInstance()->GetAdjustAtributionParameter(parameter);
}

std::string TrackingId() {
    std::string id = TWGenericUtils::GetInstallRefferer();
    if (id.empty()) id = TWGenericUtils::GetInstance()->GetAppLaunchParam("trackingId");
    return id.empty() ? Attribution(AdjustAttributeParameters::Tracker) : id;
}

/// The service expects the values as they are, without URL encoding.
std::string ReportBody(const std::string& blobId) {
    using enum AdjustAttributeParameters;
    return "userID=" + blobId + "&appID=" + TWGenericUtils::GetFacebookAppID() + "&appPlatform=" + Platform() +
           "&appVersionNumber=" + TWGenericUtils::GetVersionName() + "&trackingID=" + TrackingId() +
           "&campaignID=" + Attribution(Campaign) + "&adgroupID=" + Attribution(AdGroup) +
           "&networkID=" + Attribution(Network) + "&creativeID=" + Attribution(Creative);
}

Ref<velisto::VLSHTTPClient> PostReport(const std::string& url, const std::string& blobId, const char* notification) {
    return velisto::VLSHTTPClient::SendDataToServer(url, velisto::VLSFileSaverAdapter::GetUserAgent(),
                                                    ReportBody(blobId), notification);
}

/// Any answer counts, even an error page.
void RememberIfDelivered(const EngineString* response) {
    if (tree::Text(response) == velisto::kHTTPClientError) return;
    velisto::UserDefaults().setString(TWGenericUtils::GetVersionName(), "UserAcquisitionUpdatedAppVersion");
}

} // namespace

void TWUserDataManager::setSourceCampagine(velisto::VLSHTTPClient* client) { sourceCampaign = client; }

void TWUserDataManager::setSourceCampagineUpdate(velisto::VLSHTTPClient* client) { sourceCampaignUpdate = client; }

void TWUserDataManager::SetSourceAndCampaign() {
    velisto::Observe(kConfirmResponse, this, &TWUserDataManager::SetSourceAndCampaignListener);
    sourceCampaign = PostReport(velisto::GetSettings().attributionConfirmUrl, blobId, kConfirmResponse);
}

// A report that did not arrive was sent again at once, and again for as long as the service could not be reached: an
// endless round of requests with no pause between them. The version is marked only once a report arrives, so the next
// start sends it again.
void TWUserDataManager::SetSourceAndCampaignListener(EngineString* response) {
    sourceCampaign = nullptr;
    velisto::StopObserving(kConfirmResponse, this);
    RememberIfDelivered(response);
}

void TWUserDataManager::UpdateSourceAndCampaign() {
    velisto::Observe(kUpdateResponse, this, &TWUserDataManager::UpdateSourceAndCampaignListener);
    sourceCampaignUpdate = PostReport(velisto::GetSettings().attributionUpdateUrl, blobId, kUpdateResponse);
}

void TWUserDataManager::UpdateSourceAndCampaignListener(EngineString* response) {
    sourceCampaignUpdate = nullptr;
    velisto::StopObserving(kUpdateResponse, this);
    RememberIfDelivered(response);
}

} // namespace tarnwick
