/*
 * Fills one layout for two cases, using the popup's type both to pick the texts and to choose
 * between a Continue button and a connect button. Only the button that applies gets a callback.
 */
#include "casino/app/popups/RestoreBackupPopup.h"

#include "casino/CasinoAccess.h"
#include "casino/app/popups/RestoreBackupVO.h"
#include "features/social/TWFacebookAdapter.h"

using namespace tarnwick;

namespace sunnyCove {

void RestoreBackupPopup::LoadContent() {
    SCCPopupScreen::LoadContent();
    LoadLayout("RestoreBackupPopup", 1);
    WriteTexts();

    // The two share a place, and a hidden button would still take touches.
    const bool restored = type == RestoreBackupPopupType::Restored;
    if (restored) {
        BindButton("Continue", {this, &RestoreBackupPopup::ClosePopUp});
    } else {
        BindButton("FBConnect", {this, &RestoreBackupPopup::OnFBSyncButtonPressed});
    }
    SetObjectVisible("Continue", restored);
    SetObjectVisible("FBConnect", !restored);
    SetObjectVisible("FBIcon", !restored);
    BindButton("CloseBtnMediumBg", {this, &RestoreBackupPopup::ClosePopUp});
}

// The type's number is the row id, so Connect looks for id 2. The first match is used; with no
// match the labels are left as the layout made them.
void RestoreBackupPopup::WriteTexts() {
    for (const auto& row : whitelabel::GameData().GetVOVector<RestoreBackupVO>(RestoreBackupVO::kSheet)) {
        if (row->id != static_cast<int>(type)) continue;
        WriteLabel("Title", row->title, kTitleFont, 0.5f);
        WriteLabel("Text", row->message, kBodyFont, 0.4f);
        return;
    }
}

void RestoreBackupPopup::OnFBSyncButtonPressed() {
    // The name is set before the login starts, so it is in place while the login runs.
    TWGame::GetInstance()->setFbSyncPopupName("AccountRestorePopup");
    TWFacebookAdapter::GetInstance()->LogIntoFBWithPresetPermissions();
}

} // namespace sunnyCove
