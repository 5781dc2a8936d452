#pragma once

#include <string>

// What the four ad adapters share: the names of the networks behind an ad, and the "video_bonus" reports.
namespace tarnwick::gad {

/// The network that served an ad, from the name of the class that the Java side reports; "admob" when none is known.
std::string NormaliseNetworkName(const std::string& javaName);
/// "pollfish" for the survey network's classes, else "admob".
std::string NormaliseSurveyNetworkName(const std::string& javaName);
/// A "video_bonus" event of an ad that starts or ends, with the player's coins and XP.
void TrackAd(const std::string& action, const std::string& label, const std::string& state,
             const std::string& analyticsName, const std::string& networkName);

} // namespace tarnwick::gad
