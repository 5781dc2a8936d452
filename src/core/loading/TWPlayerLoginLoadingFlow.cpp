/*
 * Lays out a loading as groups of keyed steps and hands them to the sequencer. The sequences of a
 * group start together, while steps added under the same key run one after another. The end of the
 * init group starts the syncing group, whose end starts the data group. Consent, init, syncing and
 * data each report a step of the wait group, and the end of that group finishes the loading. The
 * flags socialSync and withoutReload shape the groups, so they have to be set before the groups
 * are built.
 */
#include "core/loading/TWPlayerLoginLoadingFlow.h"

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWGameEvents.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/MEConfigManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/VLSLoadingScreen.h"
#include "features/accounts/FacebookLoginFlowPopup.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/gifting/TWGiftingSystem.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/BingoMachineLoader.h"
#include "net/assets/DownloadAccess.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "services/settings/CCPAWidget.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {

using namespace velisto;

namespace {

constexpr const char* kTriggerCustomAssetsFetch = "TWPlayerLoginLoadingFlow::TriggerCustomAssetsFetch";
constexpr int kVerifyEmailSeconds = 300;

/// A step without a start only waits for its report.
using Action = std::function<void()>;

TWSequenceController& Sequencer() { return *TWSequenceController::GetInstance(); }
using whitelabel::GameData;
using whitelabel::PlayerService;

// An empty action becomes an empty Callback; wrapping it instead would give a callback that throws
// when it is called.
Callback AsCallback(Action action) {
    return action ? Callback(TWGame::GetGameLoader(), std::move(action)) : Callback();
}

// The start runs when the step's turn comes, and done runs once its key has been reported. Adding
// a key again within a group queues another step behind the earlier one.
void AddStep(const char* group, const char* key, Action start = {}, Action done = {}) {
    Sequencer().AddToSequencer(AsCallback(std::move(start)), AsCallback(std::move(done)), key, group);
}

void StartGroup(const char* group, Action completion) {
    Sequencer().StartTWSequencedParallelProcess(group, AsCallback(std::move(completion)));
}

void Complete(const char* key) { TWSequenceController::ProcessCompleted(key); }

void ShowCCPAFlow() {
    if (!GameData().getIsCCPA()) return Complete(TWGameLoader::LoadingCCPA);
    // The step stays open while the question is on show, and a question already being asked is not
    // opened a second time.
    if (!CCPAWidget::IsAsking()) TWGame::GetInstance()->LoadPopup("CCPAPopup", true, false);
}

/// Loading does not wait for the answer.
void ShowIDFAPopup() {
    if (!TWGenericUtils::IsPermissionForIDFARequired()) {
        TWGenericUtils::CheckAndSetFBAudienceTracking();
    } else if (GameData().GetConfig().showPreconsentIDFA) {
        TWGame::GetInstance()->LoadPopup("IDFAPopup", true, false);
    } else {
        TWGenericUtils::AskPermissionForIDFA();
    }
    Complete(TWGameLoader::LoadingCCPA);
}

// Without the GDPR flag the step ends at once; with it, the step waits for GDPRProcessCompleted.
void ShowGDPR() { GameData().GetConfig().isGDPR ? GameData().ShowGDPR() : Complete(TWGameLoader::LoadingGDPR); }

void GetMachineConfigWithTimeStampCompleted() {
    // Skipped once the manager reports itself initialised, so that loading again does not start
    // another automatic download.
    if (!Downloads().getInitialiseAssetManager()) {
        Downloads().InitAssetDownloadManager();
        Downloads().StartAutoDownload();
    }
    // Reaches the observer set in the constructor, which has the delegate start its own fetch.
    Post(kTriggerCustomAssetsFetch);
}

void GetEventGameDataCompleted() {
    // The event data goes in before the products are loaded and before GameDataUpdated is
    // announced, so both come after the update.
    GameData().UpdateGameDataWithEventData();
    TWInAppManager::GetInstance()->LoadProducts();
    TWGame::GetInstance()->HandleEvent(TWGameEvents::GameDataUpdated);
    // Ends the first of the three LoadingDailyChallenge steps, whose done action then initialises
    // the challenge manager.
    Complete(TWGameLoader::LoadingDailyChallenge);
}

void LoadingSyncingFlowCompleted() {
    // This cannot finish the wait group early: WaitDataFlow stays open until the data group
    // started below has ended.
    Complete(TWGameLoader::WaitSyncingFlow);
    StartGroup(TWGameLoader::LoadingDataFlow, [] { Complete(TWGameLoader::WaitDataFlow); });
}

void InitiateUserAcquisitionService() {
    constexpr const char* kReportedVersionKey = "UserAcquisitionUpdatedAppVersion";
    // No stored version means a first report, and a different one means an update: with "1.4"
    // stored and "1.5" running, the source and campaign are updated. Equal versions send nothing.
    if (!UserDefaults().haveString(kReportedVersionKey)) {
        PlayerService().SetSourceAndCampaign();
    } else if (UserDefaults().getString(kReportedVersionKey) != TWGenericUtils::GetVersionName()) {
        PlayerService().UpdateSourceAndCampaign();
    }
}

} // namespace

TWPlayerLoginLoadingFlow::TWPlayerLoginLoadingFlow() {
    TWGame::GetInstance()->setAndroidAdvertiserIDGenerated(false);
    Observe(kTriggerCustomAssetsFetch, this, [] { TWGame::GetTWGameDelegate()->StartCustomAssetFetch(); });
}

void TWPlayerLoginLoadingFlow::OnStartLoading() {
    // A full loading takes the login branch even if a session user is found, so the result of
    // AdoptSessionUser is not used here.
    socialSync = false;
    // Stays in force until AllLoadingFlowCompleted lifts it.
    TWGenericUtils::SetAutomaticSleepModeDisable(true);
    SocialLoadingSteps::AdoptSessionUser();

    StartConsentGroup();
    StartSplashGroup();
    StartInitGroup(true);
    AddSyncingGroup();
    AddDataGroup();
    StartWaitGroup();
    StartTrackingGroupOnce();
}

void TWPlayerLoginLoadingFlow::OnStartFBLoadingWithoutReloadFlow() {
    // Set before AddDataGroup, which then leaves out the support link step.
    withoutReload = true;
    socialSync = SocialLoadingSteps::AdoptSessionUser();

    StartConsentGroup();
    StartInitGroup(false);
    AddSyncingGroup();
    AddDataGroup();
    StartWaitGroup();
    TWGame::GetInstance()->setGameLoadingCompleted(false);
    StartTrackingGroupOnce();

    // The popup stands in for the loading screen, which stays away.
    const Ref<TWPopupScreen> popup = FacebookLoginFlowPopup::Create(false);
    // The groups are already running, so the loading goes on without a popup.
    if (!popup) return;
    // Null if the popup is not a loader screen; the steps that use loaderScreen check for that.
    loaderScreen = dynamic_cast<TWGameLoaderScreen*>(popup.Get());
    TWPopupManager::GetInstance()->AddPopup(popup.Get(), false);
}

void TWPlayerLoginLoadingFlow::StartConsentGroup() {
    // A panel that an earlier loading still waited to show belongs to that loading.
    StopObserving(VLSLoadingScreen::kScreenRevealing, this);
    // The init config's reply ends the first step, once any pending social login has been reported.
    AddStep(LoadingCCPA, LoadingCCPA);
    // All four steps share one key, so a report of LoadingCCPA ends only the current one: the
    // config reply, then the CCPA question, the email verification and the IDFA question.
    AddStep(LoadingCCPA, LoadingCCPA, ShowCCPAFlow);
    AddStep(LoadingCCPA, LoadingCCPA, [this] { ShowEmailVerification(); });
    AddStep(LoadingCCPA, LoadingCCPA, ShowIDFAPopup);
    StartGroup(LoadingCCPA, [] { Complete(WaitCCPAFlow); });
}

void TWPlayerLoginLoadingFlow::StartSplashGroup() {
    const auto initFlowLoader = [this] {
        if (loaderScreen) loaderScreen->InitFlowLoader();
    };
    AddStep(
        LoadingGetInitFlow, LoadingTarnwickSplash, [] { Complete(LoadingTarnwickSplash); }, initFlowLoader);
    // Has no start, as the done action of LoadingInitConfig reports it. OnStartLoading therefore
    // starts this group before the init group.
    AddStep(LoadingGetInitFlow, LoadingGetInitResponse);
    StartGroup(LoadingGetInitFlow, [this] {
        if (loaderScreen) loaderScreen->InitFlowCompleted();
    });
}

void TWPlayerLoginLoadingFlow::StartInitGroup(bool hasLoadingScreen) {
    AddStep(
        LoadingInitFlow, LoadingInitConfig, [] { GameData().GetInitConfig(); },
        [] { Complete(LoadingGetInitResponse); });
    AddStep(LoadingInitFlow, LoadingBundleGameData, [] { GameData().LoadBundledGameData(); });
    if (hasLoadingScreen) {
        // The loading screen reports this after its splashes. A loading behind a popup plays none
        // and would wait forever, so it does not get the step.
        AddStep(LoadingInitFlow, LoadingSplashes);
        AddStep(LoadingInitFlow, FetchAssetWithoutUserId, [] { Downloads().FetchAssetWithoutUserID(); });
        if (!TWGenericUtils::GetAdvertisingIdentifier().empty())
            TWGame::GetInstance()->setAndroidAdvertiserIDGenerated(true);
    }
    StartGroup(LoadingInitFlow, [this] { LoadingFlowInitCompleted(); });
}

void TWPlayerLoginLoadingFlow::AddSyncingGroup() {
    AddStep(LoadingSyncingFlow, LoadingGDPR, ShowGDPR);
    // With a session user the configuration can be fetched beside the profile. Otherwise this
    // group waits for the login step, and AddDataGroup takes over the configuration steps.
    if (socialSync) {
        AddConfigurationSteps(LoadingSyncingFlow);
        AddStep(LoadingSyncingFlow, LoadingSyncingFBData, [this] { social.FetchingFBUserData(); });
    } else {
        AddStep(LoadingSyncingFlow, LoadingFBUserLogin, {},
                [] { TarnwickAnalyticsManager::GetInstance()->TrackLoginScreenExit(); });
    }
}

void TWPlayerLoginLoadingFlow::AddConfigurationSteps(const char* group) {
    AddStep(group, LoadingGameData, [] { GameData().GetGameDataWithTimeStamp(); });
    AddStep(
        group, LoadingMachineData, [] { GameData().GetMachineDataWithTimeStamp(); },
        GetMachineConfigWithTimeStampCompleted);
    AddStep(group, LoadWaitForCustomAssets);
}

void TWPlayerLoginLoadingFlow::AddDataGroup() {
    constexpr const char* group = LoadingDataFlow;
    if (!socialSync) AddConfigurationSteps(group);
    // Without a social sync, LoadingGameData is already in this group, so the event data queues
    // behind the game data. With one, the game data came in the syncing group and the event data
    // gets a key of its own.
    AddStep(
        group, socialSync ? LoadingLTEMGameData : LoadingGameData, [] { GameData().GetEventGameData(); },
        GetEventGameDataCompleted);

    // The rewards that a bingo room showed and could not save go first, so that the record read next holds them.
    AddStep(group, LoadingUserData, [] {
        whitelabel::BingoMachineLoader::SendKeptRewards(Callback::Unowned([] { Complete(LoadingUserData); }));
    });
    AddStep(group, LoadingUserData, [] { PlayerService().GetUserDataFromServerInLoading(); });
    // Third under its key, so the link is shown only after the player's record has been dealt
    // with.
    if (!withoutReload) AddStep(group, LoadingUserData, [this] { ShowSupportLinkWidget(); });

    // Waits for the timed events, then for the challenges, and only then asks about the daily bonus.
    AddStep(group, LoadingDailyChallenge, {}, [] { TWGame::GetDailyChallengeManager()->Initialize(); });
    AddStep(group, LoadingDailyChallenge);
    AddStep(group, LoadingDailyChallenge, [] { PlayerService().GetDailyBonusStatus(); });

    AddStep(group, LoadingHourlyBonus, [] { PlayerService().SetHourlyBonus(false, 0, 0, nullptr); });
    AddStep(group, LoadingSalesData, [] { TWSalesManager::GetInstance()->InitManager(); });
    AddStep(group, LoadingAllMarketingEvents, [] { MEConfigManager::GetInstance()->InitManager(); });
    AddStep(group, FetchAssetWithUserId, [] { Downloads().FetchAssetWithUserID(); });
}

void TWPlayerLoginLoadingFlow::StartWaitGroup() {
    // Each key is a sequence of its own, so the groups may end in any order and the last one to
    // end finishes the loading.
    for (const char* key : {WaitInitFlow, WaitCCPAFlow, WaitSyncingFlow, WaitDataFlow})
        AddStep(WaitDataFlowToComplete, key);
    StartGroup(WaitDataFlowToComplete, [this] { AllLoadingFlowCompleted(); });
}

void TWPlayerLoginLoadingFlow::StartTrackingGroupOnce() {
    // The first call sets the flag; a later loading by the same object returns here and adds no
    // second set of tracking steps.
    if (std::exchange(trackingStarted, true)) return;
    AddStep(UATracking, TWIDInitCompleted);
    AddStep(UATracking, UAInitCompleted);
    StartGroup(UATracking, InitiateUserAcquisitionService);
}

/// The panel never completes the step: closing it starts the loading again.
void TWPlayerLoginLoadingFlow::ShowEmailVerification() {
    // This method is also the observer's handler, so the observer is dropped first and a later
    // screen change cannot open the panel again.
    StopObserving(VLSLoadingScreen::kScreenRevealing, this);
    if (!PlayerService().getIsImmediateVerification() || PlayerService().getIsVerified()) return Complete(LoadingCCPA);
    PlayerService().setVerifyEmailTimer(kVerifyEmailSeconds);
    // A restarted loading can get here while its screen change is still darkening, and that change empties the stack
    // of whatever it finds there: a panel opened now would go with it, and the loading, which waits for the panel,
    // would stall with nothing on show. So the panel waits until the stack has been emptied. It is never kept through
    // a later change: a panel kept so outlived the loading that it belonged to and, its way out cut short when the
    // loading started again, stayed over the lobby for good, taking no tap.
    if (VLSLoadingScreen::GetInstance()->WillEmptyTheStack())
        return Observe(VLSLoadingScreen::kScreenRevealing, this, [this] { ShowEmailVerification(); });
    TWGame::GetInstance()->LoadPopup("VerifyEmailPopup", true, true);
}

void TWPlayerLoginLoadingFlow::ShowSupportLinkWidget() {
    if (loaderScreen) loaderScreen->ShowSupportLink();
    // Reported whether or not a screen was there to show the link, and without waiting for the
    // player to use it.
    Complete(LoadingUserData);
}

void TWPlayerLoginLoadingFlow::LoadingFlowInitCompleted() {
    Complete(WaitInitFlow);
    StartGroup(LoadingSyncingFlow, LoadingSyncingFlowCompleted);
    // Comes after the group has started, so that the login step exists when HandleFBLogin reports
    // it. The loading thus goes on without waiting for a login.
    if (!socialSync) HandleFBLogin(false);
}

void TWPlayerLoginLoadingFlow::AllLoadingFlowCompleted() {
    TWGame& game = *TWGame::GetInstance();
    social.RenewLogin();
    PlayerService().UpdateTWIDDetails();
    TWGame::GetUserData()->InitUserData();
    PlayerService().ResumeDeltaOfEarlierRun();
    game.InitiliazeGame();

    // Read only now, after the record has been initialised and the delta of the earlier run
    // resumed, so the tracked amounts are those the game starts with.
    const TWUserData& record = *TWGame::GetUserData();
    TarnwickAnalyticsManager::GetInstance()->TrackFinishGameLoading(std::to_string(record.GetPrimaryCurrency()),
                                                                    std::to_string(record.GetXp()),
                                                                    std::to_string(record.GetSecondaryCurrency()));
    TWGenericUtils::SetAutomaticSleepModeDisable(false);
    // A full loading is done at this point. The rest serves a loading behind a popup, which
    // cleared the completed flag at its start and raises it again as its last act.
    if (!withoutReload) return;

    TWGame::GetGiftingSystem()->RefreshGiftData();
    TWGame::GetTWGameDelegate()->FacebookLoginWithoutReloadSuccess();
    game.setGameLoadingCompleted(true);
}

void TWPlayerLoginLoadingFlow::HandleFBLogin(bool /*loggedIn*/) {
    // With a social sync the syncing group has no login step to end, so only the sync is tracked.
    if (socialSync) return SocialLoadingSteps::TrackSync();
    if (loaderScreen) loaderScreen->HandleFBLogin(false);
    Complete(LoadingFBUserLogin);
}

float TWPlayerLoginLoadingFlow::GetProgression() {
    constexpr const char* kGroups[] = {LoadingInitFlow, LoadingSyncingFlow, LoadingDataFlow, LoadingCCPA};
    float sum = 0;
    // Each of the four groups counts for a quarter, however many steps it has: 1, 0.5, 0 and 1
    // give 2.5 / 4 = 0.625. The splash, wait and tracking groups are left out.
    for (const char* group : kGroups) sum += Sequencer().GetProgressForParallelProcess(group);
    return sum / std::size(kGroups);
}

void TWPlayerLoginLoadingFlow::GDPRProcessCompleted(bool succeeded) {
    // A failure is reported as a failed attempt and does not complete the step, so the syncing
    // group does not move past it.
    succeeded ? Complete(LoadingGDPR) : TWSequenceController::ProcessFailed(LoadingGDPR);
}

} // namespace tarnwick
