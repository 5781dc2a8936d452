#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "games/web/GamePackageType.h"

#include <cstdint>
#include <string>

namespace dorodavir {

/// The common part of every launch URL.
struct LaunchBase {
    std::string machineName;
    std::int64_t coins = 0;
    std::string userId;
    int hudHeight = 0;
    std::string layout;
    bool music = true;
    bool effects = true;
    bool voice = true;
    std::string loadingAssetFolder;
    /// Empty for the loopback connector page.
    std::string base;
    std::string casino;
    /// The category word: "SLOTS", "BINGO", "KENO"...
    std::string machineType;
    bool portrait = false;
    bool dualOrientation = false;
    std::string gameName;
};

/// The session of the web game on screen.
class SpinGameManager : public EngineObject {
public:
    static SpinGameManager* GetInstance();

    void DisableAutoRotate();

    static void Reload(bool flag);
    void ForceReload(bool flag);
    void MachineDidEnterBackground(const std::string& userKey, const std::string& machineName);
    void MachineWillEnterForeground(const std::string& userKey, const std::string& machineName);
    void PostMaxBetUpdateForMachine(std::int64_t maxBet, const std::string& userKey, const std::string& kind,
                                    const std::string& machineName, bool setMaxBet);
    void PostMaxBetUpdateV2(std::int64_t maxBet, std::int64_t maxChip, const std::string& userKey,
                            const std::string& kind, const std::string& machineName, bool setMaxBet);

    void HideGame(bool flag);
    void ShowGame(bool flag);

    std::string GetToken();
    void PostCoinUpdateToTWMachines(std::int64_t coins, const std::string& machineName, const std::string& userKey);
    void PostMessageToTWMachines(const std::string& name, const std::string& message, const std::string& userKey,
                                 const std::string& game);
    /// Whether the pages' sound effects are on.
    void SetVolume(bool effects);
    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey,
                                      const std::string& machineName);
    void StopSlotsAutoSpin(const std::string& userKey, const std::string& machineName);

    // Signing. Every signature is the lower-case MD5 of a + "|" + b + the settings' web-message salt.

    static SpinGameManager* sharedManager() { return GetInstance(); }
    /// Strictly above every stamp handed out before in the run.
    static std::int64_t GetServerTimeStamp();
    static std::int64_t GetLastEventTimeStamp();
    static void SetEventLastTimeStamp(long long stamp);
    static std::string GetTWHashValue(const std::string& a, const std::string& b);
    /// Base64 of the percent-encoded text.
    static std::string EncodeMachineData(const std::string& text);
    const std::string& getMachineData() const { return machineData; }
    void setMachineData(const std::string& data) { machineData = data; }

    // Launch URLs. Texts go in as they are, unescaped; what a builder keeps out of its URL waits in the machine data.

    static std::string GenerateBaseTWHTMLURL(const LaunchBase& launch);
    static std::string GenerateBaseTWHTMLURL(const std::string& machineName, std::int64_t coins,
                                             const std::string& userId, int hudHeight, const std::string& layout,
                                             bool music, bool effects, bool voice, const std::string& loadingFolder,
                                             const std::string& base, const std::string& casino,
                                             const std::string& machineType, bool portrait, bool dualOrientation,
                                             const std::string& gameName);
    static std::string GenerateTWSlotsHTMLURL(const std::string& machineName, std::int64_t coins,
                                              const std::string& userId, int hudHeight, const std::string& layout,
                                              bool music, bool effects, const std::string& loadingFolder,
                                              const std::string& loadingBg, const std::string& bottomHudFolder,
                                              const std::string& machineId, EngineArray* bets, std::int64_t defaultBet,
                                              std::int64_t maxBet, bool cheat, const std::string& base, bool dataInUrl,
                                              const std::string& casino, bool portrait, int giftedSpins,
                                              bool dualOrientation, const std::string& mathFile,
                                              std::int64_t firstUseTrigger);
    static std::string GenerateTWAristocratHTMLURL(const std::string& machineName, std::int64_t coins,
                                                   const std::string& userId, int hudHeight, const std::string& layout,
                                                   bool music, bool effects, const std::string& loadingFolder,
                                                   const std::string& loadingBg, const std::string& machineId,
                                                   EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                                                   bool cheat, const std::string& appId, const std::string& gameId,
                                                   const std::string& partnerId, const std::string& base,
                                                   bool dataInUrl, const std::string& casino, bool portrait,
                                                   bool dualOrientation);
    static std::string GenerateTWKenoHTMLURL(const std::string& machineName, std::int64_t coins,
                                             const std::string& userId, int hudHeight, const std::string& layout,
                                             bool music, bool effects, const std::string& loadingFolder,
                                             const std::string& loadingBg, const std::string& machineId,
                                             EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                                             bool cheat, const std::string& base, bool dataInUrl,
                                             const std::string& casino, bool portrait, bool dualOrientation);
    static std::string GenerateTWScratcherHTMLURL(const std::string& machineName, std::int64_t coins,
                                                  const std::string& userId, int hudHeight, const std::string& layout,
                                                  bool music, bool effects, const std::string& machineId,
                                                  std::int64_t bet, bool cheat, const std::string& base, bool dataInUrl,
                                                  const std::string& casino, bool portrait, bool dualOrientation);
    static std::string
    GenerateTWTriviaHTMLURL(std::int64_t coins, const std::string& userId, int hudHeight, const std::string& layout,
                            bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
                            const std::string& machineId, bool cheat, const std::string& base, bool dataInUrl,
                            const std::string& casino, const std::string& questionStackUrl,
                            const std::string& socketUrl, const std::string& pusherAppKey, const std::string& appId,
                            const std::string& appKey, const std::string& gameName, const std::string& playerName,
                            const std::string& playerImage, EngineArray* facts, EngineArray* analytics, bool portrait,
                            bool dualOrientation);
    static std::string GenerateTWScoreboxHTMLURL(const std::string& machineName, std::int64_t coins,
                                                 const std::string& userId, int hudHeight, const std::string& layout,
                                                 bool music, bool effects, const std::string& machineId,
                                                 const std::string& appId, EngineDictionary* resultsShown, bool unused,
                                                 const std::string& base, const std::string& casino);
    static std::string GenerateTWBlackjackHTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& bottomHudFolder, const std::string& machineId,
        EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet, int deckCount, int numPlayers, int splitMode,
        bool autoStandOn21, bool conditionlessDoubleDown, bool oneCardAfterAcesSplit, float deckShufflePercent,
        EngineDictionary* sideBetPayTable, std::int64_t tutorialReward, bool cheat, const std::string& base,
        bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation);
    static std::string GenerateTWBlackjackV2HTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& bottomHudFolder, const std::string& machineId,
        EngineArray* bets, std::int64_t defaultPlayerBet, std::int64_t maxPlayerBet, int deckCount, int numPlayers,
        int splitMode, bool autoStandOn21, bool conditionlessDoubleDown, bool oneCardAfterAcesSplit,
        float deckShufflePercent, EngineDictionary* sideBetPayTable, bool isTutorial, bool cheat,
        const std::string& base, bool dataInUrl, const std::string& casino, std::int64_t maxChipUnlocked,
        bool chipScrollEnabled, EngineArray* chipSet, bool portrait, bool unused);
    static std::string GenerateTWRouletteHTMLURL(const std::string& machineName, std::int64_t coins,
                                                 const std::string& userId, int hudHeight, const std::string& layout,
                                                 bool music, bool effects, const std::string& machineId,
                                                 EngineArray* bets, std::int64_t defaultPlayerBet, std::int64_t maxBet,
                                                 bool cheat, const std::string& base, bool dataInUrl,
                                                 const std::string& casino, std::int64_t maxChipUnlocked,
                                                 EngineArray* chipSet, bool portrait, bool unused);
    static std::string GenerateTWClassicPokerHTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& machineFolder, const std::string& commonFolder,
        const std::string& machineId, EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
        EngineArray* payTable, int royalFlushSubPayout, EngineArray* donPacks, const std::string& bgMusic, bool cheat,
        const std::string& base, bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation);
    static std::string GenerateTWMultiStrikeHTMLURL(const std::string& machineName, std::int64_t coins,
                                                    const std::string& userId, int hudHeight, const std::string& layout,
                                                    bool music, bool effects, const std::string& loadingFolder,
                                                    const std::string& loadingBg, const std::string& commonFolder,
                                                    const std::string& machineId, EngineArray* bets,
                                                    EngineArray* freeRideProbability, std::int64_t defaultBet,
                                                    std::int64_t maxBet, EngineArray* payTable, bool cheat,
                                                    const std::string& base, bool dataInUrl, const std::string& casino,
                                                    bool portrait, bool dualOrientation);
    static std::string
    GenerateTWMultiStrikeTrioHTMLURL(const std::string& machineName, std::int64_t coins, const std::string& userId,
                                     int hudHeight, const std::string& layout, bool music, bool effects,
                                     const std::string& loadingFolder, const std::string& loadingBg,
                                     const std::string& commonFolder, const std::string& machineId, EngineArray* bets,
                                     EngineArray* freeRideProbability, std::int64_t defaultBet, std::int64_t maxBet,
                                     EngineArray* payTable, bool cheat, const std::string& base, bool dataInUrl,
                                     const std::string& casino, bool portrait, bool dualOrientation);
    static std::string GenerateTWMultiPlayHTMLURL(const std::string& machineName, std::int64_t coins,
                                                  const std::string& userId, int hudHeight, const std::string& layout,
                                                  bool music, bool effects, const std::string& loadingFolder,
                                                  const std::string& loadingBg, const std::string& commonFolder,
                                                  const std::string& machineId, EngineArray* handLayouts,
                                                  EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                                                  EngineArray* payTable, bool cheat, const std::string& base,
                                                  bool dataInUrl, const std::string& casino, bool portrait,
                                                  bool dualOrientation);

private:
    std::int64_t savedEventTimeStamp = 0;
    std::string machineData;
    std::int64_t lastGeneratedTimeStamp = 0;
};

} // namespace dorodavir
