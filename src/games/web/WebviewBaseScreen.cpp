#include "games/web/WebviewBaseScreen.h"

#include "foundation/NotBuiltYet.h"

namespace dorodavir {

bool WebviewBaseScreen::GetGameLoaded() {
    NOT_BUILT_YET("WebviewBaseScreen::GetGameLoaded");
    return false;
}

void WebviewBaseScreen::SetGameLoaded(bool) { NOT_BUILT_YET("WebviewBaseScreen::SetGameLoaded"); }

void WebviewBaseScreen::DidRotateView(bool) { NOT_BUILT_YET("WebviewBaseScreen::DidRotateView"); }

void WebviewBaseScreen::SetVolumeStatus() { NOT_BUILT_YET("WebviewBaseScreen::SetVolumeStatus"); }

void WebviewBaseScreen::SetSlotMachineConfiguration(const std::string&) {
    NOT_BUILT_YET("WebviewBaseScreen::SetSlotMachineConfiguration");
}

void WebviewBaseScreen::EnableAutoRotate() { NOT_BUILT_YET("WebviewBaseScreen::EnableAutoRotate"); }

void WebviewBaseScreen::UnloadWebView() { NOT_BUILT_YET("WebviewBaseScreen::UnloadWebView"); }

} // namespace dorodavir
