#pragma once

#include "core/TWPlatformMediator.h"
#include "engine/base/EngineArray.h"
#include "engine/base/Weak.h"
#include "features/levels/BetBucketVO.h"
#include "games/lounge/GoldParlorLoaderDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

class EngineDictionary;

namespace tarnwick {
class TWMachineVO;
}

namespace whitelabel {

class DummyPopup;

/// What games, lobbies, the HUD and the loaders share for a session, and the casino's small services: bet ladders,
/// feature reveals, and the way into the lounge and its machines. Main loop only.
class WLUtility : public EngineObject,
                  public tarnwick::TWCustomPlatformDelegate,
                  public goldparlor::GoldParlorLoaderDelegate {
public:
    using Text = const std::string&;
    using BetStatus = tarnwick::BetBucketVO::_BetStatus;
    using Factory = WLUtility* (*)();

    /// Post it when the last popup of a purchase closes.
    static constexpr const char* kSurfacingAfterPurchase = "TRIGGER_SURFACING_AFTER_PURCHASE";

    // The user defaults that say that a feature reveal is due.
    static constexpr const char* kVipSurfacingArmedKey = "triggerVipSurfacing";
    static constexpr const char* kMallSurfacingArmedKey = "triggerLmSurfacing";
    static constexpr const char* kLoungeSurfacingArmedKey = "triggerGpSurfacing";
    /// Whether a reveal is due: the record's flag, or the device's copy of it under one of the keys above.
    static bool IsSurfacingArmed(bool armed, const char* armedKey);
    /// Makes a reveal due: sets the record's flag and the device's copy, and saves both.
    static void ArmSurfacing(bool& armed, const char* armedKey);

    WLUtility();

    static WLUtility* GetInstance();
    /// Lets an app's subclass be the instance. It has no effect once the instance exists.
    static void SetFactory(Factory factory);
    /// Drops the instance with its whole session; the next `GetInstance` makes a new one with the installed factory.
    static void DestroyInstance();

    /// Resets the session for a reload of the game.
    virtual void Purge();

    // Session state

    bool getForceReloadFlag() const { return forceReload; }
    void setForceReloadFlag(bool value) { forceReload = value; }
    bool getNotifyResultAfterDoD() const { return notifyResultAfterDoD; }
    void setNotifyResultAfterDoD(bool value) { notifyResultAfterDoD = value; }
    /// Set by the session's first feature reveal, after which no other is shown.
    bool getMoveSurfacingToNextSession() const { return moveSurfacingToNextSession; }
    void setMoveSurfacingToNextSession(bool value) { moveSurfacingToNextSession = value; }
    /// The pay lines of the current slot; 1 for other games.
    int getPayMultiplier() const { return payMultiplier; }
    void setPayMultiplier(int value) { payMultiplier = value; }
    BetStatus getCurrentBetStatus() const { return currentBetStatus; }
    void setCurrentBetStatus(BetStatus value) { currentBetStatus = value; }
    std::int64_t getBingoCardCost() const { return bingoCardCost; }
    void setBingoCardCost(std::int64_t value) { bingoCardCost = value; }
    bool getIsBlackJackMachine() const { return isBlackJackMachine; }
    void setIsBlackJackMachine(bool value) { isBlackJackMachine = value; }
    bool getLevelUpAnimationInProgress() const { return levelUpAnimationInProgress; }
    void setLevelUpAnimationInProgress(bool value) { levelUpAnimationInProgress = value; }
    std::int64_t getLastBet() const { return lastBet; }
    void setLastBet(std::int64_t value) { lastBet = value; }
    /// The names of the sprite sheets that stay loaded while a machine opens.
    EngineArray* getTextureArrayForRetain() const { return texturesToRetain; }
    void setTextureArrayForRetain(EngineArray* names) { texturesToRetain = names; }
    Text getRewardPopupSize() const { return rewardPopupSize; }
    void setRewardPopupSize(Text size) { rewardPopupSize = size; }
    bool getShowLoyaltyMallTooltip() const { return showLoyaltyMallTooltip; }
    void setShowLoyaltyMallTooltip(bool value) { showLoyaltyMallTooltip = value; }
    bool getShowRestorePointsAnimation() const { return showRestorePointsAnimation; }
    void setShowRestorePointsAnimation(bool value) { showRestorePointsAnimation = value; }
    bool getShowLevelUpToaster() const { return showLevelUpToaster; }
    void setShowLevelUpToaster(bool value) { showLevelUpToaster = value; }
    /// The last machine whose gifted free spins ran out.
    Text getFreeSpinsEndedMachine() const { return freeSpinsEndedMachine; }
    void setFreeSpinsEndedMachine(Text machineId) { freeSpinsEndedMachine = machineId; }

    // Machines. A negative index is never unlocked.

    /// The word of 32 unlock bits that holds the machine's.
    std::int64_t GetMachineUnlockValueFor(int machineIndex);
    bool GetMachineUnlockForMachine(int machineIndex);
    void SetMachineUnlockForMachine(int machineIndex);
    /// Appends the scratchers that this player may play on this device now.
    void SetMachineListForScratchers();
    const std::vector<Ref<tarnwick::TWMachineVO>>& GetScratchersMachineList() const { return scratchers; }
    /// Copies the outside provider's spin counts into the slot statistics.
    void HandleAristocratStatsMigration();
    /// Handles an event of an in-house page that no machine loader takes.
    void ProcessTWHTMLEvents(EngineDictionary* event);

    // Bets. A ladder is in sheet order. `column` names the machine's column of "machineBetValues" or "kenoBets".

    using BetLadder = std::vector<std::int64_t>;

    /// Bets per pay line. A positive `payLines` becomes the pay multiplier.
    BetLadder GetSlotBetStructure(Text column, long level, int payLines);
    BetLadder GetFullSlotBetStructure(Text column);
    /// Per pay line, whatever the level. `payLines` becomes the pay multiplier.
    std::int64_t GetDefaultBet(Text column, std::int64_t balance, int payLines);
    BetLadder GetKenoBetStructure(Text column, long level);
    BetLadder GetKenoFullBetStructure(Text column);
    std::int64_t GetKenoDefaultBet(Text column, std::int64_t balance);

    // Every table game and scratcher has a bet sheet of its own.
    BetLadder GetBlackjackBetstructure(Text sheet);
    std::int64_t GetBlackjackDefaultBet(Text sheet);
    std::int64_t GetMaxBetValueForBlackjack(Text sheet);
    std::int64_t GetMaxChipValueForBlackjack(Text sheet);
    /// Typed strings, autoreleased. `tree::MakeArray(ladder)` gives a ladder the same form.
    EngineArray* GetChipsValueForBlackjack(Text sheet);

    // The lounge

    void LoadGoldParlorFromCasino(Text machineName, Text machineId, Text loungeName, bool isSpinGame,
                                  std::int64_t jackpotDefaultBet, Text triggeredFrom) override;
    void LoadGoldParlorPopup(Text machineId, bool machineUnlocked);
    // Each prepares a machine and hands it to the lounge's page. An unknown machine starts nothing.
    void LoadSlotMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet);
    void LoadKenoMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet);
    void LoadScratcherMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet);
    void LoadScoreboxMachineForGoldParlor(Text machineId, std::int64_t jackpotDefaultBet);

    // Feature reveals

    void CreateCurtainRaiser(Text feature, int mode);
    virtual bool CheckVipSurfacingCanBeShown();
    /// Offers the subscription's sale once per player, after a purchase, while no subscription is active.
    static void OfferSubscriptionOnce();
    virtual bool CheckLoyaltyMallSurfacingCanBeShown();
    virtual bool CheckGpSurfacingCanBeShown();
    virtual bool CheckPlayerTutorialCanBeShown();
    // Each marks its reveal as shown and no longer due.
    void SetBlobVariablesForVipSurfacing();
    void SetBlobVariablesForLoyaltyMallSurfacing();
    void SetBlobVariablesForGpSurfacing();
    /// Reveals what is still new to the player or, failing that, offers the subscription once.
    void HandleSurfacingAfterPurchase();

    // The free-coins carousel

    void OnFBSignedIn(Text source) override;
    void OnEmailShared() override;
    void AdRequested(Text source) override;
    std::string RewardPopupSize() override { return rewardPopupSize; }

    // Small services

    /// Covers and blocks every screen with black of that opacity.
    void AddDummyPopup(float alpha);
    void RemoveDummyPopup();
    /// How many sprite sheets the layout's screen has.
    virtual unsigned GetTextureCountForLayout(Text layoutPath);
    EngineDictionary* CreateVODictionary(Text /*sheet*/) { return nullptr; }
    virtual void OpenHelpShift(Text /*source*/, Text /*unused*/ = {}) {}
    void OpenSweepstakePolicy();
    void PlayPiggyBankNativeHUD(BetStatus status);
    /// Sends the balance to the running in-house game and to the lounge's page.
    void UpdateCoinsToHTML();
    /// "01:01:01", or "1D:01:01:01" from a day on.
    static std::string FormatTimeForEpoch(long seconds);

private:
    void OnForceReloadRequested();
    void OnOrientationChanged();

    Weak<DummyPopup> dummyPopup;
    Ref<EngineArray> texturesToRetain;
    std::vector<Ref<tarnwick::TWMachineVO>> scratchers;
    std::string rewardPopupSize;
    std::string freeSpinsEndedMachine;
    std::int64_t bingoCardCost = 0;
    std::int64_t lastBet = 0;
    int payMultiplier = 1;
    BetStatus currentBetStatus = tarnwick::BetBucketVO::kNoBet;
    bool forceReload = false;
    bool notifyResultAfterDoD = false;
    bool moveSurfacingToNextSession = false;
    bool isBlackJackMachine = false;
    bool levelUpAnimationInProgress = false;
    bool showLoyaltyMallTooltip = false;
    bool showRestorePointsAnimation = false;
    bool showLevelUpToaster = false;
};

} // namespace whitelabel
