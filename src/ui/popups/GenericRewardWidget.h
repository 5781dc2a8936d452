#pragma once

#include "ui/popups/PopupFrame.h"
#include "ui/popups/TWGenericPopupContainer.h"

namespace velisto {
class TWBMFontLabel;
}

namespace tarnwick {

class TWButton;
class TWGenericPopup;

/// A reward of coins, power-ups or energy, read from the popup's parameters (values as texts).
class GenericRewardWidgetModel : public TWGenericPopupContainerModel {
public:
    explicit GenericRewardWidgetModel(EngineDictionary* reward);

    /// Which amounts are above 0: 1 coins, 2 power-ups, 3 energy, 4 coins and power-ups, 5 coins and energy, 6
    /// power-ups and energy, 7 all three.
    int getRewardType() const { return rewardType; }
    EngineDictionary* getRewardDict() const { return rewardDict.Get(); }

private:
    void SetRewardType();

    int rewardType = 0;
    Ref<EngineDictionary> rewardDict;
};

/// Shows the reward and credits it once: by the claim button, the back key, or by itself after 350 frames. The popup
/// is told to close 100 frames after a claim by the player, 175 after one by the countdown.
class GenericRewardWidgetView : public TWGenericPopupContainerView {
public:
    static constexpr const char* kCloseNotification = "GenericRewardWidget::ClosePopup";

    explicit GenericRewardWidgetView(std::string widgetId);

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void CloseAction(EngineDictionary* reward);
    void HandleBackButton();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    void ArrangeLayoutObjects();
    void ShowIcon(const std::string& name, int frame);
    void ShowAmount(velisto::TWBMFontLabel* label, const std::string& key);
    EngineDictionary* Reward() const;

    TWButton* claimButton = nullptr;
    velisto::TWBMFontLabel* rewardText1 = nullptr;
    velisto::TWBMFontLabel* rewardText2 = nullptr;
    velisto::TWBMFontLabel* rewardText3 = nullptr;
    int closeCountdown = 350;
    bool countdownRunning = false;
    bool claimed = false;
    bool autoClaimed = false;
};

/// The popup "GenericReward" for a reward dictionary: the view above in a frame of that size without a close button.
Ref<TWGenericPopup> MakeGenericRewardPopup(EngineDictionary* reward, PopupSize size = PopupSize::Medium);

} // namespace tarnwick
