/*
 * Shows two cards in a row: closing the first adds the second to the screen manager, and closing
 * the second either hands over to the loyalty mall or ends the feature reveal itself. Both cards
 * take their entries from the shared VIP builder and start their timeout once the layout is
 * loaded.
 */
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
    ReportGUI("vip_welcome_popup", "close");
    // The mall's own cards end the reveal when they follow.
    if (GetShowLoyaltyMall()) return UnlockedLoyaltyMallScreen::Show();
    // Reached only when no mall follows: the early return skips the notification, the flag and the
    // music together.
    velisto::Post(TWGameEvents::ExitSurfacing);
    TWGame::GetInstance()->setFeatureRevealInProgress(false);
    TWGame::GetTWGameDelegate()->BackgroundMusicFadeInOut(1.0f, kMusicFadeFrames);
}

} // namespace tarnwick
