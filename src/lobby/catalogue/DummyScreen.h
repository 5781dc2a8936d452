#pragma once

#include "core/TWMachineCategory.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace whitelabel {

/// A black screen that leaves after a few frames and opens a machine as it goes: the launch by machine id.
class DummyScreen : public tarnwick::TWInteractiveScreen {
public:
    DummyScreen(std::string machineId, tarnwick::TWMachineCategory category, bool longWait);

    void Draw() override;
    void UnloadContent() override;

private:
    std::string machineId;
    tarnwick::TWMachineCategory category;
    int framesLeft;
    bool isCounting = true;
    bool isMachineLoaded = false;
};

} // namespace whitelabel
