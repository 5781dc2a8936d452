#pragma once

#include "ui/popups/BlackInterludeScreen.h"

namespace tarnwick {

/// The black screen between the mall's reveal and the mall, for 50 frames. Its leaving opens the mall with an address
/// signed at that moment.
class LMDummyScreen : public BlackInterludeScreen {
public:
    LMDummyScreen();

    void UnloadContent() override;
};

} // namespace tarnwick
