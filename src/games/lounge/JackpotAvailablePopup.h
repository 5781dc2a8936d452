#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace velisto {
class TWBMFontLabel;
class VLSBasicObject;
} // namespace velisto

namespace goldparlor {

/// Announces that the lounge's pots are open to the player: fairies, coins and a title around the running mega pot,
/// with a way into the lounge.
class JackpotAvailablePopup : public tarnwick::TWPopupScreen {
public:
    static constexpr const char* kLayout = "JackpotAvailablePopup";

    /// With the flag, the lounge opens for the provider's machine that led here.
    JackpotAvailablePopup(std::string fontConfigFile, bool aristocratMachine);

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t milliseconds) override;

    void PlayButtonHit();
    void CloseButtonHit();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSBasicObject* AddAnimation(const velisto::LayoutEntry& entry, float scale, bool mirrored);

    Weak<velisto::VLSBasicObject> fairyAnim1;
    Weak<velisto::VLSBasicObject> fairyAnim2;
    Weak<velisto::TWBMFontLabel> coinAmountLabel;
    bool aristocratMachine;
    std::string fontConfigFile;
};

} // namespace goldparlor
