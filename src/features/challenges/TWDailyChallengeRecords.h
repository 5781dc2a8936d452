#pragma once

#include "data/config/TWBasicVO.h"

#include <cstdint>

namespace tarnwick {

/// The day's challenges as the server announces them: their quests, each with its "endTime".
class TWDailyChallengeData : public TWBasicVO {
public:
    void SetVOVariables() override;
    void SetVODictionary() override;

    /// The latest "endTime" of the day's quests, in seconds of server time; 0 when there is none.
    std::int64_t endTime = 0;
    Ref<EngineArray> activeQuests;
};

/// The week's mega challenge: points collected towards a target, and the reward for reaching it.
class TWMegaChallengeData : public TWBasicVO {
public:
    enum Status { kRunning = 0, kReached = 1, kCollected = 3 };

    void SetVOVariables() override;

    std::int64_t points = 0;
    std::int64_t endTime = 0;
    std::string rewardType;
    int status = kRunning;
    std::int64_t currentPoints = 0;
    /// What the meter shows; the popup's meter catches it up with the current points.
    std::int64_t displayedPoints = 0;

protected:
    void MapFields(VOFields& fields) override {
        fields.Bind("points", points);
        fields.Bind("endTime", endTime);
        fields.Bind("rewardType", rewardType);
        fields.Bind("status", status);
        fields.Bind("currentPoints", currentPoints);
    }
};

} // namespace tarnwick
