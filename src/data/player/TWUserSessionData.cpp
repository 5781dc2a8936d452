/*
 * Keeps a period's start beside a count, and binds both as fields.
 */
#include "data/player/TWUserSessionData.h"

#include "engine/base/Clock.h"

namespace whitelabel {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

} // namespace

void TWUserSessionData::UpdateDate() { SetDate(kSecondsPerDay); }

void TWUserSessionData::SetDate(std::int64_t period) {
    // Integer division drops the remainder: 200000 / 86400 * 86400 is 172800. Zero must not
    // divide.
    date = period == 0 ? 0 : engine::Clock::Seconds() / period * period;
}

void TWUserSessionData::MapFields(tarnwick::VOFields& fields) {
    fields.Bind("date", date);
    fields.Bind("sessionCount", sessionCount);
}

} // namespace whitelabel
