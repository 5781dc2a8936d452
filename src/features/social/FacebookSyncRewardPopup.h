#pragma once

#include "casino/app/popups/SCCPopupScreen.h"
#include "engine/base/Ref.h"

#include <cstdint>

namespace sunnyCove {

/// Thanks the player for logging in and pays the login reward once: collected by its button, the back key or a close
/// request, after which the coins fly to the HUD and the popup closes itself.
class FacebookSyncRewardPopup : public SCCPopupScreen {
public:
    static constexpr int kCloseDelay = 100;

    static Ref<tarnwick::TWPopupScreen> Create(std::int64_t reward);

    explicit FacebookSyncRewardPopup(std::int64_t amount) : amount(amount) {}

    void LoadContent() override;
    void Update(std::int64_t time) override;
    void ClosePopUp() override;
    void HandleBackButton() override;

    void CollectBtnAction();
    bool getCollected() const { return collected; }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    static bool BothRewardsAwarded();

    std::int64_t amount;
    bool closing = false;
    int closeCountdown = 0;
    Weak<tarnwick::TWButton> collectButton;
    bool collected = false;
};

} // namespace sunnyCove
