#pragma once

#include "engine/base/EngineString.h"
#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace velisto {

/// A row of tab buttons that report their index to one callback, with a marker that jumps onto the tab pressed.
class TWTabWidgetView : public TWWidgetView {
public:
    TWTabWidgetView() : TWWidgetView("TabWidgetView") {}

    void AddTabButton(Owned<tarnwick::TWButton> button);
    /// The callback receives the index as a `VLSString`. The marker may be null.
    void AddTabSelector(Owned<VLSBasicObject> newMarker, Callback callback);
    void CallBack(EngineString* index);

private:
    std::vector<Weak<tarnwick::TWButton>> tabs;
    Callback onTabPressed;
    Weak<VLSBasicObject> marker;
};

} // namespace velisto
