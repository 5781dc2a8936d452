/*
 * Plays the loyalty mall's reveal as three popups in a row, where closing the first or second puts
 * the next on the screen manager. Those two start a time-out while loading; the third starts none
 * and waits for one of its two buttons. Layout entries become sprites in CreateEntry, which also
 * keeps the ones that Update later swaps or scrolls. The third popup holds its buttons disabled
 * until a tween has scrolled its picture, then either loads the mall or just closes, posting the
 * same exit event both ways.
 */
#include "features/loyalty/UnlockedLoyaltyMallScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "core/TWGameEvents.h"
#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/tween/Tweener.h"
#include "engine/graphics/MatrixStack.h"
#include "features/loyalty/LMDummyScreen.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameManager.h"
#include "games/web/WebviewBaseScreen.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

constexpr const char* kStarLoop = "StarAnimLoop";
// The glow, scroll and bag counts are in calls to Update, whose time argument the overrides
// ignore, so a different update rate changes their pace.
constexpr int kGlowSwapTicks = 10;
constexpr int kScrollStartTicks = 20;
constexpr int kBagPause = 300;
constexpr int kPortraitTurnTicks = 60;

void Report(const std::string& action) { ReportGUI("loyalty_mall_welcome_popup", action); }

void Push(Ref<velisto::VLSGameScreen> screen) {
    velisto::VLSScreenManager::GetInstance()->AddScreen(std::move(screen));
}

void SetShown(velisto::VLSDrawable* object, bool shown) {
    if (object) object->SetVisible(shown);
}

} // namespace

void UnlockedLoyaltyMallScreen::Show() { Push(MakeRef<UnlockedLoyaltyMallScreen>()); }

void UnlockedLoyaltyMallScreen::LoadContent() {
    animationSequencer = MakeRef<TWAnimationSequenceV2>(this);
    animationSequencer->PreLoadAnimations("LMSurfacingAnimConfig.json");
    LoadLayout("UnLockedLoyaltyMall", 1);
    LoadLayout("LoyaltyMallLockAnim", 1);
    TransitionController::LoadContent();
    TimeOut();
    animationSequencer->SetAnimationEndCallback({this, &UnlockedLoyaltyMallScreen::AnimationCompleted});
    animationSequencer->PlayAnimationAndInit(kStarLoop);
    for (const char* name : {"Unlocked", "Glare"}) {
        if (auto* object = GetLayoutObjectByName<velisto::VLSBasicObject>(name)) {
            object->SetAnimSpeed(0.5f);
            object->SetAnimationLoopCount(0);
        }
    }
    // Both glows were filled in by CreateEntry while the layouts loaded, so this has to follow
    // them. The start state must match `clockwiseShown`, which begins true, or the first swap
    // would change nothing.
    SetShown(glowClockwise, true);
    SetShown(glowAntiClockwise, false);
    if (auto* title = GetLayoutObjectByName<velisto::VLSBasicObject>("Title")) {
        title->SetAnimated(false);
        title->SetFrame(GetShowLoyaltyMall() ? 1 : 0);
    }
    Report("trigger");
}

velisto::VLSDrawable* UnlockedLoyaltyMallScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Rect" && entry.type != "Animation") return nullptr;
    velisto::VLSBasicObject* object = AddSprite(entry);
    if (entry.name == "Glow2Clockwise") glowClockwise = object;
    if (entry.name == "Glow2AntiClockwise") glowAntiClockwise = object;
    return object;
}

// Restarts the star loop whenever it ends, which keeps it running until UnloadContent drops the
// sequencer.
void UnlockedLoyaltyMallScreen::AnimationCompleted() {
    if (animationSequencer) animationSequencer->PlayAnimationWithoutInit(kStarLoop);
}

void UnlockedLoyaltyMallScreen::Update(std::int64_t) {
    if (tweenInCompleted && lockSoundPending) {
        velisto::PlaySoundEffect("LockAnim.mp3");
        lockSoundPending = false;
    }
    // Counting up before the test puts the first swap on the tenth update: clockwise shows through
    // updates 1 to 9, anticlockwise from 10 to 19, clockwise again from 20.
    if (++frameCounter % kGlowSwapTicks != 0) return;
    clockwiseShown = !clockwiseShown;
    SetShown(glowClockwise, clockwiseShown);
    SetShown(glowAntiClockwise, !clockwiseShown);
}

void UnlockedLoyaltyMallScreen::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void UnlockedLoyaltyMallScreen::UnloadContent() {
    TransitionController::UnloadContent();
    animationSequencer = nullptr;
}

void UnlockedLoyaltyMallScreen::CloseExistingScreen() {
    TransitionController::CloseExistingScreen();
    Push(MakeRef<BuyCoinsToEarnScreen>());
}

void BuyCoinsToEarnScreen::LoadContent() {
    LoadLayout("BuyCoinsToEarn", 1);
    TransitionController::LoadContent();
    TimeOut();
}

void BuyCoinsToEarnScreen::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void BuyCoinsToEarnScreen::CloseExistingScreen() {
    ExitScreen();
    Push(MakeRef<TakeMeToTheMallScreen>());
}

void TakeMeToTheMallScreen::LoadContent() {
    LoadLayout("TakeMeToTheMall", 1);
    TransitionController::LoadContent();
    takeMeButton = GetButtonByName("TakeMeBtn");
    closeButton = GetButtonByName("CloseBtn");
    for (TWButton* button : {takeMeButton.Get(), closeButton.Get()}) {
        if (!button) continue;
        button->DisableButton();
        AddToInteractiveList(button);
    }
    if (takeMeButton) takeMeButton->SetCallback({this, &TakeMeToTheMallScreen::TakeMeToMallBtnAction});
    if (closeButton) closeButton->SetCallback({this, &TakeMeToTheMallScreen::CloseExistingScreen});
    glare = GetLayoutObjectByName<velisto::VLSBasicObject>("Glare");
    if (glare) glare->SetAnimated(false);
    bag = GetLayoutObjectByName<velisto::VLSBasicObject>("BagAnimation");
    if (bag) {
        bagCountdown = kBagPause;
        bag->SetAnimated(false);
    }
    whitelabel::WLUtility::GetInstance()->setShowLoyaltyMallTooltip(true);
}

velisto::VLSDrawable* TakeMeToTheMallScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Rect") {
        // The window is the middle half of the entry each way: an 800 by 600 entry centred on
        // (400, 300) gives origin (200, 150) and size 400 by 300.
        clipRect = {{entry.x - entry.w / 4, entry.y - entry.h / 4}, {entry.w / 2, entry.h / 2}};
        scrollImage = entry.Make<velisto::VLSBasicObject>();
        horizontalMode = entry.name != "MobileImage";
        if (horizontalMode) {
            scrollImage->SetCenter(entry.x + 14, entry.y);
        } else {
            // At half scale a picture of height 1200 is 600 tall, so a centre at 1200 / 4 = 300
            // puts its edges at 0 and 600.
            scrollImage->SetCenter(entry.x, entry.h / 4);
            scrollImage->SetScaleFromCenter(0.5f);
        }
        // The picture is not made a display child; the screen owns it in `scrollImage` and Draw
        // paints it itself, inside the clip window.
        return nullptr;
    }
    if (entry.type == "Button") return addDisplayChild(entry.Make<TWButton>(Callback()));
    if (entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

void TakeMeToTheMallScreen::Update(std::int64_t) {
    if (!tweenInCompleted) return;
    // The counter stands still until the screen has tweened in, so the scroll begins on the 21st
    // update from then. Steps of one are exact in a float this small, which makes the equality
    // test reliable.
    if (scrollCounter == kScrollStartTicks && !scrollStarted) {
        scrollStarted = true;
        velisto::Tweener::AddTween("EaseNone", 0, horizontalMode ? 1 : 4, horizontalMode ? 180 : 60,
                                   {this, &TakeMeToTheMallScreen::ScrollTweenComplete},
                                   {this, &TakeMeToTheMallScreen::ScrollTweenUpdate});
    }
    ++scrollCounter;
    if (!bag) return;
    if (bagCountdown >= 1) {
        --bagCountdown;
    } else {
        bag->SetAnimated(true);
        bag->SetAnimSpeed(0.3f);
        bag->SetAnimationLoopCount(0);
    }
}

// The tween's value is added to the position rather than set as it, so it acts as a speed that
// grows evenly from 0. Sideways it reaches 1 / 3 unit a step; the other way it reaches 4 units a
// step, in a third of the time.
void TakeMeToTheMallScreen::ScrollTweenUpdate(float value) {
    if (!scrollImage) return;
    if (horizontalMode) {
        scrollImage->SetCenterX(scrollImage->GetCenterX() - value / 3);
    } else {
        scrollImage->SetCenterY(scrollImage->GetCenterY() + value);
    }
}

void TakeMeToTheMallScreen::ScrollTweenComplete() {
    if (takeMeButton) takeMeButton->EnableButton();
    if (closeButton) closeButton->EnableButton();
    if (glare) {
        glare->SetAnimated(true);
        glare->SetAnimSpeed(0.3f);
        glare->SetAnimationLoopCount(0);
    }
    velisto::PlaySoundEffect("GlareAnim.mp3");
    TWGame::GetTWGameDelegate()->BackgroundMusicFadeInOut(1.0f, 30);
}

void TakeMeToTheMallScreen::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
    // The picture is drawn last, over the layout, and clipping has to be switched off afterwards
    // or it would also cut whatever is drawn next.
    if (!tweenInCompleted || !scrollImage) return;
    velisto::GLUtils::EnableClippingInRect(clipRect);
    scrollImage->Draw();
    velisto::GLUtils::DisableClipping();
}

// The portrait state is read before the rotation flags are reset at the end. In portrait the mall
// waits for a tween that has no update callback and serves only as a timer; the buttons are
// disabled meanwhile, so a second press cannot start another load. Otherwise the mall loads at
// once.
void TakeMeToTheMallScreen::TakeMeToMallBtnAction() {
    Report("click");
    whitelabel::MachineLoader::getInstance()->UnloadMachine();
    dorodavir::SpinGameManager::DisableAutoRotate();
    velisto::EngineUtils* device = velisto::EngineUtils::GetInstance();
    if (device->getIsCurrentAutoRotateLayoutPortrait()) {
        dorodavir::WebviewBaseScreen::SetGameLoaded(false);
        if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->HideSideMenu();
        whitelabel::Casino().SetVisibleHTMLViews(false);
        velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
        DisableAllButtons();
        velisto::Tweener::AddTween("EaseNone", 0, 1, kPortraitTurnTicks, {this, &TakeMeToTheMallScreen::LoadLM});
    } else {
        LoadLM();
    }
    device->setAutoRotateMode(false);
    device->setGameInPortraitMode(false);
}

// Calls the base close, not this class's override, so going into the mall neither reports a close
// nor posts the tooltip event.
void TakeMeToTheMallScreen::LoadLM() {
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(MakeRef<LMDummyScreen>().Get(), false, nullptr);
    TransitionController::CloseExistingScreen();
    velisto::Post(TWGameEvents::ExitSurfacing);
}

void TakeMeToTheMallScreen::CloseExistingScreen() {
    TransitionController::CloseExistingScreen();
    Report("close");
    velisto::Post(TWGameEvents::ExitSurfacing);
    velisto::Post(velisto::kShowLoyaltyTooltip);
}

void TakeMeToTheMallScreen::UnloadContent() {
    // Cleared on unloading, not in a button handler, so both ways out share it.
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    TransitionController::UnloadContent();
}

} // namespace tarnwick
