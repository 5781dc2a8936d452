#pragma once

#include "casino/app/popups/SCCPopupScreen.h"

namespace sunnyCove {

enum class UnavailablePopupType { Lobby = 0, Trivia = 1 };

/// Says that a lobby is switched off. Music at full volume is lowered for as long as the popup exists.
class UnavailablePopup : public SCCPopupScreen {
public:
    explicit UnavailablePopup(UnavailablePopupType type);
    ~UnavailablePopup() override;

    void LoadContent() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override { return CreatePlainEntry(entry); }

private:
    const UnavailablePopupType type;
    const bool lowersMusic;
};

} // namespace sunnyCove
