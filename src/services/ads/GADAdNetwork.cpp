/*
 * Maps the class names reported by Java to short network names by searching for known parts, and
 * sends ad events to analytics together with the player's balances.
 */
#include "services/ads/GADAdNetwork.h"

#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <utility>

namespace tarnwick::gad {
namespace {

/// In the order of the search: the first found decides.
const std::pair<const char*, const char*> kNetworks[] = {
    {"AdColony", "adcolony"},   {"Applovin", "applovin"},     {"AdMob", "admob"},
    {"MoPub", "mopub"},         {"Tapjoy", "tapjoy"},         {"GADMAdapterCustomEvents", "custom"},
    {"Facebook", "fbaudience"}, {"IronSource", "ironsource"}, {"Vungle", "vungle"},
    {"Unity", "unityads"},      {"InMobi", "inmobi"},         {"Chartboost", "chartboost"},
};

constexpr const char* kDefaultNetwork = "admob";

} // namespace

// The search is case-sensitive and takes the first match in table order, not in the name: one
// containing both "Unity" and "AdMob" gives "admob". An empty name matches nothing and gets the
// default.
std::string NormaliseNetworkName(const std::string& javaName) {
    for (const auto& [part, network] : kNetworks) {
        if (javaName.find(part) != std::string::npos) return network;
    }
    return kDefaultNetwork;
}

std::string NormaliseSurveyNetworkName(const std::string& javaName) {
    return javaName.find("Pollfish") != std::string::npos ? "pollfish" : kDefaultNetwork;
}

void TrackAd(const std::string& action, const std::string& label, const std::string& state,
             const std::string& analyticsName, const std::string& networkName) {
    // The balances are read at each report, so the start and the end of one ad may carry different
    // amounts.
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackVideoBonus(action, label, state, analyticsName, networkName,
                                                             balances.coins, balances.xp, "");
}

} // namespace tarnwick::gad
