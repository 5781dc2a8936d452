#pragma once

#include "engine/base/Geometry.h"
#include "host/script/MissingReports.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace host {

class FrameSource;
class Host;
struct FrameSize;

/// Something that a script asked for did not happen.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Whether a finger could touch that point of the frame, counted in pixels from its top left.
bool IsOnFrame(const FrameSize& frame, EnginePoint point);

/// Why a finger could not reach the layout object or native item of that name at its place, in frame pixels: the place
/// lies off the frame, or a screen, a popup or a view of the device over the item would take the touch. Empty when it
/// could.
std::string OutOfReach(const Host& host, const std::string& name, EnginePoint place);

/// Plays the game with one finger, through the real touch path, running frames as a gesture takes its time.
class Player {
public:
    Player(Host& host, FrameSource& frames) : host(host), frames(frames) {}

    Host& GetHost() const { return host; }
    /// What the core has reported missing or damaged since the player began.
    const MissingReports& GetMissingReports() const { return missingReports; }

    void NextFrame();
    void WaitFrames(int count);
    /// The frames run so far.
    long GetFrameCount() const { return frameCount; }
    /// False when the condition still does not hold after a minute of the game's time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

    /// Until a tap on the item would reach it: on the frame with nothing over it, at rest and, for a button, enabled.
    [[nodiscard]] bool WaitUntilReady(const std::string& name);
    /// Waits briefly for the item to show, come to rest and be within a finger's reach, and taps it. Throws
    /// `ScriptError` when it does not, saying why when it stays out of reach: off the frame, or under a screen, a popup
    /// or a view of the device that would take the touch.
    void Tap(const std::string& name);
    void Tap(EnginePoint point);
    void Drag(EnginePoint from, EnginePoint to);
    void PressBack();
    /// Closes popups as they come, by their buttons or the back key, until none has shown for a while.
    void DismissPopups();
    void SpendInBackground(int seconds);

private:
    void TryToClosePopup(int attempt);

    Host& host;
    FrameSource& frames;
    long frameCount = 0;
    MissingReports missingReports;
};

} // namespace host
