#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/Weak.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velisto {
class VLSGameScreen;
}

namespace tarnwick {

class TWIconContainerVO;
class TWMachineLoaderDelegate;
class TWMachineVO;

/// The catalogue of machines: their records, who may play them, and the road from a tap to an open machine.
/// A record, once handed out, stays valid for the whole run, also when the configuration is fetched again.
class TWMachineManager : public EngineObject {
public:
    using Text = const std::string&;

    static TWMachineManager* GetInstance();
    /// Drops the catalogue with every record it handed out; the next `GetInstance` starts an empty one.
    static void Purge();
    void ResetMachineManagerVariables() { machineLoadStartTime = 0; }

    // Records. Each is null when there is none.

    TWMachineVO* GetMachineData(Text machineId, TWMachineCategory category);
    TWMachineVO* GetMachineDataForIcon(const TWIconContainerVO* entry);
    /// By category number, a dictionary of records by machine id.
    EngineDictionary* GetAllMachineData();
    EngineDictionary* GetMachineDataForCategory(TWMachineCategory category);
    /// Where the machine's downloaded files go, relative to the documents folder.
    std::string GetMachineFolder(Text machineId, TWMachineCategory category);

    // Unlocks. An unknown machine is locked.

    bool IsMachineUnlocked(Text machineId, TWMachineCategory category);
    // The timed rules. Each leaves the time that is left in the record.
    bool GetIsForceUnlockedAllMachines(Text machineId, TWMachineCategory category);
    bool GetIsForceUnlockedMachine(Text machineId, TWMachineCategory category);
    bool GetIsLimitedTimeUnlock(Text machineId, TWMachineCategory category);
    void ResetGiftedMachine(Text machineId, TWMachineCategory category);
    void SetMachineUnlocked(int machineNumber, TWMachineCategory category);
    bool IsPurchasedRoomAvailable(Text machineId, TWMachineCategory category);
    std::string GetStoreUrl();

    // Rankings. None holds a null.

    /// Most played first. A player without statistics gets the whole sheet "mostPlayedWidget".
    std::vector<TWMachineVO*> GetMostPlayedMachineList(int count);
    /// The slot machines of the lowest unlock level above this one, VIP machines aside.
    std::vector<TWMachineVO*> GetNextSetMachineUnlockAtLevel(std::int64_t level);
    /// The slot machines above the first level, up to the second. These are copies, and autoreleased.
    std::vector<TWMachineVO*> GetUnlockingMachineSetForLevelJump(std::int64_t fromLevel, std::int64_t toLevel);

    // Launching.

    /// The start of every launch. An unknown machine is refused.
    void LoadMachineViaDummyScreen(Text machineId, TWMachineCategory category, bool showOpenPopup, bool inPortrait,
                                   Text source);
    /// Saves the player's changes, then checks the coin balance against the server's.
    void HandleMachineEntryRefresh();
    /// The end of the transition: makes the machine current and has it shown.
    void OnMachineIconTapped(Text machineId, TWMachineCategory category, bool showOpenPopup);
    void OnJackpotMachineIconTapped(Text machineId, bool isOpen);
    /// Fades to the screen that a machine loader has made.
    void LaunchMachine(velisto::VLSGameScreen* screen);

    // What the lobbies, the launch and the running game share.

    TWMachineLoaderDelegate* getCasinoMachineDelegate() const { return casinoMachineDelegate; }
    void setCasinoMachineDelegate(TWMachineLoaderDelegate* delegate);
    /// Has a 1 under the id of each machine whose download has just finished.
    EngineDictionary* getShowPlayBtnForMachine() const { return showPlayBtnForMachine; }
    void setShowPlayBtnForMachine(EngineDictionary* machines) { showPlayBtnForMachine = machines; }
    TWMachineVO* getCurrentMachineVO() const { return currentMachineVO; }
    void setCurrentMachineVO(TWMachineVO* machine);
    Text getMachineOpenParticleTextureName() const { return machineOpenParticleTextureName; }
    void setMachineOpenParticleTextureName(Text name) { machineOpenParticleTextureName = name; }
    Text getCurrentLobbyTab() const { return currentLobbyTab; }
    void setCurrentLobbyTab(Text tab) { currentLobbyTab = tab; }
    /// A new balance is waiting for the web game to load.
    bool getPostCoinUpdateToMachine() const { return postCoinUpdateToMachine; }
    void setPostCoinUpdateToMachine(bool waiting) { postCoinUpdateToMachine = waiting; }
    /// In server seconds.
    std::int64_t getMachineLoadStartTime() const { return machineLoadStartTime; }
    void setMachineLoadStartTime(std::int64_t seconds) { machineLoadStartTime = seconds; }
    bool getMachineLoadStarted() const { return machineLoadStarted; }
    void setMachineLoadStarted(bool started) { machineLoadStarted = started; }
    bool getDoDGameplayExitted() const { return doDGameplayExitted; }
    void setDoDGameplayExitted(bool exited) { doDGameplayExitted = exited; }
    /// Under "all_machines" or a machine id, a dictionary with "unlock_time" (its end) and perhaps "free_spin".
    EngineDictionary* getGiftedMachines() const { return giftedMachines; }
    void setGiftedMachines(EngineDictionary* machines) { giftedMachines = machines; }
    /// The ends of limited-time unlocks by machine number; -1 stands for every slot machine.
    EngineDictionary* getLTEMMachines() const { return LTEMMachines; }
    void setLTEMMachines(EngineDictionary* machines) { LTEMMachines = machines; }
    /// The game page has reported that it loaded since the latest launch began.
    bool getGameLoadedSinceLaunch() const { return gameLoadedSinceLaunch; }
    int getReloadGamePopupCounter() const { return reloadGamePopupCounter; }
    void setReloadGamePopupCounter(int count) { reloadGamePopupCounter = count; }

private:
    EngineDictionary* LoadCategory(TWMachineCategory category);

    void SaveBeforeEntry();
    void SaveOffsetDataCallCompleted(EngineObject* succeeded);
    void StartEntryRefresh();
    void MachineEntryRefreshServerCall();
    void MachineEntryRefreshCallbackSuccess(EngineObject* reply);
    void MachineEntryRefreshCallbackFailed(EngineObject* failure);
    void AnnounceNewBalance(std::int64_t coins);
    void GameLoaded() { gameLoadedSinceLaunch = true; }

    Ref<EngineDictionary> machineCache = MakeRef<EngineDictionary>();
    int saveRetryCount = 0;
    int refreshRetryCount = 0;

    Weak<TWMachineLoaderDelegate> casinoMachineDelegate;
    Ref<EngineDictionary> showPlayBtnForMachine = MakeRef<EngineDictionary>();
    Ref<TWMachineVO> currentMachineVO;
    std::string machineOpenParticleTextureName;
    std::string currentLobbyTab;
    bool postCoinUpdateToMachine = false;
    std::int64_t machineLoadStartTime = 0;
    bool machineLoadStarted = false;
    bool doDGameplayExitted = false;
    Ref<EngineDictionary> giftedMachines;
    Ref<EngineDictionary> LTEMMachines;
    int reloadGamePopupCounter = 0;
    bool gameLoadedSinceLaunch = false;
};

} // namespace tarnwick
