#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

/// Pays the one-time bonus for linking a club card, and closes by itself shortly afterwards.
class GClubSuccess : public SCCPopupScreen {
public:
    explicit GClubSuccess(bool fromOutOfCoins);

    void LoadContent() override;
    void Update(std::int64_t milliseconds) override;
    /// Collects: the card is linked already, so the bonus would not be offered again.
    void HandleBackButton() override { CollectButtonPressed(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    void CollectButtonPressed();
    void Pay() const;

    bool fromOutOfCoins;
    std::int64_t reward;
    bool collected = false;
    int updatesUntilClose = 0;
    Weak<tarnwick::TWButton> collectButton;
};

} // namespace sunnyCove
