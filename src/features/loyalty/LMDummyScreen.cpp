#include "features/loyalty/LMDummyScreen.h"

#include "display/EngineUtils.h"
#include "display/gl/GLUtils.h"
#include "display/screens/VLSLoadingScreen.h"
#include "features/loyalty/LoyaltyMallHUDWidget.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"

namespace tarnwick {

LMDummyScreen::LMDummyScreen()
    : fill{{0, 0},
           {static_cast<float>(velisto::EngineUtils::GetInstance()->screenWidth),
            static_cast<float>(velisto::EngineUtils::GetInstance()->screenHeight)}} {}

void LMDummyScreen::Draw() {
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

void LMDummyScreen::UnloadContent() {
    velisto::VLSLoadingScreen::GetInstance()->LoadScreen(
        MakeRef<LoyaltyMallWebViewScreen>(LoyaltyMallHUDWidget::LaunchUrl(), "Logo.jpg", false, true).Get(), false,
        nullptr);
    TWInteractiveScreen::UnloadContent();
}

} // namespace tarnwick
