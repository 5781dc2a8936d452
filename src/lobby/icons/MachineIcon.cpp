/*
 * Builds a machine's tile from a layout, animates it into place and starts the machine from its
 * play button. The constructor resolves the picture path and loads the fonts before the layout,
 * whose named entries become parts in CreateCustomObject. Parts remember their offsets from the
 * tile's centre, and the scaling code uses these to keep the tile together. The entrance is a
 * chain: zoom in, then shrink and move at once, then reveal the button and text. The resting place
 * must be set with setIconCentre before the zoom in ends.
 */
#include "lobby/icons/MachineIcon.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "display/EngineUtils.h"
#include "display/sprites/VLSTexture2D.h"
#include "display/sprites/VLSTextureCache.h"
#include "display/tween/Tweener.h"
#include "engine/graphics/EngineTexture.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/CustomFontVO.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

using velisto::Tweener;
using velisto::VLSBasicObject;

constexpr float kZoomPeak = 1.3f;
// Shorter than the move that starts with it: the tile is back at scale 1 after 30 ticks and
// travels for another 20. The end of the move therefore closes the entrance.
constexpr int kZoomOutTicks = 30;
constexpr int kMoveTicks = 50;

// Appended when the path is built and cut off again by its length in AddPicture, so both must use
// this same ending.
constexpr char kHDPicture[] = "-hd.png";

/// The small picture of the machine's first icon pack, as "folder/name-hd.png" whether or not the sheet gives the
/// name an extension; empty without a pack.
std::string SmallPicturePath(const TWMachineVO& machine) {
    const std::string assetId = tree::Text(tree::At(machine.iconAssets, 0));
    const std::string folder = TWAssetDownloadManager::GetInstance()->GetAssetDestinationForId(assetId);
    if (folder.empty() || !asset_paths::IsSafe(machine.smallIcon)) return "";
    // Without a dot, rfind returns npos and substr keeps the whole name, so "lion.png" and "lion"
    // both give "lion".
    const std::string name = machine.smallIcon.substr(0, machine.smallIcon.rfind('.'));
    return velisto::VLSFileSaverAdapter::GetFilePathInDocuments(folder) + "/" + name + kHDPicture;
}

/// The path without its extension.
std::string WithoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

float HalfScreenWidth() { return static_cast<float>(velisto::EngineUtils::GetInstance()->screenWidth) / 2; }

// True when the layout auto-rotates and is portrait now, or when the currently active machine is a
// portrait game. There may be no active machine.
bool PlaysInPortrait() {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    const TWMachineVO* active = whitelabel::GameDelegate().getActiveMachine();
    return (engine.getAutoRotateMode() && engine.getIsCurrentAutoRotateLayoutPortrait()) ||
           (active && active->isPortraitGame);
}

} // namespace

MachineIcon::MachineIcon(TWMachineVO* machine, Callback onPlay, bool unlocked, const std::string& fontConfigFile)
    : machine(machine), onPlay(std::move(onPlay)), isUnlocked(unlocked) {
    if (this->machine) {
        // Must be set before LoadLayout, because AddPicture reads it while the layout is built.
        // The font configuration is loaded first for the same reason: AddLevelLabel looks its font
        // up there.
        imagePath = SmallPicturePath(*this->machine);
        if (unlocked) TWPlatformSDKManager::GetInstance()->SetUserAttributeLastSlotUnlocked(this->machine->displayName);
    }
    LoadFontConfig(fontConfigFile);
    LoadLayout("MachineUnlockIcon_layout_widget", 1);
}

velisto::VLSDrawable* MachineIcon::CreateCustomObject(const std::string& frameName, const velisto::layoutData& data,
                                                      bool isAnimation) {
    const velisto::LayoutEntry entry{data, frameName, isAnimation};
    if (entry.name == "IconFrame") {
        // The frame's position becomes the tile's own centre. The base version is called because
        // the override would also shift parts already added. The picture and level label measure
        // their offsets from this centre, so the layout has to list the frame before them.
        VLSBasicObject::SetCenter(entry.x, entry.y);
        return AddFrame(entry, iconFrame);
    }
    if (entry.name == "IconHolder") return AddPicture(entry);
    if (entry.name == "PlayNow") {
        playNowButton = AddButton(entry, {this, &MachineIcon::LaunchMachine});
        // Hidden until ArrangeLayoutObjects, which shows it for an unlocked machine once the tile
        // has arrived.
        playNowButton->SetVisible(false);
        return playNowButton;
    }
    if (entry.name == "LevelValue") return AddLevelLabel(entry);
    if (entry.name == "UnlockText") {
        AddFrame(entry, unlockText);
        unlockText->SetVisible(false);
        return unlockText;
    }
    return nullptr;
}

velisto::VLSDrawable* MachineIcon::AddFrame(const velisto::LayoutEntry& entry, Weak<VLSBasicObject>& member) {
    member = AddSprite(entry);
    member->SetAnimated(false);
    // Frame 0 is the unlocked look and frame 1 the locked one, for the icon frame and the unlock
    // text alike. Animation is off so that the chosen frame stays.
    member->SetFrame(isUnlocked ? 0 : 1);
    return member;
}

velisto::VLSDrawable* MachineIcon::AddPicture(const velisto::LayoutEntry& entry) {
    if (imagePath.empty() || !velisto::VLSFileSaverAdapter::FileExistAtPath(imagePath)) return nullptr;
    // The cache is given the name without the ending: "lion-hd.png" is loaded as "lion".
    const std::string name = imagePath.substr(0, imagePath.size() - std::string_view(kHDPicture).size());
    velisto::VLSTexture2D* texture = velisto::VLSTextureCache::LoadTexture(name);
    if (!texture || !texture->engineTexture) return nullptr;
    const EngineSize size = texture->engineTexture->GetContentSize();
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    // The width is the divisor of the scale below, so an empty texture has to stop here.
    if (width <= 0) return nullptr;
    iconImage = AddChild<VLSBasicObject>();
    // Whole halves and quarters of the picture's pixels.
    iconImage->InitializeSimple(0, 0, static_cast<float>(width / 2), static_cast<float>(height / 2), texture);
    iconImage->SetRotationCenter(static_cast<float>(width / 4), static_cast<float>(height / 4));
    iconImage->SetCenter(entry.x, entry.y);
    // Fits the layout's width: an entry 80 wide with a 200-pixel picture gives 0.4. It is kept
    // because later tile scales multiply it, so at 1.3 the picture is scaled by 0.52.
    imageScale = entry.w / static_cast<float>(width);
    iconImage->SetScaleFromCenter(imageScale);
    imageOffset = Centre() - EnginePoint{iconImage->GetCenterX(), iconImage->GetCenterY()};
    return iconImage;
}

velisto::VLSDrawable* MachineIcon::AddLevelLabel(const velisto::LayoutEntry& entry) {
    const velisto::CustomFontVO* font = GetCustomFontVOFromConfig(entry.name);
    // A configuration without the label's font has no level to show.
    if (!font) return nullptr;
    // The configured font size serves as the label's resting scale and as its upper limit during
    // the zoom.
    labelScale = font->fontSize;
    levelLabel = AddLabel(entry, std::to_string(machine ? machine->levelRequired : 0));
    if (!levelLabel) return nullptr;
    levelLabel->SetCenter(entry.x, entry.y);
    levelLabel->SetVisible(!isUnlocked);
    labelOffset = Centre() - EnginePoint{levelLabel->GetCenterX(), levelLabel->GetCenterY()};
    return levelLabel;
}

TWButton* MachineIcon::GetPlayButton() const { return playNowButton; }

void MachineIcon::SetCenter(float x, float y) {
    // Taken before the base call changes the centre; afterwards the difference would be zero and
    // the parts would stay behind. Moving the tile from x 100 to 130 adds 30 to each child, which
    // keeps their spacing.
    const EnginePoint shift = EnginePoint{x, y} - Centre();
    VLSBasicObject::SetCenter(x, y);
    for (velisto::VLSDrawable* child : getChildren()) {
        child->SetCenterX(child->GetCenterX() + shift.x);
        child->SetCenterY(child->GetCenterY() + shift.y);
    }
}

void MachineIcon::SetScaleFromCenter(float scale) {
    VLSBasicObject::SetScaleFromCenter(scale);
    const EnginePoint centre = Centre();
    if (iconFrame) {
        iconFrame->SetScaleFromCenter(scale);
        iconFrame->SetCenterY(centre.y);
    }
    if (iconImage) {
        iconImage->SetScaleFromCenter(scale * imageScale);
        // The offset is centre minus part, so subtracting it scaled puts the part back in
        // proportion. With the centre at 100 and an offset of 10, the picture sits at 90 at scale
        // 1 and at 87 at scale 1.3.
        iconImage->SetCenterY(centre.y - imageOffset.y * scale);
    }
    if (levelLabel) {
        // Above its resting scale the label stops growing, though its position still follows the
        // tile. With a resting scale of 0.8, a step to 0.5 is applied and one to 1.3 is not.
        if (scale <= labelScale) levelLabel->SetScaleFromCenter(scale);
        levelLabel->SetCenterX(centre.x - labelOffset.x * scale);
        levelLabel->SetCenterY(centre.y - labelOffset.y * scale);
    }
}

void MachineIcon::ZoomInFromCenterInTime(int ticks) {
    Tweener::AddTween(velisto::kTweenEaseNone, 0, kZoomPeak, ticks, {this, &MachineIcon::ZoominTweenCompleted},
                      {this, &MachineIcon::SetScaleFromCenter});
}

void MachineIcon::ZoominTweenCompleted() {
    // Has no completion callback; the move below runs alongside it and ends the entrance.
    Tweener::AddTween(velisto::kTweenEaseNone, kZoomPeak, 1.0f, kZoomOutTicks, {},
                      {this, &MachineIcon::SetScaleFromCenter});
    // Moves x alone, from the middle of the screen to the resting place, and keeps the current y.
    // On a screen 1000 wide with a resting x of 200, it runs from 500 to 200.
    Tweener::AddTween(velisto::kTweenEaseNone, HalfScreenWidth(), iconCentre.x, kMoveTicks,
                      {this, &MachineIcon::MoveCompleted},
                      velisto::TweenUpdate(this, [this](double x) { SetCenter(static_cast<float>(x), GetCenterY()); }));
}

void MachineIcon::MoveCompleted() {
    ArrangeLayoutObjects();
    // Sets the exact resting point, including the y that the tween left alone.
    SetCenter(iconCentre.x, iconCentre.y);
}

void MachineIcon::ArrangeLayoutObjects() {
    if (playNowButton) {
        playNowButton->SetVisible(isUnlocked);
        // A disabled or restricted machine that is unlocked still shows its button, but the button
        // can't be pressed.
        if (machine && (machine->disableMachine || machine->IsRestrictedOnThisPlatform())) {
            playNowButton->DisableButton();
        }
    }
    if (unlockText) unlockText->SetVisible(true);
    // Restores the exact resting scale, since the zoom skips steps above it and may have stopped
    // short.
    if (levelLabel) levelLabel->SetScaleFromCenter(labelScale);
}

void MachineIcon::LaunchMachine() {
    // Holds its own reference because the callback may close the popup and destroy this tile. For
    // the same reason, no member is used after the callback.
    const Ref<TWMachineVO> next = machine;
    onPlay();
    // Identifiers without "S_" end here, having run just the callback; the others are loaded as
    // slots.
    if (!next || next->identifier.find("S_") == std::string::npos) return;
    whitelabel::GameDelegate().StopAllFunctionforQuickExit();
    const bool portrait = PlaysInPortrait();
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "machine_unlock", "next_play", next->identifier, "", balances.coins, balances.xp, "", TrackingTarget::All, "");
    TWPopupManager::GetInstance()->RemoveAllPopupsFromQueue();
    TWMachineManager::GetInstance()->LoadMachineViaDummyScreen(next->identifier, TWMachineCategory::Slots, true,
                                                               portrait, "");
}

void MachineIcon::UnloadContents() {
    // Running tweens call back into this tile, so they go first. The texture is released before
    // the children are removed because iconImage is a weak reference, and its being set shows that
    // a texture was loaded.
    Tweener::RemoveTweensInAScreen(this);
    // Loaded without "-hd"; the cache drops a name's folder, extension and "-hd", so this releases that same texture.
    if (iconImage) velisto::VLSTextureCache::UnloadTexture(WithoutExtension(imagePath));
    removeAllDisplayChildren();
}

// The play button is the tile's one touch target; without it, touches are reported as not handled.
bool MachineIcon::HandleTouchAtX(int x, int y) { return playNowButton && playNowButton->HandleTouchAtX(x, y); }

bool MachineIcon::HandleTouchMoveAtX(int x, int y) { return playNowButton && playNowButton->HandleTouchMoveAtX(x, y); }

bool MachineIcon::HandleTouchEndAtX(int x, int y) { return playNowButton && playNowButton->HandleTouchEndAtX(x, y); }

} // namespace tarnwick
