/*
 * Declares the settings widget: the model with the list of switches, the view that handles every
 * tap, and the controller that links the view to an outside delegate. Taps on rows enter through
 * the scroller delegate interface that the view implements. What the view cannot finish itself
 * leaves through TWSettingsWidgetViewDelegate, which it reaches only by way of its controller.
 */
#pragma once

#include "services/settings/TWSettingsScrollerItem.h"

class EngineDictionary;

namespace velisto {

class TWTileScroller;

class TWSettingsWidgetViewDelegate : public virtual CallbackTarget {
public:
    virtual void NotifySettingsClose() = 0;
    virtual void OpenPlayerSupport() = 0;
    virtual void RestorePurchase() = 0;
    // Carries the state of both switches, although a tap changes just one of them.
    virtual void VolumeUpdated(bool music, bool effects) = 0;
    // Sent for switches other than music and effects, after the new value has been stored.
    virtual void FeatureUpdated(const std::string& feature, bool on) = 0;
    virtual void LikeUsTapped() = 0;
    virtual void RateUsTapped() = 0;
};

/// Holds the packaged list of switches.
class TWSettingsWidgetModel : public TWWidgetModel {
public:
    static constexpr const char* SETTINGS_SCROLLER_CONFIG = "SettingsScrollerConfig.json";

    void OnModelLoad() override { FetchScrollerData(); }
    // Drops the list at unload. Rows already built are unaffected, as they hold copies of their
    // texts.
    void OnModelUnload() override { setScrollerData(nullptr); }
    /// Null when the file is missing or malformed.
    EngineDictionary* getScrollerData() const { return scrollerData; }
    void setScrollerData(EngineDictionary* data);

private:
    void FetchScrollerData();

    Ref<EngineDictionary> scrollerData;
};

/// The settings' buttons, labels and switches. Sound switches act at once and are stored when the settings close
/// through the close or account button, not through liking or rating; feature switches are stored at once.
class TWSettingsWidgetView : public TWWidgetView, public tarnwick::TWSettingsScrollerControllerDelegate {
public:
    static constexpr const char* kFontConfig = "SettingsFontConfig.json";

    TWSettingsWidgetView(std::string widgetId, std::string termsUrl, std::string privacyUrl,
                         bool consumablePacksPresent);

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void OnViewUnload() override;

    void OnMusicClicked() override;
    void OnSoundClicked() override;
    void OnFeatureClicked(const std::string& featureName, const std::string& analyticsId) override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    // Does nothing without a controller or a delegate, so callers need no check of their own.
    template <class... Parameters, class... Arguments>
    void TellDelegate(void (TWSettingsWidgetViewDelegate::*event)(Parameters...), const Arguments&... arguments) const;

    void BuildScroller(const LayoutEntry& entry);
    void AddRow(const EngineDictionary* row);
    void StoreSoundSwitches() const;

    void RestoreClicked();
    void PlayerSupportClicked();
    void ShowToSClicked();
    void ShowPrivacyPolicyClicked();
    void LikeUsClicked();
    void RateUsClicked();
    void CloseButtonPressed();
    void ManageAccountClicked();
    void OnManageSubscriptionClick();

    std::string termsUrl;
    std::string privacyUrl;
    // When false, the restore button depends on a subscription being on sale.
    bool consumablePacksPresent;
    // Both sound switches are read once, in the constructor, and written back by
    // StoreSoundSwitches. A close that skips it loses their changes.
    bool musicOn;
    bool soundOn;
    Weak<TWTileScroller> scroller;
    // One entry for each row, kept so that OnViewUnload can take the controllers out of the
    // widgets manager.
    std::vector<Weak<tarnwick::TWSettingsScrollerItemController>> rowControllers;
};

class TWSettingsWidgetController : public TWWidgetController {
public:
    TWSettingsWidgetController(TWWidgetModel* model, TWWidgetView* view, std::string name,
                               TWSettingsWidgetViewDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    TWSettingsWidgetViewDelegate* GetDelegate() const { return delegate; }

private:
    Weak<TWSettingsWidgetViewDelegate> delegate;
};

} // namespace velisto
