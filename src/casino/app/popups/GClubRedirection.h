#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Takes a player whose club card is linked to the companion app, or to its page in the store.
class GClubRedirection : public SCCPopupScreen {
public:
    void LoadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void ClosePopup();
    void TakeMeButtonPressed();
};

} // namespace sunnyCove
