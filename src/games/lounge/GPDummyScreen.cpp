#include "games/lounge/GPDummyScreen.h"

#include "foundation/NotBuiltYet.h"

namespace goldparlor {

void GPDummyScreen::LoadContent() {
    (void)fromMachine;
    NOT_BUILT_YET("GPDummyScreen::LoadContent");
}

} // namespace goldparlor
