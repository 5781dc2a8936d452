#include "features/bonuses/TWRewardingSystem.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/DescribeFailure.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"
#include "store/sales/TWSalesManager.h"

#include <algorithm>

using velisto::JSONRPCClient;
using velisto::VLSJSONParser;
using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr char kConfigSheet[] = "TWRewardingConfig";
constexpr char kClaimSpinner[] = "RewardingSystemCollect";
constexpr char kForceShowPlacement[] = "FORCE_SHOW";
constexpr char kDirectLoadPlacement[] = "PendingReward";
/// A popup shows one reward at a time; these are more than enough for those still open when their claims settle.
constexpr std::size_t kSettledPopupsKept = 8;
constexpr std::size_t kFailedClaimsKept = 8;
constexpr char kClaimFailedPopup[] = "PrizeClaimFailed";

JSONRPCClient::Parameters RewardParameters(const std::string& last) {
    return {PlayerService().GetUserIdWithPrefix(), velisto::TWGenericUtils::GetPlatform(),
            velisto::TWGenericUtils::GetGameVersion(), last};
}

void RefreshHud() {
    if (auto* hud = GenericHud()) hud->RefreshHUD(false);
}

} // namespace

void TWRewardingSystem::Initialize() {
    configurations = TWBasicVO::GetVOMap<TWRewardingConfigVO>(GameData().getSheetData(kConfigSheet), "id");
    const TWUserData* record = TWGame::GetUserData();
    UpdateRewardingSystem(record ? tree::Dictionary(record->getParameters(), "rewardList") : nullptr);
}

void TWRewardingSystem::UpdateRewardingSystem(const EngineDictionary* rewardList) {
    if (!rewardList) return;
    rewards.clear();
    currentReward = nullptr;
    if (rewardList->IsEmpty()) return;
    // The key ids go into a copy: the player record keeps its rewards as the server sent them.
    AddRewards(rewardList->DeepCopy());
    listingCount = 0;
}

// A reward keeps the one place where it was listed first, whoever hands it over again: the tournament's end hands
// over its prize at every later end while the prize waits, and the weekly board its own at every ask. Listed twice,
// it would be celebrated, counted on the balance and claimed twice, and the server pays it once.
void TWRewardingSystem::AddRewards(const EngineDictionary* rewardsByKey) {
    if (!rewardsByKey) return;
    const Ref<EngineDictionary> unlisted = MakeRef<EngineDictionary>();
    for (const auto& [keyId, reward] : *rewardsByKey) {
        if (!Listed(keyId)) unlisted->Set(keyId, reward.Get());
    }
    TWBasicVO::GetVOMapVector<TWRewardingVO>(unlisted, "placement", rewards);
}

const TWRewardingVO* TWRewardingSystem::Listed(const std::string& keyId) const {
    for (const auto& [placement, list] : rewards) {
        for (const Ref<TWRewardingVO>& reward : list) {
            if (reward->keyId == keyId) return reward.Get();
        }
    }
    return nullptr;
}

bool TWRewardingSystem::TriggerRewardFor(const std::string& placement) {
    activePlacement = placement;
    return TriggerRewardInternal(placement);
}

bool TWRewardingSystem::TriggerRewardInternal(const std::string& placement) {
    if (rewardBeingClaimed) {
        placementsWaitingForClaim.insert(placement);
        return false;
    }
    const auto list = rewards.find(placement);
    if (list == rewards.end()) return false;
    while (true) {
        listingCount = static_cast<std::int64_t>(list->second.size());
        if (listingCount == 0) return false;
        currentReward = list->second.front();
        if (!currentReward->GetExpiryStatus()) break;
        RemoveReward(currentReward);
    }

    const Ref<TWRewardingVO> reward = currentReward;
    const bool popup = reward->type == "Popup";
    if (popup) {
        TWGame::GetInstance()->LoadPopup(reward->content, false, true, reward->custom);
    } else if (reward->type == "Sale") {
        TWSalesManager::GetInstance()->ShowSaleWithTag(reward->content, placement, 0, true);
    } else if (reward->type == "Cart") {
        TWSalesManager::GetInstance()->ShowPurchaseCart(reward->content, false, placement, 0, false);
    } else {
        return true;
    }
    claimFollowsPopup = popup;
    ClaimReward(reward, nullptr);
    claimFollowsPopup = false;
    return true;
}

void TWRewardingSystem::ClosingTriggeredRewardPopup() {
    if (!pendingPlacement.empty()) TriggerRewardFor(pendingPlacement);
}

bool TWRewardingSystem::ClaimReward(TWRewardingVO* reward, TWRewardingClaimHandler* handler) {
    if (!reward || reward->claimed || reward->refused || rewardBeingClaimed) return false;
    currentReward = reward;
    return ClaimCurrentReward(handler);
}

bool TWRewardingSystem::ClaimCurrentReward(TWRewardingClaimHandler* handler) {
    if (!currentReward || rewardBeingClaimed) return false;
    // The reply confirms the reward and tells the handler that were current when the request went out, whatever
    // has been triggered, updated or claimed since.
    rewardBeingClaimed = currentReward;
    // The spinner holds the player only for a reward's first claim: a claim asked again after its failure,
    // as the gift centre does at every update, leaves the screen free between its tries.
    const bool retry = std::exchange(lastFailedClaim, nullptr) == rewardBeingClaimed;
    std::erase_if(failedClaims,
                  [this](const auto& failed) { return failed.Get() == rewardBeingClaimed->custom.Get(); });
    if (!retry) GameDelegate().ShowLoadSpinner(kClaimSpinner);
    const bool shown = claimFollowsPopup;
    const Callback onSuccess(this, [this, reward = rewardBeingClaimed, handler = Weak(handler)] {
        ConfirmClaim(*reward, handler.Get());
        SettleWithRecord(*reward);
        EndClaim();
    });
    const Callback onFailure(this, [this, reward = rewardBeingClaimed, shown](EngineObject* failure) {
        GameDelegate().HideLoadSpinner(kClaimSpinner);
        TakeBackCounted(*reward);
        failedClaims.push_back(reward->custom);
        if (failedClaims.size() > kFailedClaimsKept) failedClaims.erase(failedClaims.begin());
        if (IsRefusal(failure)) {
            Withdraw(*reward);
        } else {
            lastFailedClaim = reward;
            // The prize was celebrated: the player learns that it is not paid yet, and that it waits.
            if (shown) TWGame::GetInstance()->LoadPopup(kClaimFailedPopup, false, false, nullptr);
        }
        if (shown) SettleWithRecord(*reward);
        EndClaim();
    });
    JSONRPCClient::CallServerMethodWithParams(onSuccess, onFailure, "RewardsManager.claimReward",
                                              RewardParameters(rewardBeingClaimed->keyId));
    return true;
}

void TWRewardingSystem::ConfirmClaim(TWRewardingVO& reward, TWRewardingClaimHandler* handler) {
    GameDelegate().HideLoadSpinner(kClaimSpinner);
    std::erase_if(countedForDisplay,
                  [&reward](const auto& counted) { return counted.first.Get() == reward.custom.Get(); });
    reward.claimed = true;
    if (handler) handler->HandleRewardCollection(reward.custom);
    pendingPlacement = --listingCount <= 0 ? std::string() : reward.placement;
    Unlist(reward);
    RefreshHud();
    TWGame::GetInstance()->HandleEvent("GIFT_UPDATE");
}

// The server holds the reward no more: asking again would be refused again, so it leaves its list as a claimed one
// does, and nothing claims it again. The player's record brings it back at its next load if the server still has it.
void TWRewardingSystem::Withdraw(TWRewardingVO& reward) {
    reward.refused = true;
    Unlist(reward);
}

// A reward's popup may count its coins on the balance shown before the claim is answered, and a claim's handler, such
// as a gift tile, counts them once it is answered; the answer does not tell for sure whether the server paid: a lost or
// damaged reply may hide a paid claim, a reply of the wrong shape reads as a paid one that was not. The player's record
// tells: its balance is the one to show, and it holds the rewards that were not paid. Those wait, unclaimed and listed,
// for a later claim; one that it no longer holds was paid, or taken, and is not shown, counted or claimed again. So
// every claim taken as paid settles with the record. A failed claim that no popup showed has counted nothing, and it
// is asked again later and answered as the first if it was paid.
void TWRewardingSystem::SettleWithRecord(TWRewardingVO& reward) {
    claimsInDoubt.push_back(&reward);
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this, &TWRewardingSystem::SettleClaimsWithRecord);
    PlayerService().UserDataRefreshServer("", nullptr);
}

void TWRewardingSystem::SettleClaimsWithRecord(EngineObject* fetched) {
    // A record that could not be read leaves the doubts to the next one that is.
    if (!tree::Bool(fetched)) return;
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
    const TWUserData* record = TWGame::GetUserData();
    const EngineDictionary* held = record ? tree::Dictionary(record->getParameters(), "rewardList") : nullptr;
    bool relisted = false;
    for (const Ref<TWRewardingVO>& doubt : std::exchange(claimsInDoubt, {})) {
        TWRewardingVO& reward = *doubt;
        settledPopups.push_back(reward.custom);
        if (settledPopups.size() > kSettledPopupsKept) settledPopups.pop_front();
        if (held && held->Get(reward.keyId)) {
            if (reward.refused || Listed(reward.keyId)) continue;
            reward.claimed = false;
            rewards[reward.placement].push_back(doubt);
            relisted = true;
        } else if (!reward.claimed && !reward.refused) {
            reward.claimed = true;
            Unlist(reward);
        }
    }
    if (auto* hud = GenericHud()) hud->RefreshHUD(true);
    // An open machine's page keeps a balance of its own, told it when the prize was counted: it is told the record's.
    whitelabel::WLUtility::GetInstance()->UpdateCoinsToHTML();
    if (relisted) TWGame::GetInstance()->HandleEvent("GIFT_UPDATE");
}

// A prize's celebration counted its coins on the balance shown before its claim was answered, and a failed claim left
// them there for as long as the record could not be read again: while every call fails, a prize shown as paid that the
// server never paid. The coins of a failed claim go off the balance shown at once; the record's next reading tells the
// truth of a claim paid all the same.
void TWRewardingSystem::CountForDisplay(EngineDictionary* custom, std::int64_t coins) {
    if (coins == 0 || SettledWithRecord(custom)) return;
    if (std::any_of(failedClaims.begin(), failedClaims.end(),
                    [custom](const auto& failed) { return custom && failed.Get() == custom; }))
        return;
    Casino().AddPrimaryCurrencyForDisplay(coins);
    if (!custom) return;
    countedForDisplay.emplace_back(custom, coins);
    // Those counted after their claims were answered are never taken off: the oldest go.
    if (countedForDisplay.size() > kSettledPopupsKept) countedForDisplay.erase(countedForDisplay.begin());
}

void TWRewardingSystem::TakeBackCounted(const TWRewardingVO& reward) {
    std::int64_t counted = 0;
    std::erase_if(countedForDisplay, [&](const auto& entry) {
        if (entry.first.Get() != reward.custom.Get()) return false;
        counted += entry.second;
        return true;
    });
    if (counted == 0) return;
    Casino().AddPrimaryCurrencyForDisplay(-counted);
    whitelabel::WLUtility::GetInstance()->UpdateCoinsToHTML();
}

bool TWRewardingSystem::SettledWithRecord(const EngineDictionary* custom) const {
    return custom && std::any_of(settledPopups.begin(), settledPopups.end(),
                                 [custom](const Ref<EngineDictionary>& settled) { return settled.Get() == custom; });
}

void TWRewardingSystem::EndClaim() {
    rewardBeingClaimed = nullptr;
    TriggerWaitingPlacements();
}

void TWRewardingSystem::TriggerWaitingPlacements() {
    const std::set<std::string> waiting = std::exchange(placementsWaitingForClaim, {});
    for (const std::string& placement : waiting) {
        if (rewardBeingClaimed) {
            placementsWaitingForClaim.insert(placement);
        } else {
            TriggerRewardInternal(placement);
        }
    }
}

bool TWRewardingSystem::RemoveReward(TWRewardingVO* reward) {
    if (!reward) return false;
    const Ref<TWRewardingVO> kept = reward;
    DeleteReward(kept->keyId);
    return Unlist(*kept);
}

void TWRewardingSystem::DeleteReward(const std::string& keyId) {
    // The suffix keeps the deletes of one second apart; it never reaches the server.
    const std::string methodKey =
        "RewardsManager.deleteReward|" + std::to_string(PlayerService().GetCurrentServerTime()) + "|" + keyId;
    const Callback onSuccess = Callback::Unowned([](EngineObject* reply) {
        engine::Log("TWRewardingSystem::RewardDeleteRPCSuccess => %s", VLSJSONParser::GetJsonString(reply).c_str());
    });
    const Callback onFailure = Callback::Unowned([](EngineObject* failure) {
        engine::Log("TWRewardingSystem::RewardDeleteRPCFailed => %s", DescribeFailure(failure).c_str());
    });
    JSONRPCClient::CallServerMethodWithParams(onSuccess, onFailure, methodKey, RewardParameters(keyId));
}

bool TWRewardingSystem::RemovedClaimCurrentReward() { return currentReward && Unlist(*currentReward); }

bool TWRewardingSystem::Unlist(const TWRewardingVO& reward) {
    const auto list = rewards.find(reward.placement);
    if (list == rewards.end()) return false;
    auto& entries = list->second;
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry == &reward; });
    if (found == entries.end()) return false;
    if (currentReward == &reward) currentReward = nullptr;
    entries.erase(found);
    return true;
}

void TWRewardingSystem::UpdateReward(EngineDictionary* claim, Callback onSuccess, Callback onFailure, bool directLoad) {
    waitingUpdates.push_back(
        {VLSJSONParser::GetJsonString(claim), std::move(onSuccess), std::move(onFailure), directLoad});
    SendNextUpdate();
}

void TWRewardingSystem::SendNextUpdate() {
    if (updateInFlight || waitingUpdates.empty()) return;
    updateInFlight = true;
    const Callback onSuccess(this, [this](EngineObject* reply) {
        const Update update = std::move(waitingUpdates.front());
        waitingUpdates.pop_front();
        RewardUpdateRPCSuccess(update, dynamic_cast<EngineDictionary*>(reply));
    });
    const Callback onFailure(this, [this](EngineObject* failure) {
        const Update update = std::move(waitingUpdates.front());
        waitingUpdates.pop_front();
        RewardUpdateRPCFailed(update, failure);
    });
    JSONRPCClient::CallServerMethodWithParams(onSuccess, onFailure, "RewardsManager.updateReward",
                                              RewardParameters(waitingUpdates.front().json));
}

void TWRewardingSystem::RewardUpdateRPCSuccess(const Update& update, const EngineDictionary* reply) {
    updateInFlight = false;
    EngineDictionary* rewardData = tree::Dictionary(tree::Dictionary(reply, "data"), "rewardData");
    const Ref<EngineDictionary> keptData = rewardData;
    if (rewardData && update.directLoad) {
        UpdateRewardWith(rewardData, true, kDirectLoadPlacement);
    } else if (rewardData) {
        AddRewards(tree::Dictionary(rewardData, "newReward"));
    }
    update.onSuccess(rewardData);
    if (!activePlacement.empty()) TriggerRewardFor(activePlacement);
    SendNextUpdate();
}

void TWRewardingSystem::RewardUpdateRPCFailed(const Update& update, EngineObject* failure) {
    updateInFlight = false;
    engine::Log("TWRewardingSystem::RewardUpdateRPCFailed => %s", DescribeFailure(failure).c_str());
    update.onFailure(failure);
    SendNextUpdate();
}

void TWRewardingSystem::UpdateRewardWith(EngineDictionary* rewardData, bool forceShow, const std::string& placement) {
    EngineDictionary* newReward = tree::Dictionary(rewardData, "newReward");
    if (!newReward || newReward->IsEmpty()) return;
    const std::vector<std::string> keys = newReward->Keys();
    auto* last = tree::Dictionary(newReward->Get(keys.back()));
    if (!last) return;
    if (const TWRewardingVO* listed = Listed(keys.back())) {
        // Asked to show a reward that waits already, this shows it where it waits.
        const std::string waitsUnder = listed->placement;
        AddRewards(newReward);
        if (forceShow) TriggerRewardInternal(waitsUnder);
        return;
    }
    last->Set("placement", EngineString::Create(forceShow ? kForceShowPlacement : placement));
    AddRewards(newReward);
    if (forceShow) TriggerRewardInternal(kForceShowPlacement);
}

TWRewardingSystem::Rewards TWRewardingSystem::GetRewads(const std::string& placement) const {
    const auto list = rewards.find(placement);
    return list == rewards.end() ? Rewards() : list->second;
}

std::int64_t TWRewardingSystem::GetRewadsListingCount(const std::string& placement) const {
    const auto list = rewards.find(placement);
    if (list == rewards.end()) return 0;
    return std::count_if(list->second.begin(), list->second.end(), [](const auto& reward) { return !reward->claimed; });
}

TWRewardingConfigVO* TWRewardingSystem::GetTWRewardingConfigVO(const std::string& id) const {
    const auto found = configurations.find(id);
    return found == configurations.end() ? nullptr : found->second.Get();
}

} // namespace tarnwick
