#include "ui/animation/CurtainRaiserAnimationView.h"

#include "core/TWGame.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/graphics/MatrixStack.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/ScreenArea.h"

#include <algorithm>

namespace tarnwick {

namespace {

/// Of the widget, its layout and its place on the overlay.
constexpr const char* kName = "CurtainRaiser";
constexpr const char* kAnimation = "loopAnim";
/// The phone's screen, in points, that the curtain's layout and its moves are drawn for.
constexpr float kLaidOutWidth = 568;
constexpr float kLaidOutHeight = 320;

using velisto::Overlay;

void SetSideMenuManualMode(bool manual) {
    if (TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager()) sideMenu->setEnableManualMode(manual);
}

} // namespace

CurtainRaiserAnimationView* CurtainRaiserAnimationView::Show(const std::string& featureName, int revealFrame) {
    auto curtainModel = velisto::MakeModel<CurtainRaiserAnimationModel>(kName, featureName, revealFrame);
    return Overlay()->AddVLSUpdatable(velisto::MakeWidget<CurtainRaiserAnimationView>(std::move(curtainModel), kName),
                                      kName, true);
}

void CurtainRaiserAnimationView::Withdraw() {
    auto* curtain = dynamic_cast<CurtainRaiserAnimationView*>(Overlay()->GetUpdatable(kName));
    if (!curtain || !curtain->sequencer) return;
    // Only the screens that the event opens end a reveal; one whose event never comes must end here.
    if (!std::exchange(curtain->eventFired, true)) TWGame::GetInstance()->setFeatureRevealInProgress(false);
    curtain->AnimationCompleted();
}

CurtainRaiserAnimationView::CurtainRaiserAnimationView(std::string id)
    : TWWidgetView(std::move(id)), sequencer(MakeRef<TWAnimationSequenceV2>(this)) {
    sequencer->PreLoadAnimations("CurtainRaiserAnimConfigV2.json");
}

void CurtainRaiserAnimationView::OnInitcompleted() {
    if (const auto* curtainModel = GetModel<CurtainRaiserAnimationModel>()) {
        revealFrame = curtainModel->getDisplayUnlockedFeaturedAtFrame();
    }
}

void CurtainRaiserAnimationView::OnViewLoad() {
    loaded = true;
    SetSideMenuManualMode(true);
    TWGame::GetInstance()->setFeatureRevealInProgress(true);
    TWPopupManager::GetInstance()->SetCurtainUp(true);

    nothingToPlay = !sequencer || !sequencer->HasAnimation(kAnimation);
    if (!nothingToPlay) {
        sequencer->SetAnimationEndCallback({this, &CurtainRaiserAnimationView::AnimationCompleted});
        sequencer->PlayAnimationAndInit(kAnimation);
    }
    AddTapArea(velisto::DesignArea(), {this, &CurtainRaiserAnimationView::SkipTouch}, false);
    EnableTouch();
}

void CurtainRaiserAnimationView::OnViewUnload() {
    // A curtain that the overlay turned away must not undo the work of the one that is up.
    if (!std::exchange(loaded, false)) return;
    SetSideMenuManualMode(false);
    TWPopupManager::GetInstance()->SetCurtainUp(false);
}

void CurtainRaiserAnimationView::Update() {
    if (std::exchange(nothingToPlay, false)) {
        AnimationCompleted();
        FireEvent();
    } else if (revealFrame < updateCounter++) {
        FireEvent();
    }
}

void CurtainRaiserAnimationView::FireEvent() {
    const auto* curtainModel = GetModel<CurtainRaiserAnimationModel>();
    if (std::exchange(eventFired, true) || !curtainModel) return;
    TWGame::GetInstance()->HandleEvent("CurtainRaiser:" + curtainModel->getFeatureUnlocked());
    // The reveal that the event raised holds the queue from here.
    if (loaded) TWPopupManager::GetInstance()->SetCurtainUp(false);
}

void CurtainRaiserAnimationView::AnimationCompleted() {
    Overlay()->RemoveInteractiveList(this);
    sequencer = nullptr;
    Overlay()->RemoveVLSUpdatable(kName, false);
}

// Drawn as laid out, the closed curtain left the wide phone's edges and the tablet's foot uncovered, and the open one
// stopped short of the wide phone's edges, where a strip of it stayed until the curtain left. Grown about the screen's
// centre until the phone's screen covers this one, the curtain closes over the whole screen and opens clear of it.
void CurtainRaiserAnimationView::Draw() {
    const velisto::ScopedClip clip(velisto::DesignArea());
    const engine::matrix::Scope scope;
    const EngineSize screen = velisto::DesignArea().size;
    velisto::ScaleAboutScreenCenter(std::max({1.0f, screen.width / kLaidOutWidth, screen.height / kLaidOutHeight}));
    TWWidgetView::Draw();
}

} // namespace tarnwick
