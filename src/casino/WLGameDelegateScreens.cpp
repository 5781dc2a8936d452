#include "casino/CasinoFactories.h"
#include "casino/WLGameDelegate.h"
#include "display/screens/VLSGameScreen.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "features/bonuses/popups/RewardCollectionWidget.h"
#include "foundation/NotBuiltYet.h"
#include "foundation/TreeReaders.h"
#include "lobby/screens/LobbyFactory.h"
#include "ui/popups/GenericInfoWidget.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace whitelabel {

namespace {

/// The bet is handed over once: the notice takes it out of the popup parameters.
velisto::Owned<velisto::TWWidgetView> MakeBetUnlockNotice(WLGameDelegate& delegate) {
    EngineDictionary* params = delegate.getPopupParams();
    std::string bet = params ? tree::Text(params, "maxbetvalue") : "";
    if (params) params->Remove("maxbetvalue");
    return tarnwick::MakeGenericInfoWidget({"BetUnlock", "BetUnlockInfoWidget_layout_widget",
                                            "GenericInfoWidgetFontConfig.json",
                                            tarnwick::PopupText("BetunlockGenericInfoTitle"),
                                            tarnwick::PopupText("BetunlockGenericInfoMessage"), std::move(bet)});
}

velisto::Owned<velisto::TWWidgetView> MakeErrorReloadNotice() {
    return tarnwick::MakeGenericInfoWidget(
        {"", "ErrorReloadInfoWidget_layout_widget", "SingleSignOnWidgetFontConfig.json",
         tarnwick::PopupText("ErrorReloadGenericInfoTitle"), tarnwick::PopupText("ErrorReloadGenericInfoMessage")});
}

} // namespace

Ref<velisto::VLSGameScreen> MakeCasinoScreen(WLGameDelegate& /*delegate*/, const std::string& name) {
    if (name == "main_lobby" || name == "MAIN_LOBBY") return CreateMainLobbyScreen();
    if (IsSubLobbyName(name)) return CreateSubLobbyScreen(name);
    NOT_BUILT_YET("WLGameDelegate::CreateScreenObject");
    return nullptr;
}

velisto::Owned<velisto::TWWidgetView> MakeCasinoWidgetView(WLGameDelegate& delegate, const std::string& id) {
    if (id == "HourlyBonusWidget")
        return velisto::HourlyBonusView::Create(id, delegate.CreateModelForID(id), &delegate);
    if (IsLobbyWidgetName(id)) return CreateLobbyWidgetView(id);
    if (id == "BetUnlockGenericInfoWidget") return MakeBetUnlockNotice(delegate);
    if (id == "ErrorReloadGenericInfoWidget") return MakeErrorReloadNotice();
    NOT_BUILT_YET("WLGameDelegate::CreateWidgetView");
    return nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> MakeCasinoWidgetModel(WLGameDelegate& /*delegate*/, const std::string& id) {
    if (IsLobbyModelId(id)) return CreateLobbyModel(id);
    NOT_BUILT_YET("WLGameDelegate::CreateModelForID");
    return nullptr;
}

} // namespace whitelabel
