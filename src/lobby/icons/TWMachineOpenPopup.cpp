/*
 * Plays the reveal of a machine that is being opened and then hands the screen to that machine.
 * `animationStep` picks the next effect, mostly with tweens as timers, while `drawPhase` turns and
 * swells the icon a little in each draw. After the confetti the steps go on only when the game has
 * also reported itself loaded. `AutoCollectReward` then leads to the exit, once the icon is past
 * its first swelling. The back button sets `left`, which blocks both further steps and the exit.
 */
#include "lobby/icons/TWMachineOpenPopup.h"

#include "casino/CasinoAccess.h"
#include "display/EngineUtils.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Log.h"
#include "engine/graphics/EngineTexture.h"
#include "engine/graphics/MatrixStack.h"
#include "engine/particles/EngineParticleSystem.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/loaders/MachineLoader.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "lobby/icons/RotateObject.h"
#include "lobby/icons/TWGenericIconModelBase.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {
namespace {

using velisto::Tweener;
using velisto::VLSBasicObject;
using velisto::VLSParticleEmitter;

constexpr float kStep = 1.0f / 60;
constexpr int kPortraitDelay = 20;
constexpr float kDimAlpha = 0.8f;
constexpr float kFullTurn = 360;
// A full turn takes 360 / 15 = 24 draws.
constexpr float kTurnPerFrame = 15;
// At this rate the icon needs about 100 draws from 1.0 to 1.2, and 50 more to 1.3.
constexpr float kSwellPerFrame = 0.002f;
constexpr float kFirstSwell = 1.2f;
constexpr float kLastSwell = 1.3f;
constexpr float kRayFadePerFrame = 0.005f;
constexpr float kRayBrightest = 1.3f;
constexpr int kWaitOffWifi = 200;

std::vector<std::string>& ConfettiList() {
    static std::vector<std::string> names;
    return names;
}

// Shared by the popups of this class and not cleared when one is destroyed. The next
// `CreateIconModel` replaces the model, and a pointer got from `GetIconModel` before that is then
// dangling.
std::unique_ptr<TWGenericIconModelBase>& CurrentIconModel() {
    static std::unique_ptr<TWGenericIconModelBase> model;
    return model;
}

EnginePoint ScreenCentre() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    return {static_cast<float>(engine.screenWidth) / 2, static_cast<float>(engine.screenHeight) / 2};
}

/// Its particle system's duration, in whole seconds.
float DurationOf(const VLSParticleEmitter* emitter) {
    // A missing emitter or system counts as 0 seconds, which makes the wait built on it 0 ticks
    // long.
    const EngineParticleSystem* system = emitter ? emitter->getParticleSystem() : nullptr;
    return system ? system->getDuration() : 0;
}

bool IsOnPlatformWithoutDelay() { return velisto::TWGenericUtils::GetApplicationPlatform() == velisto::kPlatformIOS; }

} // namespace

const std::vector<std::string>& TWMachineOpenPopup::GetConfettiList() {
    // A static initialiser runs once per process, so the names are read and added a single time,
    // however many popups are made.
    static const bool populated = [] {
        const EngineObject* names =
            velisto::VLSJSONParser::ParseData(velisto::VLSFileSaverAdapter::GetFileFileContent(_confettiListFile));
        for (const EngineString* name : tree::Each<EngineString>(dynamic_cast<const EngineArray*>(names))) {
            ConfettiList().push_back(name->GetText());
        }
        return true;
    }();
    (void)populated;
    return ConfettiList();
}

TWGenericIconModelBase* TWMachineOpenPopup::GetIconModel() { return CurrentIconModel().get(); }

TWMachineOpenPopup::TWMachineOpenPopup(std::string machineId, TWMachineCategory category, bool portrait)
    : TWPopupScreen(true), machineId(std::move(machineId)), category(category) {
    GetConfettiList();
    if (!IsOnPlatformWithoutDelay() && portrait) loadDelayTicks = kPortraitDelay;
    // `this->` matters here: the parameter of the same name was moved from in the initialiser list
    // and can no longer be relied on to hold the id.
    const TWMachineVO* machine = TWMachineManager::GetInstance()->GetMachineData(this->machineId, category);
    // Shortens the wait of step 5 from 130 ticks to 65, and the retry in `AutoCollectReward` from
    // 200 to 150.
    if (!IsOnPlatformWithoutDelay() && machine && machine->name.find("slot!") != std::string::npos) fastReward = true;
}

// A start point of -1 makes `ApplyGLTransformations` scale about the screen's centre, so the next
// popup does not inherit this one's origin.
TWMachineOpenPopup::~TWMachineOpenPopup() { TWPopupManager::GetInstance()->setPopupStartPoint({-1, -1}); }

RotateObject* TWMachineOpenPopup::getIconImage() const { return iconImage; }

void TWMachineOpenPopup::LoadContent() {
    whitelabel::Casino().SetVisibleHTMLViews(false);
    // The loading proper is put off by `loadDelayTicks`. Until it has run, `contentLoaded` is
    // unset and `Draw` returns at once.
    Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, loadDelayTicks, {this, &TWMachineOpenPopup::SafeLoadContents});
    EngineAudio::Shared().StopMusic(true);
}

void TWMachineOpenPopup::SafeLoadContents() {
    InitialiseParticles();
    TWPopupScreen::LoadContent();
    setShowBlackBG(false);
    CreateIconModel();
    // The frame type has to be known before `LoadLayout`, because `CreateEntry` picks entries by
    // the suffix made from it. With type 2 it takes "IconFrame2" and passes over "IconFrame1".
    iconFrameType = CurrentIconModel() ? CurrentIconModel()->GetIconFrameType() : 0;
    frameTypeSuffix = std::to_string(iconFrameType);
    LoadLayout("TWMachineOpenPopup", 1);
    ArrangeLayoutObjects();
    velisto::Observe(kGameLoaded, this, &TWMachineOpenPopup::WaitForGameLoad);
    // A quick page may have loaded before this popup existed.
    if (TWMachineManager::GetInstance()->getGameLoadedSinceLaunch()) gameLoaded = true;
    velisto::PlaySoundEffect("DoubleWhip.mp3");
    contentLoaded = true;
}

void TWMachineOpenPopup::CreateIconModel() {
    // Emptied first, so that a machine that is not found does not leave the previous machine's
    // picture in place.
    CurrentIconModel().reset();
    TWMachineVO* machine = TWMachineManager::GetInstance()->GetMachineData(machineId, category);
    // Trivia has no icon model, and so no picture.
    if (machine) CurrentIconModel() = MakeIconModel(category, machine, TWIconType::Big, false);
}

void TWMachineOpenPopup::InitialiseParticles() {
    const EnginePoint centre = ScreenCentre();
    auto star = velisto::MakeOwned<VLSParticleEmitter>(_starBurst);
    star->setActive(false);
    star->SetPosition(centre.x, centre.y);
    starBurst = addDisplayChild(std::move(star));
    for (const std::string& name : GetConfettiList()) {
        // A name listed twice gets one emitter. The map stays the owner, and step 4 merely lends
        // the emitters to the display.
        if (confetti.contains(name)) continue;
        auto emitter = velisto::MakeOwned<VLSParticleEmitter>(name);
        emitter->setActive(false);
        emitter->SetPosition(centre.x, centre.y);
        confetti.emplace(name, std::move(emitter));
    }
}

velisto::VLSDrawable* TWMachineOpenPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    const std::string& S = frameTypeSuffix;
    // Frame type 0 can use the holder named for type 1, and so still gets a picture.
    if (entry.name == "ImageHolder" + S || (entry.name == "ImageHolder1" && iconFrameType == 0)) {
        imageHolderLayout = entry;
        CreateIconImage();
        return iconImage;
    }
    if (entry.name == "IconHolder" + S) {
        iconHolder = AddObject<VLSBasicObject>(entry);
        return iconHolder;
    }
    if (entry.name == "FrameLightAnim" + S) {
        RotateObject* light = AddRotateObject(entry, frameLight);
        light->SetAnimSpeed(0.1f);
        return light;
    }
    if (entry.name == "IconFrame" + S) return AddRotateObject(entry, iconFrame);
    // The rays are not added as children, and null is returned for them: `Draw` paints them
    // itself, before the base class draws.
    if (entry.name == "RayClockwise") rayClockwise = entry.Make<VLSBasicObject>();
    if (entry.name == "RayAntiClockwise") rayAntiClockwise = entry.Make<VLSBasicObject>();
    return nullptr;
}

RotateObject* TWMachineOpenPopup::AddRotateObject(const velisto::LayoutEntry& entry, Weak<RotateObject>& member) {
    member = AddObject<RotateObject>(entry);
    member->setYRotation(kFullTurn);
    // Layout sizes are two pixels to a point, so a quarter of the size is the middle in points: w
    // 200 is 100 points wide, with its centre at 50.
    member->SetRotationCenter(entry.w / 4, entry.h / 4);
    return member;
}

void TWMachineOpenPopup::CreateIconImage() {
    iconImage = AddChild<RotateObject>();
    iconImage->setYRotation(kFullTurn);
    iconImage->SetRotationCenter(imageHolderLayout.w / 4, imageHolderLayout.h / 4);
    iconImage->SetVisible(false);
    const std::string path = CurrentIconModel() ? CurrentIconModel()->GetIconImage() : "";
    velisto::VLSTexture2D* texture = path.empty() ? nullptr : velisto::VLSTextureCache::LoadTexture(path);
    // Without a picture the object remains, but hidden. `RunDrawPhase` goes on turning and
    // swelling it, which keeps the steps moving.
    if (!texture || !texture->engineTexture) return;
    const EngineSize size = texture->engineTexture->GetContentSize();
    iconImage->InitializeSimple(0, 0, size.width / 2, size.height / 2, texture);
    iconImage->SetCenter(imageHolderLayout.x, imageHolderLayout.y);
    iconImage->SetScaleFromCenter(1);
    iconImage->SetVisible(true);
}

void TWMachineOpenPopup::ArrangeLayoutObjects() {
    iconBase = GetLayoutObjectByName("IconBase");
    sparkleEmitter = velisto::MakeOwned<VLSParticleEmitter>("Unlock2");
    // Active from the start, but `Update` does not advance it before `AddExtraAnimations` has run.
    sparkleEmitter->setActive(true);
    const std::string& particleTexture = TWMachineManager::GetInstance()->getMachineOpenParticleTextureName();
    if (!particleTexture.empty()) sparkleEmitter->LoadCustomTexture(particleTexture);
    const bool hasPicture = iconImage && iconImage->GetTexture();
    const EnginePoint sparkleAt =
        hasPicture ? EnginePoint{iconImage->GetCenterX(), iconImage->GetCenterY()} : ScreenCentre();
    sparkleEmitter->SetPosition(sparkleAt.x, sparkleAt.y);
    if (hasPicture && iconBase) iconBase->SetVisible(false);
    if (rayClockwise) {
        rayClockwise->SetScaleFromCenter(2.0f);
        // Invisible until the tween of step 1 begins to add to the alpha.
        rayClockwise->SetAlpha(0);
    }
    if (rayAntiClockwise) {
        rayAntiClockwise->SetScaleFromCenter(2.2f);
        rayAntiClockwise->SetAlpha(0);
    }
}

void TWMachineOpenPopup::Update(std::int64_t milliseconds) {
    TWPopupScreen::Update(milliseconds);
    // The emitters advance by a fixed 1/60 second per update, whatever `milliseconds` is, and not
    // before the stage of the reveal that needs them.
    if (animationStep >= 3 && starBurst) starBurst->updateWithDelta(kStep);
    if (animationStep >= 4) {
        for (VLSParticleEmitter* emitter : ConfettiEmitters()) emitter->updateWithDelta(kStep);
    }
    if (extraAnimationsStarted && sparkleEmitter) sparkleEmitter->updateWithDelta(kStep);
}

std::vector<VLSParticleEmitter*> TWMachineOpenPopup::ConfettiEmitters() const {
    std::vector<VLSParticleEmitter*> emitters;
    for (const auto& [name, emitter] : confetti) emitters.push_back(emitter.get());
    return emitters;
}

void TWMachineOpenPopup::Draw() {
    if (!contentLoaded) return;
    // The dimming follows the popup's opening: a counter of 0.5 gives an alpha of 0.4. What is
    // drawn between here and the base class lies behind the icon.
    velisto::Darken(velisto::WindowArea(), kDimAlpha * popUpTweenCounter);
    if (rayClockwise) rayClockwise->Draw();
    if (rayAntiClockwise) rayAntiClockwise->Draw();
    if (sparkleEmitter) sparkleEmitter->Draw();
    TWPopupScreen::Draw();
    // The turn and the swelling move on once per draw, so their speed depends on the drawing rate
    // and not on elapsed time.
    RunDrawPhase();
}

void TWMachineOpenPopup::ApplyGLTransformations() {
    const EnginePoint start = TWPopupManager::GetInstance()->getPopupStartPoint();
    const float t = popUpTweenCounter;
    if (start.x == -1) {
        velisto::ScaleAboutScreenCenter(t);
        return;
    }
    const float factor = velisto::EngineUtils::GetInstance()->getIsHDDisplay() ? 2 : 1;
    // The popup slides from its start point to the origin as it grows. From (100, 40) on an HD
    // display, a counter of 0.25 gives an offset of (150, 60) at quarter size, and 1 gives no
    // offset at full size.
    engine::matrix::Translate(start.x * (1 - t) * factor, start.y * (1 - t) * factor, 1);
    engine::matrix::Scale(t, t, 0);
}

// Without an icon the tween of step 1 starts from 0.
float TWMachineOpenPopup::IconScale() const { return iconImage ? iconImage->GetScale() : 0; }

void TWMachineOpenPopup::SetIconYRotation(float degrees) const {
    for (RotateObject* object : {iconImage.Get(), iconFrame.Get(), frameLight.Get()}) {
        if (object) object->setYRotation(degrees);
    }
}

void TWMachineOpenPopup::Grow(float step) const {
    for (VLSBasicObject* object :
         {static_cast<VLSBasicObject*>(iconImage.Get()), static_cast<VLSBasicObject*>(iconFrame.Get()),
          static_cast<VLSBasicObject*>(frameLight.Get())}) {
        // The step is added to each object's own scale, so objects that differ in scale keep their
        // difference.
        if (object) object->SetScaleFromCenter(object->GetScaleFromCenter() + step);
    }
}

void TWMachineOpenPopup::RunDrawPhase() {
    // A frame kind without a picture holder in the layout: nothing turns or swells, and the steps run on.
    if (!iconImage) {
        // Clearing `spinning` in the same test keeps later draws from playing the step again.
        if (drawPhase == 0 && std::exchange(spinning, false)) PlayNextAnimation();
        // `AutoCollectReward` waits for a phase above 1, which nothing else would bring about
        // without an icon.
        if (drawPhase == 1 || drawPhase == 2) drawPhase = 3;
        return;
    }
    if (drawPhase == 0) {
        const float turn = iconImage->getYRotation();
        // The angle falls from 360 to 0, and the draw that finds it at 0 starts the steps.
        if (spinning && turn > 0) {
            SetIconYRotation(turn - kTurnPerFrame);
        } else if (spinning) {
            spinning = false;
            PlayNextAnimation();
        }
        return;
    }
    if (drawPhase == 1 && spinning) {
        for (VLSBasicObject* ray : {rayClockwise.get(), rayAntiClockwise.get()}) {
            // The limit of 1.3 is a ceiling: at 0.005 per draw, 100 draws of swelling add 0.5 to
            // what step 1 left.
            if (ray)
                ray->SetAlpha(ray->GetAlpha() < kRayBrightest ? ray->GetAlpha() + kRayFadePerFrame : kRayBrightest);
        }
        if (IconScale() < kFirstSwell) {
            Grow(kSwellPerFrame);
            return;
        }
        SetIconYRotation(0);
        spinning = false;
        // The next block runs in the same draw, so phase 2 begins to swell without a pause.
        drawPhase = 2;
    }
    if (drawPhase == 2) {
        if (IconScale() < kLastSwell) {
            Grow(kSwellPerFrame);
        } else {
            drawPhase = 3;
        }
    }
}

// The steps.

void TWMachineOpenPopup::Wait(int ticks, void (TWMachineOpenPopup::*then)()) {
    // A tween whose value is not read serves as a timer. As a tween of this popup it stops in
    // `Pause` and is dropped when the popup's tweens are removed.
    Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, ticks, {this, then});
}

void TWMachineOpenPopup::PlayNextAnimation() {
    engine::Log("TWMachineOpenPopup::PlayNextAnimation : %d", animationStep);
    // The spin ends in a draw, not in a tween: a reveal that was left goes no further.
    if (left) return;
    switch (animationStep) {
    case 1:
        if (iconImage) iconImage->SetVisible(iconImage->GetTexture() != nullptr);
        if (iconHolder) iconHolder->SetVisible(true);
        // `UpdateStarTweenIn` applies the scale on the way, and the end of the tween leads to step
        // 2.
        Tweener::AddTween(velisto::kTweenEaseOutElastic, IconScale(), 1.0f, 30,
                          {this, &TWMachineOpenPopup::AnimationCompleted},
                          {this, &TWMachineOpenPopup::UpdateStarTweenIn});
        for (VLSBasicObject* ray : {rayClockwise.get(), rayAntiClockwise.get()}) {
            if (ray) ray->SetVisible(true);
        }
        AnimateClockwiseLightRay();
        AnimateAntiClockwiseLightRay();
        break;
    case 2:
        velisto::PlaySoundEffect("BGShineFX.mp3");
        // There is nothing to wait for, so step 3 begins within this same call.
        AnimationCompleted();
        break;
    case 3: {
        if (starBurst) {
            starBurst->setActive(true);
            const std::string& texture = TWMachineManager::GetInstance()->getMachineOpenParticleTextureName();
            if (!texture.empty()) starBurst->LoadCustomTexture(texture);
        }
        // A burst of 2 seconds gives a wait of 40 ticks.
        Wait(static_cast<int>(DurationOf(starBurst) * 20), &TWMachineOpenPopup::AnimationCompleted);
        velisto::PlaySoundEffect("StarSparkle_01.mp3");
        break;
    }
    case 4: {
        const std::vector<VLSParticleEmitter*> emitters = ConfettiEmitters();
        for (VLSParticleEmitter* emitter : emitters) {
            emitter->setActive(true);
            AddBorrowedChild(emitter);
        }
        // The last emitter in the map sets both waits. At 2 seconds the confetti leaves the
        // display after 120 ticks, and the extra animations start after 260.
        const int seconds = emitters.empty() ? 1 : static_cast<int>(DurationOf(emitters.back()));
        Wait(130 * seconds, &TWMachineOpenPopup::AddExtraAnimations);
        Wait(60 * seconds, &TWMachineOpenPopup::ChangeParticleDrawOrder);
        break;
    }
    case 5:
        Tweener::AddTween(velisto::kTweenEaseInBack, 0, 80, fastReward ? 65 : 130,
                          {this, &TWMachineOpenPopup::AutoCollectReward});
        break;
    case 6:
        // From here on a tap can collect. The step then moves past the last case, where there is
        // nothing more to play.
        tapToCollect = true;
        AnimationCompleted();
        break;
    default: break;
    }
}

void TWMachineOpenPopup::AnimationCompleted() {
    ++animationStep;
    PlayNextAnimation();
}

void TWMachineOpenPopup::UpdateStarTweenIn(float scale) {
    for (VLSBasicObject* ray : {rayClockwise.get(), rayAntiClockwise.get()}) {
        if (ray) ray->SetAlpha(ray->GetAlpha() < 1 ? ray->GetAlpha() + kRayFadePerFrame : 1);
    }
    if (iconImage) iconImage->SetScaleFromCenter(scale);
    if (iconHolder) iconHolder->SetScaleFromCenter(scale);
    // Replaces the scales set in `ArrangeLayoutObjects`: the rays end at 1.2 and 1.7 when the
    // tween reaches 1.
    if (rayClockwise) rayClockwise->SetScaleFromCenter(scale * 1.2f);
    if (rayAntiClockwise) rayAntiClockwise->SetScaleFromCenter(scale * 1.7f);
}

void TWMachineOpenPopup::AnimateClockwiseLightRay() {
    // The tween names this method as its own completion, so the ray turns until the popup's tweens
    // are removed. A turn takes 1800 ticks here and 3600 for the other ray, which goes the
    // opposite way.
    Tweener::AddTween(velisto::kTweenEaseNone, 360, 0, 1800, {this, &TWMachineOpenPopup::AnimateClockwiseLightRay},
                      velisto::TweenUpdate(this, [this](double angle) {
                          if (rayClockwise) rayClockwise->SetRotation(static_cast<float>(angle));
                      }));
}

void TWMachineOpenPopup::AnimateAntiClockwiseLightRay() {
    Tweener::AddTween(velisto::kTweenEaseNone, 0, 360, 3600, {this, &TWMachineOpenPopup::AnimateAntiClockwiseLightRay},
                      velisto::TweenUpdate(this, [this](double angle) {
                          if (rayAntiClockwise) rayAntiClockwise->SetRotation(static_cast<float>(angle));
                      }));
}

void TWMachineOpenPopup::AddExtraAnimations() {
    extraAnimationsStarted = true;
    SetIconYRotation(kFullTurn);
    // Phase 1 acts only while `spinning` is set, so the two are set together.
    drawPhase = 1;
    spinning = true;
    velisto::PlaySoundEffect("Whip+StarSparkle.mp3");
    // Step 5 needs both this animation and the loaded game. Whichever comes second moves on, here
    // or in `WaitForGameLoad`, so the step is advanced once.
    if (gameLoaded) AnimationCompleted();
}

void TWMachineOpenPopup::WaitForGameLoad() {
    // A repeated notification finds the flag set and is ignored, or it would advance the step a
    // second time.
    if (std::exchange(gameLoaded, true)) return;
    if (extraAnimationsStarted) AnimationCompleted();
}

void TWMachineOpenPopup::ChangeParticleDrawOrder() {
    // Takes the confetti off the display; the map still owns the emitters, and `Update` still
    // advances them.
    for (VLSParticleEmitter* emitter : ConfettiEmitters()) (void)removeDisplayChild(emitter);
}

void TWMachineOpenPopup::AutoCollectReward() {
    engine::Log("TWMachineOpenPopup::AutoCollectReward");
    if (drawPhase > 1) {
        // The state is 1 while the wait off Wi-Fi runs and 2 once the exit has been reached, so
        // further taps or timers do not start another exit.
        if (exitWaitState != 0) return;
        if (velisto::TWGenericUtils::IsNetworkConnectedToWifi()) {
            IsReadyToExitPopup();
        } else {
            exitWaitState = 1;
            Wait(kWaitOffWifi, &TWMachineOpenPopup::IsReadyToExitPopup);
        }
        return;
    }
    // The icon is still in its first swelling. Coming from step 5, this moves to step 6, which
    // allows taps, and the timer below tries again; later rounds find no step left to play.
    AnimationCompleted();
    Wait(fastReward ? 150 : 200, &TWMachineOpenPopup::AutoCollectReward);
}

void TWMachineOpenPopup::IsReadyToExitPopup() {
    // Also reached by a tap after the last step.
    if (left) return;
    exitWaitState = 2;
    // The hand-over happens once, however often this is reached. It also brings back the HTML
    // views that `LoadContent` hid.
    if (std::exchange(exitDone, true)) return;
    whitelabel::MachineLoader::getInstance()->ShowMachineView();
    whitelabel::Casino().SetVisibleHTMLViews(true);
}

// Without this a page that never loads would hold the player here for good: nothing else ends the popup before it.
void TWMachineOpenPopup::HandleBackButton() {
    if (std::exchange(left, true)) return;
    // The reveal ends here, before the screens change: nothing of it may show the views of a machine that is left.
    Tweener::RemoveTweensInAScreen(this);
    velisto::StopObserving(kGameLoaded, this);
    whitelabel::GameDelegate().HandleHudButtons(TWGameDelegate::kBackButton);
}

bool TWMachineOpenPopup::HandleTouchEndAtX(int /*x*/, int /*y*/) {
    // A tap before step 6 has no effect, though the result is true either way.
    if (tapToCollect) AutoCollectReward();
    return true;
}

// Emitters not made yet are skipped, so pausing also works during the loading delay.
void TWMachineOpenPopup::ForEachEmitter(const std::function<void(VLSParticleEmitter&)>& visit) const {
    for (VLSParticleEmitter* emitter : ConfettiEmitters()) visit(*emitter);
    if (starBurst) visit(*starBurst);
    if (sparkleEmitter) visit(*sparkleEmitter);
}

void TWMachineOpenPopup::Pause() {
    Tweener::PauseTweensInAScreen(this);
    ForEachEmitter([](VLSParticleEmitter& emitter) { emitter.SetPausedState(true); });
}

void TWMachineOpenPopup::Resume() {
    Tweener::UnpauseTweensInAScreen(this);
    ForEachEmitter([](VLSParticleEmitter& emitter) { emitter.SetPausedState(false); });
}

void TWMachineOpenPopup::UnloadContent() {
    // The observer and the tweens both call back into this popup, so both are removed when it
    // unloads.
    velisto::StopObserving(kGameLoaded, this);
    TWPopupScreen::UnloadContent();
    Tweener::RemoveTweensInAScreen(this);
}

} // namespace tarnwick
