#pragma once

#include "ui/popups/TWPopupScreen.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// What a challenge popup shows.
enum class DCPopupType { kList = 0, kPrize = 1, kAllCompleted = 2, kMegaCompleted = 3, kTimesUp = 4 };

/// The one popup of the daily challenges: the list, the prize of a collected challenge, the all-completed notice, the
/// mega challenge's reward or the times-up notice, around the week's meter, the day's countdown and the close and
/// info buttons.
class DailyChallengePopup : public TWPopupScreen {
public:
    explicit DailyChallengePopup(DCPopupType type);
    /// The prize of a collected challenge.
    DailyChallengePopup(std::int64_t coins, std::int64_t points, std::string objectiveId);
    /// The mega challenge's reward.
    explicit DailyChallengePopup(std::string rewardType);

    DCPopupType GetType() const { return type; }
    std::int64_t GetWinCoins() const { return coins; }
    std::int64_t GetWinPoints() const { return points; }
    const std::string& GetObjectiveId() const { return objectiveId; }
    const std::string& GetRewardType() const { return rewardType; }
    void LoadContent() override;
    void ClosePopUp() override;
    /// Builds the list again from the manager's rows.
    void ReloadDCWidget();

private:
    DCPopupType type;
    std::int64_t coins = 0;
    std::int64_t points = 0;
    std::string objectiveId;
    std::string rewardType;
};

} // namespace tarnwick
