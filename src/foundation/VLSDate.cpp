#include "foundation/VLSDate.h"

#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "foundation/NumberConversion.h"

namespace velisto {
namespace {

constexpr std::size_t kRoomForFields = 500;

/// All zero for a time that the calendar cannot express.
std::tm BreakDown(std::time_t unixTime, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    std::tm calendar{};
    return convert(&unixTime, &calendar) ? calendar : std::tm{};
}

std::string FormatCalendar(const std::tm& calendar, const std::string& format) {
    // A short format is written on the stack first: a clock's few characters then fit in the string itself, which
    // allocates nothing, as a timer that is shown every second should not.
    constexpr std::size_t kRoomOnStack = 1024;
    if (format.size() + kRoomForFields <= kRoomOnStack) {
        char text[kRoomOnStack];
        return {text, std::strftime(text, sizeof text, format.c_str(), &calendar)};
    }
    std::string text(format.size() + kRoomForFields, '\0');
    text.resize(std::strftime(text.data(), text.size(), format.c_str(), &calendar));
    return text;
}

const char* OrdinalSuffix(int day) {
    if (day >= 11 && day <= 13) return "th";
    switch (day % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
    }
}

} // namespace

VLSDate::VLSDate(long unixTime) : time(unixTime) { SetCalendar(BreakDown(unixTime, localtime_r)); }

VLSDate* VLSDate::date() { return dateWithTimeIntervalSinceNow(0); }

VLSDate* VLSDate::dateWithTimeIntervalSinceNow(long interval) {
    return dateWithTimeIntervalSince1970(engine::Clock::Seconds() + interval);
}

VLSDate* VLSDate::dateWithTimeIntervalSince1970(long unixTime) { return MakeAutoreleased<VLSDate>(unixTime); }

VLSDate* VLSDate::difference(const VLSDate* first, const VLSDate* second) {
    const long elapsed = first->time - second->time;
    VLSDate* span = dateWithTimeIntervalSince1970(elapsed - static_cast<long>(first->offsetGMT));
    // Not through the local zone, whose offset may have been another in 1970.
    span->SetCalendar(BreakDown(elapsed, gmtime_r));
    return span;
}

std::string VLSDate::StringWithFormat(long unixTime, const std::string& format) {
    return FormatCalendar(BreakDown(unixTime, gmtime_r), format);
}

std::string VLSDate::stringWithFormat(const std::string& format) const { return FormatCalendar(timeInfo, format); }

std::string VLSDate::addSuffixToDay(const std::string& dayText) {
    const int number = StringToNumber<int>(dayText);
    return std::to_string(number) + OrdinalSuffix(number);
}

void VLSDate::SetCalendar(const std::tm& calendar) {
    timeInfo = calendar;
    year = calendar.tm_year + 1900;
    month = calendar.tm_mon + 1;
    day = calendar.tm_mday;
    hour = calendar.tm_hour;
    minute = calendar.tm_min;
    seconds = calendar.tm_sec;
    weekDay = calendar.tm_wday;
    yearDay = calendar.tm_yday;
    offsetGMT = static_cast<double>(calendar.tm_gmtoff);
}

} // namespace velisto
