/*
 * Waits 2 or 50 as a black screen, then hands the machine to the loader while unloading.
 */
#include "lobby/catalogue/DummyScreen.h"

#include "games/loaders/MachineLoader.h"

namespace whitelabel {
namespace {

constexpr int kShortWait = 2;
constexpr int kLongWait = 50;

} // namespace

DummyScreen::DummyScreen(std::string machineId, tarnwick::TWMachineCategory category, bool longWait)
    : BlackInterludeScreen(longWait ? kLongWait : kShortWait), machineId(std::move(machineId)), category(category) {}

void DummyScreen::UnloadContent() {
    // The exchange sets the flag before loading, so a second unload returns here and opens
    // nothing.
    if (std::exchange(isMachineLoaded, true)) return;
    MachineLoader::getInstance()->LoadMachine(category, machineId, false, false, "");
    TWInteractiveScreen::UnloadContent();
}

} // namespace whitelabel
