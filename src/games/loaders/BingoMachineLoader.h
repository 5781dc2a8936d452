#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineObject.h"
#include "games/loaders/MachineEventDelegate.h"

#include <cstdint>
#include <deque>
#include <string>

class EngineArray;

namespace dorodavir {
struct SGMachineParams;
}

namespace tarnwick {
class TWBingoAction;
class TWCasinoMetaGameResult;
} // namespace tarnwick

namespace whitelabel {

/// Opens a bingo room and keeps the bingo game in progress between the page's messages: buy-ins, power-ups, results
/// and rewards, which it books, saves to the player service and brings back to the page. It outlives its unload while
/// its saves are under way, doing nothing more for the room then.
class BingoMachineLoader : public EngineObject, public MachineEventDelegate {
public:
    /// A rewards save is resent this many times before it is reported.
    static constexpr int kRewardsResends = 5;
    /// A delta-save flush stops after this many saves beyond the first.
    static constexpr int kOffsetSaveRepeats = 5;

    static BingoMachineLoader* Create();
    /// Prepares the room's page in a hidden view.
    static void LoadBingoGameInBackground(const std::string& machineId);
    static dorodavir::SGMachineParams GenerateRoomData(const std::string& machineId, bool preload);
    /// Sends once more, one after the other, the rewards records of the player signed in that the device keeps for
    /// want of the server's acceptance; `then` runs once each has been tried. The loading sends them before it reads
    /// the player's record, which then holds what they paid.
    static void SendKeptRewards(Callback then);

    void HandleMachineEvent(EngineDictionary* event) override;
    std::string LoadMachine(const std::string& machineId, bool deferShow, bool portraitRequested,
                            const std::string& source) override;
    void ShowWebView() override;
    void UnloadMachine() override;
    void Retire() override;

    // Saves and refreshes.
    void SaveRewardsToServer(const std::string& rewardsJson);
    void SaveBingoRewardsSuccess(EngineDictionary* reply);
    void SaveBingoRewardsFail(EngineObject* reply);
    void SaveSpinWheelRewardsSuccess(EngineDictionary* reply);
    void SaveSpinWheelRewardsFail(EngineObject* reply);
    void RefreshUserDataAfterSaving();
    void RefreshUserDataForUIUpdate();
    void HandleBlobSyncRefresh();
    void SaveOffsetDataCallCompleted(EngineObject* succeeded);
    void SetBingoDataToMachine();

    bool getResultReportPending() const { return resultReportPending; }
    std::int64_t getPendingCardCost() const { return pendingCardCost; }
    bool getRewardsSyncPending() const { return rewardsSyncPending; }
    tarnwick::TWBingoAction* getPendingQuestAction() const { return pendingQuestAction; }
    int getRewardsSaveRetries() const { return rewardsSaveRetries; }
    /// The spin wheels' saves sent and not yet answered.
    int getSpinWheelSavesInFlight() const { return spinWheelSavesInFlight; }
    /// A rewards record on its way to the server, and its entry among the records that the device keeps.
    struct PendingRewards {
        std::string record;
        std::string player;
        std::int64_t keptAs = 0;
        /// The server time that it is signed with, from its first sending; 0 before.
        std::int64_t signedAt = 0;
        /// Kept from an earlier round or run rather than one of this room's: its acceptance reports no result.
        bool earlier = false;
    };

    /// The rewards records waiting to be saved, the one being sent first.
    const std::deque<PendingRewards>& getPendingRewards() const { return pendingRewards; }

    BingoMachineLoader();
    ~BingoMachineLoader() override;

private:
    // Page events.
    void ResultMessages(EngineDictionary* event);
    void ElementTests(EngineDictionary* element, const std::string& roomName);
    void SubCategory(EngineDictionary* first);
    void Category(EngineDictionary* first, EngineArray* elements, const std::string& roomName);
    void BuyIn(EngineDictionary* first, const std::string& roomName);
    void GameAction(EngineDictionary* first, const std::string& roomName);
    void UsePowerup(EngineDictionary* first, const std::string& roomName);
    void ShowHud();

    // Results and rewards.
    void QuestData(EngineDictionary* first);
    void RoundComplete(EngineDictionary* first, const std::string& roomName);
    void RoundRewards(EngineDictionary* first, const std::string& roomName);
    void SpinWheel(EngineArray* elements);

    // Saves.
    void SendFirstPendingRewards();
    /// Takes on the records that the device keeps from earlier rounds, once the server takes saves again.
    void AdoptKeptRewards();
    void Refresh(void (BingoMachineLoader::*end)());
    void PlainRefresh();
    void StopObservingRefresh();
    void StopFlush();
    /// Lets go of the loader once it is unloaded and no save of its is under way. Call it last.
    void ReleaseWhenIdle();

    bool resultReportPending = false;
    std::int64_t pendingCardCost = 0;
    bool rewardsSyncPending = false;
    std::string machineId;
    std::int64_t buyInTime = 0;
    int offsetSaveAttempts = 0;
    int rewardsSaveRetries = 0;
    /// The rewards records, sent one after the other.
    std::deque<PendingRewards> pendingRewards;
    /// Whether the records that the device kept from earlier rounds have been taken on.
    bool keptRewardsAdopted = false;
    Ref<tarnwick::TWBingoAction> pendingQuestAction;
    Ref<tarnwick::TWCasinoMetaGameResult> metaGameResult;

    /// Keeps the loader alive while the machine loader has it, and while its saves are under way after that.
    Ref<BingoMachineLoader> keepAlive;
    bool unloaded = false;
    int spinWheelSavesInFlight = 0;
    /// Tells apart two spin-wheel saves of one second.
    int spinWheelSaveCount = 0;
};

} // namespace whitelabel
