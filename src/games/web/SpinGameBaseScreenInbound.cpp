#include "foundation/NotBuiltYet.h"
#include "games/web/SpinGameBaseScreen.h"

namespace dorodavir {

void SpinGameBaseScreen::HandleGameEvents(EngineDictionary*) { NOT_BUILT_YET("SpinGameBaseScreen::HandleGameEvents"); }

std::string SpinGameBaseScreen::RecreateNewHash(EngineString*) {
    NOT_BUILT_YET("SpinGameBaseScreen::RecreateNewHash");
    return {};
}

} // namespace dorodavir
