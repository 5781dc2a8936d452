#pragma once

#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "features/accounts/TWSocialLoginAdapterDelegate.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

namespace tarnwick {

class DueloraTimingWidgetModel : public velisto::TWWidgetModel {};

/// The timing panel of the tournament's standings: the tournament's title, the time to its start, counted down once
/// a second, and the button that connects the player to the social network or invites friends.
class DueloraTimingWidget : public velisto::TWWidgetView,
                            public velisto::TWWidgetViewParentWrapper,
                            public TWSocialLoginAdapterDelegate,
                            public TWUserDataUIRefreshDelegate {
public:
    explicit DueloraTimingWidget(std::string name);

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void OnInviteFrindsBtnClick();
    void OnFBConnectBtnClick();
    void LoggedIn(const std::string& loginType, bool success) override;
    void UpdateUIAfterFetchingData(const std::string& tag, bool success, EngineDictionary* reply) override;

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    VLSDrawable* AddTitleLabel(const velisto::LayoutEntry& entry);
    static void TrackLink(const std::string& outcome);

    std::string startsInText;
    int updateCounter = 60;
    Weak<velisto::TWBMFontLabel> remainingTimeLabel;
    std::int64_t secondsToStart = 0;
};

} // namespace tarnwick
