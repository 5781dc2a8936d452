/*
 * Plays the lounge's reveal as a chain of cards, each of which adds its successor to the screen
 * manager from its own CloseExistingScreen. UnlockedGPScreen leads to GPPickBonusScreen and that
 * to GoToGPPopup, which either ends the chain or hands on to RevivadUnlockScreen. The ending has
 * two halves: closing the last card posts ExitSurfacing, while its UnloadContent drops the
 * placeholder and clears the game's reveal flag. Where a card has an ArrangeLayouts, it runs after
 * the layout is loaded, because it looks objects up by name.
 */
#include "games/lounge/UnlockedGPScreen.h"

#include "casino/CasinoAccess.h"
#include "casino/WLUtility.h"
#include "core/TWGameEvents.h"
#include "display/screens/VLSLoadingScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "engine/graphics/MatrixStack.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/GPDummyScreen.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "net/assets/CustomAssetsManager.h"
#include "services/analytics/PlayerReports.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/PlaySoundEffect.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

constexpr const char* kPack = "goldParlor";
constexpr const char* kStarAnimations = "SurfacingAnimConfig.json";
constexpr const char* kBallAnimations = "RevivadUnlockScreenAnim.json";
constexpr const char* kStarLoop = "StarAnimLoop";
constexpr const char* kBallLoop = "BallAnimLoop";
constexpr int kGlowSwapTicks = 10;
// Emitters advance by this fixed step on each update, whatever time has passed: the Update methods
// here ignore their milliseconds argument.
constexpr float kEmitterStep = 0.02f;
constexpr int kMusicFadeFrames = 30;

/// A downloaded replacement of the layout when the pack has one, else the packaged layout.
void LoadLayoutOrCustom(velisto::VLSLayouter& screen, const char* customName, const char* layout) {
    // An empty path means that the pack has no replacement. The packaged layouts go in with a
    // texture count of 1, but a replacement's count has to be asked for.
    const std::string custom =
        whitelabel::CustomAssetsManager::GetInstance()->CheckAndReturnAssetPath(kPack, customName);
    if (custom.empty()) {
        screen.LoadLayout(layout, 1);
    } else {
        screen.LoadLayout(custom,
                          static_cast<int>(whitelabel::WLUtility::GetInstance()->GetTextureCountForLayout(custom)));
    }
}

void ReportSurfacing(const std::string& label) {
    const TWGameDelegate* game = TWGame::GetTWGameDelegate();
    // Without a game delegate the report still goes out, with a bare "open_from_" as its source.
    ReportGUI("gold_parlor_surfacing", label, "open_from_" + (game ? game->getActiveScreenName() : std::string()));
}

void OpenLounge() {
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(MakeRef<goldparlor::GPDummyScreen>(false).Get(), false,
                                                         nullptr);
}

/// Lets the popups that waited behind the reveal's placeholder come on.
void EndReveal() { velisto::Post(TWGameEvents::ExitSurfacing); }

/// The way into the lounge says nothing of the reveal's end: its screen change takes every screen away, the
/// placeholder among them. The game lets go of the placeholder as the last card leaves, or the end of a later reveal
/// would close it a second time.
void DropPlaceholder() { TWGame::GetInstance()->CloseDummyPopup(); }

void ReportRelease(const std::string& label) { ReportGUI("gold_parlor", "gold_parlor_release", label); }

/// A particle emitter for a layout entry: "star_2" is a second emitter of the file "star".
velisto::VLSParticleEmitter* AddEmitter(velisto::VLSLayouter& screen, const velisto::LayoutEntry& entry,
                                        const std::string& texturePath,
                                        std::vector<Weak<velisto::VLSParticleEmitter>>& emitters) {
    // The cut is at the first underscore, so "ball_left_2" would read the file "ball". A name
    // without one is taken whole, since find then returns npos. The full name is still set on the
    // emitter, which keeps two emitters of one file apart.
    auto emitter = velisto::MakeOwned<velisto::VLSParticleEmitter>(entry.name.substr(0, entry.name.find('_')));
    emitter->setName(entry.name);
    emitter->setActive(true);
    emitter->SetPosition(entry.x, entry.y);
    if (!texturePath.empty()) emitter->LoadCustomTexture(texturePath);
    // The screen takes over the emitter here. The list gets only a weak handle, which is why the
    // Update loops test each one before they advance it.
    velisto::VLSParticleEmitter* added = screen.addDisplayChild(std::move(emitter));
    screen.AddLayoutObject(added);
    emitters.emplace_back(added);
    return added;
}

} // namespace

void UnlockedGPScreen::Show() { velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<UnlockedGPScreen>()); }

void UnlockedGPScreen::LoadContent() {
    animationSequencer = MakeRef<TWAnimationSequenceV2>(this);
    animationSequencer->PreLoadAnimations(kStarAnimations);
    ballAnimationSequencer = MakeRef<TWAnimationSequenceV2>(this);
    ballAnimationSequencer->PreLoadAnimations(kBallAnimations);
    // Has to be known before the entries are made, because CreateEntry hands it to each emitter.
    // It stays empty when the pack has no ball texture, and the emitters then skip the custom one.
    ballTexturePath = whitelabel::CustomAssetsManager::GetInstance()->CheckAndReturnTexturePath(kPack, "Ball");
    LoadLayoutOrCustom(*this, "CustomUnlockedGP", "UnlockedGP");
    // The lock's animation is a packaged layout of its own, so it is loaded even when the pack
    // replaces the main layout.
    LoadLayout("UnlockedGPLockAnim", 1);
    TransitionController::LoadContent();
    TimeOut();
    ArrangeLayouts();
}

velisto::VLSDrawable* UnlockedGPScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Rect" || entry.type == "Animation") {
        velisto::VLSBasicObject* object = AddSprite(entry);
        // The two glows are kept apart from the other sprites because Update swaps them; a layout
        // that lacks either one simply has no swapping.
        if (entry.name == "Glow2Clockwise") glowClockwise = object;
        if (entry.name == "Glow2AntiClockwise") glowAntiClockwise = object;
        return object;
    }
    if (entry.type != "ParticleAnim") return nullptr;
    return AddEmitter(*this, entry, ballTexturePath, particleEmitters);
}

void UnlockedGPScreen::ArrangeLayouts() {
    animationSequencer->SetAnimationEndCallback({this, &UnlockedGPScreen::AnimationCompleted});
    animationSequencer->PlayAnimationAndInit(kStarLoop);
    ballAnimationSequencer->SetAnimationEndCallback({this, &UnlockedGPScreen::BallAnimCompleted});
    ballAnimationSequencer->PlayAnimationAndInit(kBallLoop);
    if (auto* unlocked = GetLayoutObjectByName<velisto::VLSBasicObject>("Unlocked")) {
        unlocked->SetAnimSpeed(0.5f);
        unlocked->SetAnimationLoopCount(0);
    }
    // This start matches clockwiseGlowShown, which begins as true, so the first swap in Update
    // really changes the picture.
    if (glowClockwise) glowClockwise->SetVisible(true);
    if (glowAntiClockwise) glowAntiClockwise->SetVisible(false);
}

// The star loop is made here: each end of the sequence starts it again, and only the first play,
// in ArrangeLayouts, goes through the init variant. Once UnloadContent has cleared the sequencer,
// a late end does nothing.
void UnlockedGPScreen::AnimationCompleted() {
    if (animationSequencer) animationSequencer->PlayAnimationWithoutInit(kStarLoop);
}

void UnlockedGPScreen::BallAnimCompleted() {
    if (ballAnimationSequencer) ballAnimationSequencer->PlayAnimationWithoutInit(kBallLoop);
}

void UnlockedGPScreen::Update(std::int64_t) {
    // The sound waits until the card has come in, and the flag is cleared so that later updates
    // don't play it again.
    if (tweenInCompleted && lockSoundPending) {
        lockSoundPending = false;
        velisto::PlaySoundEffect("LockAnim.mp3");
    }
    // The counter is raised before the test, so swaps fall on updates 10, 20, 30 and so on. On
    // update 10 the clockwise glow goes off and the other comes on.
    if (++tickCounter % kGlowSwapTicks == 0 && glowClockwise && glowAntiClockwise) {
        clockwiseGlowShown = !clockwiseGlowShown;
        glowClockwise->SetVisible(clockwiseGlowShown);
        glowAntiClockwise->SetVisible(!clockwiseGlowShown);
    }
    for (const Weak<velisto::VLSParticleEmitter>& emitter : particleEmitters) {
        if (emitter) emitter->updateWithDelta(kEmitterStep);
    }
}

void UnlockedGPScreen::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void UnlockedGPScreen::CloseExistingScreen() {
    TransitionController::CloseExistingScreen();
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<GPPickBonusScreen>());
}

void UnlockedGPScreen::UnloadContent() {
    // Letting go of both sequencers before the base class unloads also stops the loops, as the end
    // callbacks test these pointers before they play again.
    animationSequencer = nullptr;
    ballAnimationSequencer = nullptr;
    TransitionController::UnloadContent();
}

void GPPickBonusScreen::LoadContent() {
    LoadLayoutOrCustom(*this, "CustomGPSurfacingPickBonusScreen", "GPSurfacingPickBonusScreen");
    TransitionController::LoadContent();
    // This card wires no button of its own, so the timeout is what moves the reveal on to
    // GoToGPPopup.
    TimeOut();
}

void GPPickBonusScreen::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void GPPickBonusScreen::CloseExistingScreen() {
    TransitionController::CloseExistingScreen();
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<GoToGPPopup>());
}

GoToGPPopup::GoToGPPopup()
    : defaults(whitelabel::GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>(
          goldparlor::GoldParlorDefaultsVO::kSheet)) {
    // A missing defaults sheet gives the standard flow, with its buttons and no further card. The
    // choice is made once, in the constructor, because loading, updating and closing all depend on
    // it and have to agree.
    standardFlow = !defaults || !defaults->enableLoungeCustomSurfacingScreen;
}

GoToGPPopup::~GoToGPPopup() = default;

void GoToGPPopup::LoadContent() {
    LoadLayoutOrCustom(*this, "CustomGoToGoldParlorScreen", "GoToGoldParlorScreen");
    TransitionController::LoadContent();
    // Has to come before the custom flow's branch, which hides the button that is found here.
    ArrangeLayouts();
    if (!standardFlow) {
        TimeOut();
        if (takeMeButton) takeMeButton->SetVisible(false);
    }
    // This setting is separate from the one behind standardFlow, so the popup is recorded for a
    // custom lounge in either flow.
    if (defaults && defaults->enableCustomLounge) {
        whitelabel::PlayerRecord().CustomLoungePopupTriggered(defaults->customLoungeName);
    }
}

velisto::VLSDrawable* GoToGPPopup::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type != "Button") return nullptr;
    // Buttons start with an empty callback; ArrangeLayouts gives "CloseBtn" and "TakeMeBtn" their
    // actions by name, and a button of another name gets none.
    return addDisplayChild(entry.Make<TWButton>(Callback()));
}

void GoToGPPopup::ArrangeLayouts() {
    closeButton = GetButtonByName("CloseBtn");
    if (closeButton) {
        closeButton->SetCallback({this, &GoToGPPopup::CloseExistingScreen});
        MakeEasyToHit(closeButton);
        AddToInteractiveList(closeButton);
        if (!standardFlow) closeButton->SetVisible(false);
    }
    takeMeButton = GetButtonByName("TakeMeBtn");
    if (takeMeButton) {
        takeMeButton->SetCallback({this, &GoToGPPopup::TakeMeButtonAction});
        AddToInteractiveList(takeMeButton);
    }
}

void GoToGPPopup::Update(std::int64_t) {
    // In the custom flow this card leaves the music alone, because RevivadUnlockScreen makes the
    // same fade call once it has come in. Either way the flag limits a card to one fade.
    if (!standardFlow || !tweenInCompleted || musicFaded) return;
    TWGame::GetTWGameDelegate()->BackgroundMusicFadeInOut(1.0f, kMusicFadeFrames);
    musicFaded = true;
}

void GoToGPPopup::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void GoToGPPopup::TakeMeButtonAction() {
    OpenLounge();
    ReportSurfacing("click");
}

void GoToGPPopup::CloseExistingScreen() {
    TransitionController::CloseExistingScreen();
    // The standard flow ends the reveal here. The custom flow must not post the event yet, or the
    // waiting popups would come on over the next card.
    if (standardFlow) {
        EndReveal();
        ReportSurfacing("close");
        return;
    }
    // Tells UnloadContent that the placeholder now belongs to RevivadUnlockScreen, which drops it
    // when it unloads.
    handedOn = true;
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<RevivadUnlockScreen>());
}

void GoToGPPopup::UnloadContent() {
    // A card taken away by a screen change or by the way into the lounge never set handedOn, so it
    // drops the placeholder itself.
    if (!handedOn) DropPlaceholder();
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    TransitionController::UnloadContent();
}

// The trigger is reported on construction, which happens as GoToGPPopup hands on, so it comes
// before any click or close report of this card.
RevivadUnlockScreen::RevivadUnlockScreen() { ReportRelease("trigger"); }

RevivadUnlockScreen::~RevivadUnlockScreen() = default;

void RevivadUnlockScreen::LoadContent() {
    LoadLayoutOrCustom(*this, "CustomGoldParlorFeatureScreen", "RevivadUnlockScreen");
    animationSequencer = MakeRef<TWAnimationSequenceV2>(this);
    animationSequencer->PreLoadAnimations(kBallAnimations);
    TransitionController::LoadContent();
    ArrangeLayouts();
}

velisto::VLSDrawable* RevivadUnlockScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    if (entry.type == "Button") return addDisplayChild(entry.Make<TWButton>(Callback()));
    if (entry.type == "Balls" || entry.type == "Animation") return AddSprite(entry);
    // The empty texture path makes AddEmitter skip the custom texture, so a "Ball" texture in the
    // pack changes UnlockedGPScreen alone.
    if (entry.type == "ParticleAnim") return AddEmitter(*this, entry, {}, particleEmitters);
    return nullptr;
}

void RevivadUnlockScreen::ArrangeLayouts() {
    if (TWButton* close = GetButtonByName("CloseBtn")) {
        close->SetCallback({this, &RevivadUnlockScreen::CloseExistingScreen});
        MakeEasyToHit(close);
        AddToInteractiveList(close);
    }
    if (TWButton* takeMe = GetButtonByName("TakeMeBtn")) {
        takeMe->SetCallback({this, &RevivadUnlockScreen::TakeMeBtnAction});
        AddToInteractiveList(takeMe);
    }
    animationSequencer->SetAnimationEndCallback({this, &RevivadUnlockScreen::BallAnimCompleted});
    // Starts the same ball sequence as on UnlockedGPScreen, and BallAnimCompleted keeps it going
    // in the same way.
    animationSequencer->PlayAnimationAndInit(kBallLoop);
}

void RevivadUnlockScreen::BallAnimCompleted() {
    if (animationSequencer) animationSequencer->PlayAnimationWithoutInit(kBallLoop);
}

void RevivadUnlockScreen::Update(std::int64_t) {
    if (tweenInCompleted && !musicFaded) {
        TWGame::GetTWGameDelegate()->BackgroundMusicFadeInOut(1.0f, kMusicFadeFrames);
        musicFaded = true;
    }
    for (const Weak<velisto::VLSParticleEmitter>& emitter : particleEmitters) {
        if (emitter) emitter->updateWithDelta(kEmitterStep);
    }
}

void RevivadUnlockScreen::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

void RevivadUnlockScreen::TakeMeBtnAction() {
    OpenLounge();
    ReportRelease("click");
}

void RevivadUnlockScreen::CloseExistingScreen() {
    // TakeMeBtnAction does not call this method, so a click is reported without ExitSurfacing
    // being posted.
    TransitionController::CloseExistingScreen();
    EndReveal();
    ReportRelease("close");
}

void RevivadUnlockScreen::UnloadContent() {
    // Unconditional, unlike in GoToGPPopup: no card follows this one, so nothing else could take
    // over the placeholder.
    DropPlaceholder();
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    TransitionController::UnloadContent();
}

} // namespace tarnwick
