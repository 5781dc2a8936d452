#pragma once

#include "services/ads/TWGeneralAdWidget.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {
class TWDailyChallengePopupDelegate;
}

namespace velisto {

/// The watch-ad popup: offers a rewarded video, pays what one earned, or says that none can play. It hosts the
/// watch-ad widget and closes after every answer; a reward popup lingers 30 frames so that its coins can fly.
class TWGeneralAdPopup : public tarnwick::TWPopupScreen, public tarnwick::TWGeneralAdWidgetDelegate {
public:
    static constexpr int kRewardCloseFrames = 30;

    TWGeneralAdPopup(EngineDictionary* data, tarnwick::TWAdActionTriggeredDelegate* actionDelegate, int popupType,
                     tarnwick::TWDailyChallengePopupDelegate* dailyChallengeDelegate = nullptr);

    /// A popup of the type with the parameters, and the texts of the type where they give none.
    static Ref<TWGeneralAdPopup> CreateWithTexts(int popupType, EngineDictionary* params);

    EngineDictionary* getPopupData() const { return popupData.Get(); }
    void setPopupData(EngineDictionary* data) { popupData = data; }

    void LoadContent() override;
    void UnloadContent() override;
    void Update(std::int64_t time) override;
    void HandleBackButton() override;
    void CloseButtonClicked() override;

    /// Keeps the action delegate alive for as long as the popup.
    void KeepActionDelegate(Ref<EngineObject> owner) { ownedDelegate = std::move(owner); }

private:
    Ref<EngineDictionary> popupData;
    Ref<EngineObject> ownedDelegate;
    tarnwick::TWGeneralAdWidget* widget = nullptr;
    Weak<tarnwick::TWAdActionTriggeredDelegate> actionDelegate;
    int popupType = 0;
    bool backPressed = false;
    bool closing = false;
    tarnwick::TWDailyChallengePopupDelegate* dailyChallengeDelegate = nullptr;
};

} // namespace velisto
