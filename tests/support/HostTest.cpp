#include "tests/support/HostTest.h"

#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWPlatformSDKManager.h"
#include "core/loading/TWSequenceController.h"
#include "data/config/ActionSheetConfigManager.h"
#include "display/EngineUtils.h"
#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSGameLayer.h"
#include "display/screens/VLSGameScene.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/sprites/VLSSpriteFrameCache.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/app/EngineApplication.h"
#include "engine/app/EngineDirector.h"
#include "engine/app/EngineView.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "features/levels/TWLevelManager.h"
#include "features/loyalty/LoyaltyMallManager.h"
#include "features/loyalty/TarnwickRewardsClubManager.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorManager.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "host/script/HeadlessFrames.h"
#include "host/script/Player.h"
#include "host/script/Script.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/hud/Hud.h"
#include "lobby/screens/SCCMainLobbyView.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "net/assets/TWBundledAssetManager.h"
#include "net/assets/TWDownloadManager.h"
#include "net/rpc/JSONRPCClient.h"
#include "server/DevServer.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/VLSAdsManager.h"
#include "services/analytics/TWInhouseErrorTracker.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/InAppHelper.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/LTEventManager.h"
#include "store/sales/TWSalesManager.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "tests/support/RefusedScreens.h"
#include "ui/popups/TWPopupManager.h"

#include <algorithm>
#include <sstream>

namespace test {
namespace {

constexpr std::chrono::seconds kTimeForLastTransfers(5);
// As the process starts, before any launch of the app or any test has set its own.
const int kFirstAutoQueueLength = tarnwick::TWAssetDownloadManager::_autoQueueLength;

} // namespace

struct HostTest::LogRecord {
    LogRecord() {
        previousSink = engine::SetLogSink([this, echo = std::getenv("SUNNYCOVE_LOG")](const std::string& line) {
            if (echo) std::fprintf(stderr, "%s\n", line.c_str());
            FailOnRefusedScreen(line);
            const std::lock_guard lock(mutex);
            lines.push_back(line);
        });
    }
    ~LogRecord() { engine::SetLogSink(previousSink); }

    engine::LogSink previousSink;
    std::mutex mutex;
    std::vector<std::string> lines;
};

HostTest::HostTest(host::FrameSize size) : log(std::make_unique<LogRecord>()) {
    runningHost = std::make_unique<host::Host>(
        host::HostOptions{dataDirectory.Path(), BuildDirectory(), "test-package.zip", size, 0, ""});
    frames = std::make_unique<host::HeadlessFrames>(*runningHost);
    player = std::make_unique<host::Player>(*runningHost, *frames);
}

// The test's locals are gone by now: nothing that the core still holds may call into them while the run ends.
void HostTest::TearDown() { EndTheTestsCallbacks(); }

HostTest::~HostTest() {
    EndTheTestsCallbacks();
    EXPECT_THAT(Java().GetRefusedCalls(), testing::IsEmpty());
    EndTheRun();
    engine::Clock::Reset();
}

// The core's singletons live as long as the process, which in the app is one run on one device. A test is a run of its
// own on a device of its own: what the last one left behind must not reach the next test of the same process.
void HostTest::EndTheRun() {
    Server().ReleaseHeldReplies();
    system_util::WaitForWorkers(kTimeForLastTransfers);
    // Undelivered replies would reach the next test, and the keys of their calls would stay taken.
    velisto::JSONRPCClient::BlockCurrentNetworkCalls();
    // Whether the host launched an app or the test ran a bare main loop and added screens itself: the stack holds only
    // so many, and the next test's would be refused.
    velisto::VLSScreenManager::GetInstance()->RemoveAllScreens(true);
    // What plays above every screen (a feature's reveal, a star burst) outlives screen changes, so that it would be
    // the first thing on the next test's screen.
    if (velisto::VLSOverlayScreen* overlay = velisto::VLSScreenManager::GetInstance()->GetOverlay()) {
        for (const std::string& name : overlay->GetUpdatableNames()) overlay->RemoveVLSUpdatable(name, true);
    }
    // A finger that the test left down would make every removal of the next test wait for its touch-up. It lifts here,
    // where no screen is left to hear it.
    if (velisto::VLSScreenManager::GetInstance()->IsTouchActive()) {
        velisto::VLSScreenManager::GetInstance()->HandleTouchEndAtX(-1, -1);
    }
    EndLaunchedApplication();
    tarnwick::TWSalesManager::Purge();
    tarnwick::TWPlatformEventManager::Purge();
    tarnwick::ActionSheetConfigManager::Purge();
    tarnwick::LTEventManager::PurgeManager();
    tarnwick::TWAssetDownloadManager::Purge();
    // A picture's transfer that this run left under way would keep the queue running for good, as its result went with
    // the run's undelivered notifications, and the next run's pictures would wait behind it.
    tarnwick::TWDownloadManager::Purge();
    tarnwick::TWBundledAssetManager::Purge();
    // The app's launch sets the length it runs with, and a test of the queue its own.
    tarnwick::TWAssetDownloadManager::_autoQueueLength = kFirstAutoQueueLength;
    tarnwick::SubscriptionSaleManager::Purge();
    tarnwick::TWInAppManager::Purge();
    velisto::InAppHelper::Purge();
    whitelabel::WLUtility::DestroyInstance();
    // The app's utility, which an earlier test installed, hears the purchases of a test played with the test's own
    // delegate as the app's, with no app to show them in.
    whitelabel::WLUtility::SetFactory([] { return new whitelabel::WLUtility; });
    tarnwick::TWMachineManager::Purge();
    whitelabel::MachineLoader::Purge();
    dorodavir::SpinGameManager::Purge();
    // The mall's page checks each message's stamp against the last it took: a stamp of this run's clock, which the
    // next run's does not reach.
    tarnwick::LoyaltyMallManager::Purge();
    goldparlor::GoldParlorManager::Purge();
    dorodavir::WebviewBaseScreen::ForgetView();
    sunnyCove::Hud::DestroyInstance();
    sunnyCove::SCCMainLobbyView::ForgetShownLobbies();
    tarnwick::TWPopupManager::Purge();
    tarnwick::TWInhouseErrorTracker::Purge();
    tarnwick::TarnwickAnalyticsManager::Purge();
    tarnwick::VLSAdsManager::Purge();
    tarnwick::TarnwickRewardsClubManager::Purge();
    tarnwick::TWVIPManager::Purge();
    tarnwick::TWPlatformSDKManager::Purge();
    velisto::TWSequenceController::PurgeTWSequenceController();
    tarnwick::TWGame::DestroyInstance();
    // The level manager lives as long as the process and holds the run's player record, which went with the game.
    tarnwick::TWLevelManager::GetInstance()->Detach();
    // The casino's seam keeps what this run gave it: a HUD that a test installed, the mark that a web game was unloaded
    // (which decides whether a machine's screen may be unloaded), and the XP boost of this run's promotion, which would
    // multiply the next run's XP. It goes after the game, whose going may still reach it.
    tarnwick::TWCasinoManager::Purge();
    velisto::VLSLoadingScreen::Purge();
    // Their files were in this run's documents folder, and their textures in its GL context, which both go with it.
    velisto::VLSSpriteFrameCache::GetInstance()->PurgeCachedData();
    velisto::VLSTextureCache::forceRemoveAllTextures();
    // The next test's launch is then a first start of the app, not a return to its graphics.
    EngineDirector& director = EngineDirector::Shared();
    director.RunWithScene(nullptr);
    director.SetView(nullptr);
    // A spinner or loader that this run left up holds every touch back, and a paused or stopped game runs no frames.
    director.SetTouchDispatchEnabled(true);
    director.Resume();
    director.StartAnimation();
    // Or the next test's main loop would launch this test's game as its first scene comes on.
    velisto::EngineUtils& device = *velisto::EngineUtils::GetInstance();
    device.SetLaunchFunc({});
    // A run starts on a device of its own, held level, whatever machine this one turned it upright for.
    velisto::TWGenericUtils::ForgetDeviceFacts();
    velisto::TWGenericUtils::ForgetRun();
    device.setGameInPortraitMode(false);
    device.setAutoRotateMode(false);
    device.setIsCurrentAutoRotateLayoutPortrait(false);
    device.setShouldAutorotateView(true);
    device.setHandleBackButtonInPortraitMode(false);
    device.ResetScreenToOriginalSize();
    device.dragObject = nullptr;
    // What the server's replies and this run's errors marked belongs to this run: a new one has not been reloaded.
    device.setReloadCounter(0);
    device.setIsUserDataErrorTracked(false);
    device.setIsHelpshiftSessionInProgress(false);
    // The upright frame is measured again by the next run's game layer, which keeps it.
    device.setIsPortraitSizeCalculated(false);
    // A phone's keyboard opens over the frame; the desktop's host, launched by this run, said that its keys do not.
    EngineView::Shared().SetKeyboardOnScreen(true);
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ClearFiredNotifications();
    // Last, as what goes above may read them again (the device's singleton is made by its first use, which loads the
    // store from this run's folder): the next test in this process starts from its own folder's.
    velisto::VLSUserDefaults::Purge();
}

// The app that the host launched, as Java does, lives as long as the process: here it ends.
void HostTest::EndLaunchedApplication() {
    const std::unique_ptr<EngineApplication> launched(EngineApplication::Current());
}

void HostTest::StartMainLoop() {
    const host::FrameSize size = Host().GetFrameSize();
    EngineView::Shared().SetFrameSize(size.width, size.height);
    EngineDirector::Shared().SetView(&EngineView::Shared());
    const auto scene = MakeRef<velisto::VLSGameScene>(MakeRef<velisto::VLSGameLayer>(nullptr));
    scene->Init();
    EngineDirector::Shared().RunWithScene(scene);
    Frames(1);
}

void HostTest::Frames(int count) { player->WaitFrames(count); }

bool HostTest::RunUntil(const std::function<bool()>& condition) { return player->WaitUntil(condition); }

void HostTest::Tap(const std::string& name) { player->Tap(name); }

void HostTest::Tap(EnginePoint point) { player->Tap(point); }

void HostTest::TapBeside(const std::string& name) { TapBeside(name, 1, 0); }

void HostTest::TapBeside(const std::string& name, float across, float up) {
    const std::optional<velisto::InspectedObject> found = velisto::DisplayInspector::Find(name);
    const auto* drawn = found ? dynamic_cast<const velisto::VLSBasicObject*>(found->drawable) : nullptr;
    ASSERT_TRUE(drawn && found->shown) << name;
    const float width = drawn->GetDrawRectWidth();
    const float height = drawn->GetDrawRectHeight();
    ASSERT_GT(width, 0) << name;
    ASSERT_GT(height, 0) << name;
    Tap(velisto::DisplayInspector::ToFrame({found->center.x + across * width, found->center.y + up * height}));
}

void HostTest::Drag(EnginePoint from, EnginePoint to) { player->Drag(from, to); }

void HostTest::Play(const std::string& script) {
    std::istringstream lines(script);
    host::RunScript(*player, lines);
}

void HostTest::Shot(const std::string& name) {
    EXPECT_TRUE(Host().SaveScreenshot(BuildDirectory() / "shots" / (name + ".png")));
}

int HostTest::CountLogLines(const std::string& text) const {
    const std::lock_guard lock(log->mutex);
    return std::count_if(log->lines.begin(), log->lines.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace test
