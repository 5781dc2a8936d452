#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace velisto {

class ActionSheetShareDelegate;

/// A share button that opens the device's share sheet with a link, and tells its listener how the share went.
class ActionSheetShareWidget : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    /// Null when there is nothing to share for the event.
    static Owned<ActionSheetShareWidget> CreateWidget(const std::string& eventId, EnginePoint position,
                                                      ActionSheetShareDelegate* listener, const std::string& screen,
                                                      const std::string& popup, bool autoShare);
    /// Whether a share started.
    bool TriggerLinkShare();
    void EnableWidget();
    void DisableWidget();
};

} // namespace velisto
