#include "games/web/WebviewBaseScreen.h"

#include "foundation/NotBuiltYet.h"

namespace dorodavir {

bool WebviewBaseScreen::GetGameLoaded() {
    NOT_BUILT_YET("WebviewBaseScreen::GetGameLoaded");
    return false;
}

void WebviewBaseScreen::SetGameLoaded(bool) { NOT_BUILT_YET("WebviewBaseScreen::SetGameLoaded"); }

void WebviewBaseScreen::DidRotateView(bool) { NOT_BUILT_YET("WebviewBaseScreen::DidRotateView"); }

void WebviewBaseScreen::UnloadWebView() { NOT_BUILT_YET("WebviewBaseScreen::UnloadWebView"); }

void WebviewBaseScreen::LoadURLInBackground(const std::string&) {
    NOT_BUILT_YET("WebviewBaseScreen::LoadURLInBackground");
}

void WebviewBaseScreen::UnloadURLInBackground() { NOT_BUILT_YET("WebviewBaseScreen::UnloadURLInBackground"); }

} // namespace dorodavir
