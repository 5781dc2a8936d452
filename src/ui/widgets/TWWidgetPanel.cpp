/*
 * Limits a widget view's drawing to a rectangle that is either fixed on the screen or moves with
 * the panel. Both drawing passes work the rectangle out afresh, so a panel that has moved is
 * clipped at its new place.
 */
#include "ui/widgets/TWWidgetPanel.h"

#include "ui/widgets/ScreenArea.h"

#include <algorithm>

namespace velisto {

TWWidgetPanel::TWWidgetPanel(std::string id) : TWWidgetView(std::move(id)), clipRect(WindowArea()) {}

void TWWidgetPanel::SetClipRect(const EngineRect& rect) {
    clipRect = rect;
    clipRelative = false;
}

void TWWidgetPanel::UpdateDefaultClipRect(const EngineRect& rect) {
    clipRect = rect;
    clipRelative = true;
}

EngineRect TWWidgetPanel::GetClipRectOnScreen() const {
    EngineRect onScreen = clipRelative ? ToWorld(clipRect) : clipRect;
    const EngineRect window = WindowArea();
    // In a window from 0 to 480, a clip from 100 to 300 that is open to the right gets the width
    // 480 - 100 = 380. Open to the left too, it gains 100 and starts at 0. A clip that already
    // reaches past the window's edge is not shortened.
    if (clipOpenToTheRight) onScreen.size.width = std::max(onScreen.size.width, window.MaxX() - onScreen.MinX());
    if (clipOpenToTheLeft && window.MinX() < onScreen.MinX()) {
        onScreen.size.width += onScreen.MinX() - window.MinX();
        onScreen.origin.x = window.MinX();
    }
    return onScreen;
}

void TWWidgetPanel::InitWithLayoutData(const layoutData& entry) {
    TWWidgetView::InitWithLayoutData(entry);
    UpdateDefaultClipRect({{}, BoxOf(entry).size});
}

void TWWidgetPanel::Draw() {
    if (!GetVisibility()) return;
    const ScopedClip clip(GetClipRectOnScreen());
    TWWidgetView::Draw();
}

void TWWidgetPanel::PostDraw() {
    if (!GetVisibility()) return;
    const ScopedClip clip(GetClipRectOnScreen());
    TWWidgetView::PostDraw();
}

} // namespace velisto
