#include "store/sales/LTAbstractEventVO.h"

#include "engine/base/Clock.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSTimer.h"
#include "tests/support/HostTest.h"

#include <cstdlib>
#include <ctime>
#include <optional>

using namespace tarnwick;

namespace {

/// An event record with nothing of its own beyond the shared timing.
class ScheduledEvent : public LTAbstractEventVO {
public:
    void SetLTEVOVariables() override {}
    void SetLTEVODictionary() override {}
};

/// A frozen device clock at `kNow`, in a time zone that the test chooses.
class ScheduledEventTest : public test::HostTest {
protected:
    static constexpr std::int64_t kNow = 1'750'000'000;

    ScheduledEventTest() {
        engine::Clock::SetFrozen(true);
        engine::Clock::SetSeconds(kNow);
    }
    ~ScheduledEventTest() override {
        unsetenv("TZ");
        tzset();
    }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    static Ref<ScheduledEvent> Event(int type, std::int64_t start, std::int64_t end) {
        Ref<ScheduledEvent> event = MakeRef<ScheduledEvent>();
        event->InitWithDictionary(
            tree::MakeDictionary({{"availabilityType", type}, {"startTime", kNow + start}, {"endTime", kNow + end}}));
        return event;
    }

    /// The seconds that the event's timer runs for; none without a timer.
    static std::optional<std::int64_t> Timer(const LTAbstractEventVO& event) {
        if (!event.getOfferTimer()) return std::nullopt;
        return static_cast<std::int64_t>(event.getOfferTimer()->getDuration());
    }
};

// Local wall-clock time is device time plus the zone's offset from GMT. An event of type 3 begins by device time, but
// once it has begun it runs to its end by local time, as one of type 2 does.
TEST_F(ScheduledEventTest, OnceStartedBothScheduledTypesEndByLocalTimeButOnlyTypeTwoStartsByIt) {
    constexpr int kLocal = LTAbstractEventVO::kScheduledLocal;
    constexpr int kAbsolute = LTAbstractEventVO::kScheduledAbsolute;
    enum Step { kSetUp, kStarted, kSubOfferStarted };
    const struct {
        const char* zone; // POSIX: "XST-2" is two hours east of GMT.
        int type;
        Step step;
        std::int64_t start, end; // From device time.
        bool enabled;            // What the set-up gives, or the sub-offer's status 1.
        std::optional<std::int64_t> timer;
    } kRows[] = {
        // Two hours east, the window opens 4,000 s from now by device time and 3,200 s ago by local time.
        {"XST-2", kLocal, kSetUp, 4000, 7600, true, 400},
        {"XST-2", kAbsolute, kSetUp, 4000, 7600, false, 4000},
        // The start has come: the off timer is shorter than the device's seconds left by the offset...
        {"XST-2", kAbsolute, kStarted, 0, 10000, true, 2800},
        {"XST-2", kLocal, kStarted, 0, 10000, true, 2800},
        {"XST-2", kAbsolute, kSubOfferStarted, 0, 10000, true, 2800},
        // ...and none is armed when local time is past the end already.
        {"XST-2", kAbsolute, kStarted, 0, 3600, true, std::nullopt},
        {"XST-2", kAbsolute, kSubOfferStarted, 0, 3600, false, std::nullopt},
        // West of GMT it is longer by as much.
        {"XST+3", kAbsolute, kStarted, 0, 10000, true, 20800},
        {"XST+3", kAbsolute, kSubOfferStarted, 0, 10000, true, 20800},
        {"UTC", kAbsolute, kStarted, 0, 10000, true, 10000},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.zone) + " type " + std::to_string(row.type) + " step " + std::to_string(row.step) +
                     " end " + std::to_string(row.end));
        SetZone(row.zone);
        Ref<ScheduledEvent> event = Event(row.type, row.start, row.end);
        switch (row.step) {
        case kSetUp: EXPECT_EQ(event->InitAndEnable(true), row.enabled); break;
        case kStarted: event->OfferEnabled(); break;
        case kSubOfferStarted:
            event->SubOfferEnabled();
            EXPECT_EQ(event->GetOfferStatus() == 1, row.enabled);
            break;
        }
        EXPECT_EQ(Timer(*event), row.timer);
    }
}

} // namespace
