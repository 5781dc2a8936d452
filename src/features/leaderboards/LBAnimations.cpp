/*
 * Builds the celebration popups for a rank gained and for weekly and tournament wins, and runs
 * them step by step. PlayAnimation only prepares a popup; LoadContent loads its layouts, makes it
 * the current animation and starts step 0. From then on callbacks drive it: a finished sequence
 * reaches SequenceCompleteHandle, finished tweens lead back to PlayNativeAnim, and ProcessEvent
 * starts the next sequence on the current animation. The winner screens read the singleton's rank
 * while the layout is built and its rewardAmount when the blast ends, so both have to be set
 * before those moments.
 */
#include "features/leaderboards/LBAnimations.h"

#include "casino/CasinoAccess.h"
#include "display/sprites/VLSParticleEmitter.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "engine/graphics/EngineTexture.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "net/assets/PlatformFontAssetManager.h"
#include "net/assets/TWProfilePicLoader.h"
#include "ui/animation/TWAnimationSequenceV2.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWIncrementerLabel.h"

using velisto::kTweenEaseNone;
using velisto::LayoutEntry;
using velisto::Tweener;
using velisto::VLSBasicObject;
using velisto::VLSDrawable;
using namespace whitelabel;

namespace tarnwick {
namespace {

constexpr char kBackground[] = "LeaderboardBg";
constexpr char kBackgroundExtension[] = "jpg";
constexpr float kQuietMusic = 0.1f;
constexpr int kMusicFadeFrames = 30;
constexpr int kNativeWaitFrames = 90;
constexpr int kZoomFrames = 5;
constexpr float kZoom = 0.15f;
constexpr int kLastBeat = 5;
constexpr int kArrowFrames = 10;
constexpr int kRollUpSteps = 60;
constexpr int kPodiumPlaces = 3;
constexpr std::size_t kWinnerNameLength = 10;
// Emitter time per update, whatever time really passed: 50 updates advance a particle system by 1.
constexpr float kLBParticleStep = 0.02f;

bool MusicOn() { return TWGame::GetInstance()->getStatusMusic(); }

/// The entry, playing the animation of another object of the same sheet as `sibling`.
LayoutEntry WithAnimationOf(const LayoutEntry& entry, const std::string& sibling, const std::string& object) {
    LayoutEntry copy = entry;
    const std::size_t slash = sibling.find('/');
    // Keeps the sheet before the slash and swaps the object: sibling "Board/Glow" with object
    // "Arrow" gives "Board/Arrow". A sibling without a slash counts as the sheet's name itself.
    copy.frameName = (slash == std::string::npos ? sibling : sibling.substr(0, slash)) + "/" + object;
    copy.isAnimation = true;
    return copy;
}

// Counted in characters, so that a name in any script is cut as one in Latin letters is, and never inside a letter.
std::string WinnerName() {
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    const std::string name = social && social->IsLoggedIn() ? social->GetFirstName() : "You";
    if (velisto::CountCharacters(name) <= kWinnerNameLength) return name;
    return std::string(velisto::FirstCharacters(name, kWinnerNameLength + 1)) + "..";
}

} // namespace

LBAnimations* LBAnimations::GetInstance() {
    // Never deleted, so it outlives the popups, and a late UnloadContent can still clear
    // currentAnimation.
    static auto* const instance = new LBAnimations;
    return instance;
}

Ref<TWPopupScreen> LBAnimations::PlayAnimation(LBAnimType type) {
    Ref<LBAnimation> popup;
    switch (type) {
    case LBAnimType::RankUp:
        if (TWLeaderboardManager* board = TWGame::GetLeaderboardManager()) board->setRankUpTriggered(true);
        popup = MakeRef<LBAnimation>(type);
        popup->AddLayout("LeaderboardFireworksAnim", 1);
        popup->AddLayout("LeaderboardRankUpScreen", 1);
        popup->SetupSequencer("LeaderboardRankUpAnim.json");
        break;
    case LBAnimType::WeeklyWinner:
    case LBAnimType::TournamentWinner:
        popup = MakeRef<LBAnimation>(type);
        popup->AddLayout("LeaderboardFireworks", 1);
        popup->AddLayout("LeaderboardRewardScreen", 2);
        popup->AddLayout("LeaderboardBadgeAnim", 1);
        popup->SetupSequencer(type == LBAnimType::WeeklyWinner ? "LeaderboardWeeklyWinner.json"
                                                               : "DueloraWinnerV2.json");
        popup->InitFontHandler("LBWeeklyWinnerFontConfig.json");
        break;
    default: return nullptr;
    }
    return popup;
}

void LBAnimations::ProcessEvent(LBAnimType type, int step) {
    LBAnimation* animation = GetInstance()->currentAnimation.Get();
    // Without a loaded popup a step is dropped, so one that comes after unloading starts nothing.
    if (!animation) return;
    if (type == LBAnimType::RankUp) {
        switch (step) {
        case 0:
            animation->PlaySequence("entryAnim", true);
            animation->PlayNativeAnim();
            // The app answers with a fetch of the weekly board, without the spinner.
            TWGame::GetInstance()->LoadPopup("Leaderboard", false, false, nullptr);
            return;
        case 1:
            if (TWLeaderboardManager* board = TWGame::GetLeaderboardManager())
                board->ShowLoaderWhenResponseInProgress();
            return;
        case 2: animation->PlaySequence("starAnim", false); return;
        default: return;
        }
    }
    switch (step) {
    case 0: animation->PlaySequence("entryAnim", true); return;
    case 1:
        animation->PlaySequence("blastAnim", false);
        animation->PlayNativeAnim();
        return;
    case 2: animation->PlaySequence("exitAnim", false); return;
    default: return;
    }
}

// The volume is read in the initialiser list, before the fade in the body starts; read later, it
// could be the lowered one, and the destructor would restore that.
LBAnimations::LBAnimation::LBAnimation(LBAnimType type)
    : TWPopupScreen(false), animType(type), savedMusicVolume(EngineAudio::Shared().GetMusicVolume()) {
    setShowBlackBG(false);
    if (MusicOn()) GameDelegate().BackgroundMusicFadeInOut(kQuietMusic, kMusicFadeFrames);
}

LBAnimations::LBAnimation::~LBAnimation() {
    // The music setting is asked anew, so music switched off in the meantime is not faded in
    // again.
    if (MusicOn() && TWGame::GetTWGameDelegate()) {
        GameDelegate().BackgroundMusicFadeInOut(savedMusicVolume, kMusicFadeFrames);
    }
}

void LBAnimations::LBAnimation::AddLayout(const std::string& name, int sheetCount) {
    layoutNames.push_back(name);
    layoutSheetCounts.push_back(sheetCount);
}

void LBAnimations::LBAnimation::SetupSequencer(const std::string& animationFile) {
    sequencer = MakeRef<TWAnimationSequenceV2>(this);
    sequencer->PreLoadAnimations(animationFile);
}

void LBAnimations::LBAnimation::InitFontHandler(const std::string& fontFile) {
    // The popup owns the manager and hands the screen a bare pointer, so fontManager must not be
    // reset or replaced while labels are still made with it.
    fontManager = std::make_unique<velisto::PlatformFontAssetManager>();
    fontManager->LoadFontConfigFile(fontFile);
    SetPlatformFontAssetManager(fontManager.get());
}

void LBAnimations::LBAnimation::LoadContent() {
    TWPopupScreen::LoadContent();
    Casino().SetVisibleHTMLViews(false);
    LoadBg();
    for (std::size_t layout = 0; layout < layoutNames.size(); ++layout) {
        LoadLayout(layoutNames[layout], layoutSheetCounts[layout]);
    }
    // Set after the layouts are in and before step 0, which ProcessEvent would drop without a
    // current animation.
    GetInstance()->currentAnimation = this;
    ProcessEvent(animType, 0);
    TWGame::GetSideMenuManager()->setEnableManualMode(true);
}

void LBAnimations::LBAnimation::UnloadContent() {
    TWPopupScreen::UnloadContent();
    Casino().SetVisibleHTMLViews(true);
    TWGame::GetSideMenuManager()->setEnableManualMode(false);
    UnloadBg();
    if (TWGenericHud* hud = GenericHud()) hud->RefreshHUD(false);
    // Only its own entry is cleared: a popup loaded later may already have taken the place.
    if (GetInstance()->currentAnimation.Get() == this) GetInstance()->currentAnimation = nullptr;
}

void LBAnimations::LBAnimation::LoadBg() {
    velisto::VLSTexture2D* texture = velisto::VLSTextureCache::LoadTexture(kBackground, false, kBackgroundExtension);
    if (!texture || !texture->engineTexture) return;
    const EngineSize size = texture->engineTexture->GetContentSize();
    auto background = velisto::MakeOwned<VLSBasicObject>();
    // The object is half the texture's size: a texture of 2048 by 1536 is shown at 1024 by 768.
    background->InitializeSimple(0, 0, size.width / 2, size.height / 2, texture);
    const EnginePoint centre = velisto::DesignArea().Center();
    background->SetCenter(centre.x, centre.y);
    addDisplayChild(std::move(background));
}

void LBAnimations::LBAnimation::UnloadBg() { velisto::VLSTextureCache::UnloadTexture(kBackground); }

void LBAnimations::LBAnimation::PlaySequence(const std::string& name, bool init) {
    // With no sequencer nothing plays and no end is reported, so the chain of steps stops here.
    // The callback is set before the start so that no end is missed.
    if (!sequencer) return;
    sequencer->SetAnimationEndCallback({this, &LBAnimation::SequenceCompleteHandle});
    if (init) {
        sequencer->PlayAnimationAndInit(name);
    } else {
        sequencer->PlayAnimationWithoutInit(name);
    }
}

void LBAnimations::LBAnimation::SequenceCompleteHandle(EngineObject* ended) {
    const std::string name = tree::Text(ended);
    if (animType == LBAnimType::RankUp) {
        // The ends of entryAnim and starAnim need no answer here: the beats are paced by tweens,
        // and only the exit closes the popup.
        if (name != "exitAnim") return;
        ClosePopUp();
        return ProcessEvent(animType, 1);
    }
    if (name == "entryAnim") {
        // Set before the step, since step 1 calls PlayNativeAnim at once and 4 selects the branch
        // that only starts particles.
        nativeStep = 4;
        ProcessEvent(animType, 1);
        velisto::Post("CLOSE_LEADERBOARD_POPUP");
    } else if (name == "blastAnim") {
        for (const Weak<TWIncrementerLabel>& label : countingLabels) {
            // Only the reward's label is started; it counts while the exit sequence, begun right
            // after the loop, plays.
            if (!label || label->getName() != "RewardAmount") continue;
            label->StartUpdate();
            label->GetIncrementer()->UpdateTo(GetInstance()->rewardAmount, kRollUpSteps);
        }
        ProcessEvent(animType, 2);
    } else if (name == "exitAnim") {
        ClosePopUp();
    }
}

// Index 0 stands apart from the rest. For a rank-up it is RocketGlow, held back for the exit while
// the other two start with the first beat; for a winner it is the Glitter that AddBadge adds.
void LBAnimations::LBAnimation::StartEmitters(bool first, bool rest) {
    for (std::size_t index = 0; index < emitters.size(); ++index) {
        if (emitters[index] && (index == 0 ? first : rest)) emitters[index]->setActive(true);
    }
}

// The rank-up waits, then beats six times, growing and shrinking, before its exit; a winner only starts its particles.
void LBAnimations::LBAnimation::PlayNativeAnim() {
    engine::Log("LBAnim::PlayNativeAnim : %d", nativeStep);
    switch (nativeStep) {
    case 0:
        // The tween serves as a delay of 90 frames: its value moves nativeStep from 0 to 1, and
        // its end calls this method again with that step.
        Tweener::AddTween(kTweenEaseNone, 0, 1, kNativeWaitFrames, {this, &LBAnimation::PlayNativeAnim},
                          {this, &LBAnimation::NativeAnimUpdater});
        return;
    case 1:
        if (beatCount == 0) {
            ProcessEvent(animType, 2);
            StartEmitters(false, true);
            particlesOn = true;
            TriggerArrowAnim();
        }
        break;
    case 2: ++beatCount; break;
    case 3:
        PlaySequence("exitAnim", false);
        StartEmitters(true, false);
        return;
    case 4:
        particlesOn = true;
        StartEmitters(true, false);
        return;
    default: return;
    }
    // Steps 1 and 2 both leave the switch to arrive here, where one half of a beat takes 5 frames;
    // six beats of two halves make 12 tweens and 60 frames.
    Tweener::AddTween(kTweenEaseNone, 0, kZoom, kZoomFrames, {this, &LBAnimation::SurfacingZoomComplete},
                      {this, &LBAnimation::SurfacingZoomUpdate});
}

// The cast cuts the fraction, so 0.99 still gives step 0 and only the full 1 gives step 1; the
// tween's end value has to arrive before its completion call.
void LBAnimations::LBAnimation::NativeAnimUpdater(double value) { nativeStep = static_cast<int>(value); }

void LBAnimations::LBAnimation::SurfacingZoomUpdate(double value) {
    // Each half begins at scale 1: the growing one ends at 1.15, the shrinking one at 0.85.
    const float scale = static_cast<float>(nativeStep == 1 ? 1 + value : 1 - value);
    for (const char* name : {"RankUp", "RankUpAnim"}) {
        if (auto* object = GetLayoutObjectByName<VLSBasicObject>(name)) object->SetScaleFromCenter(scale);
    }
}

void LBAnimations::LBAnimation::SurfacingZoomComplete() {
    engine::Log("LBAnim::Beat : %d", beatCount);
    auto* sparkle = GetLayoutObjectByName<VLSBasicObject>("RankUpAnim");
    if (beatCount == 0 && sparkle) sparkle->SetAnimated(true);
    // The count is raised as a shrinking half begins: it is 1 after the first beat and 6 after the
    // sixth, which is over the limit of 5 and moves on to step 3, the exit. Until then steps 1 and
    // 2 take turns.
    if (beatCount > kLastBeat) {
        if (sparkle) sparkle->SetAnimated(false);
        nativeStep = 3;
    } else {
        nativeStep = nativeStep == 1 ? 2 : 1;
    }
    PlayNativeAnim();
}

void LBAnimations::LBAnimation::TriggerArrowAnim() {
    Tweener::AddTween(kTweenEaseNone, 0, 0.5f, kArrowFrames, {this, &LBAnimation::ArrowAnimComplete},
                      {this, &LBAnimation::ArrowAnimUpdate});
}

void LBAnimations::LBAnimation::SetAlpha(const char* name, double alpha) {
    if (auto* object = GetLayoutObjectByName<VLSBasicObject>(name)) object->SetAlpha(static_cast<float>(alpha));
}

// The arrows fade in turns, from the middle pair outwards.
void LBAnimations::LBAnimation::ArrowAnimUpdate(double v) {
    switch (arrowPhase) {
    case 0:
        for (const char* name : {"ArrowLeftMiddle", "ArrowRightMiddle"}) SetAlpha(name, 0.5 - v);
        return;
    case 1:
        for (const char* name : {"ArrowLeftTop", "ArrowRightTop"}) SetAlpha(name, 0.5 - 2 * v);
        for (const char* name : {"Arrow", "ArrowRightBottom"}) SetAlpha(name, 0.5 + v);
        return;
    case 2:
        for (const char* name : {"ArrowLeftMiddle", "ArrowRightMiddle"}) SetAlpha(name, 0.5 + 2 * v);
        for (const char* name : {"Arrow", "ArrowRightBottom"}) SetAlpha(name, 0.5 - v);
        return;
    case 3:
        for (const char* name : {"ArrowLeftMiddle", "ArrowRightMiddle"}) SetAlpha(name, 0.5 - 2 * v);
        for (const char* name : {"ArrowLeftTop", "ArrowRightTop"}) SetAlpha(name, 0.5 + v);
        return;
    default: return;
    }
}

void LBAnimations::LBAnimation::ArrowAnimComplete() {
    // Four phases of 10 frames make a round of 40 frames; the round repeats without an end of its
    // own.
    arrowPhase = arrowPhase == 3 ? 0 : arrowPhase + 1;
    TriggerArrowAnim();
}

void LBAnimations::LBAnimation::Update(std::int64_t time) {
    TWPopupScreen::Update(time);
    if (particlesOn) {
        for (const Weak<velisto::VLSParticleEmitter>& emitter : emitters) {
            if (emitter && emitter->getActive()) emitter->updateWithDelta(kLBParticleStep);
        }
    }
    for (const Weak<TWIncrementerLabel>& label : countingLabels) {
        if (!label) continue;
        label->Update();
        label->UpdateLabelWithCommas();
    }
}

VLSDrawable* LBAnimations::LBAnimation::CreateEntry(const LayoutEntry& entry) {
    // Recorded before anything is built, and for entries that are then left out too, so that later
    // entries can borrow the sheet.
    frameNames[entry.name] = entry.frameName;
    return animType == LBAnimType::RankUp ? CreateRankUpEntry(entry) : CreateWinnerEntry(entry);
}

VLSDrawable* LBAnimations::LBAnimation::CreateRankUpEntry(const LayoutEntry& entry) {
    if (entry.type == "Particle") return addDisplayChild(entry.Make<VLSBasicObject>());
    if (entry.NameContains("Arrow")) {
        // The other arrows play Arrow's animation at their own places. Arrow must come earlier in
        // the layout, or frameNames has no sheet to lend.
        const LayoutEntry arrow = entry.name == "Arrow" ? entry : WithAnimationOf(entry, frameNames["Arrow"], "Arrow");
        return addDisplayChild(arrow.Make<VLSBasicObject>());
    }
    if (entry.type == "Animation") {
        if (entry.name == "RankUpAnim") return addDisplayChild(entry.Make<VLSBasicObject>());
        if (entry.NameContains("FireworksAnim")) return AddFireworks(entry);
        return nullptr;
    }
    if (entry.name == "Badge" || entry.name == "RankUp" || entry.name == "RankUpStar") {
        return addDisplayChild(entry.Make<VLSBasicObject>());
    }
    return nullptr;
}

VLSDrawable* LBAnimations::LBAnimation::AddFireworks(const LayoutEntry& entry) {
    const std::pair<const char*, float> rockets[] = {{"RocketGlow", 0}, {"RocketGlow1", -80}, {"RocketGlow2", -80}};
    // All three are placed from the entry: a y of 300 gives 300, 220 and 220. Their order matters,
    // since StartEmitters treats the first one differently.
    for (const auto& [file, below] : rockets) {
        auto emitter = velisto::MakeOwned<velisto::VLSParticleEmitter>(file);
        emitter->setName(file);
        emitter->SetPosition(entry.x, entry.y + below);
        velisto::VLSParticleEmitter* drawn = addDisplayChild(std::move(emitter));
        AddLayoutObject(drawn);
        emitters.emplace_back(drawn);
    }
    LayoutEntry rocket = entry;
    rocket.frameName += "Left";
    rocket.isAnimation = true;
    return addDisplayChild(rocket.Make<VLSBasicObject>());
}

VLSDrawable* LBAnimations::LBAnimation::CreateWinnerEntry(const LayoutEntry& entry) {
    if (entry.type == "Label") return AddWinnerLabel(entry);
    if (entry.type != "Animation") return nullptr;
    const std::int64_t rank = GetInstance()->rank;
    // Ranks 1 to 3 select frames 0 to 2; a rank of 0, a negative one or 4 and up leaves the frame
    // that the object starts with.
    const bool podium = rank >= 1 && rank <= kPodiumPlaces;
    if (entry.name == "Badge") return AddBadge(entry);
    if (entry.name == "NameBase") {
        VLSBasicObject* base = addDisplayChild(entry.Make<VLSBasicObject>());
        base->SetAnimated(false);
        if (podium) base->SetFrame(static_cast<int>(rank) - 1);
        return base;
    }
    // One corner's art serves all four by mirroring: the top right is flipped sideways, the bottom
    // left upside down, the bottom right both ways.
    const bool bottom = entry.name == "ExplositionAnimBottomLeft" || entry.name == "ExplositionAnimBottomRight";
    const bool right = entry.name == "ExplositionAnimTopRight" || entry.name == "ExplositionAnimBottomRight";
    if (entry.NameContains("ExplositionAnim")) {
        const char* first = "ExplositionAnimTopLeft";
        // The top left entry must come first in the layout, as the others take their sheet from
        // its frame name.
        const LayoutEntry source = entry.name == first ? entry : WithAnimationOf(entry, frameNames[first], first);
        VLSBasicObject* blast = addDisplayChild(source.Make<VLSBasicObject>());
        blast->SetFlipVertical(bottom);
        blast->SetFlipHorizontal(right);
        return blast;
    }
    if (entry.NameContains("BadgeAnim")) {
        // Mirrored only when BadgeAnimLeft has already been built, so the left piece must come
        // first in the layout; a lone piece keeps its own direction.
        const bool mirrored = entry.name != "BadgeAnimLeft" && GetLayoutObjectByName<VLSBasicObject>("BadgeAnimLeft");
        VLSBasicObject* glint = addDisplayChild(entry.Make<VLSBasicObject>());
        glint->SetFlipHorizontal(mirrored);
        return glint;
    }
    if (entry.name == "BadgetAnimTop" || entry.NameContains("Fireworks") || entry.name == "TitleGlowAnim") {
        return addDisplayChild(entry.Make<VLSBasicObject>());
    }
    return nullptr;
}

// The badge stands above the glitter and the player's picture.
VLSDrawable* LBAnimations::LBAnimation::AddBadge(const LayoutEntry& entry) {
    auto glitter = velisto::MakeOwned<velisto::VLSParticleEmitter>("Glitter");
    glitter->SetPosition(entry.x, entry.y);
    emitters.emplace_back(addDisplayChild(std::move(glitter)));
    AddPlayerPicture(entry);
    auto badge = entry.Make<VLSBasicObject>();
    badge->SetAnimated(false);
    const std::int64_t rank = GetInstance()->rank;
    if (rank >= 1 && rank <= kPodiumPlaces) badge->SetFrame(static_cast<int>(rank) - 1);
    return addDisplayChild(std::move(badge));
}

// A guest keeps the badge's own art, drawn above the glitter; a player's picture takes its place.
void LBAnimations::LBAnimation::AddPlayerPicture(const LayoutEntry& badge) {
    auto* mask = GetLayoutObjectByName<VLSBasicObject>("RankMask");
    // maskArt keeps the removed object alive until the method ends, so mask can still be read
    // below and then unregistered. For a guest the same object goes back in, now above the
    // glitter.
    velisto::Owned<VLSBasicObject> maskArt = mask ? removeDisplayChild(mask) : nullptr;
    const std::string userId = PlayerService().GetUserId();
    if (userId.find("TW_") != std::string::npos) {
        if (maskArt) addDisplayChild(std::move(maskArt));
        return;
    }
    // The mask's art may lie on another sheet of the layout than the badge's.
    const std::string maskSheet = mask ? mask->GetAnimationName() : badge.frameName;
    LayoutEntry entry = WithAnimationOf(badge, maskSheet, "RankMask");
    entry.name = "RankMask";
    // WithAnimationOf marks its copy as an animation, but the mask is a still picture.
    entry.isAnimation = false;
    auto picture = entry.Make<TWProfilePicLoader>();
    TWFacebookAdapter* social = TWFacebookAdapter::GetInstance();
    // A player who is no guest but has no Facebook session gets the picture object without a photo
    // being requested.
    if (social && social->IsLoggedIn()) {
        std::string socialId = userId;
        const std::string prefix = PlayerService().getPreFix();
        // Strips the prefix from the front only: with the prefix "ab_", "ab_123" becomes "123",
        // and an id without it stays whole.
        if (!prefix.empty() && socialId.starts_with(prefix)) socialId.erase(0, prefix.size());
        picture->Init(velisto::VLSUtils::GetFacebookProfilePicURL(socialId, "square", 150, 150),
                      velisto::VLSFileSaverAdapter::GetFilePathInDocuments("Assets/" + socialId + "-hd.jpeg"), true,
                      "LBRewardScreenMask");
    }
    // The old mask is unregistered first, since the picture takes over the name RankMask.
    if (mask) RemoveLayoutObject(mask);
    AddLayoutObject(addDisplayChild(std::move(picture)));
}

VLSDrawable* LBAnimations::LBAnimation::AddWinnerLabel(const LayoutEntry& entry) {
    if (entry.name == "RewardAmount") {
        auto* label = AddLabel<TWDigitIncrementerLabel>(entry, "0");
        if (!label) return nullptr;
        // Starts at 0 and hidden; being in countingLabels lets Update advance it and the end of
        // the blast find it by name.
        label->GetIncrementer()->InitValues(0, 0, 1);
        label->SetVisible(false);
        countingLabels.emplace_back(label);
        return label;
    }
    if (entry.name == "RewardName") return AddLabel(entry, WinnerName());
    return nullptr;
}

} // namespace tarnwick
