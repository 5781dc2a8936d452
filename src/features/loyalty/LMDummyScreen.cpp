/*
 * Serves as a timed black gap and, on unload, passes a newly built mall screen to the loading
 * screen.
 */
#include "features/loyalty/LMDummyScreen.h"

#include "display/screens/VLSLoadingScreen.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"

namespace tarnwick {

LMDummyScreen::LMDummyScreen() : BlackInterludeScreen(50, ScreenSizeArea()) {}

void LMDummyScreen::UnloadContent() {
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(
        MakeRef<LoyaltyMallWebViewScreen>(LoyaltyMallHUDWidget::LaunchUrl(), "Logo.jpg", false, true).Get(), false,
        nullptr);
    // Runs last, once the mall's loading has been requested.
    BlackInterludeScreen::UnloadContent();
}

} // namespace tarnwick
