/*
 * Shows a star burst in the middle of the design area and, on a timer of its own, opens the screen
 * or popup that its type selects. Loading creates the emitter and starts the first delay; when
 * that elapses the next screen is shown and a second delay leads to the exit. The stars wait on a
 * separate countdown that runs in draws, so updates move them only once enough draws have passed.
 */
#include "ui/animation/StarEmitter.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "features/loyalty/UnlockedLoyaltyMallScreen.h"
#include "features/vip/VipUnlock.h"
#include "games/lounge/UnlockedGPScreen.h"
#include "ui/popups/TransitionController.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {

using velisto::Tweener;

namespace {

constexpr int kFramesToNextScreen = 80;
constexpr int kFramesAfterNextScreen = 180;
constexpr float kSecondsPerUpdate = 0.01f;

// Sets the mall flag either way, so a plain VIP unlock passes false instead of leaving an earlier
// true standing.
void ShowVipUnlock(bool leadsToLoyaltyMall) {
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<VipUnlock>());
    TransitionController::SetShowLoyaltyMall(leadsToLoyaltyMall);
}

// The mall's and the lounge's cards keep the placeholder until the last of them ends the reveal, so that a popup
// asked for meanwhile (a machine's out-of-coins deal) waits instead of opening beneath the cards, out of the player's
// reach.
void ShowLoyaltyMallUnlock() {
    UnlockedLoyaltyMallScreen::Show();
    TransitionController::SetShowLoyaltyMall(false);
}

void ShowSweepstakes() {
    // Without user data nothing is marked or saved, but the popup is still loaded.
    if (TWUserData* player = TWGame::GetUserData()) {
        player->isSweepstakesSurfacingShown = true;
        TWGame::GetUserDataManager()->SaveModifiedUserData();
    }
    TWGame::GetInstance()->LoadPopup("SweepStakesConnectPopup", true);
    TWGame::GetInstance()->CloseDummyPopup();
}

} // namespace

StarEmitter::StarEmitter(AnimationType type, std::string textureName)
    : animationType(type), textureName(std::move(textureName)) {
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate()) delegate->BackgroundMusicFadeInOut(0.5f, 30);
}

StarEmitter::~StarEmitter() = default;

void StarEmitter::UpdateFading(float musicVolume) { EngineAudio::Shared().SetMusicVolume(musicVolume); }

void StarEmitter::LoadContent() {
    stars = MakeRef<velisto::VLSParticleEmitter>("StarParticleAnim");
    if (!textureName.empty()) stars->LoadCustomTexture(textureName);
    stars->SetVisible(true);
    const EnginePoint center = velisto::DesignArea().Center();
    stars->SetCenter(std::trunc(center.x), std::trunc(center.y));
    ArrangeLayouts();
}

void StarEmitter::ArrangeLayouts() {
    Tweener::AddDelay(kFramesToNextScreen, {this, &StarEmitter::ProceedToNextScreen});
}

void StarEmitter::UnloadContent() {
    stars = nullptr;
    // Both delays call back into this screen, so unloading before one elapses must cancel it.
    Tweener::RemoveTweensInAScreen(this);
}

void StarEmitter::Update(std::int64_t) {
    // Each update advances the particles by the same fixed step, whatever time is passed in.
    if (stars && AreStarsShown()) stars->updateWithDelta(kSecondsPerUpdate);
}

void StarEmitter::Draw() {
    if (!AreStarsShown()) {
        // Counts down to exactly 0, which AreStarsShown tests for, and then stops. From 50, the
        // first fifty draws show nothing and the fifty-first shows the stars.
        --startDelay;
    } else if (stars) {
        const velisto::ScopedClip clip(velisto::DesignArea());
        stars->Draw();
    }
}

void StarEmitter::ProceedToNextScreen() {
    // The type is read only now, so setAnimationType still has an effect until the first delay
    // elapses.
    switch (animationType) {
    case AnimationType::VipUnlock:
    case AnimationType::VipAndLoyaltyMallUnlock:
        ShowVipUnlock(animationType == AnimationType::VipAndLoyaltyMallUnlock);
        break;
    case AnimationType::LoyaltyMallUnlock: ShowLoyaltyMallUnlock(); break;
    case AnimationType::LoungeSurfacing: UnlockedGPScreen::Show(); break;
    case AnimationType::Sweepstakes: ShowSweepstakes(); break;
    }
    // Counted from here, not from loading: 80 + 180 puts the exit 260 frames after LoadContent.
    Tweener::AddDelay(kFramesAfterNextScreen, {this, &StarEmitter::ExitScreen});
}

} // namespace tarnwick
