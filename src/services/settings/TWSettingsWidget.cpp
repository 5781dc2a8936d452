/*
 * Builds the settings screen from its layout and carries out what its buttons and switches do. The
 * model reads the list of switches from a packaged file, and the view makes a tile, a model and a
 * controller for each row. Row taps come back to this view, which applies them, reports them and
 * passes them to the delegate held by its own controller. Music and effects live in members until
 * the settings close, while other features go straight to the user defaults.
 */
#include "services/settings/TWSettingsWidget.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "engine/audio/EngineAudio.h"
#include "engine/files/Files.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "services/analytics/PlayerReports.h"
#include "services/device/TWGenericUtils.h"
#include "services/support/AppRating.h"
#include "store/sales/TWSalesManager.h"
#include "ui/popups/PopupFrame.h"
#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace velisto {

using namespace tarnwick;

namespace {

using View = TWSettingsWidgetView;
using Delegate = TWSettingsWidgetViewDelegate;

constexpr const char* kRestoreButton = "btnRestore";
constexpr const char* kSubscriptionsButton = "btnManageSubscriptions";
constexpr const char* kFromSettings = "open_from_settings";

// Gives an empty string while there is no game data manager; CreateEntry relies on an empty
// address to leave out the subscriptions button.
std::string ConfigText(const char* key) {
    const TWGameDataManager* gameData = TWGame::GetGameDataManager();
    return gameData ? tree::Text(gameData->getGameConfig(), key) : "";
}

std::string SubscriptionsUrl() { return ConfigText("manageSubscriptionLink"); }

bool SubscriptionIsOnSale() { return TWSalesManager::GetInstance()->GetTaggedSale("subscription") != nullptr; }

void ReportSwitch(const std::string& element, bool on) { ReportGUI("settings", element, on ? "on" : "off"); }

} // namespace

void TWSettingsWidgetModel::FetchScrollerData() {
    setScrollerData(
        tree::Dictionary(VLSJSONParser::ParseData(engine::files::Read(SETTINGS_SCROLLER_CONFIG).value_or(""))));
}

void TWSettingsWidgetModel::setScrollerData(EngineDictionary* data) { scrollerData = data; }

// Reads the sound switches with the same keys and the same default of true as the rows' models, so
// members and rows start in agreement. From then on each tap flips both sides separately.
TWSettingsWidgetView::TWSettingsWidgetView(std::string widgetId, std::string termsUrl, std::string privacyUrl,
                                           bool consumablePacksPresent)
    : TWWidgetView(std::move(widgetId)), termsUrl(std::move(termsUrl)), privacyUrl(std::move(privacyUrl)),
      consumablePacksPresent(consumablePacksPresent), musicOn(UserDefaults().getBool(TWGame::kMusicKey, true)),
      soundOn(UserDefaults().getBool(TWGame::kEffectsKey, true)) {
    LoadFontConfig(kFontConfig);
}

template <class... Parameters, class... Arguments>
void TWSettingsWidgetView::TellDelegate(void (Delegate::*event)(Parameters...), const Arguments&... arguments) const {
    const auto* owner = GetController<TWSettingsWidgetController>();
    if (Delegate* delegate = owner ? owner->GetDelegate() : nullptr) (delegate->*event)(arguments...);
}

VLSDrawable* TWSettingsWidgetView::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("Rect", "SettingsScrollerRect")) BuildScroller(entry);
    // Restore needs something to restore. With no consumable packs and no subscription on sale the
    // button is not built; either one is enough to keep it.
    if (entry.name == kRestoreButton && !consumablePacksPresent && !SubscriptionIsOnSale()) return nullptr;
    // Without a configured address the button would have nowhere to lead, so it is left out.
    if (entry.name == kSubscriptionsButton && SubscriptionsUrl().empty()) return nullptr;
    return Build(entry, {
                            {"Button", kRestoreButton, AsButton({this, &View::RestoreClicked})},
                            {"Button", "btnPlayerSuport", AsButton({this, &View::PlayerSupportClicked})},
                            {"Button", "btnTerms", AsButton({this, &View::ShowToSClicked})},
                            {"Button", "btnPrivacy", AsButton({this, &View::ShowPrivacyPolicyClicked})},
                            {"Button", "btnLikeUs", AsButton({this, &View::LikeUsClicked})},
                            {"Button", "btnRateUs", AsButton({this, &View::RateUsClicked})},
                            {"Button", "CloseBtn", AsButton({this, &View::CloseButtonPressed}).Then(&MakeEasyToHit)},
                            {"Button", "btnManageAccount", AsButton({this, &View::ManageAccountClicked})},
                            {"Button", kSubscriptionsButton, AsButton({this, &View::OnManageSubscriptionClick})},
                            {"Label", "UserID", AsLabel("User ID : " + TWUserDataManager::GetInstance()->GetTWID())},
                            {"Label", "Version", AsLabel("Version : " + TWGenericUtils::GetVersionName())},
                        });
}

void TWSettingsWidgetView::BuildScroller(const LayoutEntry& entry) {
    auto list = MakeOwned<TWTileScroller>("SettingsWidget_Scroller", TileScrollerType::Vertical);
    list->InitWithLayoutData(entry);
    list->LoadLayout("TWSettingsWidgetScroller", 1);
    // The widget takes ownership and scroller keeps only a weak reference. It must be set before
    // the rows are added, as AddRow uses it unchecked.
    scroller = AddTouchableWidget(std::move(list));
    const EngineArray* rows = tree::Array(GetModel<TWSettingsWidgetModel>()->getScrollerData(), "tiles");
    for (EngineDictionary* row : tree::Each<EngineDictionary>(rows)) AddRow(row);
}

void TWSettingsWidgetView::AddRow(const EngineDictionary* row) {
    auto rowModel = MakeModel<TWSettingsScrollerItemModel>(tree::Text(row, "layout"));
    rowModel->featureName = tree::Text(row, "id");
    rowModel->featureText = tree::Text(row, "text");
    rowModel->analyticsId = tree::Text(row, "analyticsID");
    // Built from the feature name so that each feature's controller has its own name, and built
    // now because rowModel is moved away just below.
    const std::string controllerName = "SettingsScrollerController_" + rowModel->featureName;

    auto view =
        MakeWidget<TWSettingsScrollerItemView>(std::move(rowModel), "ScrollerWidgetView", tree::Text(row, "stype"));
    // Registration needs the view's address, so it comes before the view is moved into the
    // scroller. Passing this as the delegate brings the row's taps back to OnMusicClicked,
    // OnSoundClicked and OnFeatureClicked.
    rowControllers.emplace_back(
        TWWidgetsManager::Register<TWSettingsScrollerItemController>(view.get(), controllerName, false, this));
    scroller->AddTileToscroller(std::move(view));
}

void TWSettingsWidgetView::OnInitcompleted() {
    const TWUserDataManager& users = *TWUserDataManager::GetInstance();
    // Restore is offered once, and not at all to a player whose subscription is already active.
    // RestoreClicked sets the flag that is tested here.
    if (users.getRestoreClickedOnce() || users.GetSubscriptionActive()) SetButtonEnabled(kRestoreButton, false);
    if (HasRatedThisVersion()) SetButtonEnabled("btnRateUs", false);
}

void TWSettingsWidgetView::OnViewUpdate() {
    // Empty when the layout has no SettingsScrollerRect, in which case there is nothing to update.
    if (scroller) scroller->OnViewUpdate();
}

void TWSettingsWidgetView::OnViewUnload() {
    // The exchange empties the member before the first removal, so the loop runs over its own list
    // and a second unload finds nothing to remove.
    for (TWWidgetController* row : std::exchange(rowControllers, {}))
        TWWidgetsManager::GetInstance()->RemoveController(row);
}

// Flips the member first, as all the later steps read it. From on, musicOn becomes false, the
// volume goes to 0, "off" is reported and the delegate gets false together with the unchanged
// soundOn. Nothing is written to the user defaults here.
void TWSettingsWidgetView::OnMusicClicked() {
    musicOn = !musicOn;
    EngineAudio::Shared().SetMusicVolume(musicOn ? 1 : 0);
    TWGame::GetInstance()->setStatusMusic(musicOn);
    ReportSwitch("music", musicOn);
    TellDelegate(&Delegate::VolumeUpdated, musicOn, soundOn);
}

void TWSettingsWidgetView::OnSoundClicked() {
    soundOn = !soundOn;
    EngineAudio::Shared().SetEffectsVolume(soundOn ? 1 : 0);
    TWGame::GetInstance()->setStatusEffects(soundOn);
    ReportSwitch("sfx", soundOn);
    TellDelegate(&Delegate::VolumeUpdated, musicOn, soundOn);
}

void TWSettingsWidgetView::OnFeatureClicked(const std::string& featureName, const std::string& analyticsId) {
    // The new state comes from the stored value, not from the row. A feature that was never stored
    // reads as true, so its first tap gives false, matching the row, which started as on.
    const bool on = !UserDefaults().getBool(featureName, true);
    ReportSwitch(analyticsId, on);
    // Stored before the delegate is told, so that a delegate reading the defaults sees the new
    // value.
    UserDefaults().setBool(on, featureName);
    TellDelegate(&Delegate::FeatureUpdated, featureName, on);
}

// Writes both switches whether or not they changed. The members are the current truth, since the
// taps leave these two keys alone.
void TWSettingsWidgetView::StoreSoundSwitches() const {
    UserDefaults().setBool(musicOn, TWGame::kMusicKey);
    UserDefaults().setBool(soundOn, TWGame::kEffectsKey);
    UserDefaults().synchronize();
}

void TWSettingsWidgetView::RestoreClicked() {
    // The in-app manager is given the subscription pack before the restore is requested, and only
    // if such a sale exists.
    if (SubscriptionIsOnSale()) TWSalesManager::GetInstance()->UpdateInappManagerWithSubscriptionPack();
    TellDelegate(&Delegate::RestorePurchase);
    // The flag covers views created later, through OnInitcompleted; the call below disables the
    // button in this one.
    TWUserDataManager::GetInstance()->setRestoreClickedOnce(true);
    SetButtonEnabled(kRestoreButton, false);
}

void TWSettingsWidgetView::PlayerSupportClicked() { TellDelegate(&Delegate::OpenPlayerSupport); }

void TWSettingsWidgetView::ShowToSClicked() {
    ReportPlayerAction("terms_of_service", "click", kFromSettings);
    TWGenericUtils::OpenURL(termsUrl);
}

void TWSettingsWidgetView::ShowPrivacyPolicyClicked() {
    ReportPlayerAction("privacy_policy", "click");
    TWGenericUtils::OpenURL(privacyUrl);
}

void TWSettingsWidgetView::LikeUsClicked() { TellDelegate(&Delegate::LikeUsTapped); }

void TWSettingsWidgetView::RateUsClicked() {
    ReportGUI("rate_us", "click");
    // Also records the current version as rated, so the next time the settings open,
    // OnInitcompleted disables the button.
    RateThisVersion(ConfigText("rateFeedbackURL"));
    TellDelegate(&Delegate::RateUsTapped);
}

void TWSettingsWidgetView::CloseButtonPressed() {
    // Comes before the notice, because the popup closes itself on receiving it.
    StoreSoundSwitches();
    TellDelegate(&Delegate::NotifySettingsClose);
}

void TWSettingsWidgetView::ManageAccountClicked() {
    TWGame::GetInstance()->LoadPopup("SingleSignOnPopup", true, false);
    ReportPlayerAction("manage_account", "open", "", kFromSettings);
    // Reuses the close button's path, so that the sound switches are stored and the settings make
    // way for the account popup.
    CloseButtonPressed();
}

void TWSettingsWidgetView::OnManageSubscriptionClick() {
    ReportPlayerAction("subscription_manage", "click", kFromSettings);
    TWGenericUtils::OpenURL(SubscriptionsUrl());
}

} // namespace velisto
