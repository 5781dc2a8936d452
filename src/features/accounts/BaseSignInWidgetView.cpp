#include "features/accounts/BaseSignInWidgetView.h"

#include "casino/CasinoAccess.h"
#include "display/text/TWBMFontLabel.h"
#include "engine/text/TextAlignment.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "foundation/VLSUtils.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/GenericInfoWidget.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace tarnwick {

using namespace velisto;

namespace {

bool ConnectRewardCollected() {
    const TWUserData* player = TWGame::GetUserData();
    return player && player->GetSSORewardedStatus();
}

} // namespace

Owned<TWWidgetView> BaseSignInWidgetView::Create() {
    auto model = std::make_unique<GenericInfoWidgetModel>(nullptr);
    model->fontConfigFile = "SingleSignOnWidgetFontConfig.json";
    model->AddLayout("BaseSignInWidget_layout_widget", 1);
    auto view = MakeOwned<BaseSignInWidgetView>();
    view->LazyInitWithModel(std::move(model));
    // Registered to go with its view. Registered to stay instead, it would outlive the popup: the popup that hosts the
    // panels removes none of their controllers, so every opening would leave one more behind for good, and the panels'
    // late replies (a sign-in answered after the popup closed) would still find a container under this name whose view
    // was gone. The other panels find it by name just the same while the popup is open.
    TWWidgetsManager::Register<BaseSignInWidgetController>(view.get(), BaseSignInWidgetController::kName, true);
    return view;
}

VLSDrawable* BaseSignInWidgetView::CreateEntry(const LayoutEntry& entry) {
    const auto leftAligned = [](TWBMFontLabel* label) {
        label->SetAlignment(engine::kAlignLeft);
        label->SetVisible(false);
    };
    return Build(entry, {
                            {"Label", "Title", AsLabel().Into(titleLabel)},
                            {"Label", "UserId", AsLabel().Then(leftAligned).Into(userIdLabel)},
                            {"Label", "Version", AsLabel().Then(leftAligned).Into(versionLabel)},
                            {"Label", "CoinValue", AsLabel().Into(coinValueLabel)},
                        });
}

void BaseSignInWidgetView::OnInitcompleted() {
    isLoaded = true;
    ArrangeLayoutObjects();
    TWGame::GetInstance()->setFbSyncPopupName("");
}

void BaseSignInWidgetView::ShowLabel(TWBMFontLabel* label, bool visible, const std::string& text) const {
    if (!label) return;
    label->SetVisible(visible);
    if (visible) label->SetText(text);
}

void BaseSignInWidgetView::OnViewUpdate() {
    if (isLoaded && showsOffer == ConnectRewardCollected()) ArrangeLayoutObjects();
}

void BaseSignInWidgetView::ArrangeLayoutObjects() {
    const bool rewarded = ConnectRewardCollected();
    showsOffer = !rewarded;
    SetObjectVisible("CoinStack", !rewarded);
    if (rewarded) {
        ShowLabel(titleLabel, true, PopupText("ManageAccountPopupTitle"));
        ShowLabel(userIdLabel, true, "User ID: " + whitelabel::PlayerService().GetTWID());
        ShowLabel(versionLabel, true, "Version: " + TWGenericUtils::GetVersionName());
        ShowLabel(coinValueLabel, false);
        return;
    }
    ShowLabel(titleLabel, true, PopupText("ConnectForCoinBonusTitle"));
    ShowLabel(userIdLabel, false);
    ShowLabel(versionLabel, false);
    // The stored reward is shown as it is; only the fallback gets its commas.
    const std::string& reward = whitelabel::PlayerService().getRewardValue();
    ShowLabel(coinValueLabel, true, reward.empty() ? VLSUtils::FormatWithCommas(PopupText("CoinValue")) : reward);
}

void BaseSignInWidgetView::ClosingParent() { accounts::ReportManageAccount("close"); }

void BaseSignInWidgetView::OnViewUnload() {
    if (!isLoaded) return;
    TWSocialLoginAdapter* logins = TWSocialLoginAdapter::GetInstance();
    const std::string popup = logins->getAutoReloadPopupName();
    if (popup.empty()) return;
    TWGame::GetInstance()->LoadPopup(popup, false, false);
    logins->setAutoReloadPopupName("");
}

} // namespace tarnwick
