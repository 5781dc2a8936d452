#pragma once

#include "engine/base/EngineObject.h"

#include <string>

namespace tarnwick {

/// Rewarded videos, and the rewarded surveys of the survey network, through the Java ad manager. It reports each
/// start and end, as a survey's while a survey is active, and says when a video has closed.
class GADRewardVideoAdapter : public EngineObject {
public:
    static GADRewardVideoAdapter* GetInstance();

    virtual const std::string& getAnalyticsName() const { return analyticsName; }
    virtual void setAnalyticsName(const std::string& name) { analyticsName = name; }
    virtual bool getPollfishSurveyActive() const { return pollfishSurveyActive; }
    virtual void setPollfishSurveyActive(bool active) { pollfishSurveyActive = active; }
    const std::string& getAdNetworkName() const { return adNetworkName; }
    const std::string& getSurveyNetworkName() const { return surveyNetworkName; }

    void ConfigureWithApplicationID(const std::string& appId);
    void InitializeGADRewardedVideoWithAdUnitId(const std::string& adUnitId);
    void SetGADAdUnitID(const std::string& adUnitId);
    /// The text and the flag are the survey network's own.
    void InitialisePollfishSurveyWithAdUnitID(const std::string& adUnitId, const std::string& text, bool flag);
    void RequestRewardedVideo();
    void RefreshRewardedVideo();
    void RequestRewardedSurvey();
    void ShowVideo(const std::string& placement);
    void ShowSurvey(const std::string& placement);
    /// Each asks for its kind when none is ready.
    bool IsVideoReadyToPlay();
    bool IsSurveyReadyToPlay();
    void ShowDebugger();

    void HandleRewardBasedVideoAdReceived();
    void HandleRewardedSurveyReceived();
    void HandleRewardBasedVideoAdOpened();
    void HandleRewardBasedVideoAdClosed();
    void HandleRewardBasedVideoAdClosedWithReward();

private:
    GADRewardVideoAdapter();
    void Track(const std::string& state) const;

    std::string analyticsName;
    bool pollfishSurveyActive = false;
    std::string adNetworkName;
    std::string surveyNetworkName;
};

} // namespace tarnwick
