#pragma once

#include "core/TWMachineCategory.h"
#include "ui/popups/BlackInterludeScreen.h"

namespace whitelabel {

/// A black screen that leaves after a few frames and opens a machine as it goes: the launch by machine id.
class DummyScreen : public tarnwick::BlackInterludeScreen {
public:
    DummyScreen(std::string machineId, tarnwick::TWMachineCategory category, bool longWait);

    void UnloadContent() override;

private:
    std::string machineId;
    tarnwick::TWMachineCategory category;
    bool isMachineLoaded = false;
};

} // namespace whitelabel
