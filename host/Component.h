#pragma once

#include "engine/base/Geometry.h"

#include <cairo.h>

#include <optional>
#include <string>

namespace host {

enum class TouchPhase { Began, Moved, Ended };

/// What lies over the engine's frame, from the bottom up.
enum class Depth { WebView, NativeViews, Dialogs };

/// A long-lived part of the host, usually the state behind one Java class. One that shows something overrides the
/// view operations; places are frame pixels from the top left. Everything here is called on the main thread.
class Component {
public:
    virtual ~Component() = default;

    /// Once before every frame.
    virtual void Tick() {}

    virtual Depth GetDepth() const { return Depth::NativeViews; }
    virtual void Draw(cairo_t*) const {}
    /// Whether a finger that comes down here is this component's. It then gets the whole gesture.
    virtual bool WantsTouchAt(EnginePoint) const { return false; }
    virtual void HandleTouch(TouchPhase, EnginePoint) {}
    /// True to keep the key from whatever lies below.
    virtual bool HandleBackKey() { return false; }
    /// The centre of a visible item, for scripts to tap.
    virtual std::optional<EnginePoint> FindItem(const std::string& /*name*/) const { return std::nullopt; }
    /// Whether work of its own is under way on another thread; headless frames wait for it as for the core's workers.
    virtual bool IsBusy() const { return false; }
};

} // namespace host
