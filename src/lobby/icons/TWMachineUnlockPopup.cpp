#include "lobby/icons/TWMachineUnlockPopup.h"

#include "foundation/NotBuiltYet.h"

namespace tarnwick {

TWMachineUnlockPopup::TWMachineUnlockPopup(std::int64_t levelFrom, std::int64_t levelTo, std::string fontConfigFile)
    : levelFrom(levelFrom), levelTo(levelTo), fontConfigFile(std::move(fontConfigFile)) {}

void TWMachineUnlockPopup::LoadContent() { NOT_BUILT_YET("TWMachineUnlockPopup::LoadContent"); }

void TWMachineUnlockPopup::UnloadContent() { NOT_BUILT_YET("TWMachineUnlockPopup::UnloadContent"); }

velisto::VLSDrawable* TWMachineUnlockPopup::CreateEntry(const velisto::LayoutEntry& /*entry*/) {
    NOT_BUILT_YET("TWMachineUnlockPopup::CreateEntry");
    return nullptr;
}

} // namespace tarnwick
