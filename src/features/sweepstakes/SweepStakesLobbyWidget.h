#pragma once

#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class SweepStakesLobbyWidgetModel : public velisto::TWWidgetModel {};

/// The main lobby's button into the weekly sweepstakes.
class SweepStakesLobbyWidget : public velisto::TWWidgetView {
public:
    SweepStakesLobbyWidget() : TWWidgetView("SweepStakesLobbyWidget") {}

    void OnViewUpdate() override;
};

} // namespace tarnwick
