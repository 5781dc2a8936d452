#pragma once

#include "casino/TWCasinoHUD.h"
#include "display/sprites/VLSDrawable.h"
#include "engine/base/Ref.h"
#include "engine/base/Weak.h"
#include "lobby/hud/NativeMessageBubbleDelegate.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velisto {
class PlatformFontAssetManager;
class TWWidgetView;
} // namespace velisto

namespace tarnwick {

class HudWidget;
class TWAnimationSequenceV2;
class TWButton;
class TWCartButtonController;
class TWGameDelegate;
class TWMeterObject;
class TWNumberIncrementerLabel;
enum class TWMeterType;

/// Told when a coin flight that it asked for has ended.
class TWGenericHudCollectionAnimDelegate : public virtual CallbackTarget {
public:
    virtual void CollectionAnimCompleted(std::string currency) = 0;
};

/// The casino's HUD, which every change of coins, XP and level ends in. It shows each value twice: on the engine's
/// layout over lobbies, and on the native HUD widget over web games while one is loaded. Main loop only.
class TWGenericHud : public TWCasinoHUD, public NativeMessageBubbleDelegate {
public:
    static constexpr const char* kFontConfig = "HUDFontConfig.json";
    static constexpr const char* kAnimationConfig = "HudAnimV2Config.json";
    static constexpr const char* kRefreshSpinner = "HUDRefresh";
    static constexpr int kRollupSteps = 180;
    static constexpr long kBubbleUpdates = 300;
    /// Played by coin flights; the app sets it.
    static std::string _coinCollectSound;

    TWGenericHud(TWGameDelegate* gameDelegate, const std::string& layoutName, bool maskProfilePicture,
                 TWMeterType meterType);
    ~TWGenericHud() override;
    /// The delegate whose buttons and screens the HUD serves from now on.
    void setGameDelegate(TWGameDelegate* delegate);

    // Values. The unnamed setters and the named coin setter do nothing while updates are disabled.
    void SetPrimaryCurrencyInHUD(std::int64_t coins) override;
    void SetPrimaryCurrencyInHUD(const std::string& label, std::int64_t coins, bool rolling);
    void SetSecondaryCurrencyInHUD(std::int64_t amount) override;
    void SetSecondaryCurrencyInHUD(const std::string& label, std::int64_t amount, bool rolling);
    void SetPowerupsCountInHUD(long count) override;
    void SetPowerupsCountInHUD(const std::string& label, long count, bool rolling);
    void SetXPInHUD(std::int64_t xp) override;
    void SetXPInHUD(const std::string& label, std::int64_t value, bool rolling);
    /// A fraction above 1 is ignored. With an XP boost the XP meter's fraction goes to the boost meter.
    void SetMetreProgression(const std::string& name, float fraction);
    void UpdateHudLabel(const std::string& name, std::int64_t value, bool rolling);
    /// Fixed text, such as the level.
    void UpdateHudLabel(const std::string& name, const std::string& text);
    void SetViewVisiblity(const std::string& name, bool visible);
    void SetVipTier() override;
    /// While the HUD is visible, the game delegate performs the button of that name.
    void ButtonCallBack(TWButton* button);
    void SetProfilePicture();
    void ReSetProfilePicture();
    /// Shows every value of the player record again.
    virtual void RefreshHUD(bool rolling);
    virtual void NativeHUDLoaded();

    void Update(std::int64_t milliseconds) override;
    void Draw() override;
    void Purge() override {}
    virtual void PlayNativeAnim(const std::string&) {}
    virtual void CollectCustomEmittorFrom(EnginePoint, EnginePoint, const std::string&) {}
    void EnableAllButtons() override;
    void DisableAllButtons() override;
    void EnableAllButtonsExcept(EngineArray* buttons) override;
    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;

    // The native HUD.
    void LoadNativeHUD(bool portrait, bool showSideMenu);
    /// With `destroyWidgets` both orientations are made again at the next load.
    void HideWebGameHUD(bool destroyWidgets);
    void ShowWebGameHUD();
    void ShowNativeHUD();
    void HideNativeHUD();
    void BringNativeViewToFront();
    void EnableHudButtons();
    void DisableHudButtons();
    void UpdatePendingXPProgress();
    void ShowLevelUpAnim();
    void ShowHudLevelUpAnimation();
    void ShowHudLevelUpCoinAnimation();
    void ShowPiggyMaxBetAnimation();
    void ShowPiggySmallBetsAnimation();
    void PlayCartAndDueloraAnimation(bool showTournament, bool openSideMenu);
    float GetNativeHUDHeight() const;
    HudWidget* GetNativeHud() const { return nativeHud; }

    // The engine layout's cart button and tournament widget, which share a place.
    void ToggleCartAndDuelora(bool showTournament, bool withAlert);

    // Bubbles. Those asked for while a popup is up or queued, or during a feature reveal, are dropped.
    void ShowHudMessageBox(const std::string& text);
    void ShowSideMenuMessageBox(const std::string& text, int buttonType);
    void HideSideMenuMessageBox();
    void HideHudMessageBox();
    void ShowTooltip(const std::vector<std::string>& texts);
    void ShowLOCNotificationBubble();
    /// 0 the engine tournament widget, 1 the side menu, 2 the side menu inside a machine and else the widget.
    void ShowNextTournamentNotificationBubble(int target, const std::string& text);
    void RemovingMessageBubble(HudMessageBubbleWidget* bubble) override;

    // Coin flights.
    void CollectCoinsFrom(EnginePoint point) override;
    void CollectCoinsFrom(EnginePoint point, TWGenericHudCollectionAnimDelegate* delegate);
    void ClearCollectCoinsFromDelegate();
    void CoinsCollectionCompleted();
    void PlaySoundCoinFly();
    std::map<std::string, EnginePoint> GetHUDCurrencyPos() const { return currencyPositions; }

    // Properties.
    std::int64_t getCurrencyFormatThreshold() const { return currencyFormatThreshold; }
    void setCurrencyFormatThreshold(std::int64_t value) { currencyFormatThreshold = value; }
    std::int64_t getDefaultFormatThreshold() const { return defaultFormatThreshold; }
    void setDefaultFormatThreshold(std::int64_t value) { defaultFormatThreshold = value; }
    TWCartButtonController* getCartButtonController() const { return cartButtonController; }
    void setCartButtonController(TWCartButtonController* controller) { cartButtonController = controller; }
    /// Set as the player leaves a machine, for the screens that follow.
    bool getIsExitingMachine() const { return isExitingMachine; }
    void setIsExitingMachine(bool exiting) { isExitingMachine = exiting; }
    bool getRollupStarted() const { return rollupStarted; }
    void setRollupStarted(bool started) { rollupStarted = started; }
    bool getDisableUpdate() const { return disableUpdate; }
    void setDisableUpdate(bool disable) { disableUpdate = disable; }
    const std::string& getProfileMaskImage() const { return profileMaskImage; }
    void setProfileMaskImage(const std::string& image) { profileMaskImage = image; }
    bool getIsHUDEnabled() const { return isHUDEnabled; }
    void setIsHUDEnabled(bool enabled) { isHUDEnabled = enabled; }
    bool getIsHUDHidden() const { return isHUDHidden; }
    void setIsHUDHidden(bool hidden) { isHUDHidden = hidden; }
    bool getIsSaleFromHUDPaused() const { return isSaleFromHUDPaused; }
    void setIsSaleFromHUDPaused(bool paused) { isSaleFromHUDPaused = paused; }
    long getLOCTimer() const { return locTimer; }
    void setLOCTimer(long updates) { locTimer = updates; }

    /// For tests: the value of a meter's fill.
    double GetMeterProgress(const std::string& name) const;
    TWNumberIncrementerLabel* GetHudLabel(const std::string& name) const;

protected:
    /// The label's text and size class for a value.
    struct Shown {
        std::string text;
        int sizeClass = 1;
    };

    Shown Format(const std::string& name, std::int64_t value, int levels) const;
    int LevelsFor(const std::string& name) const;
    /// The label's scale follows the font entry of its size class.
    void ScaleLabel(TWNumberIncrementerLabel& label, const std::string& name, int sizeClass) const;
    void TellNativeHud(const std::string& name, const Shown& shown);
    void StepRollup();
    void AskForRefresh();
    void RefreshHUDAfterServerSave(EngineObject* succeeded);
    std::string ProfilePictureUrl() const;
    velisto::VLSDrawable* AddCustomWidget(const velisto::layoutData& entry);
    velisto::VLSDrawable* AddAnimationObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation);

    /// The HUD outlives a game delegate that is replaced, as a reload of the app in one process may do.
    Weak<TWGameDelegate> gameDelegate;
    bool maskProfilePicture;
    TWMeterType meterType;
    std::unique_ptr<velisto::PlatformFontAssetManager> fontManager;
    std::map<std::string, TWNumberIncrementerLabel*> hudLabels;
    std::map<std::string, TWMeterObject*> hudMeters;
    std::map<std::string, double> meterProgress;
    std::map<std::string, EnginePoint> currencyPositions;
    std::vector<velisto::VLSDrawable*> vipTierObjects;
    Ref<TWAnimationSequenceV2> hudAnimations;
    velisto::TWWidgetView* dueloraWidget = nullptr;
    velisto::TWWidgetView* cartWidget = nullptr;
    /// Which side of the place that the cart button and the tournament timer share is out.
    bool slotShowsTournament = false;
    /// Turning every button on turns on both widgets of the shared place: the one that it does not show is turned
    /// off again, so that a touch there reaches the one drawn.
    void KeepSlotTouchOnItsShownSide();
    /// The height of the cart's place, of one, that a fold leaves.
    static constexpr float kFoldedSlotScale = 0.1f;

    HudWidget* nativeHud = nullptr;
    velisto::Owned<HudWidget> landscapeNativeHud;
    velisto::Owned<HudWidget> portraitNativeHud;
    bool nativeHudLoaded = false;
    velisto::TWWidgetView* tooltipBubble = nullptr;
    Weak<TWGenericHudCollectionAnimDelegate> collectionDelegate;
    bool collectingCoins = false;

    std::int64_t currencyFormatThreshold = 999999;
    std::int64_t defaultFormatThreshold = 999999;
    TWCartButtonController* cartButtonController = nullptr;
    bool isExitingMachine = false;
    bool rollupStarted = false;
    bool disableUpdate = false;
    std::string profileMaskImage = "ProfileMask";
    bool isHUDEnabled = true;
    bool isHUDHidden = false;
    bool isSaleFromHUDPaused = false;
    long locTimer = 0;
    /// A refresh asked for by a negative balance is under way.
    bool refreshRequested = false;
};

} // namespace tarnwick
