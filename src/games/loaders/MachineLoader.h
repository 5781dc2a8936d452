#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class EngineDictionary;

namespace tarnwick {
class TWCasinoMetaGameResult;
}

namespace whitelabel {

class MachineEventDelegate;

/// Opens, shows and closes machines of every category through the loader of the category, and hands each accepted
/// page message first to the handling that all machines share, then to the open machine's loader. Main loop only.
class MachineLoader : public EngineObject {
public:
    struct Retirer {
        void operator()(MachineEventDelegate* loader) const;
    };
    using LoaderHandle = std::unique_ptr<MachineEventDelegate, Retirer>;

    static MachineLoader* getInstance();
    /// Drops the open machine's loader and the last results; the next `getInstance` has no machine open.
    static void Purge();

    virtual std::int64_t getLeaderboardWinAmount() const { return leaderboardWinAmount; }
    virtual void setLeaderboardWinAmount(std::int64_t value) { leaderboardWinAmount = value; }
    virtual bool getIsLoadingInsideMachine() const { return isLoadingInsideMachine; }
    virtual void setIsLoadingInsideMachine(bool value) { isLoadingInsideMachine = value; }
    /// A new loader for the category, or null for one that has none.
    virtual LoaderHandle GetMachineLoaderDelegateFor(tarnwick::TWMachineCategory category);

    /// Opens a machine. With `deferShow` the caller shows it later with `ShowMachineView`.
    void LoadMachine(tarnwick::TWMachineCategory category, const std::string& machineId, bool deferShow,
                     bool portraitRequested, const std::string& source);
    void ShowMachineView();
    void UnloadMachine();
    /// Forgets the open machine without closing it, for a machine that has been left another way.
    void ResetMachine();
    /// Prepares a bingo room's page in the background; other categories have nothing to prepare.
    void PreLoadMachine(tarnwick::TWMachineCategory category, const std::string& machineId);
    void HandleMachineEvent(EngineDictionary* event);

    MachineEventDelegate* getActiveLoader() const { return activeLoader.get(); }
    /// Whether a game's page is open through a loader, the trivia game's included, which opens no machine.
    bool HasGamePageOpen() const;
    tarnwick::TWCasinoMetaGameResult* getMetaGameResult() const { return metaGameResult; }
    std::int64_t getLastBet() const { return lastBet; }

private:
    MachineLoader();

    /// Loaders are given up a frame later: most are left from inside their own event handling.
    void RetireLater(LoaderHandle loader);
    void RetireLoaders();

    // The common events, each of one event name.
    void HandleCommonEvent(const std::string& eventName, EngineDictionary* event);
    void MachineLoaded();
    void AddDisplayPrimaryCurrency(EngineDictionary* event);
    void PrimarySource(EngineDictionary* event);
    void NamedMachineEvent(EngineDictionary* event);
    void ScoreBoxResult(EngineDictionary* event);
    void PrimarySink(EngineDictionary* event);
    /// The balance of a round that the page's game server booked and that the page tells only after it was cut off:
    /// the record may or may not hold it already (the app may have started since), so the server's figure is fetched.
    void ShowServerBalance();
    void ServerBalanceFetched(EngineObject* succeeded);
    /// False when the event repeats one that came too shortly before and is dropped.
    bool OutOfCurrency(EngineDictionary* event);
    void AddLeaderboardWin(std::int64_t win);
    void SetMetaGameResult(std::int64_t bet, std::int64_t win);
    void ReportMetaGameResult();
    void PostToPage(const std::string& name, EngineObject* message);
    std::string LoungeName() const;

    LoaderHandle activeLoader;
    std::vector<LoaderHandle> retiredLoaders;
    Ref<tarnwick::TWCasinoMetaGameResult> metaGameResult;
    std::int64_t lastOutOfCoinsTimeStamp = 0;
    std::int64_t lastBet = 0;
    std::int64_t leaderboardWinAmount = 0;
    bool isLoadingInsideMachine = false;
};

} // namespace whitelabel
