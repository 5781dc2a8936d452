/*
 * Draws the VIP look over a machine icon and answers taps on a locked one. Layout entries arrive
 * one by one, and a matching entry fills a sprite made beforehand or creates one. No tier is
 * stored: ChangeStatus and IconTouched judge afresh, through IsOpen, from the values passed in. A
 * tap can start two separate tween chains, a long one that times the bubble and a short one that
 * swells the tier badge. Both call back into this object, so they must be gone before it is.
 */
#include "lobby/icons/TWGenericIconVIPOverlay.h"

#include "core/TWGame.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/tween/Tweener.h"
#include "ui/widgets/LayoutEntry.h"

namespace tarnwick {
namespace {

using velisto::Tweener;
using velisto::VLSBasicObject;

constexpr char kBenefitsPopup[] = "VIPBenefitsPopup";
constexpr int kBubbleTicks = 150;
constexpr int kPulseTicks = 10;
constexpr int kPulseSwells = 2;
constexpr float kPulseScale = 1.05f;

// An equal tier is enough: player tier 3 opens a machine of tier 3, while player tier 2 needs the
// unlocked flag.
bool IsOpen(int playerTier, int machineTier, bool unlocked) { return playerTier >= machineTier || unlocked; }

void Show(VLSBasicObject* sprite, bool shown) {
    if (sprite) sprite->SetVisible(shown);
}

} // namespace

TWGenericIconVIPOverlay::TWGenericIconVIPOverlay() {
    frame = AddChild<VLSBasicObject>();
    unlockedTag = AddChild<VLSBasicObject>();
    unlockTag = AddChild<VLSBasicObject>();
    unlockAt = AddChild<VLSBasicObject>();
    // Each stays empty, and draws nothing, until its entry is loaded.
    for (VLSBasicObject* sprite : {frame.Get(), unlockedTag.Get(), unlockTag.Get(), unlockAt.Get()}) {
        sprite->SetVisible(false);
    }
}

void TWGenericIconVIPOverlay::LoadObjects(const velisto::LayoutEntry& entry, EnginePoint centre, int playerTier,
                                          int machineTier, bool unlocked) {
    const bool open = IsOpen(playerTier, machineTier, unlocked);
    // Raises each sprite as it is filled, so the sprites stack in the order of their entries and
    // not in that of the constructor.
    const auto fill = [&](VLSBasicObject* sprite, bool shown) {
        sprite->InitFromLayout(entry.frameName, entry, entry.isAnimation);
        sprite->SetCenter(centre.x, centre.y);
        sprite->SetVisible(shown);
        setToTop(sprite);
        return sprite;
    };
    // For sprites that the constructor does not make: the member is null until its entry comes, so
    // other methods test it first.
    const auto fresh = [&](Weak<VLSBasicObject>& member, bool shown) {
        member = fill(AddChild<VLSBasicObject>(), shown);
        return member.Get();
    };
    // The tier is a still frame counted from 0: tier 3 stands on frame 2, and tiers 1 and 0 both
    // stand on frame 0.
    const auto standStill = [&](VLSBasicObject* sprite) {
        sprite->SetAnimSpeed(0);
        sprite->SetCurrentFrame(static_cast<float>(std::max(0, machineTier - 1)));
    };

    // "VIPUnlockedTagAnim" holds "VIPUnlockedTag", so it is asked first.
    if (entry.NameContains("VIPFrame")) {
        fill(frame, true);
    } else if (entry.NameContains("VIPUnlockedTagAnim")) {
        standStill(fresh(tierBadge, !open));
    } else if (entry.NameContains("VIPUnlockedTag")) {
        fill(unlockedTag, playerTier >= machineTier);
    } else if (entry.NameContains("VIPUnlockTag")) {
        fill(unlockTag, !open);
    } else if (entry.NameContains("VIPUnlockAt")) {
        standStill(fill(unlockAt, true));
    } else if (entry.NameContains("VIPUnlockAnim")) {
        // Loaded hidden and stopped; ChangeStatus rewinds it and sets it going each time it is
        // called for an open machine.
        VLSBasicObject* animation = fresh(unlockAnimation, false);
        animation->SetAnimSpeed(0.5f);
        animation->SetAnimationLoopCount(0);
        animation->SetCurrentFrame(0);
        animation->SetAnimated(false);
    } else if (entry.NameContains("VIPLockedInfo")) {
        fresh(infoBubble, false);
    }
}

void TWGenericIconVIPOverlay::ChangeStatus(int playerTier, int machineTier, bool unlocked) {
    const bool open = IsOpen(playerTier, machineTier, unlocked);
    Show(unlockedTag, open);
    Show(unlockTag, !open);
    Show(tierBadge, !open);
    if (open && unlockAnimation) {
        unlockAnimation->SetCurrentFrame(0);
        unlockAnimation->SetAnimated(true);
        unlockAnimation->SetVisible(true);
    }
}

void TWGenericIconVIPOverlay::IconTouched(int playerTier, int machineTier, bool unlocked) {
    // A layout without the bubble makes a locked tap do nothing here, the popup included.
    if (!infoBubble || IsOpen(playerTier, machineTier, unlocked)) return;
    if (infoBubble->IsVisible()) {
        TWGame::GetInstance()->LoadPopup(kBenefitsPopup, false, false);
        return;
    }
    infoBubble->SetVisible(true);
    // No update callback is passed: the tween serves as a timer that hides the bubble after 150
    // ticks.
    Tweener::AddTween(velisto::kTweenEaseInSine, 0, 1, kBubbleTicks,
                      {this, &TWGenericIconVIPOverlay::VIPTweenCompleted});
    if (tierBadge && !pulseRunning) {
        pulseRunning = true;
        pulseCount = 1;
        UnlockTween();
    }
}

void TWGenericIconVIPOverlay::VIPTweenCompleted() {
    Show(infoBubble, false);
    Tweener::RemoveTweensInAScreen(this);
    // The pulse is over long before; its tweens went with the rest.
    pulseRunning = false;
}

// Runs before each swell and once more to stop. pulseCount starts at 1, so the checks see 1, 2 and
// 3, and the third ends the pulse after four tweens of 10 ticks, well within the bubble's 150.
void TWGenericIconVIPOverlay::UnlockTween() {
    if (pulseCount > kPulseSwells) {
        pulseRunning = false;
        return;
    }
    Tweener::AddTween(velisto::kTweenEaseInSine, 1, kPulseScale, kPulseTicks,
                      {this, &TWGenericIconVIPOverlay::UnlockTweenComplete},
                      {this, &TWGenericIconVIPOverlay::UnlockTweenUpdate});
}

// Counts the swell at its peak and shrinks back; the end of the shrink calls UnlockTween again,
// which closes the loop.
void TWGenericIconVIPOverlay::UnlockTweenComplete() {
    ++pulseCount;
    Tweener::AddTween(velisto::kTweenEaseOutSine, kPulseScale, 1, kPulseTicks,
                      {this, &TWGenericIconVIPOverlay::UnlockTween},
                      {this, &TWGenericIconVIPOverlay::UnlockTweenUpdate});
}

void TWGenericIconVIPOverlay::UnlockTweenUpdate(float scale) {
    if (tierBadge) tierBadge->SetScaleFromCenter(scale);
}

std::vector<VLSBasicObject*> TWGenericIconVIPOverlay::IconSprites() const {
    std::vector<VLSBasicObject*> sprites;
    for (VLSBasicObject* sprite :
         {frame.Get(), unlockedTag.Get(), unlockTag.Get(), unlockAt.Get(), tierBadge.Get(), unlockAnimation.Get()}) {
        if (sprite) sprites.push_back(sprite);
    }
    return sprites;
}

void TWGenericIconVIPOverlay::SetCenter(float x, float y) {
    for (VLSBasicObject* sprite : IconSprites()) sprite->SetCenter(x, y);
    if (infoBubble) infoBubble->SetCenter(x, y);
}

void TWGenericIconVIPOverlay::SetScaleFromCenter(float scale) {
    for (VLSBasicObject* sprite : IconSprites()) sprite->SetScaleFromCenter(scale);
}

void TWGenericIconVIPOverlay::SetRotationCenter(float x, float y) {
    for (VLSBasicObject* sprite : IconSprites()) sprite->SetRotationCenter(x, y);
}

void TWGenericIconVIPOverlay::Destroy() {
    // The tweens hold callbacks to this object, so they go before the delete. The object must live
    // on the heap, and nothing may touch it afterwards.
    Tweener::RemoveTweensInAScreen(this);
    delete this;
}

bool TWGenericIconVIPOverlay::IsBubbleShown() const { return infoBubble && infoBubble->IsVisible(); }

// Matches the whole name, where LoadObjects accepts a name that contains it.
VLSBasicObject* TWGenericIconVIPOverlay::GetSprite(const std::string& key) const {
    const std::pair<const char*, VLSBasicObject*> sprites[] = {
        {"VIPFrame", frame},           {"VIPUnlockedTag", unlockedTag},   {"VIPUnlockTag", unlockTag},
        {"VIPUnlockAt", unlockAt},     {"VIPUnlockedTagAnim", tierBadge}, {"VIPUnlockAnim", unlockAnimation},
        {"VIPLockedInfo", infoBubble},
    };
    for (const auto& [name, sprite] : sprites) {
        if (key == name) return sprite;
    }
    return nullptr;
}

} // namespace tarnwick
