#pragma once

#include "display/screens/VLSInteractionHandler.h"
#include "display/screens/VLSLayouter.h"
#include "engine/base/EngineObject.h"
#include "engine/base/Geometry.h"

#include <cstdint>

class EngineArray;

namespace tarnwick {

/// Base of every casino HUD: the values on show, a layout and a touch list, and the hooks that the casino drives.
class TWCasinoHUD : public EngineObject, public virtual velisto::VLSLayouter, public velisto::VLSInteractionHandler {
public:
    // Notifications.
    static constexpr const char* DisabledAllButtons = "TWCasinoHUD::DisabledAllButtons";
    static constexpr const char* EnabledAllButtons = "TWCasinoHUD::EnabledAllButtons";

    TWCasinoHUD(std::int64_t primary, std::int64_t xp, std::int64_t secondary, long powerUps)
        : primaryCurrencyInHUD(primary), xpInHUD(xp), secondaryCurrencyInHUD(secondary), powerupsCountInHUD(powerUps) {}

    virtual void SetPrimaryCurrencyInHUD(std::int64_t coins) { primaryCurrencyInHUD = coins; }
    virtual void SetXPInHUD(std::int64_t xp) { xpInHUD = xp; }
    virtual void SetLevelInHUD(std::int64_t level) { levelInHUD = level; }
    virtual void SetSecondaryCurrencyInHUD(std::int64_t amount) { secondaryCurrencyInHUD = amount; }
    virtual void SetPowerupsCountInHUD(long count) { powerupsCountInHUD = count; }
    virtual std::int64_t GetPrimaryCurrencyInHUD() const { return primaryCurrencyInHUD; }
    virtual std::int64_t GetSecondaryCurrencyInHUD() const { return secondaryCurrencyInHUD; }
    virtual long GetPowerupsCountInHUD() const { return powerupsCountInHUD; }

    virtual void BackButtonFuntion() {}
    /// After all screens are drawn.
    virtual void PostDraw() {}
    virtual void Update(std::int64_t /*milliseconds*/) {}
    virtual void Purge() = 0;
    virtual void UpdateLevelProgressionToWebGameHUD() {}
    virtual void CollectCoinsFrom(EnginePoint) {}
    /// Shows the VIP manager's current tier.
    virtual void SetVipTier() {}

    /// These two announce the change.
    virtual void DisableAllButtons();
    virtual void EnableAllButtons();
    /// The listed buttons are put in the opposite state.
    virtual void DisableAllButtonsExcept(EngineArray* buttons);
    virtual void EnableAllButtonsExcept(EngineArray* buttons);

    bool getIsHudVisible() const { return isHudVisible; }
    /// Also switches the buttons on or off.
    void setIsHudVisible(bool visible);

    void LayoutScreen(const std::string& name, int sheetCount) { LoadLayout(name, sheetCount); }
    /// Passes the entry on to the rectangle form.
    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override;
    virtual velisto::VLSBasicObject* CreateCustomObject(const std::string& frameName, const std::string& type, int x,
                                                        int y, int w, int h);

protected:
    std::int64_t primaryCurrencyInHUD;
    std::int64_t xpInHUD;
    std::int64_t secondaryCurrencyInHUD;
    std::int64_t levelInHUD = 0;
    long powerupsCountInHUD;

private:
    bool isHudVisible = true;
};

} // namespace tarnwick
