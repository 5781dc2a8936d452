#include "casino/WLCasinoInterface.h"
#include "foundation/NotBuiltYet.h"

namespace whitelabel {

void WLCasinoInterface::TriggerMachineEvent(Text /*name*/, std::int64_t /*value*/, std::int64_t) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEvent");
}

void WLCasinoInterface::TriggerMachineEventCoinSink(Text /*name*/, std::int64_t /*coins*/, Text /*detail*/,
                                                    Text /*extra*/) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventCoinSink");
}

void WLCasinoInterface::TriggerMachineEventCoinSource(tarnwick::SourceType /*type*/, Text /*name*/,
                                                      std::int64_t /*coins*/, Text /*detail*/, Text /*extra*/) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventCoinSource");
}

void WLCasinoInterface::TriggerMachineEventCurrencySource(tarnwick::SourceType /*type*/, Text /*currency*/,
                                                          Text /*name*/, std::int64_t /*amount*/, Text /*detail*/,
                                                          Text /*extra*/) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventCurrencySource");
}

void WLCasinoInterface::TriggerMachineEventSlotButtonAction(tarnwick::SlotButtonType /*type*/, Text /*machineId*/,
                                                            std::int64_t /*bet*/, Text) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventSlotButtonAction");
}

void WLCasinoInterface::TriggerMachineEventKenoMaxBetButtonAction(Text /*machineId*/, std::int64_t /*bet*/) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventKenoMaxBetButtonAction");
}

void WLCasinoInterface::TriggerMachineEventBonusGameStart(Text /*machineId*/) {
    NOT_BUILT_YET("WLCasinoInterface::TriggerMachineEventBonusGameStart");
}

} // namespace whitelabel
