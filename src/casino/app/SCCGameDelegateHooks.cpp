/*
 * Answers the delegate's hooks for dictionaries, screens, widget views and widget models. The two
 * widget methods ask their factories in a fixed order and take the first non-null answer, while
 * the answer of the last factory goes back as it is, null included. The screen method also handles
 * the sound of leaving the main lobby, before it knows whether it will build the screen itself.
 */
#include "casino/CasinoAccess.h"
#include "casino/app/AppWidgetFactory.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "display/screens/VLSGameScreen.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "lobby/hud/HudWidgetFactory.h"
#include "lobby/screens/LobbyFactory.h"
#include "lobby/screens/MainLobbyHUD.h"
#include "store/purchases/PowerUpRewardsVO.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace sunnyCove {

EngineDictionary* SCCGameDelegate::CreateVODictionary(Text sheet) {
    if (sheet != velisto::PowerUpRewardsVO::kSheet) return nullptr;
    return whitelabel::GameData().GetVODictionary<velisto::PowerUpRewardsVO>(sheet,
                                                                             velisto::PowerUpRewardsVO::kKeyField);
}
Ref<velisto::VLSGameScreen> SCCGameDelegate::CreateWLScreenObject(Text name) {
    // Leaving the main lobby for a room or a screen of its own, but not for the VIP room or a machine.
    if (getActiveScreenName() == "main_lobby" && name.find("vip_lobby") == std::string::npos &&
        name.find("X_") == std::string::npos) {
        // Runs ahead of the null returns below, so the music also stops for a screen that this
        // method then leaves to the casino.
        velisto::VLSGameScreen::StopBackgroundMusic();
        velisto::VLSGameScreen::PlaySoundEffectSimple("Lobby_Tansition.mp3", false);
    }
    if (name == "main_lobby") return CreateMainLobbyScreen();
    // The casino builds the rooms.
    if (whitelabel::IsSubLobbyName(name)) return nullptr;
    if (name == tarnwick::DailyBonusScreen::kScreenName) return CreateDailyBonusScreen(false);
    return nullptr;
}
velisto::Owned<velisto::TWWidgetView> SCCGameDelegate::CreateWLWidgetView(Text id) {
    // The app comes first, then the HUD, then the lobby: an id that two of them know gets the
    // earlier one's view.
    if (auto widget = CreateAppWidgetView(*this, id)) return widget;
    if (velisto::Owned<velisto::TWWidgetView> hudWidget = tarnwick::CreateHudWidgetView(id)) return hudWidget;
    return CreateLobbyWidgetView(id);
}
std::unique_ptr<velisto::TWWidgetModel> SCCGameDelegate::CreateWLWidgetModel(Text id) {
    if (id == "HourlyBonusWidget") {
        // The amount and the video flag are read from MainLobbyHUD at the moment of the call, and
        // this id does not reach the factories below.
        return std::make_unique<velisto::HourlyBonusModel>(MainLobbyHUD::CurrentHourlyBonusAmount(),
                                                           MainLobbyHUD::IsHourlyBonusVideoAvailable(),
                                                           "HourlyBonusWidget_layout_widget", 1);
    }
    // The lobby goes before the app here, the reverse of the order for views.
    if (auto lobby = CreateLobbyModel(id)) return lobby;
    return CreateAppWidgetModel(id);
}

} // namespace sunnyCove
