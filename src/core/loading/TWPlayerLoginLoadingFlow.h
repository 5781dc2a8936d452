#pragma once

#include "core/loading/SocialLoadingSteps.h"
#include "core/loading/TWGameLoader.h"

namespace tarnwick {

/// The game's loader. It lays the steps of one loading out on the sequencer, in groups:
///
///     init ---> syncing ---> data ---+
///     consent -----------------------+---> the game starts
///
/// Nearly every step is another manager's server call, whose reply reports the step's key.
class TWPlayerLoginLoadingFlow : public TWGameLoader {
public:
    TWPlayerLoginLoadingFlow();

    void OnStartLoading() override;
    void OnStartFBLoadingWithoutReloadFlow() override;
    void HandleFBLogin(bool loggedIn) override;
    float GetProgression() override;
    bool GetFlagsForReload() override { return withoutReload; }
    void UpdateFlagsForReload(bool value) override { withoutReload = value; }
    bool IsLoadingWithOnboardingFlow() override { return true; }
    void GDPRProcessCompleted(bool succeeded) override;

private:
    void StartConsentGroup();
    void StartSplashGroup();
    void StartInitGroup(bool hasLoadingScreen);
    void AddSyncingGroup();
    void AddDataGroup();
    void AddConfigurationSteps(const char* group);
    void StartWaitGroup();
    void StartTrackingGroupOnce();

    void ShowEmailVerification();
    void ShowSupportLinkWidget();
    void LoadingFlowInitCompleted();
    void AllLoadingFlowCompleted();

    SocialLoadingSteps social;
    /// The player has just logged in to the social network, and the profile is linked as part of this loading.
    bool socialSync = false;
    bool withoutReload = false;
    bool trackingStarted = false;
};

} // namespace tarnwick
