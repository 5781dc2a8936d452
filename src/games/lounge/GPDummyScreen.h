#pragma once

#include "engine/base/Geometry.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace goldparlor {

/// The black screen that stands for a moment between a lobby or popup and the lounge. It leaves at its 51st frame,
/// and its leaving asks the casino to open the lounge.
class GPDummyScreen : public tarnwick::TWInteractiveScreen {
public:
    /// With the flag, the lounge opens for the provider's machine it was asked for.
    explicit GPDummyScreen(bool aristocratMachine);

    void Draw() override;
    void UnloadContent() override;

private:
    bool countdownActive = true;
    int countdown = 50;
    EngineRect fill;
    bool aristocratMachine;
};

} // namespace goldparlor
