/*
 * Keeps at most one category loader active and leads it through opening, showing and closing a
 * machine. An opening makes the new loader, queues the old one for release, lets the new one build
 * its screen and then updates the screen name, HUD and sound around it. Closing and resetting both
 * end in `RetireLater`, so a loader is released by a delayed call and not by the call that gives
 * it up. `UnloadMachine` also closes the lounge's page, which belongs to no loader.
 */
#include "games/loaders/MachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/WLGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "display/screens/VLSGameScreen.h"
#include "display/tween/Tweener.h"
#include "games/loaders/BingoMachineLoader.h"
#include "games/loaders/BlackjackMachineLoader.h"
#include "games/loaders/KenoMachineLoader.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/PokerMachineLoader.h"
#include "games/loaders/RouletteMachineLoader.h"
#include "games/loaders/ScratchersMachineLoader.h"
#include "games/loaders/SlotMachineLoader.h"
#include "games/loaders/TournamentMachineLoader.h"
#include "games/loaders/TriviaMachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/lounge/LoungeWebViewScreen.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/ads/TWPlatformEventManager.h"

namespace whitelabel {

using tarnwick::TWMachineCategory;

namespace {

/// What the platform's events call each game type; trivia reports no game enter.
const char* GameTypeName(TWMachineCategory category) {
    // Null makes `LoadMachine` skip the platform's game-enter event.
    switch (category) {
    case TWMachineCategory::Slots: return "Slots";
    case TWMachineCategory::Poker: return "Poker";
    case TWMachineCategory::Bingo: return "Bingo";
    case TWMachineCategory::Blackjack: return "Blackjack";
    case TWMachineCategory::Keno: return "Keno";
    case TWMachineCategory::Roulette: return "Roulette";
    case TWMachineCategory::Scratchers: return "Scratcher";
    default: return nullptr;
    }
}

// The holder is allocated once and never freed, so no static destructor releases the loader at
// program exit; `Purge` only empties it.
Ref<MachineLoader>& MachineLoaderInstance() {
    static auto* instance = new Ref<MachineLoader>;
    return *instance;
}

} // namespace

// Runs whenever a `LoaderHandle` is reset or destroyed. `Retire` deletes by default, but a
// category may override it to outlive its handle.
void MachineLoader::Retirer::operator()(MachineEventDelegate* loader) const {
    if (loader) loader->Retire();
}

MachineLoader* MachineLoader::getInstance() {
    Ref<MachineLoader>& instance = MachineLoaderInstance();
    if (!instance) instance = Ref<MachineLoader>::Adopt(new MachineLoader);
    return instance;
}

void MachineLoader::Purge() { MachineLoaderInstance() = nullptr; }

// The result exists from the start, so the event handlers write to its fields without a null
// check.
MachineLoader::MachineLoader() : metaGameResult(MakeRef<tarnwick::TWCasinoMetaGameResult>()) {}

MachineLoader::LoaderHandle MachineLoader::GetMachineLoaderDelegateFor(TWMachineCategory category) {
    switch (category) {
    // The one category with two loaders: the choice is made at opening and holds for as long as
    // this loader stays active.
    case TWMachineCategory::Slots:
        if (TournamentActiveOnMachine()) return LoaderHandle(new TournamentMachineLoader);
        return LoaderHandle(new SlotMachineLoader);
    case TWMachineCategory::Poker: return LoaderHandle(new PokerMachineLoader);
    case TWMachineCategory::Bingo: return LoaderHandle(BingoMachineLoader::Create());
    case TWMachineCategory::Blackjack: return LoaderHandle(new BlackjackMachineLoader);
    case TWMachineCategory::Keno: return LoaderHandle(new KenoMachineLoader);
    case TWMachineCategory::Trivia: return LoaderHandle(new TriviaMachineLoader);
    case TWMachineCategory::Roulette: return LoaderHandle(new RouletteMachineLoader);
    case TWMachineCategory::Scratchers: return LoaderHandle(new ScratchersMachineLoader);
    default: return nullptr;
    }
}

void MachineLoader::LoadMachine(TWMachineCategory category, const std::string& machineId, bool deferShow,
                                bool portraitRequested, const std::string& source) {
    if (const char* gameType = GameTypeName(category)) {
        tarnwick::TWPlatformEventManager::GetInstance()->TriggerGameEnter(gameType);
    }
    LoaderHandle loader = GetMachineLoaderDelegateFor(category);
    // A category without a loader opens nothing; the machine still open stays as it is.
    if (!loader) return;
    // Moved to the queue first: assigning over `activeLoader` would retire the old loader on the
    // spot, possibly while its own event handler is still running.
    RetireLater(std::move(activeLoader));
    activeLoader = std::move(loader);
    leaderboardWinAmount = 0;
    // Read before the new name is set further down; later, the previous and the active name would
    // be the same.
    if (WLGameDelegate* casino = CasinoDelegate()) casino->setPreviousScreenName(GameDelegate().getActiveScreenName());

    const std::string screen = activeLoader->LoadMachine(machineId, deferShow, portraitRequested, source);
    // A machine that the catalogue does not know has no screen: nothing opens.
    if (!activeLoader->getMachineScreen()) {
        // The former loader is queued by now as well, so a failed opening leaves no machine open,
        // and the active screen name keeps its old value.
        RetireLater(std::move(activeLoader));
        return;
    }
    GameDelegate().setActiveScreenName(screen);
    // Trivia has no machine record, and the lobby none either: there is no game name to record then.
    if (const tarnwick::TWMachineVO* machine = ActiveMachine(); machine && !machine->displayName.empty()) {
        tarnwick::TWPlatformSDKManager::GetInstance()->SetUserAttributeLastGamePlayed(machine->displayName);
    }
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->RefreshHUD(false);
    SetCartInitiatingScreen(screen);
    tarnwick::TWGame::GetInstance()->StopLobbySound();
    velisto::VLSGameScreen::StopBackgroundMusic();
}

void MachineLoader::ShowMachineView() {
    if (activeLoader) activeLoader->ShowWebView();
}

bool MachineLoader::HasGamePageOpen() const { return activeLoader && activeLoader->HasScreenLoaded(); }

void MachineLoader::UnloadMachine() {
    if (activeLoader && activeLoader->getMachineScreen()) {
        dorodavir::WebviewBaseScreen::SetGameLoaded(false);
        tarnwick::TWGenericHud* hud = GenericHud();
        if (hud) hud->setDisableUpdate(false);
        if (hud && TournamentActiveOnMachine()) hud->PlayCartAndDueloraAnimation(false, false);
        activeLoader->UnloadMachine();
        // Asked for after the loader's own unloading, while the loader still holds its reference;
        // once the handle is moved away below, the screen can no longer be reached from here.
        if (dorodavir::SpinGameBaseScreen* screen = activeLoader->getMachineScreen()) screen->UnloadMachineInitiated();
        RetireLater(std::move(activeLoader));
    }
    // Reached without an open machine too, since the lounge's page can be up on its own.
    if (!GameDelegate().getIsGoldParlorActive()) return;
    goldparlor::LoungeWebViewScreen* lounge = goldparlor::GoldParlorManager::sharedManager()->GetJackPotWebView();
    // The flag set at the end of this method keeps a second call from exiting the same page again.
    if (!lounge || lounge->getIsWebviewUnloaded()) return;
    lounge->ExitScreen();
    lounge->UnloadContent();
    lounge->setIsWebviewUnloaded(true);
}

void MachineLoader::ResetMachine() {
    // Only a screen missing from the stack is unloaded here; one that is on the stack is left to
    // the screen manager.
    if (activeLoader) activeLoader->UnloadScreenNotShown();
    RetireLater(std::move(activeLoader));
}

void MachineLoader::PreLoadMachine(TWMachineCategory category, const std::string& machineId) {
    if (category == TWMachineCategory::Bingo) BingoMachineLoader::LoadBingoGameInBackground(machineId);
}

void MachineLoader::RetireLater(LoaderHandle loader) {
    if (!loader) return;
    retiredLoaders.push_back(std::move(loader));
    // Each queued loader schedules a call, but the first call to run empties the whole list. With
    // two loaders queued in a row, the second call finds nothing and does no harm.
    velisto::Tweener::AddDelay(1, Callback(this, &MachineLoader::RetireLoaders));
}

void MachineLoader::RetireLoaders() {
    // Retiring may open nothing new, but keep the list apart from what a loader's destruction might add.
    std::vector<LoaderHandle> leaving;
    // The handles are released when `leaving` goes out of scope. A loader queued meanwhile lands
    // in the emptied member list and waits for its own delayed call.
    leaving.swap(retiredLoaders);
}

} // namespace whitelabel
