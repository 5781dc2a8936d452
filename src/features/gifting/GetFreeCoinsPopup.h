#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TWPopupScreen.h"

#include <string>

class EngineArray;

namespace velisto {
class GetFreeCoinsWidgetController;
}

namespace tarnwick {

/// A popup of free-coins tiles on its own: one holder each for the social-network connect, the e-mail connect and
/// the watch-ad offers, of which only those with a reward key get a tile.
class GetFreeCoinsPopup : public TWPopupScreen {
public:
    explicit GetFreeCoinsPopup(std::string name) : name(std::move(name)) {}

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;

    EngineArray* getDataArray() const { return dataArray.Get(); }
    void setDataArray(EngineArray* rows) { dataArray = rows; }
    void CloseBtnTap() { ClosePopUp(); }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    velisto::VLSDrawable* AddHolder(const velisto::LayoutEntry& entry, int kind,
                                    Weak<velisto::GetFreeCoinsWidgetController>& slot);

    std::string name;
    Ref<EngineArray> dataArray;
    Weak<velisto::GetFreeCoinsWidgetController> socialConnectController;
    Weak<velisto::GetFreeCoinsWidgetController> emailConnectController;
    Weak<velisto::GetFreeCoinsWidgetController> watchAdController;
};

} // namespace tarnwick
