#pragma once

#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

/// A popup that frames widgets. Each "CustomWidget" entry of its layout becomes the game delegate's widget of that
/// name; the popup updates those widgets and passes its own events on to them. Set the public fields before showing it.
class TWCustomPopup : public TWPopupScreen, public velisto::TWWidgetViewParent, public PopupFrame {
public:
    explicit TWCustomPopup(bool applyTween) : TWPopupScreen(applyTween) {}
    TWCustomPopup(std::string layoutName, PopupSize size, bool applyTween = true)
        : TWPopupScreen(applyTween), popupSize(size), layoutName(std::move(layoutName)) {}

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void HandleBackButton() override;
    void ScreenRevealed() override;
    void Minimised() override;
    void Maximised() override;

    void TriggerClose() override;
    void DisableCloseButton() override;
    void UpdateState(const std::string& state) override;
    void CloseButtonClick();

    PopupSize popupSize = PopupSize::Medium;
    std::string layoutName;
    /// Put before an entry's name to form the name that the delegate is asked for.
    std::string widgetPrefix;
    /// Whether the close button and the back key work.
    bool closable = true;
    bool showPatch = false;
    /// The close button only tells the widgets, which then call `TriggerClose`.
    bool keepOpenOnClose = false;
    /// False for a layout that brings its own frame.
    bool loadGenericLayout = true;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;
    /// The game delegate's widget; null when it has none of that name.
    virtual velisto::Owned<velisto::TWWidgetView> MakeHostedView(const std::string& widgetName);

private:
    velisto::VLSDrawable* CreateFrameEntry(const velisto::LayoutEntry& entry);
    TWButton* AddCloseButton(const velisto::LayoutEntry& entry);
    velisto::TWWidgetView* HostWidget(const velisto::LayoutEntry& entry);
    void TellWidgets(const std::function<void(velisto::TWWidgetViewParentWrapper&)>& tell) const;

    std::string sizeName;
    std::vector<Weak<velisto::TWWidgetView>> hostedViews;
};

} // namespace tarnwick
