#include "casino/CasinoFactories.h"
#include "casino/WLGameDelegate.h"
#include "display/screens/VLSGameScreen.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "features/bonuses/popups/RewardCollectionWidget.h"
#include "foundation/NotBuiltYet.h"
#include "lobby/screens/LobbyFactory.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace whitelabel {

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
    NOT_BUILT_YET("WLGameDelegate::CreateWidgetView");
    return nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> MakeCasinoWidgetModel(WLGameDelegate& /*delegate*/, const std::string& id) {
    if (IsLobbyModelId(id)) return CreateLobbyModel(id);
    NOT_BUILT_YET("WLGameDelegate::CreateModelForID");
    return nullptr;
}

} // namespace whitelabel
