#pragma once

#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class DueloraTimingWidgetModel : public velisto::TWWidgetModel {};

/// The timing panel of the tournament's standings: the tournament's title, the time to its start, counted down once
/// a second, and the button that connects the player to the social network or invites friends.
class DueloraTimingWidget : public velisto::TWWidgetView, public velisto::TWWidgetViewParentWrapper {
public:
    explicit DueloraTimingWidget(std::string name);

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void OnInviteFrindsBtnClick();
    void OnFBConnectBtnClick();

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    VLSDrawable* AddTitleLabel(const velisto::LayoutEntry& entry);

    std::string startsInText;
    int updateCounter = 60;
    Weak<velisto::TWBMFontLabel> remainingTimeLabel;
    std::int64_t secondsToStart = 0;
};

} // namespace tarnwick
