#pragma once

#include "engine/base/Weak.h"

#include <string>

namespace tarnwick {

/// What the loading flow asks of whatever shows its progress.
class TWGameLoaderScreen : public virtual CallbackTarget {
public:
    virtual void InitFlowLoader() = 0;
    virtual void InitFlowCompleted() = 0;
    virtual void ShowLoginFlow() = 0;
    virtual void ShowLoadingFlow() = 0;
    virtual void ShowLoadingScreen() = 0;
    virtual void LoadSplashes() = 0;
    virtual void ShowSupportLink() = 0;
    virtual void HandleFBLogin(bool loggedIn) = 0;
    virtual void LoadBackGroundSound(const std::string& /*name*/, bool /*loop*/) {}
};

/// Takes the player from the first screen to a loaded game. Whoever finishes the work of a step reports its key, one
/// of the constants here, to `velisto::TWSequenceController`.
class TWGameLoader : public virtual CallbackTarget {
public:
    // Groups. The first also names the one sequence in it.
    static constexpr const char* LoadingCCPA = "TWGameLoader::LoadingCCPA";
    static constexpr const char* LoadingGetInitFlow = "TWGameLoader::LoadingGetInitFlow";
    static constexpr const char* LoadingInitFlow = "TWGameLoader::LoadingFlowInit";
    static constexpr const char* LoadingSyncingFlow = "TWGameLoader::LoadSyncingFlow";
    static constexpr const char* LoadingDataFlow = "TWGameLoader::LoadingDataFlow";
    static constexpr const char* WaitDataFlowToComplete = "TWGameLoader::WaitDataFlowToComplete";
    static constexpr const char* UATracking = "TWGameLoader::UATracking";

    // Sequences.
    static constexpr const char* LoadingTarnwickSplash = "TWGameLoader::LoadingTarnwickSplash";
    static constexpr const char* LoadingGetInitResponse = "TWGameLoader::LoadingGetInitResponse";
    static constexpr const char* LoadingInitConfig = "TWGameLoader::LoadingInitConfig";
    static constexpr const char* LoadingBundleGameData = "TWGameLoader::LoadingBundleGameData";
    static constexpr const char* LoadingSplashes = "TWGameLoader::LoadingSplashes";
    static constexpr const char* FetchAssetWithoutUserId = "TWGameLoader::FetchAssetWithoutUserId";
    static constexpr const char* LoadingGDPR = "TWGameLoader::LoadingGDPR";
    static constexpr const char* LoadingFBUserLogin = "TWGameLoader::LoadingFBUserLogin";
    static constexpr const char* LoadingSyncingFBData = "TWGameLoader::LoadingSyncingFBData";
    static constexpr const char* LoadingGameData = "TWGameLoader::LoadingGameData";
    static constexpr const char* LoadingLTEMGameData = "TWGameLoader::LoadingLTEMGameData";
    static constexpr const char* LoadingMachineData = "TWGameLoader::LoadingMachineData";
    static constexpr const char* LoadWaitForCustomAssets = "TWGameLoader::LoadWaitForCustomAssets";
    static constexpr const char* LoadingUserData = "TWGameLoader::LoadingUserData";
    static constexpr const char* LoadingDailyChallenge = "TWGameLoader::LoadingDailyChallenge";
    static constexpr const char* LoadingHourlyBonus = "TWGameLoader::LoadingHourlyBonus";
    static constexpr const char* LoadingSalesData = "TWGameLoader::LoadingSalesData";
    static constexpr const char* LoadingAllMarketingEvents = "TWGameLoader::LoadingAllMarketingEvents";
    static constexpr const char* FetchAssetWithUserId = "TWGameLoader::FetchAssetWithUserId";
    static constexpr const char* WaitInitFlow = "TWGameLoader::WaitInitFlow";
    static constexpr const char* WaitCCPAFlow = "TWGameLoader::WaitCCPAFlow";
    static constexpr const char* WaitSyncingFlow = "TWGameLoader::WaitSyncingFlow";
    static constexpr const char* WaitDataFlow = "TWGameLoader::WaitDataFlow";
    static constexpr const char* TWIDInitCompleted = "TWGameLoader::TWIDInitCompleted";
    static constexpr const char* UAInitCompleted = "TWGameLoader::UAInitCompleted";

    void StartLoading(TWGameLoaderScreen* screen);

    virtual void LoadBackGroundSound(const std::string& name, bool loop);
    virtual void HandleFBLogin(bool /*loggedIn*/) {}
    /// Runs a step again after its attempts were used up.
    virtual void RestartProcess(const std::string& stepKey);

    virtual void OnStartLoading() = 0;
    /// Loads again behind a popup, leaving the current screen up.
    virtual void OnStartFBLoadingWithoutReloadFlow() = 0;
    /// From 0 to 1.
    virtual float GetProgression() = 0;
    /// Whether this loading left the screens up.
    virtual bool GetFlagsForReload() = 0;
    virtual void UpdateFlagsForReload(bool withoutReload) = 0;
    virtual bool IsLoadingWithOnboardingFlow() = 0;
    virtual void GDPRProcessCompleted(bool succeeded) = 0;

protected:
    Weak<TWGameLoaderScreen> loaderScreen;
};

} // namespace tarnwick
