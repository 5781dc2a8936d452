#pragma once

#include "ui/popups/BlackInterludeScreen.h"

namespace goldparlor {

/// The black screen that stands for 50 frames between a lobby or popup and the lounge. Its leaving asks the casino to
/// open the lounge.
class GPDummyScreen : public tarnwick::BlackInterludeScreen {
public:
    /// With the flag, the lounge opens for the provider's machine it was asked for.
    explicit GPDummyScreen(bool aristocratMachine);

    void UnloadContent() override;

private:
    bool aristocratMachine;
};

} // namespace goldparlor
