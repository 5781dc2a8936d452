#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Host;
class Player;

struct ReachableButton {
    std::string name;
    /// In frame pixels.
    EnginePoint centre;
    /// For a scroll bar's handle, the frame pixel's step along its bar that a drag takes it.
    std::optional<EnginePoint> drag;
};

/// The buttons that a tap would reach now, the first of each name whose centre is on the frame (a list's tiles go on
/// past its edge): those of the topmost popup, or else of the screen, the HUD and the native views.
std::vector<ReachableButton> ReachableButtons(const Host& host);

/// What became of one place's buttons, each tapped once on the place reached afresh.
struct ButtonTourResult {
    std::vector<std::string> tapped;
    /// For each tapped button that answered, the first sign of it: "screen NAME", "popup NAME", "java METHOD"...;
    /// "BUTTON after OTHER: SIGN" for one that answered only once another button had changed the place.
    std::vector<std::string> answers;
    /// Tapped, and neither the screen, a popup, a shown object, a native view, the coins, the device (a Java call
    /// other than a report or a setting) nor the server (a call) answered.
    std::vector<std::string> leadingNowhere;
    /// Not shown any more when the place was reached again.
    std::vector<std::string> vanished;
};

/// Reaches a place with `reach`, then, for each button that a tap would reach there (those of the topmost popup, or
/// else of the screen, the HUD and the native views), reaches it again, taps the button (drags a scroll bar's handle)
/// and watches what answers. A button that led nowhere is tried again after each button that changed the place without
/// leaving it, as a tab already shown answers once another tab is. Throws `ScriptError` when touches stay blocked after
/// a tap, and, as a journey's tap does, when a button lies out of a finger's reach.
ButtonTourResult TourButtons(Player& player, const std::function<void()>& reach);

} // namespace host
