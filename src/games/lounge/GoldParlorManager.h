#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"
#include "games/lounge/GoldParlorLoaderDelegate.h"
#include "games/lounge/TWGPNumberIncrementer.h"

#include <cstdint>
#include <string>

namespace goldparlor {

class LoungeWebViewScreen;

/// What the lounge's page shows.
enum class GoldParlorScreenType { MainLobby = 0, SubLobby = 1, Gameplay = 2 };

/// What the bet chosen in the bet popup does.
enum DataCallBackType { OpenLoungeWithMachine = 0, LoadMachineInLounge = 1 };

/// The Gold Parlor lounge: its shared pots, polled from the server and eased on screen between two polls, and the
/// state of its open page: the key and the stamps that sign what is sent to it, the page's current screen and the
/// machine open inside it. One for the whole run; main loop only.
class GoldParlorManager : public EngineObject {
public:
    /// One lounge's pots, as the server last reported them, ticking towards the next report.
    class LoungeData;

    static constexpr const char* kDefaultHashingKey = "GOLD_PARLOR";
    /// Posted without an object when a poll has brought new pots.
    static constexpr const char* kPotsArrived = "GoldParlorManager::GetJackpotDataFromServerSuccess";

    static GoldParlorManager* sharedManager();
    /// Forgets the run: its pots, interval, stamps, key and open page, as a new run finds the lounge.
    static void Purge();

    // Pots
    /// Polls when an interval has passed since the last poll, then moves every pot one step.
    void UpdateJackpotData();
    void GetJackpotDataFromServer();
    void GetJackpotDataFromServerSuccess(EngineObject* reply);
    void GetJackpotDataFromServerFailed(EngineObject* reply);
    /// 0 for a lounge that the last reply did not list.
    std::int64_t GetMinorPotAmountForLounge(const std::string& name) const;
    std::int64_t GetMajorPotAmountForLounge(const std::string& name) const;
    std::int64_t GetCurrentMegaPotAmount() const { return megaPotTicker->GetValue(); }
    std::int64_t GetBaseMegaPotAmount() const { return baseMegaPotAmount; }
    std::int64_t GetCurrentMegaBaseAmount() const;
    std::int64_t GetUpdateInterval() const { return updateInterval; }

    // Signing
    /// Server seconds, raised above the last stamp handed out.
    std::int64_t GetServerTimeStamp();
    static std::string GetTWHashValue(const std::string& a, const std::string& b);
    const std::string& GetEventHashKey() const { return hashingKey; }
    void setHashingKey(const std::string& key) { hashingKey = key; }
    std::int64_t GetLastEventTimeStamp() const { return savedEventTimeStamp; }
    void SetEventLastTimeStamp(std::int64_t stamp) { savedEventTimeStamp = stamp; }

    // The open lounge
    bool IsLoungeActive() const { return goldParlorActive; }
    LoungeWebViewScreen* GetJackPotWebView() const;
    void ShowGame(bool flag);
    void HideGame(bool flag);
    /// Loads the page again, signed with the lounge's own key.
    void Reload(bool flag);
    bool GetRisingDigitalLoadingComplete() const { return risingDigitalLoadingComplete; }
    void SetRisingDigitalLoadingComplete(bool complete) { risingDigitalLoadingComplete = complete; }
    const std::string& GetSpinAnalyticsID() const { return spinAnalyticsID; }
    std::string GetCurrentLobbyName() const { return currentLobby; }
    bool IsNewUser() const { return newUser; }
    void SetNewUser(bool isNew) { newUser = isNew; }
    void SetiOSVersionBelow11() { iOSVersionBelow11 = true; }
    bool GetEnteringScreen() const { return enteringScreen; }
    void SetEnteringScreen(bool entering) { enteringScreen = entering; }
    bool GetEnteringVIP() const { return enteringVIP; }
    void SetEnteringVIP(bool entering) { enteringVIP = entering; }
    std::int64_t GetLastJackpotDefaultBet() const { return lastJackpotDefaultBet; }
    GoldParlorScreenType GetScreen() const { return currentScreen; }
    void SetScreen(GoldParlorScreenType type) { currentScreen = type; }
    GoldParlorLoaderDelegate* GetJackpotLoaderDelegate() const { return loaderDelegate; }
    void SetJackpotLoaderDelegate(GoldParlorLoaderDelegate* delegate) { loaderDelegate = delegate; }
    /// Queues the bet popup when the machine plays for the pots and the bet chooser is on.
    bool ShowChooseBetPopup(const std::string& machineId, int callbackKind);

    // The launch
    void LoadGoldParlor(EngineArray* textures, const std::string& machineName, const std::string& machineId,
                        const std::string& loungeName, bool isSpinGame, std::int64_t jackpotDefaultBet,
                        const std::string& triggeredFrom);

    // Machines inside the lounge. In-house machines sign what follows with their name; a spin game leaves the key.
    void LoadTWMachine(const std::string& loadingFolder, const std::string& bottomHudFolder,
                       const std::string& loadingBg, const std::string& machineId, EngineArray* bets,
                       std::int64_t defaultBet, std::int64_t maxBet, int lineCount, const std::string& machineName,
                       int cheat, const std::string& lobbyName, bool sound, std::int64_t jackpotDefaultBet,
                       const std::string& mathFile, std::int64_t firstUseTrigger, const std::string& partnerId,
                       const std::string& gameId, const std::string& appId);
    void LoadTWKenoMachine(const std::string& loadingFolder, const std::string& loadingBg, const std::string& machineId,
                           EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                           const std::string& machineName, int cheat, const std::string& lobbyName, bool sound,
                           std::int64_t jackpotDefaultBet);
    void LoadTWScratcherMachine(const std::string& machineId, std::int64_t bet, const std::string& machineName,
                                int cheat, const std::string& lobbyName, bool sound, std::int64_t jackpotDefaultBet);
    void LoadTWScoreboxMachine(const std::string& machineId, const std::string& appId, EngineDictionary* resultsShown,
                               const std::string& machineName, int cheat, const std::string& lobbyName, bool sound,
                               std::int64_t jackpotDefaultBet);
    void LoadSpinMachine(const std::string& url, const std::string& machineId, EngineArray* bets, int betIndex,
                         const std::string& machineName, const std::string& lobbyName, int lineCount, bool sound,
                         std::int64_t jackpotDefaultBet, bool cheat);

    // Messages to the page
    void PostMessageToTWMachines(const std::string& name, const std::string& message, const std::string& userKey,
                                 const std::string& machineKey);
    void PostMessageToTWMachines(const std::string& name, EngineObject* message, const std::string& userKey,
                                 const std::string& machineKey);
    void PostCoinUpdateToTWMachines(std::int64_t coins, const std::string& userKey);
    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey);
    void PostMaxBetUpdateForMachine(std::int64_t bet, const std::string& userKey, const std::string& machine);
    void StopSlotsAutoSpin(const std::string& userKey);
    void ShowInfoToasterInTWMachines(const std::string& layout, int entry, int duration, const std::string& title,
                                     const std::string& text, const std::string& image, int progress,
                                     const std::string& userKey);
    void MachineDidEnterBackground(const std::string& userKey);
    void MachineWillEnterForeground(const std::string& userKey);
    void NotifyCoinBalanceUpdate(std::int64_t coins);
    void SetVolumeForSpinGame(bool on);
    void NotifySpinComplete(std::int64_t win);
    void NotifySpinStart();
    void ResetKickout();
    void RestartKickout();
    void NotifySpinGameLoadComplete();
    void NotifyBetAmountChange(std::int64_t amount);
    void NotifyLevelUpdate(long level);
    void SendFriendsList();
    void NotifyMachineDownloadStarted();
    void NotifyMachineDownloadCompleted();
    void SetBetForSpinGame();
    void UpdateVIPData();
    void SetCurrentServerTimeToLounge();
    void SendMachineDisableStatus(EngineDictionary* details);
    void GetJackpotInitData(bool newUser, bool vipLoungeShown, bool probabilityBoosted);
    /// Adds the signature over the message's text, as the key and the player see it, and posts it.
    void SendSigned(EngineDictionary* message, const std::string& key, const std::string& userKey);

    // Navigation
    /// One step back; true while that stays inside the lounge.
    bool HandleBackButtonFunction();
    void ExitCurrentScreen();
    void LoadPreviousScreen();
    void DisconnectJackpot();

private:
    /// A "jackpotCustomInterfaceCalls" call of the page, with the player's key.
    void CallPage(EngineDictionary* call, const std::string& machineKey = {});
    void PostMachineLoad(EngineDictionary* machineParams, std::int64_t jackpotDefaultBet, const std::string& lobby);
    void PostInHouseMachine(const std::string& machineName, EngineDictionary* machineData,
                            std::int64_t jackpotDefaultBet, const std::string& lobby);

    std::int64_t lastPollTime = 0;
    std::int64_t baseMegaPotAmount = 0;
    std::int64_t megaIncPerSec = 0;
    /// Seconds between two polls; each reply says it anew.
    std::int64_t updateInterval = 10;
    std::string spinAnalyticsID;
    std::int64_t lastIssuedTimeStamp = 0;
    Weak<GoldParlorLoaderDelegate> loaderDelegate;
    Ref<EngineArray> spinGameBetArray = MakeRef<EngineArray>();
    std::int64_t spinGameBetIndex = 0;
    bool newUser = false;
    bool iOSVersionBelow11 = false;
    Ref<tarnwick::TWGPNumberIncrementer<long long>> megaPotTicker =
        MakeRef<tarnwick::TWGPNumberIncrementer<long long>>();
    std::int64_t lastJackpotDefaultBet = 0;
    /// Lounge name to `LoungeData`.
    Ref<EngineDictionary> lounges = MakeRef<EngineDictionary>();
    bool goldParlorActive = false;
    std::int64_t savedEventTimeStamp = 0;
    GoldParlorScreenType currentScreen = GoldParlorScreenType::MainLobby;
    /// The screen stack owns the screen.
    Weak<LoungeWebViewScreen> jackpotWebView;
    std::string hashingKey = kDefaultHashingKey;
    std::string currentLobby;
    bool risingDigitalLoadingComplete = false;
    bool enteringScreen = false;
    bool enteringVIP = false;
    std::int64_t megaPotTarget = 0;
};

} // namespace goldparlor
