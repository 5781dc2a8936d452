/*
 * Asks the loader to open the lounge when the black screen unloads, choosing between its two entry
 * calls by the flag given at construction; without a loader the screen just finishes its own
 * unloading.
 */
#include "games/lounge/GPDummyScreen.h"

#include "games/lounge/GoldParlorManager.h"

namespace goldparlor {

GPDummyScreen::GPDummyScreen(bool aristocratMachine)
    : BlackInterludeScreen(50, tarnwick::ScreenSizeArea()), aristocratMachine(aristocratMachine) {}

void GPDummyScreen::UnloadContent() {
    if (GoldParlorLoaderDelegate* loader = GoldParlorManager::sharedManager()->GetJackpotLoaderDelegate()) {
        if (aristocratMachine) {
            loader->LoadGoldParlorFromCasinoAristocratMachine("");
        } else {
            loader->LoadGoldParlorFromCasino("", "", "", false, 0, "play_button");
        }
    }
    BlackInterludeScreen::UnloadContent();
}

} // namespace goldparlor
