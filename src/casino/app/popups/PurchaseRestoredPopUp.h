#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Tells the player how restoring store purchases went.
class PurchaseRestoredPopUp : public SCCPopupScreen {
public:
    explicit PurchaseRestoredPopUp(bool success) : success(success) {}

    void LoadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    bool success;
};

} // namespace sunnyCove
