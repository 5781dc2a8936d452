/*
 * Turns a widget id into a view or a model for this app. CreateAppWidgetView and
 * CreateAppWidgetModel each search their own table with FindNamedRow and call the maker of the
 * first row that matches; an id without a row gives null. Makers that need parameters take them
 * from the game delegate's popup parameters, so these must be stored there before the widget is
 * asked for. Some makers also remove what they took, so a second widget made without new
 * parameters starts without them. The two lobby strips have a row in both tables.
 */
#include "casino/app/AppWidgetFactory.h"

#include "casino/CasinoAccess.h"
#include "casino/CasinoFactories.h"
#include "casino/NamedRows.h"
#include "casino/app/SCCGameDelegate.h"
#include "data/player/MobileDefaultsVO.h"
#include "display/EngineUtils.h"
#include "features/accounts/BaseSignInWidgetView.h"
#include "features/accounts/EmailLoginWidgetView.h"
#include "features/accounts/EmailValidationWidgetView.h"
#include "features/accounts/LogOutWidgetView.h"
#include "features/accounts/LogoutConfirmationWidget.h"
#include "features/accounts/OtherLoginWidgetView.h"
#include "features/accounts/RestorePasswordWidgetView.h"
#include "features/accounts/SwitchAccountsWidgetView.h"
#include "features/accounts/TWEmailConnectWidget.h"
#include "features/gifting/TWGiftTabWidget.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/TWWidgetDataManager.h"
#include "lobby/icons/TWIconsContainerModel.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "services/settings/CCPAWidget.h"
#include "services/settings/IDFAWidget.h"
#include "store/screens/SaleCartButtonWidget.h"
#include "store/subscriptions/SubscriptionSaleCalendarWidget.h"
#include "store/subscriptions/SubscriptionSaleFailureWidget.h"
#include "store/subscriptions/SubscriptionSaleInfoWidget.h"
#include "store/subscriptions/SubscriptionSaleSuccessWidget.h"
#include "ui/popups/GenericInfoWidget.h"
#include "ui/widgets/LoadingBGView.h"
#include "ui/widgets/SpinLoaderWidgetView.h"

namespace sunnyCove {
namespace {

using View = velisto::Owned<velisto::TWWidgetView>;
using Model = std::unique_ptr<velisto::TWWidgetModel>;
using tarnwick::TWIconType;
using Machines = tarnwick::TWWidgetDataManager;
using whitelabel::FindNamedRow;
using whitelabel::MakeWhole;
using whitelabel::NamedRow;
using whitelabel::NameMatch;

// Compared by equality, while the spinner's row matches an id that merely contains
// "LoadingSpinner". "SplashLoadingSpinner" thus reaches MakeSpinner like the others and is told
// apart only there; renamed so that it no longer contains that text, it would be left without a
// maker.
constexpr const char* kSplashSpinner = "SplashLoadingSpinner";

/// Centred on the screen by its animation; the splash's sits at the top, over its own art, without a veil.
View MakeSpinner(SCCGameDelegate&, const std::string& id) {
    const bool splash = id == kSplashSpinner;
    auto model = velisto::MakeModel<tarnwick::SpinLoaderWidgetModel>("LoadingSpinner_layout_widget");
    if (splash) model->setFadeBg(false);
    auto view = velisto::MakeWidget<tarnwick::SpinLoaderWidgetView>(std::move(model), id);
    if (const velisto::VLSDrawable* spinner = view->GetSpinner()) {
        const velisto::EngineUtils* engine = velisto::EngineUtils::GetInstance();
        // The origin is half the screen less the spinner's own centre, so the spinner and not the
        // view's corner lands in the middle. Integer division drops the odd pixel: a width of 1125
        // gives 562, and with a spinner centre at 40 the x origin is 522.
        const int halfWidth = engine->screenWidth / 2;
        const int halfHeight = engine->screenHeight / 2;
        view->SetOrigin(static_cast<int>(halfWidth - spinner->GetCenterX()),
                        splash ? 0 : static_cast<int>(halfHeight - spinner->GetCenterY()));
    }
    return view;
}

// Serves both MostPlayedWidget and TopFeaturedWidget. The look is the same for the two, so the id
// passed on is what tells them apart; a change made here shows in both strips.
View MakeLobbyStrip(SCCGameDelegate& delegate, const std::string& id) {
    whitelabel::IconStripLook look;
    look.iconLayout = "MainLobbySmallIconWidget_layout_widget";
    look.vipLayout = "VIPMiniOverlayMainlobby_layout_widget";
    look.loadAtOnce = true;
    return whitelabel::MakeIconStrip(delegate, id, look);
}

/// Takes the parameters that wait for it under its popup's name.
View MakeSubscriptionFailure(SCCGameDelegate& delegate, const std::string&) {
    // The Ref made from this keeps the failure's dictionary alive once Remove drops it from the
    // popup parameters, so it can still be handed to Create. The null check below covers only the
    // removal: the lookup is also called when there are no popup parameters at all.
    EngineDictionary* waiting = delegate.getPopupParams();
    const Ref<EngineDictionary> parameters =
        tree::Dictionary(waiting, tarnwick::SubscriptionSaleFailureWidget::kPopupName);
    if (waiting) waiting->Remove(tarnwick::SubscriptionSaleFailureWidget::kPopupName);
    return tarnwick::SubscriptionSaleFailureWidget::Create(parameters.Get());
}

View MakeTrackingPrompt(SCCGameDelegate&, const std::string&) { return tarnwick::IDFAWidget::Create(); }

View MakeDataConsent(SCCGameDelegate&, const std::string&) {
    return tarnwick::CCPAWidget::Create("GDPRWidget_layout_widget");
}

/// The shipped background, or the one that the loading screen's assets bring.
View MakeLoadingBackground(SCCGameDelegate&, const std::string&) {
    return tarnwick::MakeLoadingBGView(
        {tarnwick::TWAssetDownloadManager::GetInstance()->GetLayoutFileName("LoadingScreen", "LoginLoadingBG")});
}

View MakeReconnectNotice(SCCGameDelegate&, const std::string&) {
    return tarnwick::MakeGenericInfoWidget(
        {"Reconnect", "ReconnectInfoWidget_layout_widget", "SingleSignOnWidgetFontConfig.json", "LOGIN ERROR"});
}

/// The manage-account popup's parameters may ask for an immediate verification; they are used up here.
View MakeEmailLogin(SCCGameDelegate& delegate, const std::string&) {
    // The player service's flag is only the default. When the popup left parameters, their
    // ImmediateVerification replaces it even if it is false: a service flag of true with a popup
    // value of false opens without immediate verification.
    bool immediate = whitelabel::PlayerService().getTriggerImmediateVerification();
    EngineDictionary* kept = delegate.getPopupParams();
    if (const EngineDictionary* parameters = tree::Dictionary(kept, "SingleSignOnPopup")) {
        // Read before the removal, because parameters is a plain pointer and may not outlive its
        // entry in the kept dictionary. It can be non-null only if kept is, so Remove needs no
        // check of its own.
        immediate = tree::Bool(parameters, "ImmediateVerification");
        kept->Remove("SingleSignOnPopup");
    }
    return tarnwick::EmailLoginWidgetView::Create(true, immediate);
}

View MakeVerifyEmail(SCCGameDelegate& delegate, const std::string&) {
    return tarnwick::EmailValidationWidgetView::Create(delegate.getPopupParams());
}

View MakeEmailConnect(SCCGameDelegate& delegate, const std::string&) {
    return tarnwick::TWEmailConnectWidget::Create(delegate.getPopupParams());
}

// Makes the same view as MakeEmailLogin, with false as the first argument where that passes true.
// The popup parameters are not consulted here, so the service's flag alone decides on immediate
// verification.
View MakeEmailEdit(SCCGameDelegate&, const std::string&) {
    return tarnwick::EmailLoginWidgetView::Create(false, whitelabel::PlayerService().getTriggerImmediateVerification());
}

/// The parameters that a popup was opened with, taken out of the popup parameters so that none outlives its popup.
Ref<EngineDictionary> TakePopupParameters(SCCGameDelegate& delegate, const char* popupName) {
    EngineDictionary* all = delegate.getPopupParams();
    // Taken as a Ref before the removal, which may drop the last other reference. The callers hold
    // the returned Ref in a temporary that lives until their Create call has returned; the widget
    // is handed null if its popup left nothing.
    Ref<EngineDictionary> taken(tree::Dictionary(all, popupName));
    if (all) all->Remove(popupName);
    return taken;
}

View MakeLogoutConfirmation(SCCGameDelegate& delegate, const std::string&) {
    return tarnwick::LogoutConfirmationWidget::Create(
        TakePopupParameters(delegate, tarnwick::LogoutConfirmationWidget::kPopupName).Get());
}

View MakeSwitchAccounts(SCCGameDelegate& delegate, const std::string&) {
    return tarnwick::SwitchAccountsWidgetView::Create(TakePopupParameters(delegate, "SwitchAccountsPopup").Get());
}

using WidgetRow = NamedRow<View (*)(SCCGameDelegate&, const std::string&)>;

// First match wins.
const WidgetRow kWidgetRows[] = {
    {"LoadingSpinner", NameMatch::Contains, &MakeSpinner},
    {"MostPlayedWidget", NameMatch::Equal, &MakeLobbyStrip},
    {"TopFeaturedWidget", NameMatch::Equal, &MakeLobbyStrip},
    {"LoadingBgWidget", NameMatch::Equal, &MakeLoadingBackground},
    {"TWGiftTabWidget", NameMatch::Contains, &MakeWhole<&tarnwick::TWGiftTabWidget::Create>},
    {"TWEmailConnectWidget", NameMatch::Contains, &MakeEmailConnect},
    {"IDFAWidget", NameMatch::Equal, &MakeTrackingPrompt},
    {"BaseSignInWidget", NameMatch::Equal, &MakeWhole<&tarnwick::BaseSignInWidgetView::Create>},
    {"EmailLoginWidget", NameMatch::Equal, &MakeEmailLogin},
    {"OtherLoginWidget", NameMatch::Equal, &MakeWhole<&tarnwick::OtherLoginWidgetView::Create>},
    {"LogOutWidget", NameMatch::Equal, &MakeWhole<&tarnwick::LogOutWidgetView::Create>},
    {"SwitchAccountsWidget", NameMatch::Equal, &MakeSwitchAccounts},
    {"VerifyEmailWidget", NameMatch::Equal, &MakeVerifyEmail},
    {"EditEmailWidget", NameMatch::Equal, &MakeEmailEdit},
    {"RestorePasswordWidget", NameMatch::Equal, &MakeWhole<&tarnwick::RestorePasswordWidgetView::Create>},
    {"LogoutConfirmationWidget", NameMatch::Equal, &MakeLogoutConfirmation},
    {"ReconnectGenericInfoWidget", NameMatch::Equal, &MakeReconnectNotice},
    {"SubscriptionSaleSuccessWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SubscriptionSaleSuccessWidget::Create>},
    {"SubscriptionSaleCalendarWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SubscriptionSaleCalendarWidget::Create>},
    {"SubscriptionSaleFailureWidget", NameMatch::Equal, &MakeSubscriptionFailure},
    {"SubscriptionSaleInfoWidget", NameMatch::Equal, &MakeWhole<&tarnwick::SubscriptionSaleInfoWidget::Create>},
    {"GDPRWidget", NameMatch::Equal, &MakeDataConsent},
};

// Models

Model MakeMostPlayedModel() {
    auto model = velisto::MakeModel<tarnwick::TWIconsContainerModel>("MostPlayedWidget_layout_widget");
    // Current gives an empty record when the sheet has none, so the count can be read without a
    // null check.
    const int count = MobileDefaultsVO::Current()->numMostPlayedMachines;
    if (const auto machines =
            Machines::GetMachinesForMostPlayedWidget(count, TWIconType::Small, tarnwick::kAllMachineCategories))
        model->ConfigureModelWithMachineDict(machines.Get());
    else
        model->ConfigureModelWithMachineSheetWithIconType("mostPlayedWidget", TWIconType::Small);
    model->setContainerAnalyticsName("most_played");
    return model;
}

/// The machines of a preview event while there is one, else the featured ones.
Model MakeTopFeaturedModel() {
    // Asked first, so a preview event takes over the whole strip: the layout and the analytics
    // name change with the machines, and the two lists are never mixed.
    if (const auto preview =
            Machines::GetMachinesForFeaturing(TWIconType::Small, "preview", tarnwick::kAllMachineCategories)) {
        auto model = velisto::MakeModel<tarnwick::TWIconsContainerModel>("SneakPreviewWidget_layout_widget");
        model->ConfigureModelWithMachineDict(preview.Get());
        // Set per branch, so that what appears under the one id TopFeaturedWidget is reported
        // apart, as sneak_preview or top_featured.
        model->setContainerAnalyticsName("sneak_preview");
        return model;
    }
    auto model = velisto::MakeModel<tarnwick::TWIconsContainerModel>("TopFeaturedWidget_layout_widget");
    model->ConfigureModelWithMachineDict(
        Machines::GetMachinesForFeaturing(TWIconType::Small, "featured", tarnwick::kAllMachineCategories).Get());
    model->setContainerAnalyticsName("top_featured");
    return model;
}

Model MakeCartButtonModel() { return velisto::SaleCartButtonWidgetModel::Create("CartSaleWidget", "DEAL"); }

using ModelRow = NamedRow<Model (*)()>;

// The makers take no id, so with Contains each id that has "PurchaseCartButtonWidget" in it gets a
// cart model made from the same arguments.
const ModelRow kModelRows[] = {
    {"MostPlayedWidget", NameMatch::Equal, &MakeMostPlayedModel},
    {"TopFeaturedWidget", NameMatch::Equal, &MakeTopFeaturedModel},
    {"PurchaseCartButtonWidget", NameMatch::Contains, &MakeCartButtonModel},
};

} // namespace

velisto::Owned<velisto::TWWidgetView> CreateAppWidgetView(SCCGameDelegate& delegate, const std::string& id) {
    const WidgetRow* row = FindNamedRow(kWidgetRows, id);
    return row ? row->make(delegate, id) : nullptr;
}

std::unique_ptr<velisto::TWWidgetModel> CreateAppWidgetModel(const std::string& id) {
    const ModelRow* row = FindNamedRow(kModelRows, id);
    return row ? row->make() : nullptr;
}

} // namespace sunnyCove
