#include "core/loading/TWGameLoader.h"

#include "core/loading/TWSequenceController.h"

namespace tarnwick {

void TWGameLoader::StartLoading(TWGameLoaderScreen* screen) {
    loaderScreen = screen;
    OnStartLoading();
}

void TWGameLoader::LoadBackGroundSound(const std::string& name, bool loop) {
    if (loaderScreen) loaderScreen->LoadBackGroundSound(name, loop);
}

// To the sequencer, one more failure after the last attempt is the start of a new series.
void TWGameLoader::RestartProcess(const std::string& stepKey) { velisto::TWSequenceController::ProcessFailed(stepKey); }

} // namespace tarnwick
