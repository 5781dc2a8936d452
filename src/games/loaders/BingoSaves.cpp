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
#include "games/loaders/BingoMachineLoader.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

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

} // namespace

void BingoMachineLoader::SaveRewardsToServer(const std::string& rewardsJson) {
    // A later round's record waits for the earlier one, which may still be resent.
    pendingRewards.push_back(rewardsJson);
    if (pendingRewards.size() == 1) SendFirstPendingRewards();
}

void BingoMachineLoader::SendFirstPendingRewards() {
    if (pendingRewards.empty()) return;
    // Each resend of a record is signed as it first went, so that a save whose answer was lost books once.
    if (pendingRewardsSignedAt == 0) pendingRewardsSignedAt = PlayerService().GetCurrentServerTime();
    velisto::JSONRPCClient::CallServerMethodWithHashing(Callback(this, &BingoMachineLoader::SaveBingoRewardsSuccess),
                                                        Callback(this, &BingoMachineLoader::SaveBingoRewardsFail),
                                                        PlayerService().getFBSecretKey(), pendingRewardsSignedAt,
                                                        kRewardsMethod, {PlayerKey(), pendingRewards.front()});
}

void BingoMachineLoader::SaveBingoRewardsSuccess(EngineDictionary* reply) {
    // Only the server's acceptance books the round; any other answer leaves it to be sent again.
    if (tree::Int64(reply, "status", -1) != kAccepted) return SaveBingoRewardsFail(reply);
    rewardsSaveRetries = 0;
    pendingRewardsSignedAt = 0;
    if (!pendingRewards.empty()) pendingRewards.pop_front();
    engine::Log("Save BIngo Rewards %s", velisto::VLSJSONParser::GetJsonString(reply).c_str());
    if (unloaded) {
        PlainRefresh();
    } else {
        if (metaGameResult && metaGameResult->winAmount >= 1) {
            if (tarnwick::TWGenericHud* hud = GenericHud()) hud->setDisableUpdate(true);
        }
        resultReportPending = true;
        Refresh(&BingoMachineLoader::RefreshUserDataAfterSaving);
        dorodavir::SpinGameManager::PostMessageToTWMachines("round_over_result_updated", "result updated", PlayerKey(),
                                                            "BINGO");
    }
    SendFirstPendingRewards();
    ReleaseWhenIdle();
}

void BingoMachineLoader::SaveBingoRewardsFail(EngineObject*) {
    if (rewardsSaveRetries >= kRewardsResends) {
        rewardsSaveRetries = 0;
        const std::string record = pendingRewards.empty() ? std::string() : pendingRewards.front();
        velisto::ReportError("Bingo SaveRewardsToServer Data Call Failed", velisto::base64_encode(record));
        // The record is reported; the next one waiting is sent by the same rule.
        if (!pendingRewards.empty()) pendingRewards.pop_front();
        pendingRewardsSignedAt = 0;
    } else {
        rewardsSaveRetries += 1;
        resultReportPending = false;
    }
    SendFirstPendingRewards();
    ReleaseWhenIdle();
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
