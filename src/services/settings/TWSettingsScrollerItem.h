/*
 * Declares a settings row as a model, a view and a controller, plus the interface through which
 * taps leave it. The model reads its state from the user defaults, the view shows it and flips it,
 * and the controller forwards the tap.
 */
#pragma once

#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetController.h"

namespace tarnwick {

// Virtual inheritance lets an implementer share one CallbackTarget with its other bases that also
// inherit it virtually.
class TWSettingsScrollerControllerDelegate : public virtual CallbackTarget {
public:
    virtual void OnMusicClicked() = 0;
    virtual void OnSoundClicked() = 0;
    virtual void OnFeatureClicked(const std::string& featureName, const std::string& analyticsId) = 0;
};

/// One switch of the settings.
class TWSettingsScrollerItemModel : public velisto::TWWidgetModel {
public:
    // featureName must be set before this runs, since it is the key that is looked up.
    void OnModelLoad() override;

    /// Also the switch's key in the user defaults.
    std::string featureName;
    std::string featureText;
    std::string analyticsId;
    // The inverse of the stored value: a stored true gives false here.
    bool isButtonOFF = false;
};

/// A row of the settings: a caption and its switch.
class TWSettingsScrollerItemView : public velisto::TWWidgetView, public velisto::TWTile {
public:
    TWSettingsScrollerItemView(std::string widgetId, std::string tileType);

    void OnViewLoad() override { ShowSwitch(); }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    // Dereferences without a check, so the view must have its model.
    TWSettingsScrollerItemModel& Row() const { return *GetModel<TWSettingsScrollerItemModel>(); }
    void ProcessItemClick();
    void ToggleButtonState();
    void ShowSwitch();

    Weak<TWButton> switchButton;
};

class TWSettingsScrollerItemController : public velisto::TWWidgetController {
public:
    TWSettingsScrollerItemController(velisto::TWWidgetModel* model, velisto::TWWidgetView* view, std::string name,
                                     TWSettingsScrollerControllerDelegate* delegate)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    void OnScrollableItemClick(const std::string& featureName, const std::string& analyticsId);

private:
    // Weak, and tested before each tap is forwarded.
    Weak<TWSettingsScrollerControllerDelegate> delegate;
};

} // namespace tarnwick
