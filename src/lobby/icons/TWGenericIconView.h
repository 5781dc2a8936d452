#pragma once

#include "lobby/catalogue/TWIconContainerVO.h"
#include "lobby/icons/TWMachineState.h"
#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

#include <cstdint>
#include <map>

namespace goldparlor {
class GoldParlorDefaultsVO;
}

namespace tarnwick {

class TWGenericIconJackpotOverlay;
class TWGenericIconModelBase;
class TWGenericIconVIPOverlay;
class TWMachineVO;

/// Told of the taps on an icon.
class TWGenericIconViewDelegate : public virtual CallbackTarget {
public:
    virtual void OnMachineIconTouched(const std::string& machineId) = 0;
};

/// One machine in a lobby: its picture and whatever the player must see about it (lock and level, download, "COMING
/// SOON!", maintenance, new badge, price, minimum bet, play button, timed unlock, orientation), with the VIP and
/// lounge overlays. It is a tile of its container's scroller, drawn from the container's icon layout, over a
/// `TWGenericIconModelBase`.
class TWGenericIconView : public velisto::TWWidgetView, public velisto::TWTile {
public:
    /// The notification of a bought room.
    static constexpr const char* PurchaseSuccess = "MachinePurchaseSuccess";

    /// An empty `tileType` gives "Big" for Big icons and "Small" for the others. `source` names the container in
    /// analytics; the lounge rules apply only without one.
    TWGenericIconView(std::string widgetId, TWIconType iconType, TWGenericIconViewDelegate* delegate,
                      std::string source, std::string tileType);
    ~TWGenericIconView() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void OnViewUnload() override;
    void SetVisible(bool visible) override;

    void UpdateViewWithStatus(TWMachineState state);
    void UpdateGoldParlorMachineStatus();
    void UpdateJackpotMachineStatus();
    void UpdateJackpotStatus(const std::string& name) { loungeName = name; }
    /// Twists the picture once, as soon as there is one.
    void HighlightIcon();

    /// "" outside 1 second to 180 days; HH:MM:SS below a day; then whole days, rounded up, and " Days".
    static std::string FormatTimeToHMS(std::int64_t seconds);

    const velisto::layoutData& getIconHolderData() const { return iconHolderData; }
    void setIconHolderData(const velisto::layoutData& data) { iconHolderData = data; }
    const std::string& getCustomUnlockPrefix() const { return customUnlockPrefix; }
    void setCustomUnlockPrefix(const std::string& prefix) { customUnlockPrefix = prefix; }
    const std::string& getCustomUnlockInfoPrefix() const { return customUnlockInfoPrefix; }
    void setCustomUnlockInfoPrefix(const std::string& prefix) { customUnlockInfoPrefix = prefix; }
    const std::string& getMinBetString() const { return minBetString; }
    void setMinBetString(const std::string& text) { minBetString = text; }
    bool getHideIcon() const { return hideIcon; }
    void setHideIcon(bool hide) { hideIcon = hide; }

    TWGenericIconModelBase* GetIconModel() const;
    /// The object that the layout made for that entry name ("MinBet", "UnlockText"...), or null.
    velisto::VLSDrawable* GetIconObject(const std::string& name) const;
    bool IsIconImageLoaded() const { return iconImageLoaded; }
    TWGenericIconVIPOverlay* GetVIPOverlay() const;
    /// The lounge's pots over a lounge machine's tile, or null.
    TWGenericIconJackpotOverlay* GetJackpotOverlay() const;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    // Building.
    velisto::VLSDrawable* CreateMachineEntry(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* Keep(const std::string& name, velisto::VLSDrawable* object, bool shown);
    velisto::VLSDrawable* AddIconHolder(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddIconImage(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddUnlockInfo(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddUnlockText(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddPriceText(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddOrientation(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddJackpot(const velisto::LayoutEntry& entry);
    void AddBuyButton(const velisto::LayoutEntry& entry);
    /// True when the picture is on screen.
    bool LoadIconImage();
    void ShowLatePicture();
    void ApplyPictureColour();
    void ApplyLoungeUnlockLevel();

    // Showing.
    void Show(const std::string& name, bool shown) const;
    void ShowAll(std::initializer_list<const char*> names, bool shown) const;
    void SetText(const std::string& name, const std::string& text) const;
    void SetPictureColour(float value) const;
    /// Below the lounge's level shows its caption and level in place of the bet; from it on, the bet. The bet of a
    /// machine not yet available stays as it is when `keepUnavailableBet` is set.
    void ShowLoungeGate(bool keepUnavailableBet);
    bool CanSellRoom(TWMachineState state) const;
    bool LoungeIsOpen() const;
    void ChangeVIPOverlayStatus();
    void UpdateDownloadMeter();

    // Taps and animations.
    void IconTouched();
    bool TouchLoungeMachine();
    void TouchByState();
    void BuyRoom();
    void OnPurchaseSuccess();
    void StartUnlockPulse();
    void UnlockTween();
    void UnlockTweenComplete();
    void UnlocksAtTweenComplete();
    void GlowTweenCompleted();
    void StartIconTwist();
    void HighlightIconTwistComplete();
    void RockOrientationBadge();
    void CountDownTimedUnlock();

    TWMachineVO* Machine() const;
    TWMachineState State() const;
    int PlayerVIPTier() const;
    bool IsUnlocked() const;

    TWMachineState lastShownState = kMachineStateUnavailable;
    std::string loungeName;
    Weak<TWGenericIconViewDelegate> delegate;
    float iconScale = 1;
    float unlockTextScale = 1;
    bool iconImageLoaded = false;
    bool twistRising = true;
    bool highlightPending = false;
    int twistCount = 0;
    EnginePoint imageHolderSize;
    EnginePoint imageHolderPosition;
    EnginePoint iconHolderPosition;
    std::map<std::string, Weak<velisto::VLSDrawable>> objects;
    Weak<velisto::VLSBasicObject> iconImage;
    bool orientationRocking = false;
    /// Owned here until the layout is built and the overlay joins the draw list; a machine for everyone never draws
    /// it.
    velisto::Owned<TWGenericIconVIPOverlay> ownVIPOverlay;
    Weak<TWGenericIconVIPOverlay> vipOverlay;
    Weak<TWGenericIconJackpotOverlay> jackpotOverlay;
    Ref<goldparlor::GoldParlorDefaultsVO> loungeDefaults;
    bool disableFbLogin = false;
    int timerTickCount = 0;
    bool noLevelGate = false;
    velisto::layoutData iconHolderData;
    std::string customUnlockPrefix;
    std::string customUnlockInfoPrefix;
    std::string minBetString;
    bool hideIcon = false;
    std::string source;
    bool unlockPulseRunning = false;
    int unlockPulseCount = 0;
    int orientationCountdown = 150;
    float orientationAngle = 90;
    bool orientationCountdownActive = true;
    bool orientationRising = false;
    bool vipOverlayPlaced = false;
};

} // namespace tarnwick
