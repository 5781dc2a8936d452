#pragma once

#include "engine/base/EngineObject.h"

#include <ctime>
#include <string>

namespace velisto {

/// The time stamp of server and analytics records. In UTC it ends in "Z+0000".
inline constexpr char kTimeStampFormat[] = "%Y-%m-%dT%H:%M:%SZ%z";

/// A Unix time with its calendar fields in the device's time zone.
class VLSDate : public EngineObject {
public:
    explicit VLSDate(long unixTime);

    // All four are autoreleased.
    static VLSDate* date();
    static VLSDate* dateWithTimeIntervalSinceNow(long interval);
    static VLSDate* dateWithTimeIntervalSince1970(long unixTime);
    /// The time from `second` to `first` as a moment in January 1970: `getDay()` is 1 plus the whole days.
    static VLSDate* difference(const VLSDate* first, const VLSDate* second);

    /// `strftime` in UTC.
    static std::string StringWithFormat(long unixTime, const std::string& format);
    /// `strftime` in local time.
    std::string stringWithFormat(const std::string& format) const;
    /// " 2" gives "2nd".
    static std::string addSuffixToDay(const std::string& dayText);

    bool isEqualToDate(const VLSDate* other) const { return other && other->time == time; }

    // A setter changes its own field only. Months and days count from 1; week days (Sunday) and year days from 0.
    long getTime() const { return time; }
    void setTime(long value) { time = value; }
    int getYear() const { return year; }
    void setYear(int value) { year = value; }
    int getMonth() const { return month; }
    void setMonth(int value) { month = value; }
    int getDay() const { return day; }
    void setDay(int value) { day = value; }
    int getHour() const { return hour; }
    void setHour(int value) { hour = value; }
    int getMinute() const { return minute; }
    void setMinute(int value) { minute = value; }
    int getSeconds() const { return seconds; }
    void setSeconds(int value) { seconds = value; }
    int getWeekDay() const { return weekDay; }
    void setWeekDay(int value) { weekDay = value; }
    int getYearDay() const { return yearDay; }
    void setYearDay(int value) { yearDay = value; }
    double getOffsetGMT() const { return offsetGMT; }
    void setOffsetGMT(double value) { offsetGMT = value; }
    const std::tm& getTimeInfo() const { return timeInfo; }
    void setTimeInfo(const std::tm& value) { timeInfo = value; }

private:
    void SetCalendar(const std::tm& calendar);

    std::tm timeInfo{};
    long time = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    int weekDay = 0;
    int yearDay = 0;
    double offsetGMT = 0;
};

} // namespace velisto
