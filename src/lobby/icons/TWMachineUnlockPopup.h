#pragma once

#include "ui/popups/TWPopupScreen.h"

#include <cstdint>
#include <deque>

namespace tarnwick {

class MachineIcon;
class TWMachineVO;

/// After a level-up: the slot machines that it has opened, ready to play, and the next one to come.
class TWMachineUnlockPopup : public TWPopupScreen {
public:
    TWMachineUnlockPopup(std::int64_t levelFrom, std::int64_t levelTo, std::string fontConfigFile);

    void LoadContent() override;
    void UnloadContent() override;

    /// In the order of the panel's places.
    std::vector<MachineIcon*> GetTiles() const { return Tiles(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ChooseMachines();
    velisto::VLSDrawable* AddTile(const velisto::LayoutEntry& entry);
    void AnimationStage1();
    void OnMachineClicked() { ClosePopUp(); }
    void OnDismissClicked();
    std::vector<MachineIcon*> Tiles() const;

    std::int64_t levelFrom;
    std::int64_t levelTo;
    std::string fontConfigFile;
    /// The machines that have no tile yet.
    std::deque<Ref<TWMachineVO>> unlockedMachines;
    std::deque<Ref<TWMachineVO>> nextMachines;
    std::vector<Weak<MachineIcon>> icons;
};

} // namespace tarnwick
