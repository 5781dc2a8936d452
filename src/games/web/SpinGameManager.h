/*
 * Declares the values that web games are launched with and the manager that turns them into URLs,
 * signatures and page messages. A bingo launch is reduced to a LaunchBase, which gives the common
 * address, and the category's own machine data is then appended. Messages take a separate path:
 * they are stamped, signed for a player and a machine, and sent to the open page. The static
 * operations share the state of the single instance, so one outbound stamp counter serves them
 * all.
 */
#pragma once

#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class EngineArray;
class EngineDictionary;
class EngineString;

namespace velisto {
// Declared but not defined here, so the accessors of the two clients have their bodies in the
// source file, where the type is complete.
class VLSHTTPClient;
}

namespace dorodavir {

// Notifications of the token service's two replies.
inline constexpr const char* kTokenRequestSucessEvent = "SpinGameManager::kTokenRequestSucessEvent";
// Shares the class-name prefix with the event above, which keeps both apart from notifications of
// other classes.
inline constexpr const char* kTokenValidityCheckSucessEvent = "SpinGameManager::kTokenValidityCheckSucessEvent";
// The trailing space belongs to the value: HTTP wants one between the scheme and the credentials,
// so these can be appended directly.
inline constexpr const char* kTokenRequestHeader = "Authorization: Basic ";
// The Bearer scheme presents a token itself, whereas Basic presents encoded credentials.
inline constexpr const char* kTokenValidateHeader = "Authorization: Bearer ";
inline constexpr const char* RES_OK = "OK";

/// The common part of every launch URL.
struct LaunchBase {
    // Both bingo builders put the category word here as well as in machineType.
    std::string machineName;
    // Held in 64 bits, so a balance above 2,147,483,647 fits.
    std::int64_t coins = 0;
    // The bingo builders copy the launch's own id here even when the machine data's profile takes
    // the account's.
    std::string userId;
    int hudHeight = 0;
    std::string layout;
    // Sound is on unless the caller says otherwise, and the three switches are independent of each
    // other.
    bool music = true;
    bool effects = true;
    bool voice = true;
    std::string loadingAssetFolder;
    /// Empty for the loopback connector page.
    std::string base;
    std::string casino;
    /// The category word: "SLOTS", "BINGO", "KENO"...
    std::string machineType;
    // The classic bingo launch has no orientation switches and no game name, so for it these three
    // keep their defaults.
    bool portrait = false;
    bool dualOrientation = false;
    std::string gameName;
};

/// What the bingo page is launched with.
struct BingoLaunch {
    // Goes into the common part of the URL and again into the profile of the machine data, where
    // accountProfile decides whether it is sent as a whole or a real number.
    std::int64_t coins = 0;
    // The common part always takes this id; the profile takes it only while accountProfile is
    // false.
    std::string userId;
    int hudHeight = 0;
    std::string layout;
    bool music = true;
    bool effects = true;
    bool voice = true;
    // Copied to both the common part and the machine data.
    std::string loadingAssetFolder;
    // When empty, its key is left out of the machine data instead of being sent with an empty
    // value.
    std::string loadingBackground;
    // Written to the machine data even when empty, as are the currencies, the asset URL and the
    // two folders below.
    std::string machineIdentifier;
    // Both currencies are text here, whereas GetTWBingoData and PostBingoDataToTWMachines take
    // them as numbers.
    std::string primaryCurrency;
    std::string secondaryCurrency;
    /// Empty sends the server's path instead.
    std::string configPath;
    std::string assetUrl;
    std::string machineFolder;
    std::string commonFolder;
    std::string firstName;
    // Reaches the profile as 1 or 0, while PostBingoDataToTWMachines sends its own cheat value as
    // a boolean.
    bool cheat = false;
    /// Alpha, red, green and blue.
    Ref<EngineDictionary> daubColour;
    // Becomes LaunchBase::base, so leaving it empty selects the loopback connector page.
    std::string baseUrl;
    std::string casino;
    /// The account's id and whole coins, rather than the given id and coins as a real number.
    bool accountProfile = false;
    int freeCardCount = 0;
    // The orientation switches and the game name go into the common part only, not into the
    // machine data.
    bool portrait = false;
    bool dualOrientation = false;
    std::string gameName;
    // Sent as "bingoConfigServerPath", and only while configPath is empty; a given configPath wins
    // even when both are set.
    std::string serverConfigPath;
};

/// What the earlier bingo page is launched with.
struct ClassicBingoLaunch {
    // Used for the common part only, since this launch carries no profile.
    std::int64_t coins = 0;
    std::string userId;
    int hudHeight = 0;
    std::string layout;
    bool music = true;
    bool effects = true;
    bool voice = true;
    std::string loadingAssetFolder;
    // Sent even when empty, unlike the field of the same name in BingoLaunch.
    std::string loadingBackground;
    std::string roomName;
    // Travels under the key "machineAnalyticsID".
    std::string analyticsId;
    std::string machineId;
    std::string machineFolder;
    std::string commonFolder;
    // Sent as "layout" inside the machine data. The `layout` field above is a different value,
    // which goes into the common part of the URL.
    std::string machineLayout;
    std::string baseUrl;
    std::string casino;
};

/// The one way in which the rest of the app deals with web games. It keeps the web-game session token, the machine
/// data of the last launch and the time-stamp counters, signs every launch URL and every message exchanged with a
/// page, builds the launch URLs, sends the page its messages, and passes show, hide, reload, volume and rotation on to
/// the web view. Its operations are the class's: the one instance holds the state. Main loop only.
///
/// Every signature is the lower-case MD5 of a + "|" + b + the settings' web-message salt, where b is the player's
/// prefixed id; a message's a is the machine, "|", and its JSON without "hashValue".
class SpinGameManager : public EngineObject {
public:
    /// Whether the token service is asked again: after this many seconds.
    static constexpr std::int64_t kTokenQuietSeconds = 1800;

    // Creates the instance on first use and again after a Purge. The check and the creation take
    // no lock, hence the main-loop rule. The holder keeps the reference, so do not keep the
    // returned pointer across a Purge, which drops it.
    static SpinGameManager* sharedManager();
    /// Drops the session token, the clocks and the stamps of the page messages; the next `sharedManager` has none.
    static void Purge();
    /// The same instance, under the name that the other singletons use.
    static SpinGameManager* GetInstance() { return sharedManager(); }

    // Lets go of both HTTP clients and clears the token. After a Purge it runs once nothing else
    // holds a reference to the manager.
    ~SpinGameManager() override;

    // State

    virtual std::int64_t getLastUpdatedTime() const { return lastUpdatedTime; }
    // In seconds, the same unit as kTokenQuietSeconds.
    virtual void setLastUpdatedTime(std::int64_t seconds) { lastUpdatedTime = seconds; }
    virtual std::string getplayerToken() const { return playerToken; }
    virtual void setplayerToken(std::string token) { playerToken = std::move(token); }
    virtual bool getValidationCalled() const { return validationCalled; }
    virtual void setValidationCalled(bool called) { validationCalled = called; }
    virtual bool getTokenRequestCalled() const { return tokenRequestCalled; }
    virtual void setTokenRequestCalled(bool called) { tokenRequestCalled = called; }
    // Returns the held pointer without handing over a reference; it is null while no client is
    // set.
    virtual velisto::VLSHTTPClient* getValidateClient() const;
    // The manager holds the client until another one, or null, is set. Passing the current client
    // again changes nothing.
    virtual void setValidateClient(velisto::VLSHTTPClient* client);
    virtual velisto::VLSHTTPClient* getRequestClient() const;
    // Follows the same rule as setValidateClient but for a separate client, so replacing one
    // leaves the other alone.
    virtual void setRequestClient(velisto::VLSHTTPClient* client);
    virtual std::string getSpinTokenURL() const { return spinTokenURL; }
    virtual void setSpinTokenURL(std::string address) { spinTokenURL = std::move(address); }
    virtual std::string getSpinTokenValidateURL() const { return spinTokenValidateURL; }
    virtual void setSpinTokenValidateURL(std::string address) { spinTokenValidateURL = std::move(address); }
    virtual std::int64_t getSavedEventTimeStamp() const { return savedEventTimeStamp; }
    // Stores the stamp as given and compares nothing, so set it only after a message has passed
    // its checks.
    virtual void setSavedEventTimeStamp(std::int64_t stamp) { savedEventTimeStamp = stamp; }
    virtual std::string getMachineData() const { return machineData; }
    // Stores the text unchanged, so it must already be in the form that EncodeMachineData
    // produces.
    virtual void setMachineData(std::string data) { machineData = std::move(data); }
    virtual std::int64_t getLastGeneratedTimeStamp() const { return lastGeneratedTimeStamp; }
    // GetServerTimeStamp raises this value with each stamp. Lowering it by hand would let a stamp
    // be handed out a second time.
    virtual void setLastGeneratedTimeStamp(std::int64_t stamp) { lastGeneratedTimeStamp = stamp; }

    // Signing

    /// Server seconds, strictly above every stamp handed out before in the run.
    static std::int64_t GetServerTimeStamp();
    /// The last inbound stamp that passed the checks.
    static std::int64_t GetLastEventTimeStamp();
    // Moves the inbound mark only; the stamps that GetServerTimeStamp hands out do not depend on
    // it.
    static void SetEventLastTimeStamp(long long stamp);
    // `a` may itself contain "|": the classic bingo launch passes "BINGO", the stamp and the JSON
    // joined by it. The order of the arguments matters, because a is hashed before b.
    static std::string GetTWHashValue(const std::string& a, const std::string& b);

    // The session token

    static void Init(std::string tokenURL, std::string validateURL);
    static void GetSessionToken();
    static void ForceRefreshToken();
    static void CheckAndUpdateSessionToken();
    static std::string GetToken();
    static void ResetToken();

    void requestToken();
    void checkValid();
    void forceRequestToken();
    void tokenRequestSucess(EngineString* reply);
    void tokenValidityCheckSucess(EngineString* reply);

    // The connector pages

    /// Unpacks the package's connector pages into the documents folder when `version` is newer than those there.
    static void SetHTMLDir(int version);

    // The view

    static void ShowGame(bool flag);
    // Hides the web view first and the native transition after it, the same order that ShowGame
    // uses.
    static void HideGame(bool flag);
    // Passed on unchanged, as in ForceReload: what the flag does is decided by WebviewBaseScreen.
    static void Reload(bool flag);
    static void ForceReload(bool flag);
    // This and the two setters below act on the web view, while the volume methods further down
    // address the page with a message.
    static void SetVolume(bool on);
    static void SetMusicVolume(bool on);
    static void SetSFXVolume(bool on);
    static void ReCreateHUD();
    // The class offers no call that turns rotation back on, here or for the portrait variant.
    static void DisableAutoRotate();
    static void DisableAutoRotateOnPortrait();

    // Messages to the page. `user` is the prefixed player id and `machine` the open machine's.

    static void PostCoinUpdateToTWMachines(long long coins, const std::string& machine, const std::string& user);
    // Use this form when the voice must be set on its own. The shorter form below derives it:
    // music off and effects on give voice on, and only both off give voice off.
    static void PostVolumeUpdateToTWMachinesWithCallout(bool music, bool effect, bool vo, const std::string& user,
                                                        const std::string& machine);
    /// The voice is on while either is.
    static void PostVolumeUpdateToTWMachines(bool music, bool effect, const std::string& user,
                                             const std::string& machine);
    /// `machineName` is the category word that the page reads as "machine".
    static void PostMaxBetUpdateForMachine(long maxBet, const std::string& user, const std::string& machineName,
                                           const std::string& machine, bool setMaxBet);
    // Carries the bet limit and the unlocked chip as two numbers, where the method above has a
    // single limit. They stand side by side with the same type, so only their order tells them
    // apart.
    static void PostMaxBetUpdateV2(long maxPlayerBet, long maxChipUnlocked, const std::string& user,
                                   const std::string& machineName, const std::string& machine, bool setMaxBet);
    /// Sends nothing without a machine; then the HUD's buttons come back.
    static void StopSlotsAutoSpin(const std::string& user, const std::string& machine);
    static void MachineDidEnterBackground(const std::string& user, const std::string& machine);
    static void MachineWillEnterForeground(const std::string& user, const std::string& machine);
    // The texts for title, text and image are neighbours of one type, as are entry and duration,
    // so check their order at each call.
    static void ShowInfoToasterInTWMachines(const std::string& layout, int entry, int duration,
                                            const std::string& title, const std::string& text, const std::string& image,
                                            int progress, const std::string& user, const std::string& machine);
    // A quoted literal as the message selects this overload, because it converts to a string and
    // not to an object pointer.
    static void PostMessageToTWMachines(const std::string& name, const std::string& message, const std::string& user,
                                        const std::string& machine);
    // For structured messages. A literal nullptr also selects this overload, since a pointer
    // conversion is preferred to building a string.
    static void PostMessageToTWMachines(const std::string& name, EngineObject* message, const std::string& user,
                                        const std::string& machine);
    // Has no data parameter, so a caller cannot choose the data here; setMachineData is the way to
    // change what the manager keeps.
    static void PostMachineData(const std::string& user, const std::string& machine);
    /// Carries the social access token when the player is logged in.
    static void PostTournamentData(const std::string& user, const std::string& machine);
    static void NotifyOrientationChange(float width, float height, const std::string& user, const std::string& machine);
    /// Unsigned.
    static void PostGameExitMessageToDoDMachine();
    /// Base64 of the text's percent-encoding, the form in which machine data is kept.
    static std::string EncodeMachineData(const std::string& text);

    // Bingo

    static std::string GenerateNewEngineTWBingoHTMLURL(const BingoLaunch& launch);
    // Unlike the builder above, this one signs its machine data. The signature also covers the
    // time stamp of the URL, so machine data moved to an address with another stamp no longer
    // matches.
    static std::string GenerateTWBingoHTMLURL(const ClassicBingoLaunch& launch);
    // Only builds and returns JSON: nothing is stamped, signed or sent. The objects are passed on
    // without a null test.
    static std::string GetTWBingoData(EngineObject* tournamentCategory, EngineObject* bingoRewards,
                                      EngineObject* powerups, EngineObject* bingoPatterns, EngineObject* collectibles,
                                      EngineObject* bingoRewardProbablity, long long primaryCurrency,
                                      long long secondaryCurrency, EngineObject* spinWheel, const std::string& baseURL,
                                      EngineObject* profile, EngineObject* sfsDetails);
    /// Carries the social access token. `customDaub` and `levelData` may be null.
    static void PostBingoDataToTWMachines(const std::string& name, EngineObject* powerUps,
                                          EngineObject* userCollectibles, EngineObject* customDaub,
                                          EngineObject* levelData, long long daubAlertTime, long long primaryCurrency,
                                          long long secondaryCurrency, const std::string& user,
                                          const std::string& machine, bool cheat);
    // Uses the same event as PostBingoDataToTWMachines, with levelData as the only entry of its
    // data. Unlike there, levelData is not optional: it is added without a null test.
    static void PostLevelDataToBingoMachine(const std::string& name, EngineObject* levelData, const std::string& user,
                                            const std::string& machine);
    // Sent as a general "post_message" event, so `name` has to identify it for the page. Levels
    // and offsets stay text and are neither parsed nor compared here.
    static void PostLevelProgressToBingoMachine(const std::string& name, const std::string& oldLevel,
                                                const std::string& oldlevelOffset, const std::string& newLevel,
                                                const std::string& levelOffset, const std::string& user,
                                                const std::string& machine);

    // Launch URLs

    static std::string GenerateBaseTWHTMLURL(const LaunchBase& launch);
    // Takes the fields of LaunchBase one by one in their declared order. The struct form names
    // each value, which guards against swapping neighbours of the same type.
    static std::string GenerateBaseTWHTMLURL(const std::string& machineName, std::int64_t coins,
                                             const std::string& userId, int hudHeight, const std::string& layout,
                                             bool music, bool effects, bool voice, const std::string& loadingFolder,
                                             const std::string& base, const std::string& casino,
                                             const std::string& machineType, bool portrait, bool dualOrientation,
                                             const std::string& gameName);
    // giftedSpins stands between the two orientation switches, unlike in the other builders.
    // Because bool and int convert silently, a call copied from one of them can compile with its
    // last values shifted. None of the category builders below has a voice switch, although
    // LaunchBase does.
    static std::string GenerateTWSlotsHTMLURL(const std::string& machineName, std::int64_t coins,
                                              const std::string& userId, int hudHeight, const std::string& layout,
                                              bool music, bool effects, const std::string& loadingFolder,
                                              const std::string& loadingBg, const std::string& bottomHudFolder,
                                              const std::string& machineId, EngineArray* bets, std::int64_t defaultBet,
                                              std::int64_t maxBet, bool cheat, const std::string& base, bool dataInUrl,
                                              const std::string& casino, bool portrait, int giftedSpins,
                                              bool dualOrientation, const std::string& mathFile,
                                              std::int64_t firstUseTrigger, int lineCount);
    // Has the parameters of the Keno builder in the same order, with appId, gameId and partnerId
    // inserted after cheat. Together with base that makes four strings in a row, kept apart by
    // position alone.
    static std::string GenerateTWAristocratHTMLURL(const std::string& machineName, std::int64_t coins,
                                                   const std::string& userId, int hudHeight, const std::string& layout,
                                                   bool music, bool effects, const std::string& loadingFolder,
                                                   const std::string& loadingBg, const std::string& machineId,
                                                   EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                                                   bool cheat, const std::string& appId, const std::string& gameId,
                                                   const std::string& partnerId, const std::string& base,
                                                   bool dataInUrl, const std::string& casino, bool portrait,
                                                   bool dualOrientation);
    // The plainest of the builders with a bet list: launch values, machine id, bets with their
    // default and maximum, then the closing switches.
    static std::string GenerateTWKenoHTMLURL(const std::string& machineName, std::int64_t coins,
                                             const std::string& userId, int hudHeight, const std::string& layout,
                                             bool music, bool effects, const std::string& loadingFolder,
                                             const std::string& loadingBg, const std::string& machineId,
                                             EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
                                             bool cheat, const std::string& base, bool dataInUrl,
                                             const std::string& casino, bool portrait, bool dualOrientation);
    // Takes a single bet where others take a list, and no loading folder or background. ladder and
    // maxBet may be left out and are then null and 0; maxBet cannot be given without ladder.
    static std::string GenerateTWScratcherHTMLURL(const std::string& machineName, std::int64_t coins,
                                                  const std::string& userId, int hudHeight, const std::string& layout,
                                                  bool music, bool effects, const std::string& machineId,
                                                  std::int64_t bet, bool cheat, const std::string& base, bool dataInUrl,
                                                  const std::string& casino, bool portrait, bool dualOrientation,
                                                  EngineArray* ladder = nullptr, std::int64_t maxBet = 0);
    // The one category builder without a machineName, and it takes no bets. Nine strings follow
    // dataInUrl in a row, from casino to playerImage, so a swapped pair there goes unnoticed by
    // the compiler.
    static std::string
    GenerateTWTriviaHTMLURL(std::int64_t coins, const std::string& userId, int hudHeight, const std::string& layout,
                            bool music, bool effects, const std::string& loadingFolder, const std::string& loadingBg,
                            const std::string& machineId, bool cheat, const std::string& base, bool dataInUrl,
                            const std::string& casino, const std::string& questionStackUrl,
                            const std::string& socketUrl, const std::string& pusherAppKey, const std::string& appId,
                            const std::string& appKey, const std::string& gameName, const std::string& playerName,
                            const std::string& playerImage, EngineArray* facts, EngineArray* analytics, bool portrait,
                            bool dualOrientation);
    // Takes neither bets nor orientation switches. Its results come as a dictionary, not as a
    // list.
    static std::string GenerateTWScoreboxHTMLURL(const std::string& machineName, std::int64_t coins,
                                                 const std::string& userId, int hudHeight, const std::string& layout,
                                                 bool music, bool effects, const std::string& machineId,
                                                 const std::string& appId, EngineDictionary* resultsShown, bool unused,
                                                 const std::string& base, const std::string& casino);
    // The table rules stand between the bets and the tutorial reward: three whole numbers, three
    // switches, the shuffle percentage and the side-bet table. Numbers and switches convert into
    // each other silently, so keep to this order.
    static std::string GenerateTWBlackjackHTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& bottomHudFolder, const std::string& machineId,
        EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet, int deckCount, int numPlayers, int splitMode,
        bool autoStandOn21, bool conditionlessDoubleDown, bool oneCardAfterAcesSplit, float deckShufflePercent,
        EngineDictionary* sideBetPayTable, std::int64_t tutorialReward, bool cheat, const std::string& base,
        bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation);
    // Where the builder above takes a tutorial reward, this one takes a switch: an amount of 500
    // left over from such a call would silently become true. The chip values follow casino and
    // come before portrait.
    static std::string GenerateTWBlackjackV2HTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& bottomHudFolder, const std::string& machineId,
        EngineArray* bets, std::int64_t defaultPlayerBet, std::int64_t maxPlayerBet, int deckCount, int numPlayers,
        int splitMode, bool autoStandOn21, bool conditionlessDoubleDown, bool oneCardAfterAcesSplit,
        float deckShufflePercent, EngineDictionary* sideBetPayTable, bool isTutorial, bool cheat,
        const std::string& base, bool dataInUrl, const std::string& casino, std::int64_t maxChipUnlocked,
        bool chipScrollEnabled, EngineArray* chipSet, bool portrait, bool unused);
    // Has chip values after casino like the second blackjack builder, but no switch for chip
    // scrolling, and takes no loading folder or background.
    static std::string GenerateTWRouletteHTMLURL(const std::string& machineName, std::int64_t coins,
                                                 const std::string& userId, int hudHeight, const std::string& layout,
                                                 bool music, bool effects, const std::string& machineId,
                                                 EngineArray* bets, std::int64_t defaultPlayerBet, std::int64_t maxBet,
                                                 bool cheat, const std::string& base, bool dataInUrl,
                                                 const std::string& casino, std::int64_t maxChipUnlocked,
                                                 EngineArray* chipSet, bool portrait, bool unused);
    // payTable is a list here, while blackjack's side-bet table is a dictionary. bgMusic is a text
    // of its own, separate from the music switch.
    static std::string GenerateTWClassicPokerHTMLURL(
        const std::string& machineName, std::int64_t coins, const std::string& userId, int hudHeight,
        const std::string& layout, bool music, bool effects, const std::string& loadingFolder,
        const std::string& loadingBg, const std::string& machineFolder, const std::string& commonFolder,
        const std::string& machineId, EngineArray* bets, std::int64_t defaultBet, std::int64_t maxBet,
        EngineArray* payTable, int royalFlushSubPayout, EngineArray* donPacks, const std::string& bgMusic, bool cheat,
        const std::string& base, bool dataInUrl, const std::string& casino, bool portrait, bool dualOrientation);
    // freeRideProbability comes right after bets and has the same type, so swapped lists would
    // compile.
    static std::string GenerateTWMultiStrikeHTMLURL(const std::string& machineName, std::int64_t coins,
                                                    const std::string& userId, int hudHeight, const std::string& layout,
                                                    bool music, bool effects, const std::string& loadingFolder,
                                                    const std::string& loadingBg, const std::string& commonFolder,
                                                    const std::string& machineId, EngineArray* bets,
                                                    EngineArray* freeRideProbability, std::int64_t defaultBet,
                                                    std::int64_t maxBet, EngineArray* payTable, bool cheat,
                                                    const std::string& base, bool dataInUrl, const std::string& casino,
                                                    bool portrait, bool dualOrientation);
    // The parameters match those of GenerateTWMultiStrikeHTMLURL exactly; only the method's name
    // tells the two apart, so a change to one signature is best weighed for both.
    static std::string
    GenerateTWMultiStrikeTrioHTMLURL(const std::string& machineName, std::int64_t coins, const std::string& userId,
                                     int hudHeight, const std::string& layout, bool music, bool effects,
                                     const std::string& loadingFolder, const std::string& loadingBg,
                                     const std::string& commonFolder, const std::string& machineId, EngineArray* bets,
                                     EngineArray* freeRideProbability, std::int64_t defaultBet, std::int64_t maxBet,
                                     EngineArray* payTable, bool cheat, const std::string& base, bool dataInUrl,
                                     const std::string& casino, bool portrait, bool dualOrientation);
    // handLayouts comes before bets, whereas the multi-strike builders put their extra list after
    // them. All are EngineArray pointers, so the compiler does not catch a mix-up.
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
    // Private, so outside code has to go through sharedManager and cannot make a second manager
    // with counters of its own.
    SpinGameManager() = default;

    void SendTokenRequest();

    // In seconds; stays 0 until setLastUpdatedTime is called.
    std::int64_t lastUpdatedTime = 0;
    std::string playerToken;
    bool validationCalled = false;
    bool tokenRequestCalled = false;
    // The references keep both clients alive for as long as the manager holds them.
    Ref<velisto::VLSHTTPClient> validateClient;
    Ref<velisto::VLSHTTPClient> requestClient;
    std::string spinTokenURL;
    std::string spinTokenValidateURL;
    // Belongs to messages coming from the page, while lastGeneratedTimeStamp belongs to the stamps
    // issued here. The two are never compared in the accessors.
    std::int64_t savedEventTimeStamp = 0;
    std::string machineData;
    // The last stamp issued; GetServerTimeStamp returns at least one more than this.
    std::int64_t lastGeneratedTimeStamp = 0;
};

} // namespace dorodavir
