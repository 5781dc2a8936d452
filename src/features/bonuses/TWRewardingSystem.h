#pragma once

#include "engine/base/Callback.h"
#include "features/bonuses/TWRewardingVO.h"

#include <deque>
#include <set>

namespace tarnwick {

/// The rewards that the server holds for the player, by placement: a named point of the app where one may be offered.
/// The game singleton owns it.
class TWRewardingSystem : public EngineObject {
public:
    using Rewards = VOVector<TWRewardingVO>;

    class TWRewardingClaimHandler : public virtual CallbackTarget {
    public:
        /// The server has confirmed the claim of the reward with this custom data.
        virtual void HandleRewardCollection(EngineDictionary* custom) = 0;
    };

    /// Reads the configuration sheet and the player's rewards.
    void Initialize();
    /// Replaces all rewards by those of the dictionary. Null changes nothing.
    void UpdateRewardingSystem(const EngineDictionary* rewardList);

    /// Shows and claims the placement's first valid reward, and returns whether there was one. The placement stays
    /// active: it is triggered again after each update.
    bool TriggerRewardFor(const std::string& placement);
    /// While a claim is under way this returns false, and another placement gets its turn after the claim.
    bool TriggerRewardInternal(const std::string& placement);
    void ClearActivePlacement() { activePlacement.clear(); }
    /// For a reward's popup, as it closes: shows the next reward of the same placement.
    void ClosingTriggeredRewardPopup();

    /// Both are false, and send nothing, while another claim is under way; `ClaimReward` also for a reward already
    /// claimed or refused. A refused claim takes its reward off its list. The handler may be null.
    bool ClaimReward(TWRewardingVO* reward, TWRewardingClaimHandler* handler);
    bool ClaimCurrentReward(TWRewardingClaimHandler* handler);

    /// Deletes the reward here and on the server.
    bool RemoveReward(TWRewardingVO* reward);
    /// On the server only.
    void DeleteReward(const std::string& keyId);
    /// Here only.
    bool RemovedClaimCurrentReward();

    /// Asks the server for a reward; success carries the reply's "rewardData". The claim's texts are already escaped.
    /// With `directLoad`, a new reward is shown at once. Updates go out one after another.
    void UpdateReward(EngineDictionary* claim, Callback onSuccess, Callback onFailure, bool directLoad);
    /// Adds the data's "newReward" entries, the last of them under `placement` or shown at once. An entry whose key id
    /// is listed already stays where it is, and is shown there when it is the last and to be shown at once.
    void UpdateRewardWith(EngineDictionary* rewardData, bool forceShow, const std::string& placement);

    Rewards GetRewads(const std::string& placement) const;
    /// Of unclaimed rewards.
    std::int64_t GetRewadsListingCount(const std::string& placement) const;
    /// Null for an unknown id.
    TWRewardingConfigVO* GetTWRewardingConfigVO(const std::string& id) const;

    /// Whether the claim of the reward whose popup was made with this custom data has been answered, and the player's
    /// record read again since: the balance shown is then the server's, with the reward in it if it was paid. A popup
    /// that counts its coins on the balance only as it closes counts nothing then.
    bool SettledWithRecord(const EngineDictionary* custom) const;
    /// For a reward's popup: counts the coins of the reward made with this custom data on the balance shown, unless
    /// its claim has settled with the record (they are in the balance then) or has failed (they are not paid). Coins
    /// counted while the claim is under way are taken off again if it fails.
    void CountForDisplay(EngineDictionary* custom, std::int64_t coins);

private:
    struct Update {
        std::string json;
        Callback onSuccess;
        Callback onFailure;
        bool directLoad = false;
    };

    /// Leaves out the rewards of key ids already listed.
    void AddRewards(const EngineDictionary* rewardsByKey);
    /// The listed reward of that key id, in any placement.
    const TWRewardingVO* Listed(const std::string& keyId) const;
    bool Unlist(const TWRewardingVO& reward);
    void ConfirmClaim(TWRewardingVO& reward, TWRewardingClaimHandler* handler);
    void Withdraw(TWRewardingVO& reward);
    void SettleWithRecord(TWRewardingVO& reward);
    void TakeBackCounted(const TWRewardingVO& reward);
    void SettleClaimsWithRecord(EngineObject* fetched);
    void EndClaim();
    void TriggerWaitingPlacements();
    void SendNextUpdate();
    void RewardUpdateRPCSuccess(const Update& update, const EngineDictionary* reply);
    void RewardUpdateRPCFailed(const Update& update, EngineObject* failure);

    std::map<std::string, Rewards> rewards;
    VOMap<TWRewardingConfigVO> configurations;
    Ref<TWRewardingVO> currentReward;
    std::int64_t listingCount = 0;
    std::string activePlacement;
    std::string pendingPlacement;

    Ref<TWRewardingVO> rewardBeingClaimed;
    /// The reward whose claim failed last without a refusal, until the next claim goes out.
    Ref<TWRewardingVO> lastFailedClaim;
    /// Whether the claim about to go out follows the popup that the reward's trigger has just made.
    bool claimFollowsPopup = false;
    /// Answered claims that followed their popup, until the player's record comes back from the server.
    std::vector<Ref<TWRewardingVO>> claimsInDoubt;
    /// The custom data of the latest rewards shown by a popup whose claims have been settled with the record.
    std::deque<Ref<EngineDictionary>> settledPopups;
    /// The coins that popups have counted on the balance shown, by the custom data of their rewards, until their
    /// claims are answered.
    std::vector<std::pair<Ref<EngineDictionary>, std::int64_t>> countedForDisplay;
    /// The custom data of rewards whose last claim failed, until they are claimed again.
    std::vector<Ref<EngineDictionary>> failedClaims;
    std::set<std::string> placementsWaitingForClaim;
    std::deque<Update> waitingUpdates;
    bool updateInFlight = false;
};

} // namespace tarnwick
