/*
 * Gives each tab button its position in the row as the callback's argument, passes a press on to
 * the owner's callback, and then centres the marker on that tab.
 */
#include "ui/widgets/TWTabWidgetView.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"

namespace velisto {

void TWTabWidgetView::AddTabButton(Owned<tarnwick::TWButton> button) {
    button->ChangeTargetFunction(Callback(this, &TWTabWidgetView::CallBack),
                                 VLSString::createWithInt(static_cast<int>(tabs.size())));
    AddToInteractiveList(tabs.emplace_back(addDisplayChild(std::move(button))));
}

void TWTabWidgetView::AddTabSelector(Owned<VLSBasicObject> newMarker, Callback callback) {
    marker = addDisplayChild(std::move(newMarker));
    onTabPressed = std::move(callback);
}

void TWTabWidgetView::CallBack(EngineString* index) {
    const auto pressed = static_cast<std::size_t>(tree::Int(index));
    onTabPressed(index);
    // Checked after the callback, which may have removed the marker or the tab. A negative index
    // has become a huge unsigned number by now and fails the range check too.
    if (!marker || pressed >= tabs.size() || !tabs[pressed]) return;
    marker->SetCenter(tabs[pressed]->GetCenterX(), tabs[pressed]->GetCenterY());
}

} // namespace velisto
