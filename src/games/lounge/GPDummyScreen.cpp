#include "games/lounge/GPDummyScreen.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "games/lounge/GoldParlorManager.h"

namespace goldparlor {

GPDummyScreen::GPDummyScreen(bool aristocratMachine)
    : fill{{0, 0},
           {static_cast<float>(velisto::EngineUtils::GetInstance()->screenWidth),
            static_cast<float>(velisto::EngineUtils::GetInstance()->screenHeight)}},
      aristocratMachine(aristocratMachine) {}

void GPDummyScreen::Draw() {
    TWInteractiveScreen::Draw();
    velisto::GLUtils::DrawRect(fill, {0, 0, 0, 1});
    if (!countdownActive) return;
    if (countdown < 1) {
        ExitScreen();
        countdownActive = false;
    } else {
        --countdown;
    }
}

void GPDummyScreen::UnloadContent() {
    if (GoldParlorLoaderDelegate* loader = GoldParlorManager::sharedManager()->GetJackpotLoaderDelegate()) {
        if (aristocratMachine) {
            loader->LoadGoldParlorFromCasinoAristocratMachine("");
        } else {
            loader->LoadGoldParlorFromCasino("", "", "", false, 0, "play_button");
        }
    }
    TWInteractiveScreen::UnloadContent();
}

} // namespace goldparlor
