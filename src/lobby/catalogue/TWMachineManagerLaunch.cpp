/*
 * Takes a machine from a tap in the lobby to its loading screen and checks the player's coin
 * balance on the way. LoadMachineViaDummyScreen starts the balance check and a transition screen
 * together, and that screen's callback runs OnMachineIconTapped, which records the current machine
 * and opens it. The check is a chain of callbacks: save unsaved changes, fetch the server's
 * record, then adopt its coins if nothing local is still unsaved. Each stage has its own retry
 * counter, and the transition does not wait for the chain.
 */
#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "core/TWMachineLoaderDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/config/PlatformDataVO.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/base/EngineString.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/catalogue/PokerMachineVO.h"
#include "lobby/catalogue/TWDummyScreen.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/icons/TWMachineOpenPopup.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "ui/popups/TWPopupManager.h"

namespace tarnwick {
namespace {

constexpr const char* kRefreshMethod = "User.getUserCurrentDataObjects";
/// After the first attempt.
constexpr int kRetries = 3;

// A null status, or one that is not a string, counts as a failure.
bool Succeeded(const EngineObject* status) {
    const auto* text = dynamic_cast<const EngineString*>(status);
    return text && text->ToBool();
}

} // namespace

void TWMachineManager::LoadMachineViaDummyScreen(Text machineId, TWMachineCategory category, bool showOpenPopup,
                                                 bool inPortrait, Text source) {
    // Nothing could be shown for it at the end of the transition.
    if (!GetMachineData(machineId, category)) {
        velisto::ReportError("Machine Data Null", "Machine id : " + machineId + ", machine category :" +
                                                      std::to_string(static_cast<int>(category)));
        return;
    }
    gameLoadedSinceLaunch = false;
    // Removing the old registration first leaves one observer however many machines are opened in
    // a row.
    velisto::StopObserving(TWMachineOpenPopup::kGameLoaded, this);
    velisto::Observe(TWMachineOpenPopup::kGameLoaded, this, &TWMachineManager::GameLoaded);
    HandleMachineEntryRefresh();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->HideSideMenu();
    // The callback runs after this method has returned, so it carries its own copy of the id.
    Callback onFinished(this, [this, machineId = std::string(machineId), category, showOpenPopup] {
        OnMachineIconTapped(machineId, category, showOpenPopup);
    });
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<TWDummyScreen>(
        std::move(onFinished), category, machineId, showOpenPopup, inPortrait, std::string(source)));
}

// Looks the machine up again, since this runs later than the check that began the transition, and
// gives up silently if it is gone.
void TWMachineManager::OnMachineIconTapped(Text machineId, TWMachineCategory category, bool showOpenPopup) {
    TWMachineVO* machine = GetMachineData(machineId, category);
    if (!machine) return;
    for (const TWMachineVO* played : GetMostPlayedMachineList(1)) {
        // The list can hold null, for a ranked machine that the catalogue does not find.
        if (played) TWPlatformSDKManager::GetInstance()->SetUserAttributeMostPlayedGame(played->displayName);
    }
    TWGame& game = *TWGame::GetInstance();
    game.setCurrentScreen(machineId);
    game.setCurrentMachineType(category);
    if (const auto* poker = dynamic_cast<const PokerMachineVO*>(machine))
        game.setCurrentMachineSubType(poker->category);

    // Set before the choice below, because both ways of opening the machine start from this state.
    currentMachineVO = machine;
    machineLoadStartTime = TWUserDataManager::GetInstance()->GetCurrentServerTime();
    machineLoadStarted = true;
    reloadGamePopupCounter = 0;
    if (!showOpenPopup) {
        whitelabel::MachineLoader::getInstance()->ShowMachineView();
        return;
    }
    const auto popup = MakeRef<TWMachineOpenPopup>(machineId, category, machine->isPortraitGame);
    TWPopupManager::GetInstance()->AddPopup(popup, true);
}

// Does nothing until a casino delegate is set.
void TWMachineManager::OnJackpotMachineIconTapped(Text machineId, bool isOpen) {
    if (casinoMachineDelegate) casinoMachineDelegate->LoadGoldParlorPopup(machineId, isOpen);
}

void TWMachineManager::LaunchMachine(velisto::VLSGameScreen* screen) {
    const auto platform = whitelabel::PlatformData();
    // Textures are cleared only when the platform data exists and asks for it, and not for bingo.
    // The list of textures to retain is passed in either case.
    const bool clearTextures = platform && platform->clearTexturesForMachine &&
                               TWGame::GetInstance()->getCurrentMachineType() != TWMachineCategory::Bingo;
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(
        screen, clearTextures, whitelabel::WLUtility::GetInstance()->getTextureArrayForRetain());
}

// The balance check before a machine opens.

void TWMachineManager::HandleMachineEntryRefresh() {
    // Reset here and not in SaveBeforeEntry, which the retries also call: a reset there would let
    // a failing save repeat forever.
    saveRetryCount = 0;
    SaveBeforeEntry();
}

void TWMachineManager::SaveBeforeEntry() {
    TWUserDataManager& players = *TWUserDataManager::GetInstance();
    // Registered before the save starts, so that a completion sent during the call is not missed.
    velisto::Observe(TWUserDataManager::kDeltaSaveCompleted, this, &TWMachineManager::SaveOffsetDataCallCompleted);
    players.SaveOffsetUserData();
    // No save went out, so no completion will come to continue the chain.
    if (!players.getOffsetSaveCalled()) StartEntryRefresh();
}

void TWMachineManager::SaveOffsetDataCallCompleted(EngineObject* succeeded) {
    // SaveBeforeEntry registers again on a retry, so this registration has to go first.
    velisto::StopObserving(TWUserDataManager::kDeltaSaveCompleted, this);
    if (!Succeeded(succeeded)) {
        // The counter goes 0, 1, 2, 3, which makes four saves in all. After the fourth failure the
        // refresh still goes ahead, and the unsaved-coins test in its success callback protects
        // the local balance.
        if (saveRetryCount < kRetries) {
            ++saveRetryCount;
            SaveBeforeEntry();
            return;
        }
        velisto::ReportError("Save Offset Data Call Failed", "User.setOffsetDataWithHashing");
    }
    StartEntryRefresh();
}

void TWMachineManager::StartEntryRefresh() {
    // Needed when no save was called: the observer is still registered then, and a later,
    // unrelated save would start another refresh.
    velisto::StopObserving(TWUserDataManager::kDeltaSaveCompleted, this);
    saveRetryCount = 0;
    refreshRetryCount = 0;
    MachineEntryRefreshServerCall();
}

// Leaves the retry counter alone, so the failure callback can call it again.
void TWMachineManager::MachineEntryRefreshServerCall() {
    velisto::JSONRPCClient::CallServerMethodWithParams({this, &TWMachineManager::MachineEntryRefreshCallbackSuccess},
                                                       {this, &TWMachineManager::MachineEntryRefreshCallbackFailed},
                                                       kRefreshMethod,
                                                       {TWUserDataManager::GetInstance()->GetUserIdWithPrefix()});
}

void TWMachineManager::MachineEntryRefreshCallbackSuccess(EngineObject* reply) {
    refreshRetryCount = 0;
    EngineDictionary* record = TWDynamoDBParser::decode(tree::Dictionary(reply, "data"));
    // A reply without a balance changes nothing; a missing value must not be taken for zero coins.
    if (!tree::Has(record, "coins")) return;
    const std::int64_t serverCoins = tree::Int64(record, "coins");
    const std::int64_t localCoins = whitelabel::Casino().GetPrimaryCurrency();
    if (serverCoins == localCoins) return;

    // Coins that no save has carried yet would be lost: the next delta save settles them instead.
    whitelabel::WLUserData* player = whitelabel::PlayerRecordIfAny();
    // The live count is compared with the one in the player's stored record. With 1000 in both and
    // 900 from the server, 900 is adopted; with 1050 live and 1000 stored, 50 coins are unsaved
    // and the local balance stays.
    if (!player || player->GetCoins() != tree::Int64(player->getParameters(), "coins")) return;

    velisto::ReportError("Machine Entry Refresh Change in Coin Balance",
                         "Local value : " + std::to_string(localCoins) +
                             " and server value : " + std::to_string(serverCoins));
    // The live count and the stored record change together. If only one did, the next check would
    // take the difference for unsaved coins.
    player->ForceSetLocalCoins(serverCoins);
    player->UpdateParameterDict(record);
    // Every figure of the merged record, at once; the page hears of the balance below, once.
    if (TWGenericHud* hud = whitelabel::GenericHud()) hud->RefreshHUD(false);
    AnnounceNewBalance(serverCoins);
}

// Tells the web game at once if its page is loaded and a machine is active. Otherwise the flag
// notes that an update is still owed.
void TWMachineManager::AnnounceNewBalance(std::int64_t coins) {
    const TWMachineVO* active = whitelabel::GameDelegate().getActiveMachine();
    if (dorodavir::WebviewBaseScreen::GetGameLoaded() && active) {
        dorodavir::SpinGameManager::GetInstance()->PostCoinUpdateToTWMachines(
            coins, active->name, TWUserDataManager::GetInstance()->GetUserIdWithPrefix());
        return;
    }
    postCoinUpdateToMachine = true;
}

void TWMachineManager::MachineEntryRefreshCallbackFailed(EngineObject* failure) {
    // One call and up to three retries. After that the local balance stands and the failure is
    // only reported.
    if (refreshRetryCount < kRetries) {
        ++refreshRetryCount;
        MachineEntryRefreshServerCall();
        return;
    }
    velisto::ReportError("Machine Exit Call Failed - User.getUserCurrentDataObjects",
                         velisto::VLSJSONParser::GetJsonString(failure));
    refreshRetryCount = 0;
}

} // namespace tarnwick
