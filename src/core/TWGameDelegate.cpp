/*
 * Supplies the game's default loading flow and widgets, and carries out its shared reactions: load
 * spinners, music fades, purchase reports and the welcome bonus. Spinner calls record the shown
 * tags, so that a hide takes effect only when its tag has a show outstanding, and they drive the
 * device's loader through overridable hooks. A music fade gives a tween a callback that writes
 * each volume back to the audio engine. The bonus path credits first and reports afterwards.
 */
#include "core/TWGameDelegate.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/LoadingProgressionWidgetView.h"
#include "core/loading/TWPlayerLoginLoadingFlow.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameLayer.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/app/EngineDirector.h"
#include "engine/audio/EngineAudio.h"
#include "features/accounts/FacebookLoginFlowWidgetView.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSTimer.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"

namespace tarnwick {

using namespace velisto;

std::unique_ptr<TWGameLoader> TWGameDelegate::CreateLoadingFlow() {
    return std::make_unique<TWPlayerLoginLoadingFlow>();
}

Owned<TWWidgetView> TWGameDelegate::CreateLoadingWidget() { return MakeOwned<LoadingProgressionWidgetView>(true); }

Owned<TWWidgetView> TWGameDelegate::CreateFbLoginWidget() {
    return FacebookLoginFlowWidgetView::Create(
        {"SYNCING...", "SETTING UP YOUR PROFILE...", "ALMOST THERE...", "COMPLETE!"}, "FbLoadingFlow");
}

// Ends the loading step that waits for custom assets. The default StartCustomAssetFetch calls it
// at once; an override that really fetches must call it when done, or the step stays open.
void TWGameDelegate::CustomAssetFetchCompleted() {
    TWSequenceController::ProcessCompleted(TWGameLoader::LoadWaitForCustomAssets);
}

// The loading screen and an empty name are dropped here, so OnRevealedScreen need not test for
// them. RevealingScreen has no such filter and passes every name on.
void TWGameDelegate::RevealedScreen(const std::string& name) {
    if (!name.empty() && name != "loading_screen") OnRevealedScreen(name);
}

void TWGameDelegate::ShowLoadSpinner(const std::string& tag) {
    // The set keeps duplicates: a tag shown twice needs two hides before it counts as hidden.
    shownSpinners.insert(tag);
    EngineDirector::Shared().SetTouchDispatchEnabled(false);
    OnShowLoadSpinner(tag);
}

// Requests hide their spinner's tag when they end, whether or not they showed one (the reward points read after a
// purchase does). Hiding what was never shown took down the one loader that the device counts, and let touches through,
// under another request's spinner, such as a purchase whose store sheet is still open: a tag that shows nothing now
// hides nothing.
void TWGameDelegate::HideLoadSpinner(const std::string& tag) {
    const auto shown = shownSpinners.find(tag);
    if (shown == shownSpinners.end()) return;
    // Erasing by iterator removes one entry; erasing by tag would drop every show of that tag at
    // once.
    shownSpinners.erase(shown);
    EngineDirector::Shared().SetTouchDispatchEnabled(true);
    OnHideLoadSpinner(tag);
    if (VLSGameLayer* layer = EngineUtils::GetInstance()->rootLayer) layer->ClearTouchArray();
}

void TWGameDelegate::OnShowLoadSpinner(const std::string&) { TWGenericUtils::GetInstance()->ShowLoader(); }

void TWGameDelegate::OnHideLoadSpinner(const std::string&) { TWGenericUtils::GetInstance()->HideLoader(); }

void TWGameDelegate::BackgroundMusicFadeInOut(float targetVolume, int frames) {
    if (!TWGame::GetInstance()->getStatusMusic()) return;
    // Starts from the current volume, so a new fade begins without a jump.
    Tweener::AddTween(kTweenEaseNone, EngineAudio::Shared().GetMusicVolume(), targetVolume, frames, {},
                      {this, &TWGameDelegate::UpdateBackgroundMusicFadeInOut});
}

void TWGameDelegate::UpdateBackgroundMusicFadeInOut(double volume) {
    EngineAudio::Shared().SetMusicVolume(static_cast<float>(volume));
}

std::string TWGameDelegate::GeneratePowerupAnalyticsData(const std::string& tag, EngineDictionary* reply) {
    EngineDictionary* powerUps = tree::Dictionary(reply, "updatedPowerupValue");
    // A reply without power-ups sends no report and gives the tag back.
    if (!powerUps) return tag;
    std::string balances = GetPowerupAnalyticsData(tag, powerUps);
    ReportEvent("user_info", "powerup_balance", "purchase_success", balances);
    return balances;
}

std::string TWGameDelegate::GetPowerupAnalyticsData(const std::string& tag, EngineDictionary* powerUps) {
    // A tag that is not empty wins over the list, so the list is built only for an empty one.
    return tag.empty() ? whitelabel::WLUserData::GetPowerAnalyticsList(powerUps, true) : tag;
}

void TWGameDelegate::WelcomeBonusCollected(long coins, long secondary, long /*tertiary*/, bool alreadyCredited,
                                           const std::string& source, long sourceAmount, bool reportSource) {
    constexpr const char* kBonusKind = "onetime_bonus";
    TWCasinoManager& casino = *TWCasinoManager::GetInstance();
    // With alreadyCredited set, the balances are neither raised nor saved again, but the reports
    // below still go out.
    if (!alreadyCredited) {
        casino.AddPrimaryCurrency(coins);
        casino.AddSecondaryCurrency(secondary);
        TWGame::GetUserDataManager()->SaveOffsetUserData();
    }
    // Each currency is reported by itself and a zero amount is left out: 5000 coins with 0
    // secondary gives one report.
    for (const auto& [currency, amount] : {std::pair("primary", coins), std::pair("secondary", secondary)}) {
        if (amount > 0)
            casino.TriggerMachineEventCurrencySource(SourceType::Free, currency, "welcome_bonus", amount, kBonusKind,
                                                     "");
    }
    // Read after the crediting above, so the attributes carry the balance with the bonus in it.
    TWPlatformSDKManager::GetInstance()->SetUserAttributesCoinAndXP(casino.GetPrimaryCurrency(), casino.GetXP(),
                                                                    casino.GetCurrentLevel());
    if (reportSource) casino.TriggerMachineEventCoinSource(SourceType::Free, source, sourceAmount, kBonusKind, "");
    TWPlatformEventManager::GetInstance()->TriggerBonusCollect("Welcome");
}

void TWGameDelegate::setActiveMachine(TWMachineVO* machine) { activeMachine = machine; }

void TWGameDelegate::setUserDataUpdateTimer(VLSTimer* timer) { userDataUpdateTimer = timer; }

} // namespace tarnwick
