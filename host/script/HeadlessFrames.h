#pragma once

#include "host/FrameSource.h"

#include <ctime>

namespace host {

class Host;

/// The second that headless frames start from, given the system clock's: the next one, or the first of the next UTC
/// day when less than an hour of today is left, so that the restarts of a run fall on the day it began, unless the
/// run moves the clock on itself.
std::time_t FirstHeadlessSecond(std::time_t now);

/// Unpaced frames that nobody looks at. The clock is frozen and moves a sixtieth of a second with each, and frames
/// hold back while a worker is busy, so a run takes the same course on a fast machine and on a loaded one. Only a
/// reply that the development server holds back or delays on purpose lets frames go on while it is awaited.
class HeadlessFrames : public FrameSource {
public:
    explicit HeadlessFrames(Host& host);

    void NextFrame() override;

private:
    void WaitForWorkers();

    Host& host;
    bool stuckWorkers = false;
};

} // namespace host
