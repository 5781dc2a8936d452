#pragma once

#include "core/TWMachineCategory.h"
#include "ui/popups/TWPopupScreen.h"

#include <string>

namespace tarnwick {
class TWMachineVO;
}

namespace velisto {
class TWBMFontLabel;
}

namespace goldparlor {

/// Offers the two ways to play a machine that also runs in the lounge: for the shared pots in the lounge, or alone.
/// It shows the machine's icon, the running mega pot, and the locks of the machine and of the lounge.
class ChooseGamePopup : public tarnwick::TWPopupScreen {
public:
    static constexpr const char* kLayout = "JackpotMachineSelectPopup";

    ChooseGamePopup(std::string machineId, std::string fontConfigFile, bool machineUnlocked);
    /// Whether the machine is unlocked chooses which of the lock pictures stay hidden.
    static Ref<tarnwick::TWPopupScreen> Create(const std::string& machineId, const std::string& fontConfigFile,
                                               bool machineUnlocked);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void ClosePopUp() override;

    void JackpotBtnHit();
    void SoloBtnHit();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void Report(const std::string& value) const;
    int MachineLevel() const;

    std::string machineId;
    std::string fontConfigFile;
    tarnwick::TWMachineCategory machineCategory;
    Weak<tarnwick::TWMachineVO> machine;
    bool machineUnlocked;
    Weak<velisto::TWBMFontLabel> megaValueLabel;
    Weak<velisto::TWBMFontLabel> unlockTextLabel;
    Weak<velisto::TWBMFontLabel> loungeLockTextLabel;
    Weak<velisto::TWBMFontLabel> machineLockTextLabel;
};

} // namespace goldparlor
