#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

/// The tournament widget of the engine's HUD layout.
class DueloraWidget : public velisto::TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    /// The next tournament's bubble, for that many updates.
    void ShowNextTournamentMessageBubble(const std::string& text, long updates);
};

} // namespace tarnwick
