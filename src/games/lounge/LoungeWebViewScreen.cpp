#include "games/lounge/LoungeWebViewScreen.h"

#include "foundation/NotBuiltYet.h"

namespace goldparlor {

bool LoungeWebViewScreen::getIsWebviewUnloaded() {
    NOT_BUILT_YET("LoungeWebViewScreen::getIsWebviewUnloaded");
    return true;
}

void LoungeWebViewScreen::setIsWebviewUnloaded(bool) { NOT_BUILT_YET("LoungeWebViewScreen::setIsWebviewUnloaded"); }

} // namespace goldparlor
