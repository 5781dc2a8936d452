#pragma once

#include "engine/base/Ref.h"

#include <ctime>
#include <string>

namespace tarnwick {

/// One event of the advanced analytics manager. It is stored and sent as a line of six fields joined by "|".
class TWAnalyticsEvent : public EngineObject {
public:
    static constexpr const char* APP_STARTUP = "APPSTARTUP";
    static constexpr const char* NEW_INSTALL = "NEWINSTALL";
    static constexpr const char* PURCHASE = "PURCHASE";
    static constexpr const char* COINSOURCE = "CURRENCYSOURCE";
    static constexpr const char* COINSINK = "CURRENCYSINK";
    static constexpr const char* SECONDARYSOURCE = "SECONDARYSOURCE";
    static constexpr const char* SECONDARYSINK = "SECONDARYSINK";
    static constexpr const char* ACTIVITY_START = "ACTIVITYSTART";
    static constexpr const char* ACTIVITY_END = "ACTIVITYEND";
    static constexpr const char* LOAD_TIME = "LOADTIME";
    static constexpr const char* LEVEL_UP = "LEVELUP";
    static constexpr const char* PREVIOUS_SESSION_DURATION = "SESSIONDURATION";

    /// A time of 0 is now.
    explicit TWAnalyticsEvent(std::string name, std::string first = {}, std::string second = {}, std::string third = {},
                              int count = 1, std::time_t time = 0);

    /// Null unless the line has exactly six fields.
    static Ref<TWAnalyticsEvent> ParseFromString(const std::string& line);
    std::string ToString() const { return ToStringWithTimeOffset(0); }
    std::string ToStringWithTimeOffset(long offset) const;

private:
    std::string name;
    std::string first;
    std::string second;
    std::string third;
    int count;
    std::time_t time;
};

} // namespace tarnwick
