#pragma once

#include "core/TWMachineCategory.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace tarnwick {

class TWMachineVO;

/// The black screen between a tap and its machine. It closes a machine that is running, turns the device if need be,
/// has the new machine loaded, and calls back a moment later.
class TWDummyScreen : public TWInteractiveScreen {
public:
    /// `onFinished` runs once, at the latest when the screen is unloaded. The last three values are the loader's.
    TWDummyScreen(Callback onFinished, TWMachineCategory category, std::string machineId, bool showOpenPopup,
                  bool inPortrait, std::string source);

    void Draw() override;
    /// Its black fills the whole window each frame.
    bool HidesScreensBelow() const override { return true; }
    void HiddenFrame() override { CountFrame(); }
    void UnloadContent() override;

    /// The loader is asked for the machine when 20 are left.
    int getFramesLeft() const { return framesLeft; }

private:
    void LeaveRunningMachine(const TWMachineVO& next);
    void WaitForRotation(void (*rotate)());
    void RotationCompleted() { isRotationDone = true; }
    void CountFrame();
    void Finish();

    Callback callback;
    TWMachineCategory category;
    std::string machineId;
    bool showOpenPopup;
    bool inPortrait;
    std::string source;

    int framesLeft;
    bool isWaiting = true;
    bool isRotationDone = true;
};

} // namespace tarnwick
