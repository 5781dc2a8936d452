#pragma once

#include "display/screens/DisplayContainer.h"
#include "engine/base/Geometry.h"

class EngineObject;

namespace velisto {
class VLSBasicObject;
struct LayoutEntry;
} // namespace velisto

namespace tarnwick {

/// What a machine icon draws over itself for a machine that is reserved for a VIP tier: a frame, a locked or an
/// unlocked tag, the tier needed as a frame number, an unlock animation, and a bubble that a tap on a locked icon
/// shows. A second tap while the bubble shows opens the VIP benefits popup. Each operation takes the player's tier,
/// the machine's tier and whether the machine is open to the player anyway.
class TWGenericIconVIPOverlay : public velisto::DisplayContainer, public virtual velisto::VLSDrawable {
public:
    TWGenericIconVIPOverlay();

    /// Makes the sprite that the entry's name asks for; an entry of another name is ignored.
    void LoadObjects(const velisto::LayoutEntry& entry, EnginePoint centre, int playerTier, int machineTier,
                     bool unlocked);
    /// Shows the locked or the unlocked look.
    void ChangeStatus(int playerTier, int machineTier, bool unlocked);
    void IconTouched(int playerTier, int machineTier, bool unlocked);

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    /// Every sprite, the bubble too.
    void SetCenter(float x, float y);
#pragma GCC diagnostic pop
    /// The bubble keeps its own scale and rotation centre.
    void SetScaleFromCenter(float scale) override;
    void SetRotationCenter(float x, float y);

    void SetVisible(bool visible) override { shown = visible; }
    void Draw() override {
        if (shown) DisplayContainer::Draw();
    }
    void Destroy() override;

    bool IsBubbleShown() const;
    bool IsPulseRunning() const { return pulseRunning; }
    /// Null for an entry that the layout lacks.
    velisto::VLSBasicObject* GetSprite(const std::string& key) const;

private:
    /// The sprites that scale and turn with the icon.
    std::vector<velisto::VLSBasicObject*> IconSprites() const;
    void VIPTweenCompleted();
    void UnlockTween();
    void UnlockTweenComplete();
    void UnlockTweenUpdate(float scale);

    Weak<velisto::VLSBasicObject> frame;
    Weak<velisto::VLSBasicObject> unlockedTag;
    Weak<velisto::VLSBasicObject> unlockTag;
    Weak<velisto::VLSBasicObject> tierBadge;
    Weak<velisto::VLSBasicObject> unlockAt;
    Weak<velisto::VLSBasicObject> unlockAnimation;
    Weak<velisto::VLSBasicObject> infoBubble;
    bool shown = true;
    bool pulseRunning = false;
    int pulseCount = 0;
};

} // namespace tarnwick
