#pragma once

namespace host {

/// Decides when the host's frames run: paced by a window, or as fast as they can.
class FrameSource {
public:
    virtual ~FrameSource() = default;

    /// Returns once one more frame has run.
    virtual void NextFrame() = 0;
};

} // namespace host
