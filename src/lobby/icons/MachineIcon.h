#pragma once

#include "display/sprites/VLSBasicObject.h"
#include "ui/widgets/LayoutBuilder.h"

namespace tarnwick {

class TWButton;
class TWMachineVO;

/// One machine of the machine-unlock popup: frame, picture, play button, level and unlock text, which zooms in from
/// the middle of the screen and spreads to its place. Its own position and scale are the tile's.
class MachineIcon : public velisto::VLSBasicObject, public velisto::LayoutBuilder, public velisto::VLSTouchable {
public:
    /// `onPlay` runs first when the play button is pressed; a machine that is still to come shows no such button.
    MachineIcon(TWMachineVO* machine, Callback onPlay, bool unlocked, const std::string& fontConfigFile);

    TWMachineVO* getMachine() const { return machine; }
    void setMachine(TWMachineVO* newMachine) { machine = newMachine; }
    EnginePoint getIconCentre() const { return iconCentre; }
    void setIconCentre(EnginePoint centre) { iconCentre = centre; }
    bool IsUnlocked() const { return isUnlocked; }

    /// Zooms to 1.3 over the ticks, then back to 1 while moving out to its place.
    void ZoomInFromCenterInTime(int ticks);
    void ArrangeLayoutObjects();
    /// Moves every part by the same offset.
    void SetCenter(float x, float y) override;
    void SetScaleFromCenter(float scale) override;
    void Draw() override { DisplayContainer::Draw(); }
    void Destroy() override { VLSBasicObject::Destroy(); }
    void UnloadContents();

    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void EnableTouch() override {}
    void DisableTouch() override {}

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    TWButton* GetPlayButton() const;
    velisto::TWBMFontLabel* GetLevelLabel() const { return levelLabel; }
    /// Null when the machine's picture is not on disk.
    velisto::VLSBasicObject* GetPicture() const { return iconImage; }

protected:
    void AddToInteractiveList(velisto::VLSTouchable* /*touchable*/) override {}
    void AttachWidget(velisto::Owned<velisto::TWWidgetView> /*widget*/) override {}

private:
    velisto::VLSDrawable* AddFrame(const velisto::LayoutEntry& entry, Weak<velisto::VLSBasicObject>& member);
    velisto::VLSDrawable* AddPicture(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddLevelLabel(const velisto::LayoutEntry& entry);
    void LaunchMachine();
    void ZoominTweenCompleted();
    void MoveCompleted();
    EnginePoint Centre() const { return {GetCenterX(), GetCenterY()}; }

    std::string imagePath;
    Ref<TWMachineVO> machine;
    Callback onPlay;
    bool isUnlocked;
    Weak<velisto::VLSBasicObject> iconFrame;
    Weak<velisto::VLSBasicObject> iconImage;
    Weak<TWButton> playNowButton;
    Weak<velisto::TWBMFontLabel> levelLabel;
    Weak<velisto::VLSBasicObject> unlockText;
    EnginePoint imageOffset;
    EnginePoint labelOffset;
    EnginePoint iconCentre;
    float imageScale = 1;
    float labelScale = 1;
};

} // namespace tarnwick
