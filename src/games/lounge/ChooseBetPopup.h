#pragma once

#include "games/lounge/GoldParlorManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/LayoutEntry.h"

#include <optional>

namespace tarnwick {
class TWMachineVO;
}

namespace velisto {
class TWBMFontLabel;
}

namespace goldparlor {

/// Lets the player pick one of four fixed bets, each beside the pot it plays for, before a lounge machine starts. The
/// bet either opens the lounge with the machine or loads it inside the open lounge.
class ChooseBetPopup : public tarnwick::TWPopupScreen {
public:
    static constexpr const char* kLayout = "BetSelectPopup";

    ChooseBetPopup(std::string machineId, std::string fontConfigFile, DataCallBackType callbackType);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;
    void ClosePopUp() override;

    void StandardClicked() { Choose("standard", kStandardBet); }
    void MinorClicked() { Choose("minor", kMinorBet); }
    void MajorClicked() { Choose("major", kMajorBet); }
    void MegaClicked() { Choose("mega", kMegaBet); }

    static constexpr std::int64_t kStandardBet = 10000;
    static constexpr std::int64_t kMinorBet = 20000;
    static constexpr std::int64_t kMajorBet = 75000;
    static constexpr std::int64_t kMegaBet = 200000;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void Choose(const char* name, std::int64_t bet);
    void DoCallback();
    void Report(const std::string& value, const std::string& value2, const std::string& value3) const;
    velisto::VLSDrawable* AddOption(const velisto::LayoutEntry& rect);
    velisto::VLSDrawable* AddAmount(const velisto::LayoutEntry& entry);
    std::string MachineText(std::string tarnwick::TWMachineVO::*field) const;

    std::string machineId;
    std::string fontConfigFile;
    std::string chosenBetName;
    std::int64_t chosenBet = 0;
    DataCallBackType callbackType;
    /// The catalogue's record; null for an id that it does not know.
    Weak<tarnwick::TWMachineVO> machine;
    /// The artwork of every option; the layout lists it before the options.
    std::optional<velisto::LayoutEntry> machineTemplate;
    Weak<velisto::TWBMFontLabel> minorValueLabel;
    Weak<velisto::TWBMFontLabel> majorValueLabel;
    Weak<velisto::TWBMFontLabel> megaValueLabel;
    Weak<velisto::TWBMFontLabel> standardValueLabel;
};

} // namespace goldparlor
