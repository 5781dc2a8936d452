/*
 * Paints an area black at every drawn frame and counts frames down, drawn or hidden, until the
 * screen exits itself.
 */
#include "ui/popups/BlackInterludeScreen.h"

#include "display/EngineUtils.h"
#include "ui/widgets/ScreenArea.h"

namespace tarnwick {

BlackInterludeScreen::BlackInterludeScreen(int frames, std::optional<EngineRect> area)
    : countdown(frames), area(area) {}

void BlackInterludeScreen::Draw() {
    TWInteractiveScreen::Draw();
    velisto::Darken(area ? *area : velisto::WindowArea(), 1);
    CountDown();
}

void BlackInterludeScreen::CountDown() {
    if (!countdownActive) return;
    // Tested before the decrement: with 2 frames, two calls bring the count to 0 and the third
    // exits.
    if (countdown < 1) {
        ExitScreen();
        countdownActive = false;
    } else {
        --countdown;
    }
}

EngineRect ScreenSizeArea() {
    const velisto::EngineUtils* engine = velisto::EngineUtils::GetInstance();
    return {{0, 0}, {static_cast<float>(engine->screenWidth), static_cast<float>(engine->screenHeight)}};
}

} // namespace tarnwick
