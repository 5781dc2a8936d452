/*
 * Follows the app from launch into the background and back, and passes on rotations. Entering the
 * background stops animation, analytics, timers and networking and notes the time; the return
 * starts them again and ends with the reload check, which reads that time. Music can be paused by
 * loss of focus or by leaving the screen, and hasResignedActive decides which of the two acts. The
 * application owns the delegate, while the game singleton gets a plain pointer to it.
 */
#include "core/VLSGameApplication.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWGameEvents.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameLayer.h"
#include "display/screens/VLSGameScene.h"
#include "engine/app/EngineDirector.h"
#include "engine/app/EngineView.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSTimer.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/WebviewBaseScreen.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"

#include <cstdlib>

using namespace tarnwick;
using namespace velisto;

namespace {

constexpr std::time_t kSecondsAwayUntilReload = 3600;

} // namespace

// The background time starts as the time of construction, so a return with no stay before it does
// not count as a long absence.
VLSGameApplication::VLSGameApplication(std::unique_ptr<TWGameDelegate> gameDelegate)
    : delegate(std::move(gameDelegate)), backgroundTime(engine::Clock::Seconds()) {
    TWGame::SetDelegate(delegate.get());
}

bool VLSGameApplication::DidFinishLaunching() {
    EngineDirector& director = EngineDirector::Shared();
    director.SetView(&EngineView::Shared());
    director.SetAnimationInterval(1.0 / 60);

    const auto scene = MakeRef<VLSGameScene>(MakeRef<VLSGameLayer>(TWGame::GetUpdateDelegate()));
    scene->Init();
    std::srand(static_cast<unsigned>(engine::Clock::Seconds()));
    // Initialize is only handed over here, and it is in place before the scene runs.
    EngineUtils::GetInstance()->SetLaunchFunc(Callback(TWGame::GetInstance(), &TWGame::Initialize));
    director.RunWithScene(scene);

    TWInhouseErrorTracker::GetInstance();
    TWGame::GetInstance()->HandleEvent(TWGameEvents::AppLaunched);
    return true;
}

void VLSGameApplication::DidEnterBackground() {
    TWGame::GetInstance()->HandleEvent(TWGameEvents::AppEnterBackground);
    EngineDirector::Shared().StopAnimation();
    backgroundTime = engine::Clock::Seconds();
    // If the loss of focus has already paused the music, a second pause could find it silent,
    // overwrite musicWasPlaying with false and so lose the resume.
    if (!hasResignedActive) handlePausedState();

    TarnwickAnalyticsManager::GetInstance()->StopSession();
    UserDefaults().synchronize();
    VLSTimer::PauseTimer();
    JSONRPCClient::NetworkCleanup();
}

void VLSGameApplication::WillEnterForeground() {
    TWGame::GetInstance()->HandleEvent(TWGameEvents::AppEnterForeground);
    EngineDirector::Shared().StartAnimation();
    if (!hasResignedActive) handleActiveState();

    // Networking was cleaned up on the way out, so it is set up again before the server time is
    // requested.
    JSONRPCClient::NetworkInit();
    TWGame::GetUserDataManager()->GetServerTime();
    TarnwickAnalyticsManager::GetInstance()->StartSession();
    VLSTimer::ResumeTimer();
    ReloadIfStale();
}

void VLSGameApplication::ReloadIfStale() const {
    TWGame& game = *TWGame::GetInstance();
    InitConfig& config = TWGame::GetGameDataManager()->GetConfig();
    bool stale = true;
    // A reload that ends maintenance needs no minimum absence: the flag is cleared as it is read,
    // the alert goes, and stale keeps its initial true.
    if (std::exchange(config.isMaintenance, false)) {
        TWGenericUtils::HideAlert();
    } else if (config.received) {
        // With the config received, a game still loading is left alone. Otherwise leaving at 10000
        // and returning at 13599 changes nothing, while 13600 reloads.
        stale = game.getGameLoadingCompleted() && engine::Clock::Seconds() - backgroundTime >= kSecondsAwayUntilReload;
    } else {
        // No config has arrived, so loading starts again whatever the time away, except that other
        // platforms than iOS must have their advertiser ID first.
        stale = TWGenericUtils::GetApplicationPlatform() == kPlatformIOS || game.getAndroidAdvertiserIDGenerated();
    }
    if (stale) game.InitiateReLoading();
}

void VLSGameApplication::WillResignActive() {
    hasResignedActive = true;
    handlePausedState();
}

void VLSGameApplication::DidBecomeActive() { handleActiveState(); }

void VLSGameApplication::handlePausedState() {
    musicWasPlaying = EngineAudio::Shared().IsMusicPlaying();
    if (musicWasPlaying) EngineAudio::Shared().PauseMusic();
}

void VLSGameApplication::handleActiveState() const {
    // The flag starts false, so becoming active at launch, before any pause, resumes nothing.
    if (musicWasPlaying) EngineAudio::Shared().ResumeMusic();
}

void VLSGameApplication::onRotateCompleted(float width, float height) {
    const bool portrait = width < height;
    const EngineUtils& display = *EngineUtils::GetInstance();
    if (display.rootLayer) display.rootLayer->ResizeEngineForPortrait(portrait);
    EngineDirector::Shared().Resume();

    // Just one receiver hears of the rotation: the back button handler first, then a loaded web
    // game, then whoever observes the event.
    if (display.getHandleBackButtonInPortraitMode()) {
        delegate->HandleHudButtons(TWGameDelegate::kBackButton);
    } else if (dorodavir::WebviewBaseScreen::GetGameLoaded()) {
        dorodavir::WebviewBaseScreen::DidRotateView(portrait);
    } else {
        PostReplacing(TWGameEvents::DeviceRotationCompleted);
    }
}
