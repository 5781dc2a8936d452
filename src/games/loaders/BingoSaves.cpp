// The bingo room's saves to the player service, with their retries, the refreshes that follow them, and the bingo
// data that brings the page up to date.

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "data/config/TWLevelVO.h"
#include "engine/base/Log.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/Base64.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/BingoMachineLoader.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace whitelabel {

namespace {

using tarnwick::TrackingTarget;
using tarnwick::TWUserDataManager;

constexpr const char* kRewardsMethod = "User.saveBingoRewardsV1";
constexpr const char* kDeltaSaveMethod = "User.setOffsetDataWithHashing";
constexpr const char* kSpinner = "ProgressSpinner";
constexpr int kLevelsSent = 5;
constexpr std::int64_t kAccepted = 200;

using tarnwick::Analytics;

/// The rounds' rewards records that the server has not taken yet, kept on the device so that a reward shown to the
/// player outlives the last resend of its save, a kill of the app or a restart: entries of "id", "player", "record" and
/// "signedAt" (0 until first sent).
constexpr const char* kKeptRewardsKey = "BingoRewardsNotSaved";
/// The id of the latest entry; ids are never given twice, as a room may still hold one that went.
constexpr const char* kLastKeptIdKey = "BingoRewardsNotSavedLastId";

struct KeptRewards {
    std::int64_t id = 0;
    std::string player;
    std::string record;
    std::int64_t signedAt = 0;
};

std::vector<KeptRewards> ReadKeptRewards() {
    std::vector<KeptRewards> kept;
    for (const Ref<EngineDictionary>& entry :
         tree::Each<EngineDictionary>(velisto::UserDefaults().getEngineObject(kKeptRewardsKey))) {
        kept.push_back({.id = tree::Int64(entry, "id"),
                        .player = tree::Text(entry, "player"),
                        .record = tree::Text(entry, "record"),
                        .signedAt = tree::Int64(entry, "signedAt")});
    }
    return kept;
}

void WriteKeptRewards(const std::vector<KeptRewards>& kept) {
    EngineArray* entries = tree::MakeArray();
    for (const KeptRewards& entry : kept) {
        tree::Add(
            entries,
            tree::MakeDictionary(
                {{"id", entry.id}, {"player", entry.player}, {"record", entry.record}, {"signedAt", entry.signedAt}}));
    }
    velisto::VLSUserDefaults& defaults = velisto::UserDefaults();
    defaults.setEngineObject(entries, kKeptRewardsKey);
    // A kill right after the reward was shown must not take it.
    defaults.synchronize();
}

/// Keeps a record, and gives the id of its entry.
std::int64_t KeepRewards(const std::string& player, const std::string& record) {
    std::vector<KeptRewards> kept = ReadKeptRewards();
    const std::int64_t id = velisto::UserDefaults().getLongLong(kLastKeptIdKey) + 1;
    velisto::UserDefaults().setLongLong(id, kLastKeptIdKey);
    kept.push_back({.id = id, .player = player, .record = record});
    WriteKeptRewards(kept);
    return id;
}

/// Signs the kept record now, for good, and gives the time.
std::int64_t SignKeptRewards(std::int64_t id) {
    const std::int64_t now = PlayerService().GetCurrentServerTime();
    std::vector<KeptRewards> kept = ReadKeptRewards();
    for (KeptRewards& entry : kept) {
        if (entry.id == id) entry.signedAt = now;
    }
    WriteKeptRewards(kept);
    return now;
}

void ForgetKeptRewards(std::int64_t id) {
    std::vector<KeptRewards> kept = ReadKeptRewards();
    if (std::erase_if(kept, [id](const KeptRewards& entry) { return entry.id == id; }) > 0) WriteKeptRewards(kept);
}

/// A key of its own for every call: the client drops a call whose key is still on its way, without a word, and two
/// rooms, or a room and the loading, may each have a save on its way.
std::string RewardsCallKey() {
    static std::int64_t calls = 0;
    return std::string(kRewardsMethod) + "|" + std::to_string(++calls);
}

/// Sends the kept records of one player once each, one after the other, and then runs its end.
class KeptRewardsSender : public EngineObject {
public:
    static inline Ref<KeptRewardsSender> current;

    KeptRewardsSender(std::string player, Callback then) : player(std::move(player)), then(std::move(then)) {}

    void SendNext() {
        for (const KeptRewards& kept : ReadKeptRewards()) {
            if (kept.player != player || std::ranges::find(tried, kept.id) != tried.end()) continue;
            tried.push_back(kept.id);
            // Unsigned, it was never sent: a kill came first.
            const std::int64_t signedAt = kept.signedAt != 0 ? kept.signedAt : SignKeptRewards(kept.id);
            return velisto::JSONRPCClient::CallServerMethodWithHashing(
                Callback(this, &KeptRewardsSender::Answered), Callback(this, &KeptRewardsSender::Failed),
                PlayerService().getFBSecretKey(), signedAt, RewardsCallKey(), {player, kept.record});
        }
        const Ref<KeptRewardsSender> keep = this;
        if (current == this) current = nullptr;
        then();
    }

private:
    void Answered(EngineDictionary* reply) {
        if (tree::Int64(reply, "status", -1) == kAccepted) ForgetKeptRewards(tried.back());
        SendNext();
    }
    void Failed(EngineObject*) { SendNext(); }

    std::string player;
    Callback then;
    std::vector<std::int64_t> tried;
};

} // namespace

void BingoMachineLoader::SaveRewardsToServer(const std::string& rewardsJson) {
    // A later round's record waits for the earlier one, which may still be resent.
    const std::string& player = PlayerKey();
    pendingRewards.push_back({.record = rewardsJson, .player = player, .keptAs = KeepRewards(player, rewardsJson)});
    if (pendingRewards.size() == 1) SendFirstPendingRewards();
}

void BingoMachineLoader::SendFirstPendingRewards() {
    if (pendingRewards.empty()) return;
    PendingRewards& first = pendingRewards.front();
    // Each resend of a record is signed as it first went, so that a save whose answer was lost books once.
    if (first.signedAt == 0) first.signedAt = SignKeptRewards(first.keptAs);
    velisto::JSONRPCClient::CallServerMethodWithHashing(Callback(this, &BingoMachineLoader::SaveBingoRewardsSuccess),
                                                        Callback(this, &BingoMachineLoader::SaveBingoRewardsFail),
                                                        PlayerService().getFBSecretKey(), first.signedAt,
                                                        RewardsCallKey(), {first.player, first.record});
}

void BingoMachineLoader::SaveBingoRewardsSuccess(EngineDictionary* reply) {
    // Only the server's acceptance books the round; any other answer leaves it to be sent again.
    if (tree::Int64(reply, "status", -1) != kAccepted) return SaveBingoRewardsFail(reply);
    rewardsSaveRetries = 0;
    PendingRewards saved;
    if (!pendingRewards.empty()) {
        saved = std::move(pendingRewards.front());
        pendingRewards.pop_front();
        ForgetKeptRewards(saved.keptAs);
    }
    engine::Log("Save BIngo Rewards %s", velisto::VLSJSONParser::GetJsonString(reply).c_str());
    if (unloaded) {
        PlainRefresh();
    } else if (saved.earlier) {
        Refresh(&BingoMachineLoader::RefreshUserDataAfterSaving);
    } else {
        if (metaGameResult && metaGameResult->winAmount >= 1) {
            if (tarnwick::TWGenericHud* hud = GenericHud()) hud->setDisableUpdate(true);
        }
        resultReportPending = true;
        Refresh(&BingoMachineLoader::RefreshUserDataAfterSaving);
        dorodavir::SpinGameManager::PostMessageToTWMachines("round_over_result_updated", "result updated", PlayerKey(),
                                                            "BINGO");
    }
    if (pendingRewards.empty()) AdoptKeptRewards();
    SendFirstPendingRewards();
    ReleaseWhenIdle();
}

void BingoMachineLoader::SaveBingoRewardsFail(EngineObject*) {
    if (rewardsSaveRetries >= kRewardsResends) {
        rewardsSaveRetries = 0;
        const std::string record = pendingRewards.empty() ? std::string() : pendingRewards.front().record;
        velisto::ReportError("Bingo SaveRewardsToServer Data Call Failed", velisto::base64_encode(record));
        // Held by the room alone and never sent again after its last resend, the record was a reward that the player
        // had been shown and was never paid. It stays on the device instead, and goes again after the next save that
        // the server takes in a room, or at the next start; the next record waiting is sent by the same rule.
        if (!pendingRewards.empty()) pendingRewards.pop_front();
    } else {
        rewardsSaveRetries += 1;
        resultReportPending = false;
    }
    SendFirstPendingRewards();
    ReleaseWhenIdle();
}

void BingoMachineLoader::AdoptKeptRewards() {
    // Once a room: one that the server keeps refusing is not sent again after every round.
    if (std::exchange(keptRewardsAdopted, true)) return;
    // A record not signed yet waits in a room's own queue; one that is signed may be on its way from another room as
    // well, and the server answers its repeat as it answered the first.
    for (const KeptRewards& kept : ReadKeptRewards()) {
        if (kept.player != PlayerKey() || kept.signedAt == 0) continue;
        pendingRewards.push_back({.record = kept.record,
                                  .player = kept.player,
                                  .keptAs = kept.id,
                                  .signedAt = kept.signedAt,
                                  .earlier = true});
    }
}

void BingoMachineLoader::SendKeptRewards(Callback then) {
    const Ref<KeptRewardsSender> sender = MakeRef<KeptRewardsSender>(PlayerKey(), std::move(then));
    // One loading sends them at a time: a sender left waiting by an earlier one, whose replies were dropped, goes.
    KeptRewardsSender::current = sender;
    sender->SendNext();
}

void BingoMachineLoader::SaveSpinWheelRewardsFail(EngineObject*) {
    --spinWheelSavesInFlight;
    ReleaseWhenIdle();
}

void BingoMachineLoader::SaveSpinWheelRewardsSuccess(EngineDictionary* reply) {
    --spinWheelSavesInFlight;
    if (unloaded) {
        PlainRefresh();
        ReleaseWhenIdle();
        return;
    }
    StopObservingRefresh();
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this, &BingoMachineLoader::RefreshUserDataAfterSaving);
    tarnwick::TWLevelManager::GetInstance()->TriggerLevelUpEvent();
    PlayerService().UserDataRefreshServer("", nullptr);
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->RefreshHUD(false);

    const tarnwick::TWMachineVO* machine = ActiveMachine();
    const std::string roomName = machine ? machine->GetMachineAnalyticsName() : std::string();
    const std::string xp = std::to_string(PlayerRecord().GetXp());
    const std::int64_t coinsOffset = tree::Int64(reply, "coinsOffset");
    if (coinsOffset < 0) {
        Analytics().TrackEconomySinkWithPaid(Analytics().GetPrimaryCurrencyName(), "spin_wheel", roomName, -coinsOffset,
                                             tree::Int64(reply, "initialPaidCoins"), CoinsText(), xp, SecondaryText(),
                                             "", TrackingTarget::All);
        return;
    }
    const auto source = [&](const std::string& currency, const std::string& amount) {
        Analytics().TrackEconomySource(tarnwick::SourceType::Free, currency, "spin_wheel", roomName, "", amount,
                                       CoinsText(), xp, SecondaryText(), TrackingTarget::All);
    };
    if (coinsOffset > 0) source("coins", tree::Text(reply, "coinsOffset"));
    if (tree::Int64(reply, "energyOffset") > 0) source("energy", tree::Text(reply, "energyOffset"));
    const EngineDictionary* powerups = tree::Dictionary(reply, "PowerupsOffset");
    if (tree::Count(powerups) > 0) source("powerups", WLUserData::GetPowerAnalyticsList(powerups, true));
    const std::int64_t xpOffset = tree::Int64(reply, "xpOffset");
    if (xpOffset > 0) {
        Analytics().TrackInhousePlayerAction("spin_wheel", "xp_rewarded", roomName, std::to_string(xpOffset),
                                             CoinsText(), xp, SecondaryText(), TrackingTarget::All, "");
    }
}

void BingoMachineLoader::Refresh(void (BingoMachineLoader::*end)()) {
    // One observer a target: the end asked for last is the one that runs.
    StopObservingRefresh();
    velisto::Observe(TWUserDataManager::RefreshUserDataSucess, this, end);
    PlayerService().UserDataRefreshServer("", nullptr);
}

void BingoMachineLoader::PlainRefresh() { PlayerService().UserDataRefreshServer("", nullptr); }

void BingoMachineLoader::StopObservingRefresh() {
    velisto::StopObserving(TWUserDataManager::RefreshUserDataSucess, this);
}

void BingoMachineLoader::RefreshUserDataAfterSaving() {
    StopObservingRefresh();
    if (unloaded) return;
    if (resultReportPending && metaGameResult) {
        Casino().NotifyResultToCasino(nullptr);
        Casino().NotifyMetaGameResultToCasino(metaGameResult);
        resultReportPending = false;
    }
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->RefreshHUD(false);
    if (const tarnwick::TWMachineVO* machine = ActiveMachine()) {
        dorodavir::SpinGameManager::PostCoinUpdateToTWMachines(Casino().GetPrimaryCurrency(), machine->name,
                                                               PlayerKey());
    }
    if (tarnwick::TWDailyChallengeManager* challenges = tarnwick::TWGame::GetDailyChallengeManager()) {
        challenges->TriggerBingoQuestAfterSaveRefresh();
    }
}

void BingoMachineLoader::RefreshUserDataForUIUpdate() {
    StopObservingRefresh();
    if (unloaded) return;
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->RefreshHUD(false);
}

void BingoMachineLoader::HandleBlobSyncRefresh() {
    offsetSaveAttempts = 0;
    velisto::Observe(TWUserDataManager::kDeltaSaveCompleted, this, &BingoMachineLoader::SaveOffsetDataCallCompleted);
    TWUserDataManager& player = PlayerService();
    if (player.getOffsetServerCallInProgress()) {
        velisto::TWGenericUtils::ShowCustomLoader(kSpinner);
        return;
    }
    player.SaveOffsetUserData();
    if (!player.getOffsetSaveCalled()) {
        StopFlush();
        PlainRefresh();
    }
}

void BingoMachineLoader::StopFlush() { velisto::StopObserving(TWUserDataManager::kDeltaSaveCompleted, this); }

void BingoMachineLoader::SaveOffsetDataCallCompleted(EngineObject* succeeded) {
    velisto::TWGenericUtils::HideCustomLoader();
    TWUserDataManager& player = PlayerService();
    if (offsetSaveAttempts >= kOffsetSaveRepeats) {
        velisto::ReportError("Save Offset Data Call Infinite Loop", kDeltaSaveMethod);
        offsetSaveAttempts = 0;
        StopFlush();
        PlainRefresh();
    } else {
        offsetSaveAttempts += 1;
        player.SaveOffsetUserData();
        if (!player.getOffsetSaveCalled()) {
            StopFlush();
            PlainRefresh();
        }
    }
    if (!tree::Bool(succeeded)) velisto::ReportError("Save Offset Data Call Failed", kDeltaSaveMethod);
}

void BingoMachineLoader::SetBingoDataToMachine() {
    tarnwick::TWLevelManager& levels = *tarnwick::TWLevelManager::GetInstance();
    long level = levels.GetCurrentLevel();
    if (level == 0) level = 1;
    const tarnwick::TWLevelVO* current = levels.GetCurrentLevelVO();
    const auto offset =
        static_cast<std::int64_t>(static_cast<double>(current ? current->xp : 0) * levels.GetCurrentLevelBarProgress());
    EngineArray* records = tree::MakeArray();
    for (int step = 0; step < kLevelsSent; ++step) {
        // Past the last level there is nothing more to send.
        const tarnwick::TWLevelVO* next = levels.GetLevelVOForLevel(level + step);
        if (!next) break;
        tree::Add(records, tree::MakeDictionary({{"id", next->id}, {"xp", next->xp}}));
    }
    EngineDictionary* levelData =
        tree::MakeDictionary({{"currentLevel", level}, {"currentLevelOffset", offset}, {"levelData", records}});
    WLUserData& player = PlayerRecord();
    dorodavir::SpinGameManager::PostBingoDataToTWMachines("set_bingo_data", player.powerUps,
                                                          player.GetCollectibleDictionary(), nullptr, levelData,
                                                          player.GetDaubAlertTime(), Casino().GetPrimaryCurrency(),
                                                          Casino().GetSecondaryCurrency(), PlayerKey(), "BINGO", false);
}

} // namespace whitelabel
