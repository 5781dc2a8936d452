#pragma once

#include "ui/popups/TWPopupScreen.h"

#include <cstdint>

namespace tarnwick {
class LTEMEventVO;
}

namespace sunnyCove {

/// Tells the player about one limited-time information event, from the event's own downloaded layout, once per
/// event. A deep-link button may lead to the screen that its entry names.
class LTInfoPopup : public tarnwick::TWPopupScreen {
public:
    static constexpr const char* kShownKey = "INFOPOPUP_SHOWN_FOR_";

    explicit LTInfoPopup(tarnwick::LTEMEventVO* event);

    void LoadContent() override;
    void UnloadContent() override;

    void DeeplinkButtonAction();
    std::int64_t GetRemainingTimeForType(int kind) const;
    tarnwick::LTEMEventVO* getCurrentLtemVO() const { return currentLtemVO; }
    void setCurrentLtemVO(tarnwick::LTEMEventVO* event);
    const std::string& GetDeeplinkTarget() const { return deeplinkTarget; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    std::string deeplinkTarget;
    Ref<tarnwick::LTEMEventVO> currentLtemVO;
};

} // namespace sunnyCove
