#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// The id of the popup's row in its sheet. Every value but `Restored` offers to connect.
enum class RestoreBackupPopupType { Restored = 1, Connect = 2 };

/// Tells the player that an account was restored, or offers to restore one through the social network.
class RestoreBackupPopup : public SCCPopupScreen {
public:
    explicit RestoreBackupPopup(RestoreBackupPopupType type) : type(type) {}

    void LoadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void WriteTexts();
    void OnFBSyncButtonPressed();

    RestoreBackupPopupType type;
};

} // namespace sunnyCove
