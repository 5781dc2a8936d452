/*
 * Plays the full-screen tournament reveal as a chain of callbacks. LoadContent creates the idle
 * confetti and starts the intro; the end of the intro switches the confetti on, starts the loop
 * and schedules the change of draw order, which in turn schedules the close. Closing opens the
 * intro popup. The tweens and the sequencer call back into this screen, so the tweens are removed
 * when it unloads.
 */
#include "features/leaderboards/DueloraSurfacing.h"

#include "casino/CasinoAccess.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/files/Files.h"
#include "engine/graphics/MatrixStack.h"
#include "features/leaderboards/TRIntroPopup.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/ScreenArea.h"

using velisto::LayoutEntry;
using velisto::Tweener;
using velisto::VLSDrawable;
using velisto::VLSParticleEmitter;

namespace tarnwick {
namespace {

// Each Update advances the confetti by this fixed step and ignores the time passed in, so its
// speed follows the update rate.
constexpr float kParticleStep = 1.0f / 60;
/// Frames after the intro before the confetti is drawn above the objects, and from then to the close.
constexpr int kReorderFrames = 65;
constexpr int kCloseFrames = 120;

} // namespace

Ref<velisto::VLSGameScreen> DueloraSurfacing::Create() { return MakeRef<DueloraSurfacing>(); }

DueloraSurfacing::DueloraSurfacing() : confettiList(LoadConfettiList()) {
    animationSequencer = MakeRef<TWAnimationSequenceV2>(this);
    animationSequencer->PreLoadAnimations("DueloraSurfacingAnimV2.json");
}

// Defined here, where the classes that the header only declares are complete, so that the members
// can be destroyed.
DueloraSurfacing::~DueloraSurfacing() = default;

std::vector<std::string> DueloraSurfacing::LoadConfettiList() {
    std::vector<std::string> names;
    // A file that cannot be read, or holds something other than an array, leaves the list empty,
    // and the reveal runs without confetti.
    const Ref<EngineObject> list =
        velisto::VLSJSONParser::ParseData(engine::files::Read("DueloraSurfacingConfetti.json").value_or(""));
    if (!tree::Array(list.Get())) return names;
    for (const Ref<EngineObject>& name : tree::Children(list.Get())) {
        if (dynamic_cast<const EngineString*>(name.Get())) names.push_back(tree::Text(name.Get()));
    }
    return names;
}

// The base's own loading is not run, so that no grow sound plays.
void DueloraSurfacing::LoadContent() {
    // The emitters are added before the layout, so the layout's sprites cover them until
    // ChangeParticleDrawOrder adds them again.
    InitialiseParticles();
    StartTweenIn();
    LoadLayout("DueloraSurfacing", 1);
    // Set before the animation starts, so that its end cannot be missed.
    animationSequencer->SetAnimationEndCallback({this, &DueloraSurfacing::AnimationCompleted});
    animationSequencer->PlayAnimationAndInit("TRIntroPopupAnimation");
}

void DueloraSurfacing::InitialiseParticles() {
    // Null until the content loads, which is why Update and ChangeParticleDrawOrder test it. The
    // map holds weak references; the emitters belong to the display list.
    particleEmitters = std::make_unique<std::map<std::string, Weak<VLSParticleEmitter>>>();
    const EnginePoint centre = velisto::DesignArea().Center();
    for (const std::string& name : confettiList) {
        auto emitter = velisto::MakeOwned<VLSParticleEmitter>(name);
        emitter->setActive(false);
        emitter->SetPosition(static_cast<float>(static_cast<int>(centre.x)),
                             static_cast<float>(static_cast<int>(centre.y)));
        (*particleEmitters)[name] = addDisplayChild(std::move(emitter));
    }
}

VLSDrawable* DueloraSurfacing::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Animation" || entry.type == "Star") return AddSprite(entry);
    return nullptr;
}

void DueloraSurfacing::AnimationCompleted() {
    for (const std::string& name : confettiList) {
        if (VLSParticleEmitter* emitter = (*particleEmitters)[name].Get()) emitter->setActive(true);
    }
    animationSequencer->SetAnimationEndCallback({this, &DueloraSurfacing::LoopAnimationCompleted});
    animationSequencer->PlayAnimationWithoutInit("LoopAnimation");
    Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kReorderFrames,
                      {this, &DueloraSurfacing::ChangeParticleDrawOrder});
}

// This stays the end callback, so each end of the loop animation starts it again.
void DueloraSurfacing::LoopAnimationCompleted() { animationSequencer->PlayAnimationWithoutInit("LoopAnimation", 1); }

// Drawn last, the confetti flies over what the animations brought in.
void DueloraSurfacing::ChangeParticleDrawOrder() {
    if (particleEmitters) {
        for (const std::string& name : confettiList) {
            if (VLSParticleEmitter* emitter = (*particleEmitters)[name].Get()) {
                // The removed child is handed straight back and goes to the end of the list; it is
                // the same object, so the weak reference stays valid.
                addDisplayChild(removeDisplayChild(emitter));
            }
        }
    }
    // ScreenRevealed reaches this too, so two closes can be pending; the earlier one closes the
    // screen.
    Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kCloseFrames, {this, &DueloraSurfacing::CloseExistingScreen});
}

void DueloraSurfacing::Update(std::int64_t time) {
    TransitionController::Update(time);
    if (!particleEmitters) return;
    for (const std::string& name : confettiList) {
        if (VLSParticleEmitter* emitter = (*particleEmitters)[name].Get()) emitter->updateWithDelta(kParticleStep);
    }
}

void DueloraSurfacing::Draw() {
    // The scope needs a name: it restores the matrix when Draw returns, while an unnamed one would
    // end before the base draws.
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void DueloraSurfacing::UnloadContent() {
    TransitionController::UnloadContent();
    // The pending tweens call methods of this screen and must not fire once its content is gone.
    Tweener::RemoveTweensInAScreen(this);
}

// Closing removes this screen's tweens, so that the second close that was scheduled never runs.
void DueloraSurfacing::CloseExistingScreen() {
    TransitionController::CloseExistingScreen();
    TWGame::GetInstance()->LoadPopup(MakeRef<TRIntroPopup>("DueloraIntroPopupFontConfig.json"), true, false);
}

} // namespace tarnwick
