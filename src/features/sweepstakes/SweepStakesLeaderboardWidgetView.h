#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace velisto {
class TWTileScroller;
}

namespace tarnwick {

class SweepStakesLeaderboardWidgetModel : public velisto::TWWidgetModel {};

/// The previous winners of the weekly draw: the latest one featured with a turning frame, and a list of them all, as
/// the user-data manager holds them when the board is built.
class SweepStakesLeaderboardWidgetView : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    /// The widget on its own model, ready to be added to a popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    SweepStakesLeaderboardWidgetView();

    void OnInitcompleted() override;
    void OnViewUnload() override;

    void OnInfoBtnClicked();
    void OnCloseBtnClicked();
    void ConfigureScroller() {}

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddScroller(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddFirstWinnerPicture(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddBadge(const velisto::LayoutEntry& entry, bool flipped);
    void AnimateGlowEffect();
    void GlareTweenUpdate(double angle);

    Weak<velisto::TWTileScroller> scroller;
    Weak<velisto::VLSDrawable> profileFrame;
};

} // namespace tarnwick
