#include "casino/WLGameDelegate.h"

#include "casino/TWCasinoInterface.h"
#include "casino/TWCasinoManager.h"
#include "data/player/TWUserData.h"
#include "display/screens/VLSGameScreen.h"
#include "foundation/NotBuiltYet.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"

#include <vector>

namespace whitelabel {

WLGameDelegate::WLGameDelegate() = default;

WLGameDelegate::~WLGameDelegate() = default;

void WLGameDelegate::InstallCasinoInterface(std::unique_ptr<tarnwick::TWCasinoInterface> casino) {
    tarnwick::TWCasinoManager::GetInstance()->SetCasinoInterface(casino.get());
    casinoInterface = std::move(casino);
}

// Factories: the app's hook has the first word, then the first row of the casino's table that knows the name.
// A row's maker may still give null: the caller then shows nothing for that name.

namespace {

using Text = const std::string&;

template <class Made>
struct FactoryRow {
    bool (*matches)(Text name);
    Made (*make)(WLGameDelegate& delegate, Text name);
};

template <class Made>
Made MakeFromTable(const std::vector<FactoryRow<Made>>& rows, WLGameDelegate& delegate, Text name) {
    for (const FactoryRow<Made>& row : rows)
        if (row.matches(name)) return row.make(delegate, name);
    return nullptr;
}

using ScreenRow = FactoryRow<Ref<velisto::VLSGameScreen>>;
using WidgetViewRow = FactoryRow<velisto::Owned<velisto::TWWidgetView>>;
using WidgetModelRow = FactoryRow<std::unique_ptr<velisto::TWWidgetModel>>;
using PopupRow = FactoryRow<Ref<tarnwick::TWPopupScreen>>;

// The screens, widget views, widget models and popups of the casino layer, one row each, first match first.
const std::vector<ScreenRow> kScreens = {};
const std::vector<WidgetViewRow> kWidgetViews = {};
const std::vector<WidgetModelRow> kWidgetModels = {};
const std::vector<PopupRow> kPopups = {};

} // namespace

Ref<velisto::VLSGameScreen> WLGameDelegate::CreateScreenObject(Text name) {
    if (Ref<velisto::VLSGameScreen> screen = CreateWLScreenObject(name)) return screen;
    if (auto made = MakeFromTable(kScreens, *this, name)) return made;
    NOT_BUILT_YET("WLGameDelegate::CreateScreenObject");
    return nullptr;
}

Ref<tarnwick::TWPopupScreen> WLGameDelegate::CreatePopupObject(Text name, EngineDictionary* params) {
    if (Ref<tarnwick::TWPopupScreen> popup = CreateWLPopupObject(name, params)) return popup;
    if (auto made = MakeFromTable(kPopups, *this, name)) return made;
    NOT_BUILT_YET("WLGameDelegate::CreatePopupObject");
    return nullptr;
}

velisto::Owned<velisto::TWWidgetView> WLGameDelegate::CreateWidgetView(Text id) {
    if (velisto::Owned<velisto::TWWidgetView> view = CreateWLWidgetView(id)) return view;
    if (auto made = MakeFromTable(kWidgetViews, *this, id)) return made;
    NOT_BUILT_YET("WLGameDelegate::CreateWidgetView");
    return nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> WLGameDelegate::CreateModelForID(Text id) {
    if (std::unique_ptr<velisto::TWWidgetModel> model = CreateWLWidgetModel(id)) return model;
    if (auto made = MakeFromTable(kWidgetModels, *this, id)) return made;
    NOT_BUILT_YET("WLGameDelegate::CreateModelForID");
    return nullptr;
}

// The casino layer's own hooks know no names.
Ref<velisto::VLSGameScreen> WLGameDelegate::CreateWLScreenObject(Text /*name*/) { return nullptr; }
Ref<tarnwick::TWPopupScreen> WLGameDelegate::CreateWLPopupObject(Text /*name*/, EngineDictionary* /*params*/) {
    return nullptr;
}
velisto::Owned<velisto::TWWidgetView> WLGameDelegate::CreateWLWidgetView(Text /*id*/) { return nullptr; }

Ref<tarnwick::TWUserData> WLGameDelegate::CreateUserObject() {
    NOT_BUILT_YET("WLGameDelegate::CreateUserObject");
    return nullptr;
}

velisto::Owned<velisto::TWWidgetView> WLGameDelegate::CreateLoadingWidget() {
    NOT_BUILT_YET("WLGameDelegate::CreateLoadingWidget");
    return nullptr;
}

void WLGameDelegate::InitiliazeGame() { NOT_BUILT_YET("WLGameDelegate::InitiliazeGame"); }
void WLGameDelegate::LoadingReinitiated() { NOT_BUILT_YET("WLGameDelegate::LoadingReinitiated"); }
void WLGameDelegate::HandleGameLayerOnUpdate() { NOT_BUILT_YET("WLGameDelegate::HandleGameLayerOnUpdate"); }
void WLGameDelegate::HandleEvent(Text /*name*/) { NOT_BUILT_YET("WLGameDelegate::HandleEvent"); }
void WLGameDelegate::HandleHudButtons(Text /*name*/) { NOT_BUILT_YET("WLGameDelegate::HandleHudButtons"); }
void WLGameDelegate::HandleMainLobbyButton(Text /*name*/) { NOT_BUILT_YET("WLGameDelegate::HandleMainLobbyButton"); }
void WLGameDelegate::HandleSupportLinkAction() { NOT_BUILT_YET("WLGameDelegate::HandleSupportLinkAction"); }

void WLGameDelegate::LaunchMachine(Text /*machineId*/) { NOT_BUILT_YET("WLGameDelegate::LaunchMachine"); }
void WLGameDelegate::ExitGameFromDoDMachine() { NOT_BUILT_YET("WLGameDelegate::ExitGameFromDoDMachine"); }
void WLGameDelegate::LoadGoldParlorPopup(Text /*machineId*/, bool /*locked*/) {
    NOT_BUILT_YET("WLGameDelegate::LoadGoldParlorPopup");
}
void WLGameDelegate::SendBingoDataToMachine() { NOT_BUILT_YET("WLGameDelegate::SendBingoDataToMachine"); }
int WLGameDelegate::GetCurrentLevelFromGame() {
    NOT_BUILT_YET("WLGameDelegate::GetCurrentLevelFromGame");
    return 0;
}
std::string WLGameDelegate::GetStoreUrl() {
    NOT_BUILT_YET("WLGameDelegate::GetStoreUrl");
    return {};
}
void WLGameDelegate::CheckAndAddMachineUnlockPopup(long /*previousLevel*/, long /*newLevel*/) {
    NOT_BUILT_YET("WLGameDelegate::CheckAndAddMachineUnlockPopup");
}

void WLGameDelegate::StartTimersForAristocrat() { NOT_BUILT_YET("WLGameDelegate::StartTimersForAristocrat"); }
bool WLGameDelegate::StopTimersForAristocrat() {
    NOT_BUILT_YET("WLGameDelegate::StopTimersForAristocrat");
    return false;
}
bool WLGameDelegate::StopAllFunctionforQuickExit() {
    NOT_BUILT_YET("WLGameDelegate::StopAllFunctionforQuickExit");
    return false;
}
void WLGameDelegate::PollServerHeartbeatForAristocrat() {
    NOT_BUILT_YET("WLGameDelegate::PollServerHeartbeatForAristocrat");
}
void WLGameDelegate::UpdateUserBlobWithAristocratData(EngineObject* /*reply*/) {
    NOT_BUILT_YET("WLGameDelegate::UpdateUserBlobWithAristocratData");
}
void WLGameDelegate::QuickStopUserDataCallback(EngineObject* /*reply*/) {
    NOT_BUILT_YET("WLGameDelegate::QuickStopUserDataCallback");
}
void WLGameDelegate::ResetLastUserBetForceFully() { NOT_BUILT_YET("WLGameDelegate::ResetLastUserBetForceFully"); }
void WLGameDelegate::DelayedNotifyResultToCasino() { NOT_BUILT_YET("WLGameDelegate::DelayedNotifyResultToCasino"); }

void WLGameDelegate::HandlePurchaseSuccess(EngineDictionary* /*purchase*/) {
    NOT_BUILT_YET("WLGameDelegate::HandlePurchaseSuccess");
}
bool WLGameDelegate::LoadSaleCart(tarnwick::TWSalesVO* /*sale*/, Text /*source*/, bool /*asScreen*/) {
    NOT_BUILT_YET("WLGameDelegate::LoadSaleCart");
    return false;
}
void WLGameDelegate::PurchaseCancelledFeedbackHappyBtnPressed(EngineDictionary* /*params*/) {
    NOT_BUILT_YET("WLGameDelegate::PurchaseCancelledFeedbackHappyBtnPressed");
}
void WLGameDelegate::PurchaseCancelledFeedbackSadBtnPressed(EngineDictionary* /*params*/) {
    NOT_BUILT_YET("WLGameDelegate::PurchaseCancelledFeedbackSadBtnPressed");
}
void WLGameDelegate::CloseFeedbackThanksPopup() { NOT_BUILT_YET("WLGameDelegate::CloseFeedbackThanksPopup"); }

void WLGameDelegate::CollectRewardNotifyAll(Text /*rewardType*/, Text /*source*/, std::int64_t /*amount*/,
                                            tarnwick::RewardCollectionState /*state*/) {
    NOT_BUILT_YET("WLGameDelegate::CollectRewardNotifyAll");
}
std::vector<EnginePoint> WLGameDelegate::GetHudPositions() {
    NOT_BUILT_YET("WLGameDelegate::GetHudPositions");
    return {};
}
void WLGameDelegate::CloseLeaderboardWeeklyReward(EngineObject* /*sender*/) {
    NOT_BUILT_YET("WLGameDelegate::CloseLeaderboardWeeklyReward");
}
void WLGameDelegate::OnLevelUpBonusCollect(std::int64_t /*reward*/, long /*level*/, EnginePoint /*from*/,
                                           std::int64_t /*piggyBankPayout*/) {
    NOT_BUILT_YET("WLGameDelegate::OnLevelUpBonusCollect");
}
void WLGameDelegate::HBWatchAD() { NOT_BUILT_YET("WLGameDelegate::HBWatchAD"); }
void WLGameDelegate::HBTakeSurvey() { NOT_BUILT_YET("WLGameDelegate::HBTakeSurvey"); }
bool WLGameDelegate::DailyBonusForDay0() {
    NOT_BUILT_YET("WLGameDelegate::DailyBonusForDay0");
    return false;
}
void WLGameDelegate::DailyBonusGameOver() { NOT_BUILT_YET("WLGameDelegate::DailyBonusGameOver"); }

void WLGameDelegate::LoadNavigationRules() { NOT_BUILT_YET("WLGameDelegate::LoadNavigationRules"); }

} // namespace whitelabel
