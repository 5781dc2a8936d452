#include "display/screens/DisplayInspector.h"

#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSBasicObject.h"

#include <algorithm>

namespace velisto {
namespace {

/// Where a container's children stand on the screen.
struct Surroundings {
    EnginePoint origin;
    bool shown = true;
    int depth = 0;
    InspectedPose pose;
};

/// The drawable's own pose within the one around it. The base drawable answers zeros for what it does not keep.
InspectedPose PoseWithin(const VLSDrawable& drawable, const InspectedPose& outer) {
    const float scaleX = drawable.GetXScale();
    const float scaleY = drawable.GetYScale();
    const EngineColor4F color = drawable.GetColor();
    const bool keepsNone = scaleX == 0 && scaleY == 0 && color.r == 0 && color.g == 0 && color.b == 0 && color.a == 0;
    if (keepsNone) return outer;
    // A sprite's own opacity stands apart from its colour's.
    const auto* sprite = dynamic_cast<const VLSBasicObject*>(&drawable);
    const float alpha = color.a * (sprite ? sprite->GetAlpha() : 1);
    return {outer.scaleX * scaleX, outer.scaleY * scaleY, outer.rotation + drawable.GetRotation(), outer.alpha * alpha};
}

bool IsShown(const VLSDrawable* drawable) {
    if (const auto* object = dynamic_cast<const VLSBasicObject*>(drawable)) return object->IsVisible();
    const auto* container = dynamic_cast<const DisplayContainer*>(drawable);
    return !container || container->AreChildrenShown();
}

/// How far a container that follows the camera draws its children from where they stand, as a widget does while a
/// form is lifted over the keyboard.
EnginePoint CameraShift(const VLSDrawable& container) {
    if (container.objectLayer == 0) return {};
    const EngineUtils& settings = *EngineUtils::GetInstance();
    return {settings.getCameraX() / container.objectLayer, settings.getCameraY() / container.objectLayer};
}

void Collect(const DisplayContainer& container, Surroundings outer, std::vector<InspectedObject>& objects) {
    const Surroundings inner{outer.origin + container.GetChildrenOrigin(), outer.shown && container.AreChildrenShown(),
                             outer.depth, outer.pose};
    const std::vector<VLSDrawable*> children = container.getChildren();
    if (const auto* layouter = dynamic_cast<const VLSLayouter*>(&container)) {
        for (const layoutData& entry : layouter->GetLayoutEntries()) {
            const auto isItsObject = [&](const VLSDrawable* child) { return child->HasName(entry.name); };
            if (std::any_of(children.begin(), children.end(), isItsObject)) continue;
            objects.push_back({entry.name, nullptr, inner.origin + EnginePoint{entry.x, entry.y}, inner.shown,
                               inner.depth, inner.pose});
        }
    }
    for (VLSDrawable* child : children) {
        const EnginePoint center = inner.origin + EnginePoint{child->GetCenterX(), child->GetCenterY()};
        const InspectedPose pose = PoseWithin(*child, inner.pose);
        objects.push_back({child->getName(), child, center, inner.shown && IsShown(child), inner.depth, pose});
        const auto* nested = dynamic_cast<const DisplayContainer*>(child);
        if (nested) Collect(*nested, {inner.origin - CameraShift(*child), inner.shown, inner.depth + 1, pose}, objects);
    }
}

/// The last one drawn of those shown; an object that was made beats an entry of the same name that made none.
std::optional<InspectedObject> Topmost(const std::vector<InspectedObject>& objects, const std::string& name) {
    const auto rank = [](const InspectedObject& object) { return 2 * object.shown + (object.drawable != nullptr); };
    std::optional<InspectedObject> best;
    for (const InspectedObject& object : objects) {
        if (object.name == name && (!best || rank(object) >= rank(*best))) best = object;
    }
    return best;
}

} // namespace

std::vector<InspectedObject> DisplayInspector::List(const DisplayContainer& container) {
    std::vector<InspectedObject> objects;
    Collect(container, {}, objects);
    return objects;
}

std::optional<InspectedObject> DisplayInspector::Find(const DisplayContainer& container, const std::string& name) {
    return Topmost(List(container), name);
}

std::optional<InspectedObject> DisplayInspector::Find(const std::string& name) {
    const VLSScreenManager& manager = *VLSScreenManager::GetInstance();
    std::vector<InspectedObject> objects;
    for (const VLSGameScreen* screen : manager.GetScreens()) Collect(*screen, {}, objects);
    Collect(*manager.GetOverlay(), {}, objects);
    return Topmost(objects, name);
}

EnginePoint DisplayInspector::ToFrame(EnginePoint worldPoint) {
    const EngineUtils& settings = *EngineUtils::GetInstance();
    // Touches are cut to whole points on their way in, so aim a little inside the point.
    const EnginePoint aim = worldPoint + EnginePoint{0.25f, 0.25f};
    const EnginePoint pixels = aim * (settings.GetDisplayFactor() * settings.getResolutionHandler());
    return {pixels.x + settings.getscreenWidthOffset(),
            settings.frameHeight - (pixels.y + settings.getscreenHeightOffset())};
}

} // namespace velisto
