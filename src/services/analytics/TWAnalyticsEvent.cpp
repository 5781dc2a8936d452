/*
 * Builds one event and converts it to and from its text line. The line starts with the time and
 * ends with the count, and the writer and the parser must agree on that order.
 */
#include "services/analytics/TWAnalyticsEvent.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/NumberConversion.h"
#include "foundation/VLSString.h"

namespace tarnwick {

TWAnalyticsEvent::TWAnalyticsEvent(std::string name, std::string first, std::string second, std::string third,
                                   int count, std::time_t time)
    : name(std::move(name)), first(std::move(first)), second(std::move(second)), third(std::move(third)), count(count),
      time(time != 0 ? time : engine::Clock::Seconds()) {}

Ref<TWAnalyticsEvent> TWAnalyticsEvent::ParseFromString(const std::string& line) {
    const std::vector<std::string> fields = velisto::VLSString::Split(line, "|");
    if (fields.size() != 6) {
        engine::Log("ERROR: Invalid data format to parse for old analytics data");
        return nullptr;
    }
    // The time comes first in the line but last in the constructor. A stored time of 0 would be
    // read as the present.
    return MakeRef<TWAnalyticsEvent>(fields[1], fields[2], fields[3], fields[4],
                                     velisto::StringToNumber<int>(fields[5]), velisto::StringToNumber<long>(fields[0]));
}

// The event keeps its own time, so it can be stored with offset 0 and sent with another. A load
// time of 12 made at 940 gives "1000|LOADTIME|12|||1" for an offset of 60.
std::string TWAnalyticsEvent::ToStringWithTimeOffset(long offset) const {
    return engine::Format("%ld|%s|%s|%s|%s|%d", time + offset, name.c_str(), first.c_str(), second.c_str(),
                          third.c_str(), count);
}

} // namespace tarnwick
