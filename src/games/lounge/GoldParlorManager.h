#pragma once

#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Weak.h"
#include "games/lounge/GoldParlorLoaderDelegate.h"

#include <string>

namespace goldparlor {

class LoungeWebViewScreen;

/// The Gold Parlor lounge: its shared pots and its page.
class GoldParlorManager : public EngineObject {
public:
    /// One lounge's pots, as the server last reported them, ticking towards the next report.
    class LoungeData;

    static GoldParlorManager* sharedManager();

    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey);
    void Reload(bool flag);

    void LoadGoldParlor(EngineArray* textures, const std::string& machineName, const std::string& machineId,
                        const std::string& loungeName, bool isSpinGame, std::int64_t jackpotDefaultBet,
                        const std::string& triggeredFrom);
    bool ShowChooseBetPopup(const std::string& machineId, int callbackKind);
    void GetJackpotInitData(bool newUser, bool vipLoungeShown, bool probabilityBoosted);
    void PostCoinUpdateToTWMachines(std::int64_t coins, const std::string& userKey);
    /// To the machine open inside the lounge.
    void PostMessageToTWMachines(const std::string& name, EngineObject* message, const std::string& userKey,
                                 const std::string& machineName);
    std::string GetCurrentLobbyName() const;
    /// The lounge's page, or null.
    LoungeWebViewScreen* GetJackPotWebView() const;

    void LoadTWMachine(const std::string& loadingFolder, const std::string& bottomHudFolder,
                       const std::string& loadingBg, const std::string& machineId, EngineArray* bets,
                       std::int64_t defaultBet, std::int64_t maxBet, int lineCount, const std::string& machineName,
                       bool cheat, const std::string& lobbyName, bool sound, std::int64_t jackpotDefaultBet,
                       const std::string& mathFile, std::int64_t firstUseTrigger, const std::string& partnerId,
                       const std::string& gameId, const std::string& appId);
    void LoadTWKenoMachine(const std::string& loadingFolder, const std::string& loadingBg, const std::string& machineId,
                           EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                           const std::string& machineName, bool cheat, const std::string& lobbyName, bool sound,
                           std::int64_t jackpotDefaultBet);
    void LoadTWScratcherMachine(const std::string& machineId, std::int64_t bet, const std::string& machineName,
                                bool cheat, const std::string& lobbyName, bool sound, std::int64_t jackpotDefaultBet);
    void LoadTWScoreboxMachine(const std::string& machineId, const std::string& appId, EngineDictionary* resultsShown,
                               const std::string& machineName, bool cheat, const std::string& lobbyName, bool sound,
                               std::int64_t jackpotDefaultBet);
    void LoadSpinMachine(const std::string& url, const std::string& machineId, EngineArray* bets, int betIndex,
                         const std::string& machineName, const std::string& lobbyName, int lineCount, bool sound,
                         std::int64_t jackpotDefaultBet, bool cheat);

    GoldParlorLoaderDelegate* GetJackpotLoaderDelegate() const { return loaderDelegate; }
    void SetJackpotLoaderDelegate(GoldParlorLoaderDelegate* delegate) { loaderDelegate = delegate; }
    void UpdateJackpotData();
    void ShowGame(bool withHud);
    void HideGame(bool withHud);
    void NotifyLevelUpdate(long level);
    /// One step back; true while that stays inside the lounge.
    bool HandleBackButtonFunction();

private:
    Weak<GoldParlorLoaderDelegate> loaderDelegate;
    /// Seconds between two polls of the pots; each reply says it anew.
    std::int64_t updateInterval = 10;
};

} // namespace goldparlor
