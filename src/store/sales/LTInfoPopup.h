#pragma once

#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {
class LTEMEventVO;
}

namespace sunnyCove {

/// Tells the player about one limited-time event that only informs.
class LTInfoPopup : public tarnwick::TWPopupScreen {
public:
    explicit LTInfoPopup(tarnwick::LTEMEventVO* event);

    void LoadContent() override;

private:
    Ref<tarnwick::LTEMEventVO> currentLtemVO;
};

} // namespace sunnyCove
