#pragma once

#include "ui/popups/TWInteractiveScreen.h"

namespace goldparlor {

/// The black screen that stands while the lounge loads, and opens it.
class GPDummyScreen : public tarnwick::TWInteractiveScreen {
public:
    explicit GPDummyScreen(bool fromMachine) : fromMachine(fromMachine) {}

    void LoadContent() override;

private:
    bool fromMachine;
};

} // namespace goldparlor
