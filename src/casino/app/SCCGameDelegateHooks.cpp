#include "casino/CasinoAccess.h"
#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSGameScreen.h"
#include "features/bonuses/daily/DailyBonusScreen.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "foundation/NotBuiltYet.h"
#include "lobby/hud/HudWidgetFactory.h"
#include "lobby/screens/LobbyFactory.h"
#include "lobby/screens/MainLobbyHUD.h"
#include "store/purchases/PowerUpRewardsVO.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/SpinLoaderWidgetView.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

namespace sunnyCove {

namespace {

constexpr const char* kSpinnerWord = "LoadingSpinner";
constexpr const char* kSplashSpinner = "SplashLoadingSpinner";

/// Centred on the screen by its animation; the splash spinner sits on the bottom edge, with no veil.
velisto::Owned<velisto::TWWidgetView> CreateSpinLoader(const std::string& id) {
    auto model = velisto::MakeModel<tarnwick::SpinLoaderWidgetModel>("LoadingSpinner_layout_widget");
    const bool splash = id == kSplashSpinner;
    if (splash) model->setFadeBg(false);
    auto view = velisto::MakeWidget<tarnwick::SpinLoaderWidgetView>(std::move(model), id);
    for (const velisto::VLSDrawable* object : view->GetLayoutObjects()) {
        if (object->getType() != "Animation") continue;
        const velisto::EngineUtils& display = *velisto::EngineUtils::GetInstance();
        view->SetOrigin(static_cast<int>(display.screenWidth / 2 - object->GetCenterX()),
                        splash ? 0 : static_cast<int>(display.screenHeight / 2 - object->GetCenterY()));
        break;
    }
    return view;
}

} // namespace

EngineDictionary* SCCGameDelegate::CreateVODictionary(Text sheet) {
    if (sheet != velisto::PowerUpRewardsVO::kSheet) return nullptr;
    return whitelabel::GameData().GetVODictionary<velisto::PowerUpRewardsVO>(sheet,
                                                                             velisto::PowerUpRewardsVO::kKeyField);
}
Ref<velisto::VLSGameScreen> SCCGameDelegate::CreateWLScreenObject(Text name) {
    // Leaving the main lobby for a room or a screen of its own, but not for the VIP room or a machine.
    if (getActiveScreenName() == "main_lobby" && name.find("vip_lobby") == std::string::npos &&
        name.find("X_") == std::string::npos) {
        velisto::VLSGameScreen::StopBackgroundMusic();
        velisto::VLSGameScreen::PlaySoundEffectSimple("Lobby_Tansition.mp3", false);
    }
    if (name == "main_lobby") return CreateMainLobbyScreen();
    // The casino builds the rooms.
    if (whitelabel::IsSubLobbyName(name)) return nullptr;
    if (name == tarnwick::DailyBonusScreen::kScreenName) return CreateDailyBonusScreen(false);
    NOT_BUILT_YET("SCCGameDelegate::CreateWLScreenObject");
    return nullptr;
}
velisto::Owned<velisto::TWWidgetView> SCCGameDelegate::CreateWLWidgetView(Text id) {
    if (id.find(kSpinnerWord) != std::string::npos) return CreateSpinLoader(id);
    if (velisto::Owned<velisto::TWWidgetView> hudWidget = tarnwick::CreateHudWidgetView(id)) return hudWidget;
    if (auto lobby = CreateLobbyWidgetView(id)) return lobby;
    if (whitelabel::IsLobbyWidgetName(id)) return nullptr;
    NOT_BUILT_YET("SCCGameDelegate::CreateWLWidgetView");
    return nullptr;
}
std::unique_ptr<velisto::TWWidgetModel> SCCGameDelegate::CreateWLWidgetModel(Text id) {
    if (id == "HourlyBonusWidget") {
        return std::make_unique<velisto::HourlyBonusModel>(MainLobbyHUD::CurrentHourlyBonusAmount(),
                                                           MainLobbyHUD::IsHourlyBonusVideoAvailable(),
                                                           "HourlyBonusWidget_layout_widget", 1);
    }
    if (auto lobby = CreateLobbyModel(id)) return lobby;
    if (whitelabel::IsLobbyModelId(id)) return nullptr;
    NOT_BUILT_YET("SCCGameDelegate::CreateWLWidgetModel");
    return nullptr;
}

} // namespace sunnyCove
