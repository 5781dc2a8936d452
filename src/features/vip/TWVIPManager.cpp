#include "features/vip/TWVIPManager.h"

#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "data/config/VIPGameDataVO.h"
#include "data/config/VIPPurchaseBenefitsVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

namespace tarnwick {
namespace {

using velisto::JSONRPCClient;

int StoredTier() {
    const TWUserData* record = TWUserDataManager::GetInstance()->getTWUserObject();
    return record ? tree::Int(tree::Child(record->getParameters(), "vipData"), "tier") : 0;
}

/// The status of a report whose points the server has booked.
constexpr char kBooked[] = "success";
/// How often a report of points is sent again after a failure.
constexpr int kReportRetries = 3;
/// The reports of points that the server has not booked yet, kept on the device so that points earned outlive the
/// last resend of their report, a kill or a restart: entries of "player", "method", "details" and "time", the time
/// their signature was made with.
constexpr const char* kKeptReportsKey = "VIPReportsNotBooked";
/// The server takes a signed time up to a day away from its clock: an older report cannot go again as it was signed,
/// and signed anew it could be booked twice, where the first was booked with only its reply lost.
constexpr std::int64_t kLongestReportResendAge = 23 * 60 * 60;

std::int64_t WithShare(int points, float share) { return points + static_cast<std::int64_t>(points * share); }

std::unique_ptr<TWVIPManager>& VIPManagerInstance() {
    static auto* instance = new std::unique_ptr<TWVIPManager>;
    return *instance;
}

} // namespace

TWVIPManager* TWVIPManager::GetInstance() {
    std::unique_ptr<TWVIPManager>& instance = VIPManagerInstance();
    if (!instance) instance = std::make_unique<TWVIPManager>();
    return instance.get();
}

void TWVIPManager::Purge() { VIPManagerInstance().reset(); }

void TWVIPManager::InitializeVIPManager(const EngineObject* tierRows, const EngineObject* purchaseBenefitRows) {
    tiers = TWBasicVO::GetVODictionary<VIPGameDataVO>(tierRows, "tier");
    if (tiers->IsEmpty()) tiers = nullptr;
    purchaseBenefits = TWBasicVO::GetVODictionary<VIPPurchaseBenefitsVO>(purchaseBenefitRows, "id");
    status = {.tier = StoredTier()};
    initialized = true;
    SendKeptReports();
    GetVIPStatusFromServer();
}

VIPGameDataVO* TWVIPManager::GetTier(int tier) const {
    return tree::Object<VIPGameDataVO>(tiers, std::to_string(tier));
}

VIPGameDataVO* TWVIPManager::GetNextTier() const { return status.tier < INT_MAX ? GetTier(status.tier + 1) : nullptr; }

float TWVIPManager::GetProgressToNextTier() const {
    const VIPGameDataVO* current = GetTier(status.tier);
    const VIPGameDataVO* next = GetNextTier();
    if (!current) return 0;
    if (!next || next->pointsRequired <= current->pointsRequired) return 1;
    // The share of the next tier's points that the player holds, as the meter's "points / goal" text reads.
    return std::clamp(static_cast<double>(status.statusPoints) / static_cast<double>(next->pointsRequired), 0.0, 1.0);
}

VIPBonusData TWVIPManager::GetBonusDataForLevelUp(long level, std::int64_t, int levelsGained) {
    const VIPGameDataVO* tier = GetTier(status.tier);
    if (!tier) return {};
    const VIPBonusData bonus{tier->additionalBonusForLevelUp, std::int64_t{tier->statusPointsForLevelUp} * levelsGained,
                             std::int64_t{tier->rewardPointsForLevelUp} * levelsGained};
    AddPoints(bonus);
    ReportPoints("User.setVIPLevelUpStatusPoints",
                 tree::MakeDictionary({{"level", level}, {"levelJump", levelsGained}}));
    return bonus;
}

VIPBonusData TWVIPManager::GetBonusDataForEvent(const std::string& event, std::int64_t, int count) {
    const VIPGameDataVO* tier = GetTier(status.tier);
    if (!tier) return {};
    const VIPBonusData bonus{tree::Float(tier->extraBonusAdditions, event),
                             std::int64_t{tree::Int(tier->extraStatusPointAwards, event)} * count,
                             std::int64_t{tree::Int(tier->extraRewardPointAwards, event)} * count};
    AddPoints(bonus);
    ReportPoints("User.setVIPCustomStatusPoints", tree::MakeDictionary({{"event", event}, {"count", count}}));
    return bonus;
}

// The server grants a purchase's points when it validates the receipt, so there is nothing to report.
VIPBonusData TWVIPManager::GetBonusDataForPurchaseOf(const std::string& packId, std::int64_t coins,
                                                     bool firstPurchase) {
    const VIPBonusData bonus = GetBonusDataForRevalidationPurchaseOf(packId, coins, firstPurchase);
    AddPoints(bonus);
    return bonus;
}

VIPBonusData TWVIPManager::GetBonusDataForRevalidationPurchaseOf(const std::string& packId, std::int64_t,
                                                                 bool firstPurchase) {
    GetVIPStatusFromServer();
    const VIPGameDataVO* tier = GetTier(status.tier);
    if (!tier || !tree::Has(purchaseBenefits, packId)) return {};
    const auto [statusPoints, rewardPoints] = GetPurchaseRewardsForPack(packId, firstPurchase);
    return {tier->additionalCoinsOnPurchase, WithShare(statusPoints, tier->additionalStatusPointsOnPurchase),
            WithShare(rewardPoints, tier->additionalRewardPointsOnPurchase)};
}

std::pair<int, int> TWVIPManager::GetPurchaseRewardsForPack(const std::string& packId, bool firstPurchase) const {
    const auto* pack = tree::Object<VIPPurchaseBenefitsVO>(purchaseBenefits, packId);
    if (!pack) return {};
    if (firstPurchase) return {pack->firstPurchaseStatusPoints, pack->firstPurchaseRewardPoints};
    return {pack->recurringPurchaseStatusPoints, pack->recurringPurchaseRewardPoints};
}

void TWVIPManager::AddPoints(const VIPBonusData& bonus) {
    status.statusPoints += bonus.statusPoints;
    status.rewardPoints += bonus.rewardPoints;
}

void TWVIPManager::ReportPoints(const std::string& method, EngineDictionary* details) {
    const TWUserDataManager* player = TWUserDataManager::GetInstance();
    const int report = ++reportCount;
    pendingReports[report] = {player->GetUserIdWithPrefix(), method,
                              velisto::VLSJSONParser::GetJsonString(TWDynamoDBParser::encode(details)),
                              player->GetCurrentServerTime()};
    WriteKeptReports();
    SendReport(report);
}

// Kept only in memory, the report of a level-up's points that failed on every resend was dropped, and the points that
// the player had earned were lost for good, with the tier they reached: each report stays on the device until the
// server books it, and a later start sends it again as it was, signed alike, so that the server books it once even
// where an earlier send was booked and only its reply was lost.
void TWVIPManager::SendKeptReports() {
    const std::string player = TWUserDataManager::GetInstance()->GetUserIdWithPrefix();
    // The device holds every report of points not yet booked, also those of this run still on their way.
    pendingReports.clear();
    const std::int64_t now = TWUserDataManager::GetInstance()->GetCurrentServerTime();
    for (const Ref<EngineDictionary>& entry :
         tree::Each<EngineDictionary>(velisto::UserDefaults().getEngineObject(kKeptReportsKey))) {
        const std::int64_t time = tree::Int64(entry, "time");
        if (std::abs(now - time) >= kLongestReportResendAge) continue;
        pendingReports[++reportCount] = {tree::Text(entry, "player"), tree::Text(entry, "method"),
                                         tree::Text(entry, "details"), time};
    }
    WriteKeptReports();
    for (const auto& [id, report] : pendingReports) {
        if (report.player == player) SendReport(id);
    }
}

void TWVIPManager::WriteKeptReports() const {
    EngineArray* entries = tree::MakeArray();
    for (const auto& [id, report] : pendingReports) {
        tree::Add(entries, tree::MakeDictionary({{"player", report.player},
                                                 {"method", report.method},
                                                 {"details", report.details},
                                                 {"time", report.time}}));
    }
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    defaults.setEngineObject(entries, kKeptReportsKey);
    // A kill right after the level-up must not take its points.
    defaults.synchronize();
}

void TWVIPManager::SendKeptReportsAgain() {
    const std::string player = TWUserDataManager::GetInstance()->GetUserIdWithPrefix();
    for (auto& [id, report] : pendingReports) {
        if (report.player != player || report.attempts <= kReportRetries) continue;
        report.attempts = 0;
        SendReport(id);
    }
}

bool TWVIPManager::HasPointsOnTheirWay() const {
    const std::string player = TWUserDataManager::GetInstance()->GetUserIdWithPrefix();
    return fetching ||
           std::ranges::any_of(pendingReports, [&](const auto& report) { return report.second.player == player; });
}

void TWVIPManager::SendReport(int report) {
    const PendingReport& pending = pendingReports.at(report);
    const TWUserDataManager* player = TWUserDataManager::GetInstance();
    const Callback onSuccess(this, [this, report](EngineDictionary* reply) {
        if (tree::Text(reply, "status") != kBooked) return ReportFailed(report);
        pendingReports.erase(report);
        WriteKeptReports();
        GetVIPStatusFromServer();
    });
    const Callback onFailure(this, [this, report] { ReportFailed(report); });
    JSONRPCClient::CallServerMethodWithHashing(onSuccess, onFailure, player->getFBSecretKey(), pending.time,
                                               NextMethodKey(pending.method), {pending.player, pending.details});
}

// Only fetching the status after a failed report, or after an answer that books nothing, lost the points that a
// level-up had earned for good, where one failure of the call is all it takes: the report is sent again as it was,
// with its first time, so that its signature is the same and the server books its points once, even when only the
// reply was lost.
void TWVIPManager::ReportFailed(int report) {
    // The server may have booked the points with only the reply gone: the status tells the tier they reached at once.
    GetVIPStatusFromServer();
    const auto pending = pendingReports.find(report);
    if (pending == pendingReports.end()) return;
    // Past its last resend the report waits on the device for the next start.
    if (++pending->second.attempts <= kReportRetries) SendReport(report);
}

void TWVIPManager::GetVIPStatusFromServer() {
    const std::string methodKey = NextMethodKey("Vip.getStatus");
    newestFetch = callCount;
    fetching = true;
    const Callback onSuccess(this, [this, fetch = newestFetch](EngineObject* reply) {
        if (fetch == newestFetch) GetVIPStatusFromServerSuccess(reply);
    });
    const Callback onFailure(this, [this, fetch = newestFetch] {
        if (fetch == newestFetch) EndFetch(GetVIPStatusFailed());
    });
    JSONRPCClient::CallServerMethodWithParams(onSuccess, onFailure, methodKey,
                                              {TWUserDataManager::GetInstance()->GetUserIdWithPrefix()});
}

void TWVIPManager::GetVIPStatusFromServerSuccess(EngineObject* reply) {
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    if (!tree::Has(data, "tier")) return EndFetch(GetVIPStatusFailed());
    UpdateUserVIPStatus(
        {tree::Int(data, "tier"), tree::Int64(data, "statusPoints"), tree::Int64(data, "rewardPoints")});
    TarnwickAnalyticsManager::GetInstance()->TrackVIPEvent("vip", status.tier, status.statusPoints,
                                                           status.rewardPoints);
    EndFetch(GetVIPStatusSuccess());
}

void TWVIPManager::UpdateUserVIPStatus(const VIPStatus& newStatus) {
    const bool rose = newStatus.tier > status.tier;
    status = newStatus;
    if (rose) velisto::Post(kTierUpdated, NumberBox<int>::numberWithValue(status.tier));
}

void TWVIPManager::EndFetch(const char* notification) {
    fetching = false;
    if (TWCasinoHUD* hud = TWCasinoManager::GetInstance()->getHUD()) hud->SetVipTier();
    velisto::Post(notification);
}

// The client drops a call whose key is still in flight.
std::string TWVIPManager::NextMethodKey(const std::string& method) {
    return method + '|' + std::to_string(++callCount);
}

} // namespace tarnwick
