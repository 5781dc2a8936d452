#pragma once

#include "ui/popups/TransitionController.h"

namespace tarnwick {

/// One card of the announcement that the player has joined the VIP club. It times out by itself.
class VIPAnnouncement : public TransitionController {
public:
    void LoadContent() override;
    void Draw() override;

protected:
    explicit VIPAnnouncement(const char* layout) : layout(layout) {}

    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    const char* layout;
};

/// The first card, which leads on to `UnlockedBenifits`.
class VipUnlock : public VIPAnnouncement {
public:
    VipUnlock() : VIPAnnouncement("VipUnlock") {}

    void LoadContent() override;
    void CloseExistingScreen() override;
};

/// The last card. It ends the reveal, unless the loyalty mall is announced next.
class UnlockedBenifits : public VIPAnnouncement {
public:
    UnlockedBenifits() : VIPAnnouncement("UnlockedBenifits") {}

    void CloseExistingScreen() override;
};

} // namespace tarnwick
