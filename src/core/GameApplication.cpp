/*
 * Reduces the platform's lifecycle calls to two actions, pause and resume. Each action tells the
 * open machine's page, if it is of the pausable kind, and then posts a volume state to the lounge
 * and the loyalty mall where they are active. Resigning and becoming active always act, while the
 * background and foreground calls act only if `hasResignedActive` is not set.
 */
#include "core/GameApplication.h"

#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "ui/widgets/TWButton.h"

using namespace tarnwick;
using dorodavir::SpinGameManager;

namespace {

constexpr int kAutoDownloadQueueLength = 15;
constexpr int kPausableGameType = 6;

const std::string& PlayerIdWithPrefix() { return TWGame::GetUserDataManager()->GetUserIdWithPrefix(); }

/// The open machine, if its page understands pause messages.
const TWMachineVO* PausableMachine() {
    const TWMachineVO* machine = TWGame::GetTWGameDelegate()->getActiveMachine();
    if (!machine || machine->name.empty() || machine->jsGameType != kPausableGameType) return nullptr;
    // A machine of the pausable type is still left out when its identifier contains "B_", so the
    // type alone does not decide.
    const bool isBingo = velisto::VLSString::containsString(machine->identifier, "B_");
    return isBingo ? nullptr : machine;
}

// The two tests are independent, so both pages hear the change if both are active.
void PostVolumeToOpenPages(bool music, bool effects) {
    const TWGameDelegate& delegate = *TWGame::GetTWGameDelegate();
    if (delegate.getIsGoldParlorActive())
        goldparlor::GoldParlorManager::sharedManager()->PostVolumeUpdateToTWMachines(music, effects,
                                                                                     PlayerIdWithPrefix());
    if (delegate.getIsLoyaltymallActive())
        LoyaltyMallManager::GetInstance()->PostVolumeUpdateToTWMachines(music, effects, PlayerIdWithPrefix());
}

} // namespace

std::unique_ptr<GameApplication> GameApplication::Create() {
    return std::make_unique<GameApplication>(std::make_unique<sunnyCove::SCCGameDelegate>());
}

bool GameApplication::DidFinishLaunching() {
    TWAssetDownloadManager::GetInstance();
    // Set before the base class launches, so downloads started by the launch already find the
    // queue length of 15.
    TWAssetDownloadManager::_autoQueueLength = kAutoDownloadQueueLength;
    // The result is kept so that the button sound can be set after the base launch and the caller
    // still gets the base's answer.
    const bool launched = VLSGameApplication::DidFinishLaunching();
    TWButton::SetGenericButtonSound("button_tap.mp3");
    return launched;
}

void GameApplication::DidEnterBackground() {
    VLSGameApplication::DidEnterBackground();
    // `WillResignActive` sends the same pause itself; without this test the pages could be told
    // twice.
    if (!hasResignedActive) handlePausedState();
}

void GameApplication::WillEnterForeground() {
    VLSGameApplication::WillEnterForeground();
    if (!hasResignedActive) handleActiveState();
    SpinGameManager::Reload(false);
}

void GameApplication::WillResignActive() {
    VLSGameApplication::WillResignActive();
    handlePausedState();
}

void GameApplication::DidBecomeActive() {
    VLSGameApplication::DidBecomeActive();
    handleActiveState();
}

void GameApplication::handlePausedState() {
    if (const TWMachineVO* machine = PausableMachine())
        SpinGameManager::MachineDidEnterBackground(PlayerIdWithPrefix(), machine->name);
    // Mutes the pages only. The saved settings stay untouched, which lets `handleActiveState`
    // restore them.
    PostVolumeToOpenPages(false, false);
}

void GameApplication::handleActiveState() {
    if (const TWMachineVO* machine = PausableMachine())
        SpinGameManager::MachineWillEnterForeground(PlayerIdWithPrefix(), machine->name);
    // Read afresh on each resume, so a changed setting is picked up. A player who never chose gets
    // both music and effects on.
    const velisto::VLSUserDefaults& settings = velisto::UserDefaults();
    PostVolumeToOpenPages(settings.getBool(TWGame::kMusicKey, true), settings.getBool(TWGame::kEffectsKey, true));
}
