#pragma once

#include "engine/base/Geometry.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {

/// The black screen between the mall's reveal and the mall. It leaves at its 51st frame; its leaving opens the mall
/// with an address signed at that moment.
class LMDummyScreen : public TWInteractiveScreen {
public:
    LMDummyScreen();

    void Draw() override;
    void UnloadContent() override;

private:
    bool countdownActive = true;
    int countdown = 50;
    EngineRect fill;
};

} // namespace tarnwick
