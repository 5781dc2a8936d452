/*
 * Builds a popup from a layout file and wires its two buttons. One tap closes the popup and tells
 * the popup manager so; the other leads to the lounge, either through the manager's bet popup or,
 * when that returns false, by leaving the current machine and loading the configured one directly.
 */
#include "casino/app/popups/ScoreBoxRedirectionPopup.h"

#include "casino/CasinoAccess.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorLoaderDelegate.h"
#include "games/lounge/GoldParlorManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

using namespace goldparlor;
using namespace tarnwick;

namespace sunnyCove {
namespace {

constexpr int kBetOpensLounge = 0;

} // namespace

void ScoreBoxRedirectionPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("ScoreboxRedirectPopup", 1);
    if (TWButton* close = BindButton("CloseBtnBigBg", {this, &ScoreBoxRedirectionPopup::CloseButtonPressed}))
        MakeEasyToHitByItsWidth(close);
    BindButton("LetsGoBtn", {this, &ScoreBoxRedirectionPopup::LetsGoButtonPressed});
}

void ScoreBoxRedirectionPopup::CloseButtonPressed() {
    ExitScreen();
    TWPopupManager::GetInstance()->TWPopupClosed();
}

void ScoreBoxRedirectionPopup::LetsGoButtonPressed() {
    const auto defaults = whitelabel::GameData().GetFirstVO<GoldParlorDefaultsVO>(GoldParlorDefaultsVO::kSheet);
    GoldParlorManager* lounge = GoldParlorManager::sharedManager();
    // The order of the test matters: without a defaults row it returns before `defaults` is
    // dereferenced. A true result from `ShowChooseBetPopup` ends the tap here, which leaves the
    // direct load below as the fallback.
    if (!defaults || lounge->ShowChooseBetPopup(defaults->scoreboxAnalyticsID, kBetOpensLounge)) return;

    GoldParlorLoaderDelegate* loader = lounge->GetJackpotLoaderDelegate();
    // Checked before anything is torn down, so a missing loader leaves the popup queue and the
    // current machine as they were.
    if (!loader) return;
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    whitelabel::MachineLoader::getInstance()->UnloadMachine();
    loader->LoadGoldParlorFromCasino(defaults->scoreboxMachineName, defaults->scoreboxAnalyticsID,
                                     defaults->scoreboxLoungeAnalyticsName, false, 0, "");
}

} // namespace sunnyCove
