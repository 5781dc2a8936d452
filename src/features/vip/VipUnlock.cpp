#include "features/vip/VipUnlock.h"

#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWGameEvents.h"
#include "display/screens/VLSScreenManager.h"
#include "engine/graphics/MatrixStack.h"
#include "features/loyalty/UnlockedLoyaltyMallScreen.h"
#include "features/vip/VIPEntries.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/analytics/PlayerReports.h"

namespace tarnwick {
namespace {
constexpr int kMusicFadeFrames = 30;
} // namespace

void VIPAnnouncement::LoadContent() {
    LoadFontConfig(kVIPFontConfig);
    LoadLayout(layout, 1);
    TransitionController::LoadContent();
    TimeOut();
}

void VIPAnnouncement::Draw() {
    const engine::matrix::Scope scope;
    TransitionController::Draw();
}

velisto::VLSDrawable* VIPAnnouncement::CreateEntry(const velisto::LayoutEntry& entry) {
    return AddVIPEntry(*this, entry);
}

void VipUnlock::LoadContent() {
    VIPAnnouncement::LoadContent();
    TriggerVIPUnlockedPlacements();
}

void VipUnlock::CloseExistingScreen() {
    VIPAnnouncement::CloseExistingScreen();
    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<UnlockedBenifits>());
}

void UnlockedBenifits::CloseExistingScreen() {
    VIPAnnouncement::CloseExistingScreen();
    // Until the mall's screens exist to end the reveal, it must end here, or no popup would ever show again.
    if (GetShowLoyaltyMall()) UnlockedLoyaltyMallScreen::Show();
    velisto::Post(TWGameEvents::ExitSurfacing);
    ReportGUI("vip_welcome_popup", "close");
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    TWGame::GetTWGameDelegate()->BackgroundMusicFadeInOut(1.0f, kMusicFadeFrames);
}

} // namespace tarnwick
