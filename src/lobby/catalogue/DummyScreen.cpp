#include "lobby/catalogue/DummyScreen.h"

#include "games/loaders/MachineLoader.h"
#include "ui/widgets/ScreenArea.h"

namespace whitelabel {
namespace {

constexpr int kShortWait = 2;
constexpr int kLongWait = 50;

} // namespace

DummyScreen::DummyScreen(std::string machineId, tarnwick::TWMachineCategory category, bool longWait)
    : machineId(std::move(machineId)), category(category), framesLeft(longWait ? kLongWait : kShortWait) {}

void DummyScreen::Draw() {
    TWInteractiveScreen::Draw();
    velisto::Darken(velisto::WindowArea(), 1);
    if (!isCounting) return;
    if (framesLeft < 1) {
        ExitScreen();
        isCounting = false;
    } else {
        --framesLeft;
    }
}

void DummyScreen::UnloadContent() {
    if (std::exchange(isMachineLoaded, true)) return;
    MachineLoader::getInstance()->LoadMachine(category, machineId, false, false, "");
    TWInteractiveScreen::UnloadContent();
}

} // namespace whitelabel
