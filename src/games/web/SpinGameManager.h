#pragma once

#include "engine/base/Callback.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "games/web/GamePackageType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dorodavir {

/// What the bingo page is launched with.
struct BingoLaunch {
    std::int64_t coins = 0;
    std::string userId;
    int hudHeight = 0;
    std::string layout;
    bool music = true;
    bool effects = true;
    bool voice = true;
    std::string loadingAssetFolder;
    std::string loadingBackground;
    std::string machineIdentifier;
    std::string primaryCurrency;
    std::string secondaryCurrency;
    /// Empty sends the server's path instead.
    std::string configPath;
    std::string assetUrl;
    std::string machineFolder;
    std::string commonFolder;
    std::string firstName;
    bool cheat = false;
    /// Alpha, red, green and blue.
    Ref<EngineDictionary> daubColour;
    std::string baseUrl;
    std::string casino;
    /// The account's id and whole coins, rather than the given id and coins as a real number.
    bool accountProfile = false;
    int freeCardCount = 0;
    bool portrait = false;
    bool dualOrientation = false;
    std::string gameName;
    std::string serverConfigPath;
};

/// The session of the web game on screen.
class SpinGameManager : public EngineObject {
public:
    static SpinGameManager* GetInstance();

    void DisableAutoRotate();

    void Reload(bool flag);
    void ForceReload(bool flag);
    void MachineDidEnterBackground(const std::string& userKey, const std::string& machineName);
    void MachineWillEnterForeground(const std::string& userKey, const std::string& machineName);
    void PostMaxBetUpdateForMachine(std::int64_t maxBet, const std::string& userKey, const std::string& kind,
                                    const std::string& machineName, bool setMaxBet);
    void PostMaxBetUpdateV2(std::int64_t maxBet, std::int64_t maxChip, const std::string& userKey,
                            const std::string& kind, const std::string& machineName, bool setMaxBet);

    void HideGame(bool flag);
    void ShowGame(bool flag);

    static std::string GetToken();
    static void PostCoinUpdateToTWMachines(long long coins, const std::string& machine, const std::string& user);
    static void PostMessageToTWMachines(const std::string& name, const std::string& message, const std::string& user,
                                        const std::string& machine);
    static void PostMessageToTWMachines(const std::string& name, EngineObject* message, const std::string& user,
                                        const std::string& machine);
    static void PostMachineData(const std::string& user, const std::string& machine);
    static void ShowInfoToasterInTWMachines(const std::string& layout, int entry, int duration,
                                            const std::string& title, const std::string& text, const std::string& image,
                                            int progress, const std::string& user, const std::string& machine);
    /// `customDaub` and `levelData` may be null.
    static void PostBingoDataToTWMachines(const std::string& name, EngineObject* powerUps,
                                          EngineObject* userCollectibles, EngineObject* customDaub,
                                          EngineObject* levelData, long long daubAlertTime, long long primaryCurrency,
                                          long long secondaryCurrency, const std::string& user,
                                          const std::string& machine, bool cheat);
    static void PostLevelProgressToBingoMachine(const std::string& name, const std::string& oldLevel,
                                                const std::string& oldlevelOffset, const std::string& newLevel,
                                                const std::string& levelOffset, const std::string& user,
                                                const std::string& machine);
    static std::string GenerateNewEngineTWBingoHTMLURL(const BingoLaunch& launch);
    /// Whether the pages' sound effects are on.
    void SetVolume(bool effects);
    void PostVolumeUpdateToTWMachines(bool music, bool effects, const std::string& userKey,
                                      const std::string& machineName);
    void StopSlotsAutoSpin(const std::string& userKey, const std::string& machineName);

    // The in-house poker, table and trivia pages.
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
    static std::string GenerateTWClassicPokerHTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& assetFolder, const std::string& commonFolder,
        const std::string& machineId, EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
        EngineArray* payTable, int royalFlushSubPayout, EngineArray* donPacks, const std::string& bgMusic, bool cheat,
        const std::string& base, bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation);
    /// `tutorialReward` is the coins promised for the tutorial.
    static std::string GenerateTWBlackjackHTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& assetFolder, const std::string& machineId, EngineArray* bets,
        std::int64_t defaultBet, std::int64_t maxBet, int deckCount, int numPlayers, int splitMode, bool autoStandOn21,
        bool conditionlessDoubleDown, bool drawOneCardAfterAcesSplit, float deckShufflePercent,
        EngineDictionary* sideBetPayTables, std::int64_t tutorialReward, bool cheat, const std::string& base,
        bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation);
    static std::string GenerateTWBlackjackV2HTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& machineId, std::int64_t defaultBet, std::int64_t maxBet, int deckCount, int splitMode,
        bool autoStandOn21, bool conditionlessDoubleDown, bool drawOneCardAfterAcesSplit, float deckShufflePercent,
        EngineDictionary* sideBetPayTables, bool tutorialOn, bool cheat, const std::string& base, bool dataInUrl,
        const std::string& casino, std::int64_t maxChip, bool enableChipScroll, EngineArray* chips, bool portrait,
        bool dualOrientation);
    static std::string GenerateTWRouletteHTMLURL(const std::string& machineName, std::int64_t coins,
                                                 const std::string& userId, int hudHeight, const std::string& layout,
                                                 bool music, bool effects, const std::string& machineId,
                                                 std::int64_t defaultBet, std::int64_t maxBet, bool cheat,
                                                 const std::string& base, bool dataInUrl, const std::string& casino,
                                                 std::int64_t maxChip, EngineArray* chips, bool portrait);
    /// The trivia provider's settings, in order: user server, game server, realtime app key, app id, app key, game.
    static std::string GenerateTWTriviaHTMLURL(std::int64_t coins, const std::string& userId, int hudHeight,
                                               const std::string& layout, bool music, bool effects, bool cheat,
                                               const std::string& base, bool dataInUrl, const std::string& casino,
                                               const std::vector<std::string>& provider, const std::string& playerName,
                                               EngineObject* facts, EngineObject* analytics);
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
    std::string GenerateTWScoreboxHTMLURL(const std::string& machineName, std::int64_t coins, const std::string& userId,
                                          int hudHeight, const std::string& layout, bool music, bool effects,
                                          const std::string& machineId, const std::string& appId,
                                          EngineDictionary* resultsShown, bool unused, const std::string& base,
                                          const std::string& casino);
};

} // namespace dorodavir
