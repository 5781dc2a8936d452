#pragma once

#include "host/FrameSource.h"

namespace host {

class Host;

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
