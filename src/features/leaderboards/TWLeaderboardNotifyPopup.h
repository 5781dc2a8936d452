#pragma once

#include "engine/base/Ref.h"
#include "ui/popups/TWGenericPopupContainer.h"

class EngineDictionary;

namespace tarnwick {

class TWPopupScreen;

/// The reward status that found no prize for the week.
class TWLeaderboardNotifyPopupModel : public TWGenericPopupContainerModel {
public:
    explicit TWLeaderboardNotifyPopupModel(EngineDictionary* reply) : responseDic(reply) {}

    EngineDictionary* getResponseDic() const { return responseDic; }
    void setResponseDic(EngineDictionary* reply) { responseDic = reply; }

private:
    Ref<EngineDictionary> responseDic;
};

/// Tells a player who is looking at the weekly board that the week has ended without a prize; whichever way it
/// closes, the new week's board is fetched and opened.
class TWLeaderboardNotifyPopupView : public TWGenericPopupContainerView {
public:
    static constexpr const char* kCloseNotification = "TWLeaderboardNotifyPopup::ClosePopup";

    using TWGenericPopupContainerView::TWGenericPopupContainerView;

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void ClosePopUp();

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    std::string rankText = "0";
};

class TWLeaderboardNotifyPopup {
public:
    /// The caller shows it.
    static Ref<TWPopupScreen> Create(EngineDictionary* rewardStatus);
};

} // namespace tarnwick
