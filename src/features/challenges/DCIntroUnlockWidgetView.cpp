/*
 * Plays the unlock sequence of the daily challenges and then their intro popup. The view waits at
 * step 1 until PlayNextAnimation is called; each step hands AnimationCompleted to the tweener,
 * which raises `step` and starts the next one. OnViewUpdate reads the same `step` to decide which
 * particles run. Step 6 opens DCIntroPopup while the view is still up, and the step after it takes
 * the view off the overlay. The popup enables its close button when its own animation ends, and
 * clears the game's reveal flag when it unloads.
 */
#include "features/challenges/DCIntroUnlockWidgetView.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/tween/Tweener.h"
#include "engine/particles/EngineParticleSystem.h"
#include "features/challenges/DCAnalytics.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/device/PlatformSoundManager.h"
#include "ui/animation/CurtainRaiserAnimationView.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWScreenFader.h"

namespace tarnwick {
namespace {

using velisto::LayoutEntry;

constexpr const char* kFeature = "DailyChallege";
constexpr int kCurtainRevealFrame = 90;
constexpr int kStepFrames = 30;
// Particle time per update, a sixtieth of a second, whatever time has really passed.
constexpr float kStep = 1.0f / 60;
// The target grows from this scale to kTargetBig in step 5 and shrinks back to it in step 6.
constexpr float kTargetSmall = 0.1f;
constexpr float kTargetBig = 1.3f;
constexpr float kDim = 0.8f;
constexpr const char* kClosedNotification = "DCIntroPopup::ClosePopup";
constexpr const char* kRevealEnded = "FeatureRevealEndFadeInBGMToFullVolume";

using velisto::Overlay;

using whitelabel::DailyChallengesIfAny;

// Gives 0 when the emitter or its particle system is absent, so callers can scale the result
// without checking.
float DurationOf(const velisto::VLSParticleEmitter* emitter) {
    const EngineParticleSystem* system = emitter ? emitter->getParticleSystem() : nullptr;
    return system ? system->getDuration() : 0;
}

} // namespace

DCIntroUnlockWidgetModel::DCIntroUnlockWidgetModel() {
    AddLayout("UnlockedPopup", 1);
    AddLayout("DcLockAnim", 1);
}

const std::vector<std::string>& DCIntroUnlockWidgetView::ConfettiList() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> read;
        const EngineObject* list =
            velisto::VLSJSONParser::ParseData(velisto::VLSFileSaverAdapter::GetFileFileContent(_confettiListFile));
        for (const std::string& name : tree::Texts(list)) read.push_back(name);
        return read;
    }();
    return names;
}

DCIntroUnlockWidgetView* DCIntroUnlockWidgetView::Present() {
    auto view = velisto::MakeOwned<DCIntroUnlockWidgetView>();
    view->initWithModel(std::make_unique<DCIntroUnlockWidgetModel>());
    // The overlay takes ownership and the caller only borrows the pointer. Withdraw and
    // ShowNextPopup find the view again by kOverlayName.
    return Overlay()->AddVLSUpdatable(std::move(view), kOverlayName, true);
}

void DCIntroUnlockWidgetView::Withdraw() {
    velisto::VLSOverlayScreen* overlay = Overlay();
    auto* shown = dynamic_cast<DCIntroUnlockWidgetView*>(overlay->GetUpdatable(kOverlayName));
    if (!shown) return;
    // Done first, while `shown` is still sure to be valid; removing the updatable may release the
    // view.
    overlay->RemoveInteractiveList(shown);
    overlay->RemoveVLSUpdatable(kOverlayName, false);
}

void DCIntroUnlockWidgetView::PresentCurtainRaiser() {
    CurtainRaiserAnimationView::Show(kFeature, kCurtainRevealFrame);
}

// The result is ignored: the call makes the list file load when the first view is built, before
// any step needs it.
DCIntroUnlockWidgetView::DCIntroUnlockWidgetView() : TWWidgetView("DCIntroUnlockWidget") { ConfettiList(); }

velisto::VLSDrawable* DCIntroUnlockWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.name == "TargetBig") {
        // Joins the draw list, on top, only when it zooms in.
        unplacedTarget = entry.Make<velisto::VLSBasicObject>();
        unplacedTarget->SetScaleFromCenter(kTargetSmall);
        // Kept as the end of the target's slide in step 5, which begins at the middle of the
        // screen.
        targetCenterY = entry.y;
        return nullptr;
    }
    if (entry.type != "Bg" && entry.type != "Animation") return nullptr;
    velisto::VLSBasicObject* made = AddSprite(entry);
    if (entry.name == "Bg") bg = made;
    if (entry.name == "Unlocked") unlocked = made;
    return made;
}

void DCIntroUnlockWidgetView::OnViewLoad() {
    // SkipTouch is empty; the area exists only to take the taps.
    AddTapArea(velisto::DesignArea(), {this, &DCIntroUnlockWidgetView::SkipTouch}, false);
    EnableTouch();
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->TWPopupOpened();
    LoadSoundConfig(_soundConfigFile, "");
    InitialiseParticles();
    ArrangeLayoutObjects();
}

void DCIntroUnlockWidgetView::InitialiseParticles() {
    std::vector<std::string> names = {_coinBurst};
    for (const std::string& name : ConfettiList()) names.push_back(name);
    const EngineRect screen = velisto::DesignArea();
    for (const std::string& name : names) {
        auto emitter = velisto::MakeOwned<velisto::VLSParticleEmitter>(name);
        // Stays inactive until step 3 for the coin burst and step 4 for the confetti.
        emitter->setActive(false);
        emitter->SetPosition(screen.MidX(), screen.MidY());
        emitters[name] = addDisplayChild(std::move(emitter));
    }
}

void DCIntroUnlockWidgetView::ArrangeLayoutObjects() {
    if (bg) {
        // Step 1 reads this scale back as the start of its bounce, so the banner grows from almost
        // nothing.
        bg->SetScaleFromCenter(0.01f);
        bg->SetVisible(false);
    }
    if (unlocked) {
        // The tween in step 2 picks the frames through UnlockedFrame, so the sprite must not run
        // its own animation as well.
        unlocked->SetAnimated(false);
        unlocked->SetFrame(0);
        unlocked->SetVisible(false);
    }
}

// The tweens call back into this view, so they must not outlive its time on screen.
void DCIntroUnlockWidgetView::OnViewUnload() { velisto::Tweener::RemoveTweensInAScreen(this); }

void DCIntroUnlockWidgetView::OnViewUpdate() {
    for (auto& [name, emitter] : emitters) {
        const bool burst = name == _coinBurst;
        // Once started, emitters keep advancing through the later steps, so coins and confetti can
        // play out behind the target.
        if (emitter && step >= (burst ? 3 : 4)) emitter->updateWithDelta(kStep);
    }
}

void DCIntroUnlockWidgetView::Draw() {
    // Drawn before the view's own children, so the dimming lies beneath them.
    velisto::TWScreenFader dim(kDim);
    dim.Draw();
    TWWidgetView::Draw();
}

void DCIntroUnlockWidgetView::Play(const char* sound) {
    if (soundManager) soundManager->PlaySound(sound);
}

void DCIntroUnlockWidgetView::PlayNextAnimation() {
    // Exactly one tween or delay in each step may carry this callback; a second would raise `step`
    // twice and skip an animation. The steps run their tween or delay even if a sprite is missing,
    // so the sequence does not stall.
    const Callback next(this, &DCIntroUnlockWidgetView::AnimationCompleted);
    using velisto::Tweener;
    switch (step) {
    case 1:
        if (bg) bg->SetVisible(true);
        Tweener::AddTween(velisto::kTweenEaseOutBounce, bg ? bg->GetScaleFromCenter() : 0.01f, 1, kStepFrames, next,
                          {this, &DCIntroUnlockWidgetView::BannerScale});
        return Play("UnlockTextTweenIn");
    case 2:
        if (unlocked) unlocked->SetVisible(true);
        // Runs from the first frame to the last: a sprite of 16 frames goes from 0 to 15 in 30
        // updates, about two updates a frame.
        Tweener::AddTween(velisto::kTweenEaseNone, 0, unlocked ? static_cast<float>(unlocked->GetMaxFrames() - 1) : 0,
                          kStepFrames, next, {this, &DCIntroUnlockWidgetView::UnlockedFrame});
        return Play("LockAnim");
    case 3: {
        velisto::VLSParticleEmitter* burst = emitters[_coinBurst];
        if (burst) burst->setActive(true);
        // A burst of duration 3 needs 180 updates at kStep, but the next step starts after 60,
        // while coins are still flying.
        return Tweener::AddDelay(static_cast<int>(DurationOf(burst) * 20), next);
    }
    case 4: {
        int duration = 1;
        for (const std::string& name : ConfettiList()) {
            if (velisto::VLSParticleEmitter* confetti = emitters[name]) {
                confetti->setActive(true);
                duration = static_cast<int>(DurationOf(confetti));
            }
        }
        Play("CoinConfetti");
        // With a duration of 2, the confetti moves to the front after 160 frames and step 5 begins
        // after 240. Without confetti the duration stays 1, giving 80 and 120.
        Tweener::AddDelay(duration * 120, next);
        return Tweener::AddDelay(duration * 80, Callback(this, &DCIntroUnlockWidgetView::ChangeParticleDrawOrder));
    }
    case 5:
        // The display list takes ownership here and `target` only refers to the sprite.
        // unplacedTarget is empty afterwards.
        if (unplacedTarget) target = addDisplayChild(std::move(unplacedTarget));
        if (target) {
            // The slide carries no end callback; the zoom below lasts just as long and moves the
            // sequence on.
            Tweener::AddTween(velisto::kTweenEaseNone, velisto::DesignArea().MidY(), targetCenterY, kStepFrames, {},
                              {this, &DCIntroUnlockWidgetView::TargetCenterY});
            Tweener::AddTween(velisto::kTweenEaseNone, target->GetScaleFromCenter(), kTargetBig, kStepFrames, next,
                              {this, &DCIntroUnlockWidgetView::TargetScale});
        } else {
            Tweener::AddDelay(kStepFrames, next);
        }
        return Play("TargetZoom");
    case 6:
        // The popup opens first, and the target then shrinks while the view is still on the
        // overlay. Banner and lock are hidden at once.
        TWGame::GetInstance()->LoadPopup(MakeRef<DCIntroPopup>(), false, false);
        if (unlocked) unlocked->SetVisible(false);
        if (bg) bg->SetVisible(false);
        return Tweener::AddTween(velisto::kTweenEaseNone, target ? target->GetScaleFromCenter() : kTargetBig,
                                 kTargetSmall, kStepFrames, next, {this, &DCIntroUnlockWidgetView::TargetScale});
    default: return ShowNextPopup();
    }
}

void DCIntroUnlockWidgetView::AnimationCompleted() {
    // Raised before the call, since PlayNextAnimation chooses its case by `step`.
    ++step;
    PlayNextAnimation();
}

void DCIntroUnlockWidgetView::BannerScale(float scale) {
    if (bg) bg->SetScaleFromCenter(scale);
}

void DCIntroUnlockWidgetView::UnlockedFrame(float frame) {
    // The cast drops the fraction: 3.9 still shows frame 3, and the last frame appears only when
    // the tween reaches its end value.
    if (unlocked) unlocked->SetFrame(static_cast<int>(frame));
}

void DCIntroUnlockWidgetView::TargetCenterY(float y) {
    if (target) target->SetCenterY(y);
}

void DCIntroUnlockWidgetView::TargetScale(float scale) {
    if (target) target->SetScaleFromCenter(scale);
}

// The confetti falls in front of the banner and the lock.
void DCIntroUnlockWidgetView::ChangeParticleDrawOrder() {
    for (const std::string& name : ConfettiList()) {
        velisto::VLSParticleEmitter* confetti = emitters[name];
        // Taking the emitter out and adding it again puts it at the end of the draw list. The map
        // entry is renewed from the pointer that comes back.
        if (confetti) emitters[name] = addDisplayChild(removeDisplayChild(confetti));
    }
}

void DCIntroUnlockWidgetView::ShowNextPopup() {
    // The overlay may release the view here, so nothing after this line may use a member.
    Overlay()->RemoveVLSUpdatable(kOverlayName, false);
    velisto::Post(kRevealEnded);
}

DCIntroPopup::DCIntroPopup() : TWPopupScreen(true), sequencer(MakeRef<TWAnimationSequenceV2>(this)) {
    sequencer->PreLoadAnimations("DCIntroAnimConfig.json");
}

// Defined here because the header only declares TWAnimationSequenceV2, and releasing the sequencer
// may need the full type.
DCIntroPopup::~DCIntroPopup() = default;

TWAnimationSequenceV2* DCIntroPopup::getAnimationSequencer() const { return sequencer; }

void DCIntroPopup::LoadContent() {
    // Paired with UnloadContent, which shows the HTML views again.
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    TWPopupScreen::LoadContent();
    LoadLayout("DailyChallengeIntroPopup", 1);
    dc::ReportGUI("quest_welcome_popup", "trigger");
    // Set before playback starts, so that the end cannot be missed and leave the close button
    // disabled.
    sequencer->SetAnimationEndCallback({this, &DCIntroPopup::AnimationCompleted});
    sequencer->PlayAnimationAndInit("DCAnim");
}

velisto::VLSDrawable* DCIntroPopup::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Button", "LetsGo")) return AddButton(entry, {this, &DCIntroPopup::LetsGoBtnAction});
    if (entry.Is("Button", "CloseButton")) {
        close = AddButton(entry, {this, &DCIntroPopup::ClosePopUp});
        close->DisableButton();
        return close;
    }
    if (entry.type == "Welcome" || entry.type == "Animation") return AddSprite(entry);
    return nullptr;
}

// The close button works only once the animation has played.
void DCIntroPopup::AnimationCompleted() {
    if (close) close->EnableButton();
}

void DCIntroPopup::LetsGoBtnAction() {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) {
        sideMenu->ClearSideMenu();
        sideMenu->CheckAndAddSidemenuButtons();
        sideMenu->CreateSideMenu(false, true);
    }
    // Calls the base class directly, so this way out skips the closed notification, the message
    // bubble and the "close" event of the override below.
    TWPopupScreen::ClosePopUp();
    dc::ReportGUI("quest_welcome_popup", "click");
    if (DailyChallengesIfAny()) DailyChallengesIfAny()->ShowDailyChallengeListPopup();
}

void DCIntroPopup::ClosePopUp() {
    // A second tap while the popup is leaving would otherwise post and report the close again.
    if (getExitingPopUp()) return;
    velisto::Post(kClosedNotification);
    if (DailyChallengesIfAny()) DailyChallengesIfAny()->ShowMessageBubble();
    dc::ReportGUI("quest_welcome_popup", "close");
    TWPopupScreen::ClosePopUp();
}

void DCIntroPopup::UnloadContent() {
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
    // Cleared on unloading, so the flag falls whichever button closed the popup.
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    TWPopupScreen::UnloadContent();
    velisto::Tweener::RemoveTweensInAScreen(this);
}

} // namespace tarnwick
