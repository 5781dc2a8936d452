/*
 * Declares the object through which games reach the casino and screens drive the HUD. Its
 * game-facing methods repeat those of TWCasinoInterface but do not override them, so the compiler
 * does not report one that is missing here, and an addition to the interface needs its forwarder
 * added by hand. Casino and HUD are installed separately after creation, in either order.
 */
#pragma once

#include "casino/TWCasinoInterface.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"

namespace tarnwick {

class TWCasinoHUD;

/// The one seam between the games and the casino around them. It passes each call to the installed interface, applies
/// the XP boost, and shows every change of coins, XP or level on the installed HUD. Without an interface the calls do
/// nothing and the readers give 0.
class TWCasinoManager : public EngineObject {
public:
    // The caller does not own the result and should not keep it across a Purge.
    static TWCasinoManager* GetInstance();
    /// Forgets the casino, the HUD and the boost: the next `GetInstance` is the manager that a new process finds.
    static void Purge();

    /// Not owned.
    void SetCasinoInterface(TWCasinoInterface* casinoInterface) { casino = casinoInterface; }
    TWCasinoInterface* GetCasinoInterface() const { return casino; }
    // Passing null removes the HUD, after which changes still reach the casino but are shown
    // nowhere.
    void setHUD(TWCasinoHUD* newHud);
    TWCasinoHUD* getHUD() const { return hud; }

    int getXPMultiplierFactor() const { return xpMultiplierFactor; }
    // A factor of 1 is the neutral state, so the boost counts as active from 2 upwards.
    bool getIsXPBoostActive() const { return xpMultiplierFactor > 1; }
    // The flag is only stored for others to read; none of the manager's own methods act on it.
    bool getIsWebGameUnloaded() const { return isWebGameUnloaded; }
    void setIsWebGameUnloaded(bool unloaded) { isWebGameUnloaded = unloaded; }

    void AddPrimaryCurrency(std::int64_t coins);
    void AddPrimaryCurrencyForDisplay(std::int64_t coins);
    void AddSecondaryCurrency(std::int64_t amount);
    void AddXP(std::int64_t xp);
    void AddXPForCoinAmount(std::int64_t coins);
    // The getters ask the casino at each call, as no copy of a balance is kept here.
    std::int64_t GetPrimaryCurrency();
    std::int64_t GetSecondaryCurrency();
    std::int64_t GetXP();
    void SetCurrentLevel(long level);
    long GetCurrentLevel();
    void SetXPMultiplierFactor(int factor);

    void NotifyLoadingCompleteToCasino();
    void NotifySpinStartToCasino(bool spinning);
    void NotifyBetAmountChangeToCasino(long bet);
    void NotifyResultToCasino(TWCasinoResult* result);
    void NotifyMetaGameResultToCasino(TWCasinoMetaGameResult* result);
    void NotifyOutOfCoinsToCasino(std::int64_t coinsWanted, int reason, bool useBalance);

    void TriggerMachineEvent(const std::string& name, std::int64_t value1, std::int64_t value2);
    void TriggerMachineEventCoinSink(const std::string& name, std::int64_t coins, const std::string& detail1,
                                     const std::string& detail2);
    void TriggerMachineEventCoinSource(SourceType type, const std::string& name, std::int64_t coins,
                                       const std::string& detail1, const std::string& detail2);
    void TriggerMachineEventCurrencySource(SourceType type, const std::string& currency, const std::string& name,
                                           std::int64_t amount, const std::string& detail1, const std::string& detail2);
    void TriggerMachineEventSlotButtonAction(SlotButtonType type, const std::string& machineId, std::int64_t value,
                                             const std::string& details);
    void TriggerMachineEventKenoMaxBetButtonAction(const std::string& machineId, std::int64_t bet);
    void TriggerMachineEventBonusGameStart(const std::string& machineId);
    void TrackFeedShareStatus(bool shared, const std::string& detail1, const std::string& detail2);
    void ProcessHTMLEvents(EngineString* event);
    void ProcessTWHTMLEvents(EngineDictionary* event);

    void PauseBackgroundMusic();
    void ResumeBackgroundMusic();
    void TriggerCasinoPopUps();
    void TriggerHUDBtnActions(const std::string& buttonName);
    void SetVisibleHTMLViews(bool visible);
    void LoadMachineForGoldParlor(const std::string& machineId, std::int64_t bet);
    void TriggerGameExitFromDoDMachine();
    void ShowMachineView();
    void InitializeNativeHUDAnimations();
    void TWPopupClosed();

    void DrawHUD();
    void UpdateHUD(long long time);
    void HandleHUDTouchStart(int x, int y);
    void HandleHUDTouchMove(int x, int y);
    void HandleHUDTouchEnd(int x, int y);
    void EnableAllHUDButtons();
    void DisableAllHUDButtons();

private:
    // Private, so that GetInstance stays the only way to make one. A second live manager would
    // also subscribe to the native buttons, and one press would be handled twice.
    TWCasinoManager();

    void HandleAndroidBtnClick(EngineString* buttonName);

    // The HUD is held by a counted reference and the casino by a weak one, so whoever installs the
    // casino has to keep it alive.
    Ref<TWCasinoHUD> hud;
    Weak<TWCasinoInterface> casino;
    // Stays at 1 or more, which the XP calculation needs. Installing another casino neither resets
    // it nor tells the new one about it.
    int xpMultiplierFactor = 1;
    bool isWebGameUnloaded = false;
};

} // namespace tarnwick
