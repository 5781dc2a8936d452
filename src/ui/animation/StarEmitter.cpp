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

void ShowVipUnlock(bool leadsToLoyaltyMall) {
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<VipUnlock>());
    TransitionController::SetShowLoyaltyMall(leadsToLoyaltyMall);
}

/// A reveal's last screen closes the placeholder popup; without one the placeholder would block the game for good.
void EndReveal() {
    TWGame::GetInstance()->CloseDummyPopup();
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
}

void ShowLoyaltyMallUnlock() {
    UnlockedLoyaltyMallScreen::Show();
    EndReveal();
    TransitionController::SetShowLoyaltyMall(false);
}

void ShowLoungeUnlock() {
    UnlockedGPScreen::Show();
    EndReveal();
}

void ShowSweepstakes() {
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
    Tweener::RemoveTweensInAScreen(this);
}

void StarEmitter::Update(std::int64_t) {
    if (stars && AreStarsShown()) stars->updateWithDelta(kSecondsPerUpdate);
}

void StarEmitter::Draw() {
    if (!AreStarsShown()) {
        --startDelay;
    } else if (stars) {
        const velisto::ScopedClip clip(velisto::DesignArea());
        stars->Draw();
    }
}

void StarEmitter::ProceedToNextScreen() {
    switch (animationType) {
    case AnimationType::VipUnlock:
    case AnimationType::VipAndLoyaltyMallUnlock:
        ShowVipUnlock(animationType == AnimationType::VipAndLoyaltyMallUnlock);
        break;
    case AnimationType::LoyaltyMallUnlock: ShowLoyaltyMallUnlock(); break;
    case AnimationType::LoungeSurfacing: ShowLoungeUnlock(); break;
    case AnimationType::Sweepstakes: ShowSweepstakes(); break;
    }
    Tweener::AddDelay(kFramesAfterNextScreen, {this, &StarEmitter::ExitScreen});
}

} // namespace tarnwick
