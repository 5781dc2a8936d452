/*
 * Offers the two ways off the last deletion page, relaunching or leaving, and makes both delete
 * the data on the device first. The relaunch button and ClosingParent share the `choosing` flag,
 * so whichever comes first decides and later calls return at once. The exit button, the close
 * button and the back key all end in ClosingParent.
 */
#include "features/accounts/DeleteConfirmationWidget.h"

#include "casino/CasinoAccess.h"
#include "display/sprites/VLSTextureCache.h"
#include "engine/app/ProcessEnd.h"
#include "features/accounts/AccountDeletion.h"
#include "lobby/hud/TWGenericHud.h"

namespace tarnwick {

using namespace velisto;

velisto::Owned<TWWidgetView> DeleteConfirmationWidget::Create() {
    return MakeWidget<DeleteConfirmationWidget>(deletion::MakePageModel("DeleteConfirmationWidget_layout_widget"));
}

VLSDrawable* DeleteConfirmationWidget::CreateEntry(const LayoutEntry& entry) {
    return Build(entry,
                 {
                     {"Button", "RelauchAppBtn", AsButton({this, &DeleteConfirmationWidget::OnRelaunchAppBtnClicked})},
                     {"Button", "ExitAppBtn", AsButton({this, &DeleteConfirmationWidget::ClosingParent})},
                     {"Label", "*",
                      [this](const LayoutEntry& label) {
                          // Each pair maps the name of a layout entry to the key of its text.
                          return deletion::AddPageText(*this, label,
                                                       {{"Title", "DeleteConfirmationTitle"},
                                                        {"Message1", "DeleteConfirmationMessage1"},
                                                        {"Message2", "DeleteConfirmationMessage2"},
                                                        {"Message3", "DeleteConfirmationMessage3"}});
                      }},
                 });
}

void DeleteConfirmationWidget::OnRelaunchAppBtnClicked() {
    // The exchange reads and clears the flag in one step. A close told after a relaunch therefore
    // stops at the same test in ClosingParent and cannot end the process in the middle of the
    // reload.
    if (!std::exchange(choosing, false)) return;
    deletion::ReportAction("delete_account_final", "relaunch");
    TWGame::GetInstance()->DeleteAccount();
    if (TWGenericHud* hud = whitelabel::GenericHud()) hud->ReSetProfilePicture();
    VLSTextureCache::CleanUpTextures();
    // Reloading starts last, when the old player's data, picture and textures have been dealt
    // with.
    TWGame::GetInstance()->InitiateReLoading();
}

void DeleteConfirmationWidget::ClosingParent() {
    if (!std::exchange(choosing, false)) return;
    deletion::ReportScreen("delete_account_final", "close");
    // This has to precede the end of the process, as nothing after that call would run.
    TWGame::GetInstance()->DeleteAccount();
    engine::EndProcess(0);
}

// The close button tells both; the back key only this one, which must end the same way.
void DeleteConfirmationWidget::ParentDismissed() { ClosingParent(); }

} // namespace tarnwick
