#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace sunnyCove {

/// Asks the player to connect the social-network account, with the login reward it brings while that is still due.
class FbConnectPopup : public SCCPopupScreen {
public:
    static Ref<tarnwick::TWPopupScreen> Create();

    void LoadContent() override;
    void HandleBackButton() override { CloseBtnAction(); }

    void FBConnectBtnAction();
    void CloseBtnAction();
    /// The amount of the last "login" row of the incentives; 0 without one.
    static std::int64_t LoginReward();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void ShowObject(const char* name, bool shown) const;
};

} // namespace sunnyCove
