#include "casino/WLCasinoInterface.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "foundation/NotBuiltYet.h"

namespace whitelabel {

void WLCasinoInterface::AddPrimaryCurrency(std::int64_t) { NOT_BUILT_YET("WLCasinoInterface::AddPrimaryCurrency"); }

void WLCasinoInterface::AddPrimaryCurrencyForDisplay(std::int64_t) {
    NOT_BUILT_YET("WLCasinoInterface::AddPrimaryCurrencyForDisplay");
}

void WLCasinoInterface::AddXP(std::int64_t) { NOT_BUILT_YET("WLCasinoInterface::AddXP"); }

void WLCasinoInterface::AddXPForCoinAmount(std::int64_t) { NOT_BUILT_YET("WLCasinoInterface::AddXPForCoinAmount"); }

std::int64_t WLCasinoInterface::GetPrimaryCurrency() {
    NOT_BUILT_YET("WLCasinoInterface::GetPrimaryCurrency");
    return 0;
}

std::int64_t WLCasinoInterface::GetXP() {
    NOT_BUILT_YET("WLCasinoInterface::GetXP");
    return 0;
}

void WLCasinoInterface::SetCurrentLevel(long) { NOT_BUILT_YET("WLCasinoInterface::SetCurrentLevel"); }

long WLCasinoInterface::GetCurrentLevel() {
    NOT_BUILT_YET("WLCasinoInterface::GetCurrentLevel");
    return 0;
}

void WLCasinoInterface::NotifyResultToCasino(tarnwick::TWCasinoResult*) {
    NOT_BUILT_YET("WLCasinoInterface::NotifyResultToCasino");
}

void WLCasinoInterface::NotifyMetaGameResultToCasino(tarnwick::TWCasinoMetaGameResult*) {
    NOT_BUILT_YET("WLCasinoInterface::NotifyMetaGameResultToCasino");
}

void WLCasinoInterface::NotifyOutOfCoinsToCasino(std::int64_t, int, bool) {
    NOT_BUILT_YET("WLCasinoInterface::NotifyOutOfCoinsToCasino");
}

void WLCasinoInterface::UpdateRoundCompleteToTWPlatformEventManager() {
    NOT_BUILT_YET("WLCasinoInterface::UpdateRoundCompleteToTWPlatformEventManager");
}

void WLCasinoInterface::TriggerMachineEvent(Text, std::int64_t, std::int64_t) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEvent");
}

void WLCasinoInterface::TriggerMachineEventCoinSink(Text, std::int64_t, Text, Text) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventCoinSink");
}

void WLCasinoInterface::TriggerMachineEventCoinSource(tarnwick::SourceType, Text, std::int64_t, Text, Text) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventCoinSource");
}

void WLCasinoInterface::TriggerMachineEventCurrencySource(tarnwick::SourceType, Text, Text, std::int64_t, Text, Text) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventCurrencySource");
}

void WLCasinoInterface::TriggerMachineEventSlotButtonAction(tarnwick::SlotButtonType, Text, std::int64_t, Text) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventSlotButtonAction");
}

void WLCasinoInterface::TriggerMachineEventKenoMaxBetButtonAction(Text, std::int64_t) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventKenoMaxBetButtonAction");
}

void WLCasinoInterface::TriggerMachineEventBonusGameStart(Text) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventBonusGameStart");
}

void WLCasinoInterface::PauseBackgroundMusic() { NOT_BUILT_YET("WLCasinoInterface::PauseBackgroundMusic"); }

void WLCasinoInterface::ResumeBackgroundMusic() { NOT_BUILT_YET("WLCasinoInterface::ResumeBackgroundMusic"); }

void WLCasinoInterface::SetVisibleHTMLViews(bool) { NOT_BUILT_YET("WLCasinoInterface::SetVisibleHTMLViews"); }

void WLCasinoInterface::LoadMachineForGoldParlor(Text, std::int64_t) {
    NOT_BUILT_YET("WLCasinoInterface::LoadMachineForGoldParlor");
}

void WLCasinoInterface::TriggerGameExitFromDoDMachine() {
    NOT_BUILT_YET("WLCasinoInterface::TriggerGameExitFromDoDMachine");
}

void WLCasinoInterface::TriggerHUDBtnActions(Text buttonName) {
    if (tarnwick::TWGameDelegate* delegate = tarnwick::TWGame::GetTWGameDelegate())
        delegate->HandleHudButtons(buttonName);
}

} // namespace whitelabel
