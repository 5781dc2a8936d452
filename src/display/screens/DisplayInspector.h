#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace velisto {

class DisplayContainer;
class VLSDrawable;

/// How a drawable is drawn, apart from where: its scale, its turn and its opacity, with those of the containers around
/// it. A drawable that keeps none of these counts as the plain one.
struct InspectedPose {
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    float alpha = 1;

    bool operator==(const InspectedPose&) const = default;
};

/// A named thing on the display, found by `DisplayInspector`.
struct InspectedObject {
    std::string name;
    /// Null for a layout entry that made no drawable, such as a touch area.
    VLSDrawable* drawable = nullptr;
    /// In world points of the screen. Enclosing containers move it; their scale and rotation are ignored.
    EnginePoint center;
    /// False when it, or a container around it, is hidden.
    bool shown = true;
    /// The number of containers around it, below the one that was asked about.
    int depth = 0;
    InspectedPose pose;
};

/// A read-only view of what is on the display, for scripts, tests and debugging.
class DisplayInspector {
public:
    /// Everything in the container and in the containers inside it, in drawing order.
    static std::vector<InspectedObject> List(const DisplayContainer& container);
    /// The topmost object or layout entry of that name; a shown one wins over a hidden one.
    static std::optional<InspectedObject> Find(const DisplayContainer& container, const std::string& name);
    /// Searches the overlay, then the screens from the top down.
    static std::optional<InspectedObject> Find(const std::string& name);
    /// The pixel of the frame, counted from its top left, at which a touch arrives as this world point.
    static EnginePoint ToFrame(EnginePoint worldPoint);
};

} // namespace velisto
