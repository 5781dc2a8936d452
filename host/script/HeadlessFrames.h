#pragma once

#include "host/FrameSource.h"

#include <ctime>
#include <optional>

namespace host {

class Host;

/// The UTC day on which every headless run starts (a Tuesday): what the server draws by the day, such as the daily
/// wheel's wedges after the first, and the week's boards and draws then come out the same on whatever day it is run.
constexpr std::time_t kHeadlessDayStart = std::time_t{20'816} * 24 * 60 * 60;

/// The second that headless frames start from, given the system clock's: the next one's time of day on the headless
/// day, moved on to eleven past the hour when it lies where the development server's hourly tournaments would soon
/// take the HUD (from some minutes before each start until it ends, ten past the hour, their timer takes the place of
/// the cart button), so that a run has some minutes before the next one is announced; eleven past midnight when less
/// than six hours of the day would be left, so that the restarts of a run fall on the same day, later than the start,
/// unless the run moves the clock on itself, and a run that comes back on each of the next days, a day and an hour
/// later each time, finds consecutive days.
std::time_t FirstHeadlessSecond(std::time_t now);

/// Unpaced frames that nobody looks at. The clock is frozen and moves a sixtieth of a second with each, and frames
/// hold back while a worker is busy, so a run takes the same course on a fast machine and on a loaded one. Only a
/// reply that the development server holds back or delays on purpose lets frames go on while it is awaited.
class HeadlessFrames : public FrameSource {
public:
    /// `goOnFrom` is the second at which the run's last process ended, for a process that the game started afresh in
    /// the middle of a run: its clock goes on a second later, wherever the run had moved it, rather than back to the
    /// time of day.
    explicit HeadlessFrames(Host& host, std::optional<std::time_t> goOnFrom = std::nullopt);

    void NextFrame() override;

private:
    void WaitForWorkers();

    Host& host;
    bool stuckWorkers = false;
};

} // namespace host
