/*
 * Turns names into screens, widget views and widget models for the casino. Views and models go the
 * same way: the lobby's own names are tried first, then the first matching table row supplies a
 * maker function, and an unknown id gives null. View makers that need a model ask the delegate's
 * CreateModelForID instead of reading the model table themselves. Some widgets also read the
 * delegate's popup parameters, which must be filled before the widget is asked for. Asking for a
 * lounge machine as a screen has a side effect: it hands over to the lounge or the main lobby and
 * returns null.
 */
#include "casino/CasinoAccess.h"
#include "casino/CasinoFactories.h"
#include "casino/NamedRows.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLGameDelegate.h"
#include "core/TWGame.h"
#include "data/player/TWMobileDefaultsVO.h"
#include "display/screens/VLSGameScreen.h"
#include "engine/base/Log.h"
#include "features/accounts/DeleteConfirmationWidget.h"
#include "features/accounts/DeleteMyAccountWidget.h"
#include "features/accounts/GenericDeleteInfoWidget.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "features/bonuses/popups/RewardCollectionWidget.h"
#include "features/leaderboards/DueloraInfoWidget.h"
#include "features/leaderboards/DueloraWidget.h"
#include "features/sweepstakes/SweepStakesBLNTWidget.h"
#include "features/sweepstakes/SweepStakesConnectSuccessWidget.h"
#include "features/sweepstakes/SweepStakesConnectWidget.h"
#include "features/sweepstakes/SweepStakesCooldownWidget.h"
#include "features/sweepstakes/SweepStakesLeaderboardWidgetView.h"
#include "features/sweepstakes/SweepStakesWinWidget.h"
#include "features/vip/VIPBottomWidget.h"
#include "features/vip/VIPStatusTierWidget.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/MachineLoader.h"
#include "games/lounge/GoldParlorDefaultsVO.h"
#include "games/lounge/GoldParlorLoaderDelegate.h"
#include "games/lounge/GoldParlorManager.h"
#include "lobby/catalogue/TWWidgetDataManager.h"
#include "lobby/icons/TWGenericIconsController.h"
#include "lobby/icons/TWIconsContainerModel.h"
#include "lobby/icons/TWIconsContainerView.h"
#include "lobby/screens/LobbyFactory.h"
#include "services/device/TWGenericUtils.h"
#include "services/settings/CCPAWidget.h"
#include "store/screens/PlayerCardCartWidget.h"
#include "store/screens/SaleCartButtonWidget.h"
#include "store/screens/SaleWidgetView.h"
#include "store/screens/SplitCartButtonView.h"
#include "store/screens/TitleWidget.h"
#include "ui/popups/GenericInfoWidget.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/TWWidgetModel.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace whitelabel {

namespace {

/// A lounge machine is played inside the lounge, so its id opens the lounge, or the main lobby while the lounge is
/// closed to the player. No screen is made here either way.
void OpenLoungeFor(const std::string& machineId) {
    const auto lounge =
        GameData().GetFirstVO<goldparlor::GoldParlorDefaultsVO>(goldparlor::GoldParlorDefaultsVO::kSheet);
    // A missing settings row counts as closed, and testing it first lets the later tests read
    // lounge without a null check. A player whose level equals unlockLevel gets in, provided
    // isGpSurfacingShown is set in the player record.
    const bool closed = !lounge || lounge->disableGoldParlor || lounge->maintenanceMode ||
                        Casino().GetCurrentLevel() < lounge->unlockLevel || !PlayerRecord().isGpSurfacingShown;
    if (closed) {
        tarnwick::TWGame::GetInstance()->LoadScreen("main_lobby", true);
        return;
    }
    goldparlor::GoldParlorManager* manager = goldparlor::GoldParlorManager::sharedManager();
    // A true result ends the work here, with the current machine still loaded.
    if (manager->ShowChooseBetPopup(machineId, 0)) return;
    goldparlor::GoldParlorLoaderDelegate* loader = manager->GetJackpotLoaderDelegate();
    // Checked before the unload below, so that without a loader the current machine is kept
    // instead of being dropped with nothing to follow it.
    if (!loader) return;
    velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    MachineLoader::getInstance()->UnloadMachine();
    loader->LoadGoldParlorFromCasino(lounge->scoreboxMachineName, machineId, lounge->scoreboxLoungeAnalyticsName, false,
                                     0, "");
}

} // namespace

// Null means that no screen was made, which covers an unknown name as well as a lounge machine
// handed to OpenLoungeFor. X_ counts anywhere in the name, so the lobby names are tested before
// it.
Ref<velisto::VLSGameScreen> MakeCasinoScreen(WLGameDelegate& /*delegate*/, const std::string& name) {
    if (name == "main_lobby" || name == "MAIN_LOBBY") return CreateMainLobbyScreen();
    if (IsSubLobbyName(name)) return CreateSubLobbyScreen(name);
    if (name.find("X_") != std::string::npos) OpenLoungeFor(name);
    return nullptr;
}

namespace {

using View = velisto::Owned<velisto::TWWidgetView>;
using Model = std::unique_ptr<velisto::TWWidgetModel>;

constexpr const char* kStripIconFont = "MainLobbyIconWidgetFontConfig.json";

View MakeHourlyBonus(WLGameDelegate& delegate, const std::string& id) {
    return velisto::HourlyBonusView::Create(id, delegate.CreateModelForID(id), &delegate);
}

// Sets just the icon layout, so the strip keeps the defaults of IconStripLook for the rest.
// MostPlayedWidget and TopFeaturedWidget both come through here and differ by the model their id
// brings.
View MakeCasinoStrip(WLGameDelegate& delegate, const std::string& id) {
    IconStripLook look;
    look.iconLayout = "MainLobbyIconWidget_layout_widget";
    return MakeIconStrip(delegate, id, look);
}

View MakeVIPBottom(WLGameDelegate& delegate, const std::string& id) {
    Model model = delegate.CreateModelForID(id);
    // Without a model there is no widget: the caller gets null instead of an empty view.
    if (!model) return nullptr;
    return velisto::MakeWidget<tarnwick::VIPBottomWidgetView>(std::move(model), id);
}

View MakeConsent(WLGameDelegate&, const std::string&) {
    return tarnwick::CCPAWidget::Create("CCPAWidget_layout_widget");
}

// Both badges are built under the same name, VIPStatusTierWidget, and differ only in the layout
// passed in.
View MakeTier(const char* layout) {
    return velisto::MakeWidget<velisto::VIPStatusTierWidgetView>(
        velisto::MakeModel<velisto::VIPStatusTierWidgetModel>(layout), "VIPStatusTierWidget", -1);
}
View MakeTierBadge(WLGameDelegate&, const std::string&) { return MakeTier("VIPStatusTierWidget_layout_widget"); }
View MakeTierBadge2(WLGameDelegate&, const std::string&) { return MakeTier("VIPStatusTier2Widget_layout_widget"); }

/// The bet is handed over once: the notice takes it out of the popup parameters.
View MakeBetUnlockNotice(WLGameDelegate& delegate, const std::string&) {
    EngineDictionary* params = delegate.getPopupParams();
    // Copied into a string of its own before Remove drops the entry, then moved into the notice.
    // With no popup parameters the bet is empty.
    std::string bet = params ? tree::Text(params, "maxbetvalue") : "";
    if (params) params->Remove("maxbetvalue");
    return tarnwick::MakeGenericInfoWidget({"BetUnlock", "BetUnlockInfoWidget_layout_widget",
                                            "GenericInfoWidgetFontConfig.json",
                                            tarnwick::PopupText("BetunlockGenericInfoTitle"),
                                            tarnwick::PopupText("BetunlockGenericInfoMessage"), std::move(bet)});
}

View MakeErrorReloadNotice(WLGameDelegate&, const std::string&) {
    return tarnwick::MakeGenericInfoWidget(
        {"", "ErrorReloadInfoWidget_layout_widget", "SingleSignOnWidgetFontConfig.json",
         tarnwick::PopupText("ErrorReloadGenericInfoTitle"), tarnwick::PopupText("ErrorReloadGenericInfoMessage")});
}

View MakeForceUpdateReward(WLGameDelegate&, const std::string& id) {
    return tarnwick::RewardCollectionWidget::CreateForForceUpdate(id);
}

View MakeSplitCart(WLGameDelegate& delegate, const std::string& id) {
    return tarnwick::SplitCartButtonView::Create(id, delegate.CreateModelForID(id));
}
View MakeDuelora(WLGameDelegate&, const std::string&) { return tarnwick::DueloraWidget::Create(); }
View MakeCartButton(WLGameDelegate& delegate, const std::string& id) {
    // The id serves only to pick the model; the widget itself isn't given it, unlike the split
    // cart above.
    return velisto::SaleCartButtonWidget::Create(delegate.CreateModelForID(id));
}

/// The sale widgets take what the sale or cart popup left for them in the popup parameters.
template <velisto::Owned<velisto::TWWidgetView> (*create)(EngineDictionary*)>
View MakeSaleWidget(WLGameDelegate& delegate, const std::string&) {
    // The factory is a template argument, so each sale widget gets a function of its own with the
    // signature that kWidgetRows needs. The parameters are handed on as they are, null included.
    return create(delegate.getPopupParams());
}

View MakeAccountDeletion(WLGameDelegate&, const std::string&) {
    const tarnwick::TWMobileDefaultsVO* defaults = tarnwick::TWGame::GetMobileDefaults();
    // Without mobile defaults the unsubscribe link counts as disabled.
    return tarnwick::DeleteMyAccountWidget::Create(defaults && defaults->isUnsubscribeLinkEnabled);
}

using WidgetRow = NamedRow<View (*)(WLGameDelegate&, const std::string&)>;

// First match wins; the lobbies and the bubbles are the lobby's own rows, asked before these.
const WidgetRow kWidgetRows[] = {
    {"MostPlayedWidget", NameMatch::Equal, &MakeCasinoStrip},
    {"TopFeaturedWidget", NameMatch::Equal, &MakeCasinoStrip},
    {"HourlyBonusWidget", NameMatch::Equal, &MakeHourlyBonus},
    {"SplitCartButtonWidget", NameMatch::Equal, &MakeSplitCart},
    {"DueloraWidget", NameMatch::Equal, &MakeDuelora},
    {"CartButtonWidget", NameMatch::Contains, &MakeCartButton},
    {"VipBottomWidget", NameMatch::Equal, &MakeVIPBottom},
    {"CCPAWidget", NameMatch::Equal, &MakeConsent},
    {"SweepStakesConnectWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SweepStakesConnectWidget::Create>},
    {"SweepStakesConnectSuccessWidget", NameMatch::Equal,
     &MakeWhole<&tarnwick::SweepStakesConnectSuccessWidget::Create>},
    {"SweepStakesWinWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SweepStakesWinWidget::Create>},
    {"SweepStakesBLNTWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SweepStakesBLNTWidget::Create>},
    {"SweepStakesCooldownWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SweepStakesCooldownWidget::Create>},
    {"SweepStakesLeaderBoardWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SweepStakesLeaderboardWidgetView::Create>},
    {"BetUnlockGenericInfoWidget", NameMatch::Equal, &MakeBetUnlockNotice},
    {"SaleWidget", NameMatch::Equal, &MakeSaleWidget<&velisto::SaleWidgetView::Create>},
    {"TitleWidget", NameMatch::Equal, &MakeSaleWidget<&velisto::TitleWidget::Create>},
    {"VIPStatusTier", NameMatch::Equal, &MakeTierBadge},
    {"VIPStatusTier2", NameMatch::Equal, &MakeTierBadge2},
    {"PlayerCardCartWidget", NameMatch::Equal, &MakeSaleWidget<&tarnwick::PlayerCardCartWidget::Create>},
    {"DueloraInfoWidget", NameMatch::Equal, &MakeWhole<&tarnwick::DueloraInfoWidget::Create>},
    {"ErrorReloadGenericInfoWidget", NameMatch::Equal, &MakeErrorReloadNotice},
    {"DeleteConfirmationInfoWidget", NameMatch::Equal, &MakeWhole<&tarnwick::DeleteConfirmationWidget::Create>},
    {"GenericDeleteInfoWidget", NameMatch::Equal, &MakeWhole<&tarnwick::GenericDeleteInfoWidget::Create>},
    {"DeleteMyAccountWidget", NameMatch::Equal, &MakeAccountDeletion},
    {"ForceUpdateRewardCollectionWidget", NameMatch::Equal, &MakeForceUpdateReward},
};

// Models

Model MakeMostPlayedModel() {
    using Data = tarnwick::TWWidgetDataManager;
    auto model = velisto::MakeModel<tarnwick::TWIconsContainerModel>("MostPlayedWidget_layout_widget");
    // Machines from the data manager win; when it returns a null reference, the model is filled
    // from the mostPlayedWidget sheet. The layout and the analytics name are the same either way.
    if (const auto machines =
            Data::GetMachinesForMostPlayedWidget(2, tarnwick::TWIconType::Big, tarnwick::kAllMachineCategories))
        model->ConfigureModelWithMachineDict(machines.Get());
    else
        model->ConfigureModelWithMachineSheet("mostPlayedWidget");
    model->setContainerAnalyticsName("most_played");
    return model;
}

Model MakeTopFeaturedModel() {
    using Data = tarnwick::TWWidgetDataManager;
    // A slots preview takes over the whole TopFeaturedWidget strip: the widget id stays the same,
    // but the layout and the analytics name change, so the two contents report under different
    // names.
    if (const auto preview = Data::GetMachinesForSlotsPreviewWidget(tarnwick::TWIconType::Big)) {
        auto model = velisto::MakeModel<tarnwick::TWIconsContainerModel>("SneakPreviewWidget_layout_widget");
        model->ConfigureModelWithMachineDict(preview.Get());
        model->setContainerAnalyticsName("sneak_preview");
        return model;
    }
    auto model = velisto::MakeModel<tarnwick::TWIconsContainerModel>("TopFeaturedWidget_layout_widget");
    model->ConfigureModelWithMachineDict(Data::GetMachinesForSlotsFeaturedWidget(tarnwick::TWIconType::Big).Get());
    model->setContainerAnalyticsName("top_featured");
    return model;
}

/// The app gives the real amount; this one only stands in for it.
Model MakeHourlyBonusModel() {
    // The banner makes it visible in the log that the built-in bonus of 1000 is in use.
    const std::string stars(35, '*');
    engine::Log("%s", stars.c_str());
    engine::Log("**********Hardcoded bonus**********");
    engine::Log("%s", stars.c_str());
    return std::make_unique<velisto::HourlyBonusModel>(1000, false, "HourlyBonusWidget", 1);
}

Model MakeVIPBottomModel() {
    return velisto::MakeModel<tarnwick::VIPBottomWidgetModel>("VipBottomWidget_layout_widget");
}

// Both cart buttons share one model class and are told apart by the name passed to Create.
Model MakeSplitCartModel() { return velisto::SaleCartButtonWidgetModel::Create("SplitCartButtonWidget_layout_widget"); }
Model MakeCartButtonModel() { return velisto::SaleCartButtonWidgetModel::Create("CartSaleWidget"); }

using ModelRow = NamedRow<Model (*)()>;

// Row order matters: SplitCartButtonWidget also contains CartButtonWidget, so with those two rows
// swapped the split cart would get the CartSaleWidget model. Contains rows also serve longer ids,
// such as one with a suffix, while Equal rows take the exact id only.
const ModelRow kModelRows[] = {
    {"MostPlayedWidget", NameMatch::Equal, &MakeMostPlayedModel},
    {"TopFeaturedWidget", NameMatch::Equal, &MakeTopFeaturedModel},
    {"HourlyBonusWidget", NameMatch::Equal, &MakeHourlyBonusModel},
    {"SplitCartButtonWidget", NameMatch::Contains, &MakeSplitCartModel},
    {"CartButtonWidget", NameMatch::Contains, &MakeCartButtonModel},
    {"VipBottomWidget", NameMatch::Contains, &MakeVIPBottomModel},
};

} // namespace

// Works in a fixed order: model, view, look, initWithModel, controller. Layouts and font go in
// before initWithModel so that whatever it builds from the model finds them already set.
// MostPlayedWidget, for example, gives a view created as MostPlayedWidgetContainer and a
// controller named MostPlayedWidgetController.
velisto::Owned<velisto::TWWidgetView> MakeIconStrip(WLGameDelegate& delegate, const std::string& id,
                                                    const IconStripLook& look) {
    Model model = delegate.CreateModelForID(id);
    if (!model) return nullptr;
    auto view = velisto::MakeOwned<tarnwick::TWIconsContainerView>(
        id + "Container", velisto::TileScrollerType::Horizontal, 120, false, false);
    view->SetCustomLayoutForIcon(look.iconLayout);
    // An empty vipLayout leaves the view's own setting alone, as does a false loadAtOnce below:
    // neither resets anything.
    if (!look.vipLayout.empty()) view->SetCustomVIPLayoutForIcon(look.vipLayout);
    view->SetCustomFontForIcon(kStripIconFont, "");
    if (look.loadAtOnce) view->setLazyLoadContents(false);
    view->initWithModel(std::move(model));
    // This strip alone is renamed to its plain id, without the Container ending. The controller
    // name is built from id, so the renaming does not affect it.
    if (id == "TopFeaturedWidget") view->setName(id);
    // The manager gets a bare pointer; ownership of the view goes to the caller with the return.
    velisto::TWWidgetsManager::Register<tarnwick::TWGenericIconsController>(view.get(), id + "Controller", true);
    return view;
}

velisto::Owned<velisto::TWWidgetView> MakeCasinoWidgetView(WLGameDelegate& delegate, const std::string& id) {
    if (IsLobbyWidgetName(id)) return CreateLobbyWidgetView(id);
    // The order of the table decides here: SplitCartButtonWidget reaches its own row before the
    // CartButtonWidget row, which matches any id containing that text. A maker can return null
    // too, so a null result doesn't prove that the id is unknown.
    const WidgetRow* row = FindNamedRow(kWidgetRows, id);
    return row ? row->make(delegate, id) : nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> MakeCasinoWidgetModel(WLGameDelegate& /*delegate*/, const std::string& id) {
    // Models have a lobby test of their own, separate from the one for views, so an id that moves
    // to or from the lobby has to be considered in both.
    if (IsLobbyModelId(id)) return CreateLobbyModel(id);
    const ModelRow* row = FindNamedRow(kModelRows, id);
    return row ? row->make() : nullptr;
}

} // namespace whitelabel
