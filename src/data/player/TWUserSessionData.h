#pragma once

#include "data/config/TWBasicVO.h"

namespace whitelabel {

/// A dated counter inside the player record, for something that may happen once per period.
class TWUserSessionData : public tarnwick::TWBasicVO {
public:
    std::int64_t GetDateTimeStamp() const { return date; }
    std::int64_t GetSessionCount() const { return sessionCount; }

    /// Stamps the start of the current UTC day.
    void UpdateDate();
    /// Stamps the current time rounded down to a multiple of the period, in seconds; 0 for a period of 0.
    void SetDate(std::int64_t period);
    void UpdateSessionCount() { ++sessionCount; }

protected:
    void MapFields(tarnwick::VOFields& fields) override;

private:
    std::int64_t date = 0;
    std::int64_t sessionCount = 0;
};

} // namespace whitelabel
