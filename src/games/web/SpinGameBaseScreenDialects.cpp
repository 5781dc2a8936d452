/*
 * Gives the provider-message dispatcher a body that invokes a marker macro with its name.
 */
#include "foundation/NotBuiltYet.h"
#include "games/web/SpinGameBaseScreen.h"

namespace dorodavir {

void SpinGameBaseScreen::DispatchProviderMessage(EngineDictionary*, EngineString*) {
    NOT_BUILT_YET("SpinGameBaseScreen::DispatchProviderMessage");
}

} // namespace dorodavir
