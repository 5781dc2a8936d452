#pragma once

#include "store/sales/LTAbstractEventVO.h"

namespace tarnwick {

/// A limited-time event that informs or unlocks, rather than sells, with its own rules of when it is on. Its layout
/// name and its window ("resourceName", "startTime", "endTime") are read twice: into the base record's fields, on which
/// the base's own operations go on working, and into this record's, which its availability rules use.
class LTInfoVO : public LTAbstractEventVO {
public:
    /// Kinds of information: machines unlocked until the event's end.
    static constexpr int kMachineUnlock = 1;
    static constexpr const char* kInfoEnabled = "LTEventManagerEvents::InfoEventEnabled";
    static constexpr const char* kInfoDisabled = "LTEventManagerEvents::InfoEventDisabled";
    static constexpr const char* kShortTermKey = "SHORT_TERM_TIME_INFO_";

    ~LTInfoVO() override;

    void SetLTEVOVariables() override;
    void SetLTEVODictionary() override {}

    /// Sets the information up once its assets are ready.
    void InitAndEnable(const std::string& id);
    void EnableInfo();
    void DisableInfo();
    bool CheckAvailability() const;
    std::int64_t GetRemainingTime() const;

    int GetInfoType() const { return infoType; }
    int GetMachineType() const { return infoMachineType; }
    int GetInfoContents() const { return infoContents; }
    int GetAvailabilityType() const { return infoAvailabilityType; }
    std::int64_t GetShortTermRepeatType() const { return infoShortTermRepeatType; }
    velisto::VLSTimer* getInfoTimer() const { return infoTimer; }
    void setInfoTimer(velisto::VLSTimer* timer);

    std::int64_t infoShortTermEndTime = 0;
    std::string infoEventID;
    int totalTextures = 0;
    std::string resourceName;
    std::string iconName;
    int infoType = 0;
    Ref<EngineArray> machinesToUnlock;
    int infoContents = 0;
    int infoMachineType = 0;
    int infoAvailabilityType = 0;
    std::int64_t infoShortTermRepeatType = 0;
    std::int64_t infoDuration = 0;
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    int iconTimerAlignment = 0;
    std::string analyticsName;
    int sessionCountForCrossPromoEvent = 0;
    std::string deepLinkURL;
    int yPosOffset = 0;
    float timerScale = 0;
    int minLevelForEvent = 0;
    int bonusXPMultiplier = 0;

private:
    void ReplaceInfoTimer(std::int64_t seconds, void (LTInfoVO::*handler)());
    void PostInfo(const char* name) const;
    void SetUpShortTerm(const std::string& id);

    Ref<velisto::VLSTimer> infoTimer;
};

} // namespace tarnwick
