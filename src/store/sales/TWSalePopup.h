#pragma once

#include "ui/popups/TWPopupScreen.h"

#include <string>

namespace tarnwick {

class TWSalesVO;

/// Shows one sale of the first layout version from the sale's own downloaded layout: its packs with their prices and
/// rewards, a countdown and its buy and close buttons. Closing it decides what follows at a coin moment.
class TWSalePopup : public TWPopupScreen {
public:
    TWSalePopup(TWSalesVO* sale, int triggerType, std::string source);

    void LoadContent() override;

    int getTriggerType() const { return triggerType; }
    TWSalesVO* getSalesVo() const { return salesVo; }
    void setSalesVo(TWSalesVO* sale) { salesVo = sale; }

private:
    int triggerType = 0;
    std::string source;
    Ref<TWSalesVO> salesVo;
};

} // namespace tarnwick
