#pragma once

#include "services/ads/TWAdActionTriggeredDelegate.h"

#include <string>

namespace tarnwick {

/// Behind a watch-ad popup that offers a video: the watch button starts a survey, a house ad or a rewarded video;
/// the close button takes back the rule's action and starts its cooldown.
class TWRewardedAdPopupDelegateManager : public TWAdActionTriggeredDelegate {
public:
    void ContinueBtnClicked(int x, int y) override;
    void CloseBtnClicked(int x, int y) override;
    void ShowAdtimedOut() override;
    void ViewLoaded() override;

private:
    static void TrackVideoBonus(const std::string& state);
};

} // namespace tarnwick
