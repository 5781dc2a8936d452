#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {
class TWButton;
}

namespace meadow {

/// Told when the player closes a popup drawn by a widget.
class TWPopupBaseWidgetDelegate : public virtual CallbackTarget {
public:
    virtual void OnPopupBaseWidgetClose() = 0;
};

/// Names the frame's layout and panel, and how dark the veil behind it is.
class TWPopupBaseWidgetModel : public velisto::TWWidgetModel {
public:
    /// `name` is a layout part and a panel part joined by "_": the model loads the layout part followed by
    /// "_layout_widget". A name without "_" is all layout and has no panel.
    TWPopupBaseWidgetModel(float faderAlpha, const std::string& name, int sheetCount);

    const std::string& GetPanelName() const { return panelName; }
    float GetFaderAlpha() const { return faderAlpha; }

private:
    float faderAlpha = 0;
    std::string panelName;
};

/// The frame of a popup that is drawn by a widget rather than by a popup screen: a veil, a panel and a close button.
class TWPopupBaseWidgetView : public velisto::TWWidgetView {
public:
    static constexpr const char* kWidgetId = "PopupBaseWidget";

    TWPopupBaseWidgetView() : TWWidgetView(kWidgetId) {}

    void SetDelegate(TWPopupBaseWidgetDelegate* newDelegate) { delegate = newDelegate; }
    void UnloadContent() {}
    void CloseButtonClicked();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    const TWPopupBaseWidgetModel* Frame() const { return GetModel<TWPopupBaseWidgetModel>(); }

    Weak<tarnwick::TWButton> closeButton;
    Weak<TWPopupBaseWidgetDelegate> delegate;
};

} // namespace meadow
