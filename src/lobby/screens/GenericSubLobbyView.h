#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace tarnwick {
class TWIconsContainerView;
}

namespace whitelabel {

/// The content of a sub-lobby, and what happens on entering one: the entry event, the music, and the popups and
/// feature reveals after a machine. The widget id names the kind of room.
class GenericSubLobbyView : public velisto::TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    void OnViewLoad() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    /// Lets the main container make the icons that it has held back.
    void LobbyScreenRevealed();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::TWWidgetView* AddCustomWidget(const velisto::LayoutEntry& entry);
    velisto::TWWidgetView* AddIconContainer(const velisto::LayoutEntry& entry);
    void OnButtonHit(tarnwick::TWButton* button);

    bool IsSlotsRoom() const;
    void ReportEntry(bool fromMachine) const;
    void LoadCustomSubLobbyMusic();
    void StartMusic();
    void ReturnFromMachine();
    void HandlePopupsOnReturn();
    void HandleSurfacings();
    /// True when it started.
    bool ShowLoungeSurfacing();

    std::vector<Weak<velisto::TWWidgetController>> ownedControllers;
    Weak<tarnwick::TWIconsContainerView> mainContainer;
    /// A rank-up or a feature reveal has taken the place of this visit's return popups.
    bool popupShown = false;
};

} // namespace whitelabel
