#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

/// The tournament widget of the engine's HUD layout.
class DueloraWidget : public velisto::TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    /// On its own model, with the controller that the HUD's cart buttons use too.
    static velisto::Owned<velisto::TWWidgetView> Create();

    /// The next tournament's bubble, for that many updates.
    void ShowNextTournamentMessageBubble(const std::string& text, long updates);
};

} // namespace tarnwick
