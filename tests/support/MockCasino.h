/*
 * Stands in for the casino so that tests can expect, count or answer the calls a game makes
 * through its interface. Until a test sets an action, void methods do nothing and the getters
 * return zero. The methods share no state, so adding coins, XP or a level does not change what a
 * getter returns; `CasinoLedger` adds a balance on top.
 */
#pragma once

#include "casino/TWCasinoInterface.h"

#include <gmock/gmock.h>

namespace test {

/// For `TWCasinoManager::SetCasinoInterface`, to see what reaches the casino.
class MockCasino : public tarnwick::TWCasinoInterface {
public:
    MOCK_METHOD(void, AddPrimaryCurrency, (std::int64_t), (override));
    MOCK_METHOD(void, AddPrimaryCurrencyForDisplay, (std::int64_t), (override));
    MOCK_METHOD(void, AddSecondaryCurrency, (std::int64_t), (override));
    MOCK_METHOD(void, AddXP, (std::int64_t), (override));
    MOCK_METHOD(void, AddXPForCoinAmount, (std::int64_t), (override));
    // A game that checks its balance before a spin sees zero coins unless the test sets a return
    // value, as `CasinoLedger` does.
    MOCK_METHOD(std::int64_t, GetPrimaryCurrency, (), (override));
    MOCK_METHOD(std::int64_t, GetSecondaryCurrency, (), (override));
    MOCK_METHOD(std::int64_t, GetXP, (), (override));
    MOCK_METHOD(void, SetCurrentLevel, (long), (override));
    MOCK_METHOD(long, GetCurrentLevel, (), (override));
    // Multiplies nothing: `AddXP` still receives just the amount that the caller passes.
    MOCK_METHOD(void, SetXPMultiplierFactor, (int), (override));
    MOCK_METHOD(void, NotifyLoadingCompleteToCasino, (), (override));
    MOCK_METHOD(void, NotifySpinStartToCasino, (bool), (override));
    MOCK_METHOD(void, NotifyBetAmountChangeToCasino, (long), (override));
    // The mock receives only the pointer. Match the result's fields while the call runs, as the
    // object may be gone afterwards.
    MOCK_METHOD(void, NotifyResultToCasino, (tarnwick::TWCasinoResult*), (override));
    MOCK_METHOD(void, NotifyMetaGameResultToCasino, (tarnwick::TWCasinoMetaGameResult*), (override));
    MOCK_METHOD(void, NotifyOutOfCoinsToCasino, (std::int64_t, int, bool), (override));
    MOCK_METHOD(void, TriggerMachineEvent, (const std::string&, std::int64_t, std::int64_t), (override));
    // The amount is the second argument and the detail, which `CasinoLedger` appends when it is
    // not empty, the fourth.
    MOCK_METHOD(void, TriggerMachineEventCoinSink,
                (const std::string&, std::int64_t, const std::string&, const std::string&), (override));
    // The source type comes first, so name and amount each stand one place later than in a sink.
    MOCK_METHOD(void, TriggerMachineEventCoinSource,
                (tarnwick::SourceType, const std::string&, std::int64_t, const std::string&, const std::string&),
                (override));
    // One more string precedes the amount, which makes it the fourth argument. `CasinoLedger` sets
    // no action for this call and writes no line.
    MOCK_METHOD(void, TriggerMachineEventCurrencySource,
                (tarnwick::SourceType, const std::string&, const std::string&, std::int64_t, const std::string&,
                 const std::string&),
                (override));
    // The bet is the third argument.
    MOCK_METHOD(void, TriggerMachineEventSlotButtonAction,
                (tarnwick::SlotButtonType, const std::string&, std::int64_t, const std::string&), (override));
    MOCK_METHOD(void, TriggerMachineEventKenoMaxBetButtonAction, (const std::string&, std::int64_t), (override));
    MOCK_METHOD(void, TriggerMachineEventBonusGameStart, (const std::string&), (override));
    MOCK_METHOD(void, TrackFeedShareStatus, (bool, const std::string&, const std::string&), (override));
    // A plain value given as the expected argument compares addresses, not text.
    MOCK_METHOD(void, ProcessHTMLEvents, (EngineString*), (override));
    MOCK_METHOD(void, ProcessTWHTMLEvents, (EngineDictionary*), (override));
    MOCK_METHOD(void, PauseBackgroundMusic, (), (override));
    MOCK_METHOD(void, ResumeBackgroundMusic, (), (override));
    // Opens nothing, and no `TWPopupClosed` follows from it unless the test's action makes that
    // call.
    MOCK_METHOD(void, TriggerCasinoPopUps, (), (override));
    MOCK_METHOD(void, TriggerHUDBtnActions, (const std::string&), (override));
    MOCK_METHOD(void, SetVisibleHTMLViews, (bool), (override));
    MOCK_METHOD(void, LoadMachineForGoldParlor, (const std::string&, std::int64_t), (override));
    MOCK_METHOD(void, TriggerGameExitFromDoDMachine, (), (override));
    MOCK_METHOD(void, ShowMachineView, (), (override));
    MOCK_METHOD(void, InitializeNativeHUDAnimations, (), (override));
    MOCK_METHOD(void, TWPopupClosed, (), (override));
};

} // namespace test
