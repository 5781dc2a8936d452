/*
 * Joins a game screen to a touch list and a layout builder. Touches go straight to the touch
 * list's handlers. Layout entries travel from `CreateCustomObject` through the virtual
 * `CreateEntry`, where a derived screen can make its own objects, and end in the base screen's
 * creation.
 */
#include "ui/popups/TWInteractiveScreen.h"

#include "foundation/TreeReaders.h"
#include "ui/widgets/TWScreenFader.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

using velisto::VLSDrawable;
using velisto::VLSTouchable;

namespace {

// Objects that are not touchable are left out silently. An empty result exempts nothing, so the
// whole touch list changes state.
std::vector<VLSTouchable*> TouchablesIn(const EngineArray* objects) {
    std::vector<VLSTouchable*> touchables;
    for (EngineObject* object : tree::Children(objects)) {
        if (auto* touchable = dynamic_cast<VLSTouchable*>(object)) touchables.push_back(touchable);
    }
    return touchables;
}

} // namespace

void TWInteractiveScreen::AddToInteractiveList(VLSTouchable* touchable) {
    if (touchable) AddToFrontOfInteractiveList(touchable);
}

bool TWInteractiveScreen::HandleTouchAtX(int x, int y) { return VLSInteractionHandler::HandleTouchAtX(x, y); }

bool TWInteractiveScreen::HandleTouchMoveAtX(int x, int y) { return VLSInteractionHandler::HandleTouchMoveAtX(x, y); }

bool TWInteractiveScreen::HandleTouchEndAtX(int x, int y) { return VLSInteractionHandler::HandleTouchEndAtX(x, y); }

void TWInteractiveScreen::DisableAllButtonsExcept(EngineArray* except) {
    DisableAllInteractionsExcept(TouchablesIn(except));
}

void TWInteractiveScreen::EnableAllButtonsExcept(EngineArray* except) {
    EnableAllInteractionsExcept(TouchablesIn(except));
}

void TWInteractiveScreen::AddScreenFaderWithAlpha(float alpha) { AddChild<velisto::TWScreenFader>(alpha); }

VLSDrawable* TWInteractiveScreen::CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                                     bool isAnimation) {
    return CreateEntry({entry, frameName, isAnimation});
}

VLSDrawable* TWInteractiveScreen::CreateEntry(const velisto::LayoutEntry& entry) {
    // Naming the base class bypasses the override above, which would otherwise lead back here
    // without end.
    return VLSGameScreen::CreateCustomObject(entry.frameName, entry, entry.isAnimation);
}

void TWInteractiveScreen::AttachWidget(velisto::Owned<velisto::TWWidgetView> widget) {
    // Ownership moves to the display list; nothing here enters the widget in the touch list.
    addDisplayChild(std::move(widget));
}

} // namespace tarnwick
