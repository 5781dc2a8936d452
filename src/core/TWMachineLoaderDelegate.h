/*
 * Sets out the calls by which machine code obtains screens, unlock state, bet figures and popups
 * from whoever implements them. Many calls have a default that does nothing or answers null, false
 * or 0, so an implementation overrides just what it supports. Three flags are stored in the base
 * itself, so everyone who holds the same delegate sees the same values.
 */
#pragma once

#include "core/TWMachineCategory.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// Used here through a pointer only, so the declaration is enough.
class EngineArray;

namespace velisto {
class VLSGameScreen;
}

namespace tarnwick {

/// How the machine catalogue and the machine loaders reach the casino.
class TWMachineLoaderDelegate : public virtual CallbackTarget {
public:
    bool getMoveSurfacingToNextSession() const { return moveSurfacingToNextSession; }
    void setMoveSurfacingToNextSession(bool move) { moveSurfacingToNextSession = move; }
    bool getLevelUpAnimationInProgress() const { return levelUpAnimationInProgress; }
    void setLevelUpAnimationInProgress(bool inProgress) { levelUpAnimationInProgress = inProgress; }
    bool getShowLevelUpToaster() const { return showLevelUpToaster; }
    void setShowLevelUpToaster(bool show) { showLevelUpToaster = show; }

    /// Each makes the screen of one machine, or null.
    virtual Ref<velisto::VLSGameScreen> LoadCasinoSlotMachine(const std::string&, bool, const std::string&) {
        // A machine type without an override gives the same null as a machine that could not be
        // made, so the caller has to test the result.
        return {};
    }
    virtual Ref<velisto::VLSGameScreen> LoadBingoMachine(const std::string&, bool, const std::string&) { return {}; }
    virtual Ref<velisto::VLSGameScreen> LoadBlackJackMachine(const std::string&, bool, const std::string&) {
        return {};
    }
    virtual Ref<velisto::VLSGameScreen> LoadPokerMachine(const std::string&, bool, const std::string&) { return {}; }
    virtual Ref<velisto::VLSGameScreen> LoadKenoMachine(const std::string&, bool, const std::string&) { return {}; }
    virtual Ref<velisto::VLSGameScreen> LoadRouletteMachine(const std::string&, bool, const std::string&) { return {}; }
    virtual Ref<velisto::VLSGameScreen> LoadScratcherMachine(const std::string&, bool, const std::string&) {
        return {};
    }
    virtual void UnloadMachine() {}
    virtual void LoadGoldParlorPopup(const std::string& /*machineId*/, bool /*flag*/) {}

    // These five have no default: a class that leaves one out stays abstract and cannot be
    // instantiated.
    virtual int GetCurrentLevelFromGame() = 0;
    virtual bool GetMachineUnlockForMachine(int unlockIndex) = 0;
    virtual bool IsPurchasedRoomAvailable(int unlockIndex, TWMachineCategory category) = 0;
    virtual std::string GetStoreUrl() = 0;
    virtual void SetMachineUnlockForMachine(int unlockIndex, TWMachineCategory category) = 0;
    virtual void NotifyBingoDownloadCompleteToCasino(const std::string& /*machineId*/) {}

    // Without an override the answer is no, so a surfacing that asks first stays hidden.
    virtual bool CheckGpSurfacingCanBeShown() { return false; }
    virtual void CreateCurtainRaiser(const std::string& /*name*/) {}
    virtual void SetBlobVariablesForGpSurfacing() {}
    virtual bool CheckVipSurfacingCanBeShown() { return false; }
    virtual void SetBlobVariablesForVipSurfacing() {}

    // Null is the default answer, so test the array before reading it.
    virtual EngineArray* GetBetStructure(const std::string& /*name*/, long /*level*/, TWMachineCategory) {
        return nullptr;
    }
    // An implementation without these answers 0, which a caller cannot tell from a real zero.
    virtual std::int64_t GetMaxBetValueForBlackjack(const std::string& /*sheet*/) { return 0; }
    virtual std::int64_t GetMaxChipValueForBlackjack(const std::string& /*sheet*/) { return 0; }
    virtual int GetTextureCountForLayout(const std::string& /*layout*/) { return 0; }
    virtual void ShowContactUSSupport(const std::string& /*source*/) {}

private:
    // Nothing in this class resets the flags: whoever sets one to true has to set it back.
    bool moveSurfacingToNextSession = false;
    bool levelUpAnimationInProgress = false;
    bool showLevelUpToaster = false;
};

} // namespace tarnwick
