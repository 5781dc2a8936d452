/*
 * Plays a full-screen opening animation on the overlay and then hands over to the carousel through
 * its delegate. Start puts the view up, and Load hides the HTML views and plays "s1", whose end
 * starts "s2". The end of "s2" starts a fade and a zoom together, and the end of the zoom tells
 * the delegate, removes the view and shows the HTML views again. Music is lowered at construction
 * and raised as the zoom begins.
 */
#include "store/screens/OOCCarouselSurfacingView.h"

#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/tween/Tweener.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWGenericWidgetModel.h"
#include "ui/widgets/TWInteractiveRectangle.h"
#include "ui/widgets/TWScreenFader.h"

namespace tarnwick {
namespace {

constexpr int kMusicFadeFrames = 15;
constexpr float kQuietMusic = 0.3f;
constexpr float kZoomTo = 9.0f;

using velisto::Overlay;

void FadeMusic(float volume) {
    if (TWGameDelegate* delegate = TWGame::GetTWGameDelegate())
        delegate->BackgroundMusicFadeInOut(volume, kMusicFadeFrames);
}

} // namespace

OOCCarouselSurfacingView* OOCCarouselSurfacingView::Start(OOCCarouselSurfacingDelegate* delegate) {
    auto view = velisto::MakeOwned<OOCCarouselSurfacingView>(kName, delegate);
    // Set before initWithModel, because CreateEntry builds the fader from this value.
    view->setFaderAlpha(1);
    auto model = std::make_unique<velisto::TWGenericWidgetModel<bool>>(false);
    model->AddLayout(kLayout, 2);
    view->initWithModel(std::move(model));
    // A carousel that is up already keeps the stage: the second one is never shown and never touched.
    OOCCarouselSurfacingView* shown = Overlay()->AddVLSUpdatable(std::move(view), kName, false);
    if (shown) Overlay()->AddToInteractiveList(shown);
    return shown;
}

OOCCarouselSurfacingView::OOCCarouselSurfacingView(std::string name, OOCCarouselSurfacingDelegate* delegate)
    : TWWidgetView(std::move(name)), animationSequencer(MakeRef<TWAnimationSequenceV2>(this)),
      carouselDelegate(delegate) {
    FadeMusic(kQuietMusic);
    animationSequencer->PreLoadAnimations(kAnimationFile);
}

OOCCarouselSurfacingView::~OOCCarouselSurfacingView() = default;

velisto::VLSDrawable* OOCCarouselSurfacingView::CreateEntry(const velisto::LayoutEntry& entry) {
    if (!entry.Is("Rect", "Fader")) return nullptr;
    addDisplayChild(velisto::MakeOwned<velisto::TWScreenFader>(faderAlpha));
    AddTapArea(velisto::DesignArea(), {this, &OOCCarouselSurfacingView::SkipAnimation});
    // Neither is found by name.
    return nullptr;
}

void OOCCarouselSurfacingView::Load() {
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(false);
    OnViewLoad();
}

void OOCCarouselSurfacingView::OnViewLoad() {
    // The callback is set before the animation starts, so that its end finds the next step in
    // place.
    animationSequencer->SetAnimationEndCallback({this, &OOCCarouselSurfacingView::AnimationSequence});
    animationSequencer->PlayAnimationAndInit("s1", 0);
}

void OOCCarouselSurfacingView::AnimationSequence() {
    // Taps do nothing during "s1"; from here on the first one skips, and later ones are ignored.
    skipAllowed = true;
    animationSequencer->SetAnimationEndCallback({this, &OOCCarouselSurfacingView::AnimationCompleted});
    animationSequencer->PlayAnimationWithoutInit("s2", 0);
}

void OOCCarouselSurfacingView::SkipAnimation() {
    if (!skipAllowed || skipped) return;
    skipped = true;
    animationSequencer->Skip();
    velisto::Tweener::SkipTweensInAScreen(this);
}

// The screen alpha runs from 1 to 0 while the view grows from 1 to 9 times its size.
// ScaleTweenCompleted follows the zoom, not the fade, so without the scale tween the view would
// stay on the overlay.
void OOCCarouselSurfacingView::AnimationCompleted() {
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 1, 0, kFadeFrames, {},
                               {this, &OOCCarouselSurfacingView::SetScreenAlpha});
    const velisto::EngineUtils& screen = *velisto::EngineUtils::GetInstance();
    TweenProportionalScaleTo(screen.screenWidth, screen.screenHeight, velisto::kTweenEaseNone, kZoomFrames, 1, kZoomTo);
    FadeMusic(1.0f);
}

void OOCCarouselSurfacingView::ScaleTweenCompleted() {
    TWWidgetView::ScaleTweenCompleted();
    if (OOCCarouselSurfacingDelegate* delegate = carouselDelegate.Get())
        delegate->OOCCarouselSurfacingAnimationCompleted();
    // The interactive list was given a plain pointer, so the view leaves it before the overlay
    // lets go of the view. That removal may destroy this object, and what follows it uses no
    // member.
    Overlay()->RemoveInteractiveList(this);
    Overlay()->RemoveVLSUpdatable(kName, false);
    TWCasinoManager::GetInstance()->SetVisibleHTMLViews(true);
}

void OOCCarouselSurfacingView::Draw() {
    const velisto::EngineUtils& screen = *velisto::EngineUtils::GetInstance();
    if (screen.IsPortrait()) {
        const auto width = static_cast<float>(screen.screenWidth);
        const auto height = static_cast<float>(screen.screenHeight);
        // Reaches half a screen beyond each edge: at 400 by 800 it spans -200 to 600 across and
        // -400 to 1200 down. It is drawn before the view, so it lies behind the animation.
        velisto::GLUtils::DrawRect({{-width / 2, -height / 2}, {2 * width, 2 * height}}, {0, 0, 0, 1});
    }
    TWWidgetView::Draw();
}

// The tweens call back into this view, so they must not outlive it.
void OOCCarouselSurfacingView::OnViewUnload() { velisto::Tweener::RemoveTweensInAScreen(this); }

} // namespace tarnwick
