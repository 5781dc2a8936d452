/*
 * Stands between the games and the casino as a single object created on demand. A call goes to the
 * casino if one is installed, and a change of coins, XP or level then goes to the HUD if there is
 * one, so either may be absent on its own. For coins and XP the casino changes first and the HUD
 * is given the total read back from it. The HUD's drawing, updates and touches also run through
 * here, and a notification brings in presses of native Android buttons.
 */
#include "casino/TWCasinoManager.h"

#include "casino/TWCasinoHUD.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/side_menu/TWSideMenuManager.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

namespace {

/// Amounts come from web pages, so the product saturates.
std::int64_t Boosted(std::int64_t amount, int factor) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The amount is limited before multiplying, because signed overflow is undefined. With factor
    // 3, anything above 3074457345618258602 becomes that number and the product is
    // 9223372036854775806, just under the maximum. The factor must be 1 or more: 0 would divide by
    // zero, and -1 would overflow at the lower limit.
    return std::clamp(amount, Limits::min() / factor, Limits::max() / factor) * factor;
}

Ref<TWCasinoManager>& CasinoManagerInstance() {
    // The holder is allocated once and not deleted, so it has no destructor run at program exit,
    // when other static objects may already be gone.
    static auto* instance = new Ref<TWCasinoManager>;
    return *instance;
}

} // namespace

TWCasinoManager::TWCasinoManager() {
    velisto::Observe("kNativeAndroidButtonHit", this, &TWCasinoManager::HandleAndroidBtnClick);
}

TWCasinoManager* TWCasinoManager::GetInstance() {
    Ref<TWCasinoManager>& instance = CasinoManagerInstance();
    // Runs on the first call and again after a Purge, giving a manager with no casino, no HUD and
    // a factor of 1.
    if (!instance) instance = Ref<TWCasinoManager>::Adopt(new TWCasinoManager);
    return instance;
}

// A pointer kept from an earlier GetInstance may no longer be valid after this, so it has to be
// fetched anew.
void TWCasinoManager::Purge() { CasinoManagerInstance() = nullptr; }

// Nothing is sent to the new HUD here: it keeps the values it was built with until the next change
// passes through the manager.
void TWCasinoManager::setHUD(TWCasinoHUD* newHud) { hud = newHud; }

void TWCasinoManager::AddPrimaryCurrency(std::int64_t coins) {
    if (casino) casino->AddPrimaryCurrency(coins);
    // The HUD gets the casino's total, not the added amount. With no casino the getter gives 0,
    // and so the HUD is set to 0.
    if (hud) hud->SetPrimaryCurrencyInHUD(GetPrimaryCurrency());
}

void TWCasinoManager::AddPrimaryCurrencyForDisplay(std::int64_t coins) {
    if (casino) casino->AddPrimaryCurrencyForDisplay(coins);
    if (hud) hud->SetPrimaryCurrencyInHUD(GetPrimaryCurrency());
}

void TWCasinoManager::AddSecondaryCurrency(std::int64_t amount) {
    if (casino) casino->AddSecondaryCurrency(amount);
    if (hud) hud->SetSecondaryCurrencyInHUD(GetSecondaryCurrency());
}

void TWCasinoManager::AddXP(std::int64_t xp) {
    // The boost is applied on the way in, so the casino's total already contains it: 10 XP at
    // factor 2 is passed on as 20.
    if (casino) casino->AddXP(Boosted(xp, xpMultiplierFactor));
    if (hud) hud->SetXPInHUD(GetXP());
}

void TWCasinoManager::AddXPForCoinAmount(std::int64_t coins) {
    // Here the coins are multiplied, before the casino turns them into XP: a bet of 100 at factor
    // 3 is passed on as 300.
    if (casino) casino->AddXPForCoinAmount(Boosted(coins, xpMultiplierFactor));
    if (hud) hud->SetXPInHUD(GetXP());
}

std::int64_t TWCasinoManager::GetPrimaryCurrency() { return casino ? casino->GetPrimaryCurrency() : 0; }

std::int64_t TWCasinoManager::GetSecondaryCurrency() { return casino ? casino->GetSecondaryCurrency() : 0; }

std::int64_t TWCasinoManager::GetXP() { return casino ? casino->GetXP() : 0; }

void TWCasinoManager::SetCurrentLevel(long level) {
    if (casino) casino->SetCurrentLevel(level);
    // The level is passed straight on and not read back, so the HUD shows it even without a
    // casino.
    if (hud) hud->SetLevelInHUD(level);
}

long TWCasinoManager::GetCurrentLevel() { return casino ? casino->GetCurrentLevel() : 0; }

void TWCasinoManager::SetXPMultiplierFactor(int factor) {
    // Without a casino the factor is not kept either, so the casino has to be installed before a
    // boost is set.
    if (!casino) return;
    // Values of 0 and below become 1, which means no boost and keeps the division in Boosted
    // valid.
    xpMultiplierFactor = std::max(factor, 1);
    casino->SetXPMultiplierFactor(xpMultiplierFactor);
}

void TWCasinoManager::NotifyLoadingCompleteToCasino() {
    if (casino) casino->NotifyLoadingCompleteToCasino();
}

void TWCasinoManager::NotifySpinStartToCasino(bool spinning) {
    if (casino) casino->NotifySpinStartToCasino(spinning);
}

void TWCasinoManager::NotifyBetAmountChangeToCasino(long bet) {
    if (casino) casino->NotifyBetAmountChangeToCasino(bet);
}

void TWCasinoManager::NotifyResultToCasino(TWCasinoResult* result) {
    if (casino) casino->NotifyResultToCasino(result);
}

void TWCasinoManager::NotifyMetaGameResultToCasino(TWCasinoMetaGameResult* result) {
    if (casino) casino->NotifyMetaGameResultToCasino(result);
}

void TWCasinoManager::NotifyOutOfCoinsToCasino(std::int64_t coinsWanted, int reason, bool useBalance) {
    if (casino) casino->NotifyOutOfCoinsToCasino(coinsWanted, reason, useBalance);
}

void TWCasinoManager::TriggerMachineEvent(const std::string& name, std::int64_t value1, std::int64_t value2) {
    if (casino) casino->TriggerMachineEvent(name, value1, value2);
}

void TWCasinoManager::TriggerMachineEventCoinSink(const std::string& name, std::int64_t coins,
                                                  const std::string& detail1, const std::string& detail2) {
    if (casino) casino->TriggerMachineEventCoinSink(name, coins, detail1, detail2);
}

void TWCasinoManager::TriggerMachineEventCoinSource(SourceType type, const std::string& name, std::int64_t coins,
                                                    const std::string& detail1, const std::string& detail2) {
    if (casino) casino->TriggerMachineEventCoinSource(type, name, coins, detail1, detail2);
}

void TWCasinoManager::TriggerMachineEventCurrencySource(SourceType type, const std::string& currency,
                                                        const std::string& name, std::int64_t amount,
                                                        const std::string& detail1, const std::string& detail2) {
    if (casino) casino->TriggerMachineEventCurrencySource(type, currency, name, amount, detail1, detail2);
}

void TWCasinoManager::TriggerMachineEventSlotButtonAction(SlotButtonType type, const std::string& machineId,
                                                          std::int64_t value, const std::string& /*details*/) {
    // The casino gets an empty string in place of the caller's details.
    if (casino) casino->TriggerMachineEventSlotButtonAction(type, machineId, value, "");
}

void TWCasinoManager::TriggerMachineEventKenoMaxBetButtonAction(const std::string& machineId, std::int64_t bet) {
    if (casino) casino->TriggerMachineEventKenoMaxBetButtonAction(machineId, bet);
}

void TWCasinoManager::TriggerMachineEventBonusGameStart(const std::string& machineId) {
    if (casino) casino->TriggerMachineEventBonusGameStart(machineId);
}

void TWCasinoManager::TrackFeedShareStatus(bool shared, const std::string& detail1, const std::string& detail2) {
    if (casino) casino->TrackFeedShareStatus(shared, detail1, detail2);
}

void TWCasinoManager::ProcessHTMLEvents(EngineString* event) {
    if (casino) casino->ProcessHTMLEvents(event);
}

void TWCasinoManager::ProcessTWHTMLEvents(EngineDictionary* event) {
    if (casino) casino->ProcessTWHTMLEvents(event);
}

void TWCasinoManager::PauseBackgroundMusic() {
    if (casino) casino->PauseBackgroundMusic();
}

void TWCasinoManager::ResumeBackgroundMusic() {
    if (casino) casino->ResumeBackgroundMusic();
}

void TWCasinoManager::TriggerCasinoPopUps() {
    if (casino) casino->TriggerCasinoPopUps();
}

void TWCasinoManager::TriggerHUDBtnActions(const std::string& buttonName) {
    if (casino) casino->TriggerHUDBtnActions(buttonName);
}

void TWCasinoManager::SetVisibleHTMLViews(bool visible) {
    if (casino) casino->SetVisibleHTMLViews(visible);
}

void TWCasinoManager::LoadMachineForGoldParlor(const std::string& machineId, std::int64_t bet) {
    if (casino) casino->LoadMachineForGoldParlor(machineId, bet);
}

void TWCasinoManager::TriggerGameExitFromDoDMachine() {
    if (casino) casino->TriggerGameExitFromDoDMachine();
}

void TWCasinoManager::ShowMachineView() {
    if (casino) casino->ShowMachineView();
}

void TWCasinoManager::InitializeNativeHUDAnimations() {
    if (casino) casino->InitializeNativeHUDAnimations();
}

void TWCasinoManager::TWPopupClosed() {
    if (casino) casino->TWPopupClosed();
}

void TWCasinoManager::DrawHUD() {
    if (hud) hud->Draw();
}

void TWCasinoManager::UpdateHUD(long long time) {
    if (hud) hud->Update(time);
}

void TWCasinoManager::HandleHUDTouchStart(int x, int y) {
    // The HUD's answer is dropped, so a caller cannot tell from this whether the HUD used the
    // touch.
    if (hud) hud->HandleTouchAtX(x, y);
}

void TWCasinoManager::HandleHUDTouchMove(int x, int y) {
    if (hud) hud->HandleTouchMoveAtX(x, y);
}

void TWCasinoManager::HandleHUDTouchEnd(int x, int y) {
    if (hud) hud->HandleTouchEndAtX(x, y);
}

void TWCasinoManager::EnableAllHUDButtons() {
    if (hud) hud->EnableAllButtons();
}

void TWCasinoManager::DisableAllHUDButtons() {
    if (hud) hud->DisableAllButtons();
}

void TWCasinoManager::HandleAndroidBtnClick(EngineString* buttonName) {
    const std::string name = tree::Text(buttonName);
    engine::Log("Android  Native hud btn click: %s", name.c_str());
    // The activity's back key over a web game: an open side menu closes first.
    TWSideMenuManager* menu = TWGame::GetSideMenuManager();
    // The menu is asked only for the back button and only if it exists. A true result uses up the
    // press, so the casino is not told; otherwise the press goes on like that of any other button.
    if (name == TWGameDelegate::kBackButton && menu && menu->CloseForBackKey()) return;
    TriggerHUDBtnActions(name);
}

} // namespace tarnwick
