/*
 * Turns the HUD's layout entries into native views and items, then keeps those items in step with
 * the player's values, the tournament and the popups. CreateCustomObject sorts the entries by type
 * while the layout is built, and OnInitcompleted sets the starting look afterwards. From then on
 * setters push values through the bridge, OnViewUpdate follows the tournament, and taps return
 * through TriggerButtonClick. The view id and the orientation suffix, fixed in the constructor,
 * are shared by nearly every call to the bridge. Two members carry the tournament:
 * tournamentProgress says how far it has come, tournamentInPlayState whether its look is wanted or
 * already applied.
 */
#include "lobby/hud/HudWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/TWCasinoManager.h"
#include "casino/WLUtility.h"
#include "core/TWGame.h"
#include "core/TWGameDelegate.h"
#include "core/TWPlatformSDKManager.h"
#include "data/player/WLUserData.h"
#include "display/EngineUtils.h"
#include "display/tween/Tweener.h"
#include "features/leaderboards/TournamentManager.h"
#include "features/levels/TWLevelManager.h"
#include "features/vip/TWVIPManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "lobby/hud/HudDueloraWidget.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/HudSplitCartButtonWidget.h"
#include "lobby/hud/NativeUIAccess.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/AnalyticsVocabulary.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/widgets/PlaySoundEffect.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr const char* kMeter = "hud_xp_meter";
constexpr const char* kPortrait = "_portrait";
constexpr const char* kTapSound = "button_tap.mp3";
// This name and the next serve twice: they are looked for inside layout entry names when the child
// widgets are built, and passed as view ids when buttons are switched on or off.
constexpr const char* kCartView = "hud_split_cart_button_widget";
constexpr const char* kTournamentView = "hud_duelora_widget";
constexpr const char* kWidgetFontConfig = "HudWidgetFontConfig.json";

/// The items whose taps are HUD buttons.
const std::pair<const char*, const char*> kButtons[] = {
    {"hud_back_button", "BackButton"},    {"hud_settings_button", "SettingsButton"}, {"hud_leaderboard", "Leaderboard"},
    {"hud_app_inbox", "AppInbox"},        {"hud_profile_stats", "ProfileStats"},     {"hud_buy_button", "Buy"},
    {"vip_tier_button", "VipTierButton"},
};

/// Off in the tournament's machine until its tournament has ended.
const char* const kTournamentLockedButtons[] = {"hud_leaderboard", "hud_profile_stats", "hud_app_inbox",
                                                "hud_settings_button", "vip_tier_button"};

using velisto::Contains;

// With no tournament manager the answer is no, so callers need no null check of their own.
bool InTournamentMachineNow() {
    const TournamentManager* tournaments = whitelabel::TournamentsIfAny();
    return tournaments && tournaments->getIsTournamentActiveForMachineName();
}

using whitelabel::GenericHud;

} // namespace

// The cart button asks this too, so both widgets ignore taps under the same condition.
bool HudWidget::IsUnderPopup() { return TWPopupManager::GetInstance()->getVisiblePopUpCount() > 0; }

// Static, so one map serves all HUDs, and its key leaves room for a single HudWidget per bubble
// kind.
std::map<MessageBubbleType, velisto::Owned<HudWidget>> HudWidget::_msgBubbleWidget;

HudWidget::HudWidget(bool portrait) : TWWidgetView(kWidgetId) {
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    screenHeight = engine.screenHeight;
    // All of this has to be settled before the layout is built, because Place and the ids of the
    // native items depend on it. A portrait HUD takes the engine's width as its height: with a
    // width of 1024 and a height of 768, screenHeight becomes 1024 and the view id
    // "HudView_portrait".
    if (portrait) {
        screenHeight = engine.screenWidth;
        orientationSuffix = kPortrait;
        viewId += kPortrait;
    }
    // Read once here and kept, since CreateAnimation looks into it for each animation entry of the
    // layout.
    const std::string text = velisto::VLSFileSaverAdapter::GetFileFileContent(
        velisto::VLSFileSaverAdapter::GetFilePathInBundle("Hud_Animations", "json"));
    animationConfig = tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
}

HudWidget::~HudWidget() {
    // Tweens registered for this widget would otherwise go on running against an object that no
    // longer exists.
    velisto::Tweener::RemoveTweensInAScreen(this);
    // Left before the piggy bank paid out: the reported coins still reach the balance, and the level-up is over.
    if (piggyRewardPending) {
        CreditPendingPiggyReward();
        whitelabel::WLUtility::GetInstance()->setLevelUpAnimationInProgress(false);
    }
}

NativeRect HudWidget::Place(const velisto::layoutData& entry) const {
    return NativeRectOnScreen(entry, *this, screenHeight);
}

// Returns null for every type, because the platform draws the items and the engine has no drawable
// to add. An entry of a type not listed here is skipped without notice.
velisto::VLSDrawable* HudWidget::CreateCustomObject(const std::string&, const velisto::layoutData& entry, bool) {
    const NativeRect rect = Place(entry);
    const std::string& name = entry.name;
    if (entry.type == "HudBg") {
        CreateBackground(entry);
    } else if (entry.type == "HudHeight") {
        // Halved and cut to whole points before scaling, then cut again: an entry height of 101 at
        // a scale of 1.25 gives 50, then 62.5, stored as 62.
        nativeHudHeight = static_cast<int>(static_cast<float>(static_cast<int>(entry.h / 2)) * NativeScaleFactor());
    } else if (entry.type == "Button") {
        NativeUI().CreateButton(rect.x, rect.y, rect.w, rect.h, name, viewId, kTapSound);
    } else if (entry.type == "Label") {
        CreateLabel(entry);
    } else if (entry.type == "CustomWidget") {
        CreateChildWidgets(entry);
    } else if (entry.type == "Custom") {
        NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, name, viewId, false, false, 0);
        // A copy is kept, as the entry is only borrowed for the length of this call.
        if (Contains(name, "hud_primary_currency_frame")) currencyFrameLayout = entry;
    } else if (entry.type == "Meter") {
        NativeUI().CreateMeter(rect.x, rect.y, rect.w, rect.h, name, viewId);
    } else if (entry.type == "Profile") {
        NativeUI().CreateProfilePic(rect.x, rect.y, rect.w, rect.h, name, viewId, "", true);
    } else if (entry.type == "Animation") {
        CreateAnimation(entry);
    }
    return nullptr;
}

void HudWidget::CreateBackground(const velisto::layoutData& entry) {
    const NativeRect rect = Place(entry);
    const velisto::EngineUtils& engine = *velisto::EngineUtils::GetInstance();
    const auto width = static_cast<int>(engine.getNativeResolutionWidth());
    // Halved as for "HudHeight" but rounded up after scaling, so no part of a pixel is lost at the
    // edge: 101 at a scale of 1.25 gives 62.5 and so 63.
    const auto height =
        static_cast<int>(std::ceil(static_cast<float>(static_cast<int>(entry.h / 2)) * NativeScaleFactor()));
    // The bar is the frame's whole width, so it starts at the frame's left edge, where its entry is stuck up to the
    // rounding of points; its picture fills its own view rather than starting that far inside it once more.
    NativeUI().CreateView(0, rect.y, width, height, viewId, "", this, orientationSuffix.empty() ? -1 : 0);
    NativeUI().CreateImage(0, 0, width, height, entry.name, viewId, false, false, 0);
}

void HudWidget::CreateLabel(const velisto::layoutData& entry) {
    const std::string& name = entry.name;
    // The starting values below go out by item id, so they are sent only once the native label has
    // been made.
    if (!CreateNativeLabel(*this, Place(entry), name, viewId, {.singleLine = 1})) return;
    if (Contains(name, "hud_primary_currency")) {
        const whitelabel::WLUserData* record = whitelabel::PlayerRecordIfAny();
        bool large = false;
        // Without a player record the label starts from 0. The formatter reports through `large`
        // whether the text needs the other size class.
        const std::string text = velisto::VLSUtils::FormatCurrency(record ? record->GetPrimaryCurrency() : 0, large);
        SetPrimaryCurrencyInHUD(text, large ? 1 : 0);
    } else if (Contains(name, "hud_level")) {
        UpdateLevel(velisto::VLSUtils::FormatNumberWithComma(TWCasinoManager::GetInstance()->GetCurrentLevel()), 0);
    } else if (Contains(name, "hud_inbox_count")) {
        UpdateAppInboxCount(std::to_string(TWPlatformSDKManager::GetInstance()->GetInboxUnreadMessageCount()), 0);
    }
}

// The checks are separate, not exclusive, and each looks for its name anywhere in the entry's
// name, so a suffix does not matter. For the cart and the tournament the native view is created
// before the child gets its model, because building the child's layout places buttons in that
// view.
void HudWidget::CreateChildWidgets(const velisto::layoutData& entry) {
    const NativeRect rect = Place(entry);
    const std::string& name = entry.name;
    if (Contains(name, kCartView)) {
        auto model = std::make_unique<HudSplitCartButtonWidgetModel>();
        model->viewId = name;
        model->AddLayout("Hud_SplitCartButtonWidget");
        auto child = velisto::MakeOwned<HudSplitCartButtonWidget>();
        NativeUI().CreateView(rect.x, rect.y, rect.w, rect.h, name, viewId, child.get(), -1);
        child->InitWithLayoutData(entry);
        // AddWidget takes over the ownership; cartButton is a plain pointer to a child that the
        // widget tree keeps.
        cartButton = AddWidget(std::move(child));
        cartButton->initWithModel(std::move(model));
    }
    if (Contains(name, "MessageBubble")) CreateMessageBox(entry);
    if (Contains(name, kTournamentView)) {
        auto child = velisto::MakeOwned<HudDueloraWidget>();
        NativeUI().CreateView(rect.x, rect.y, rect.w, rect.h, name, viewId, child.get(), -1);
        child->InitWithLayoutData(entry);
        auto model = std::make_unique<HudDueloraWidgetModel>();
        model->viewId = kTournamentView + orientationSuffix;
        model->AddLayout("Hud_DueloraWidget");
        model->fontConfigFile = kWidgetFontConfig;
        child->initWithModel(std::move(model));
        HudDueloraWidget* added = AddWidget(std::move(child));
        if (velisto::EngineUtils::GetInstance()->getIsCurrentAutoRotateLayoutPortrait()) added->SetVisibility(false);
    }
}

void HudWidget::CreateMessageBox(const velisto::layoutData& entry) {
    auto model = std::make_unique<HudMessageBubbleWidgetModel>();
    if (Contains(entry.name, "Hud")) {
        velisto::layoutData placed = entry;
        if (boxPointsAt) {
            // The arrow at the middle of the box's top edge touches the point.
            placed.x = boxPointsAt->x;
            // Positions are centres and layout sizes are twice the points, so a quarter of the
            // height is the way from the box's top edge to its middle. With a height of 200 and a
            // point at y 500, the box is 100 points high and centred at 450, which puts its top
            // edge at 500.
            placed.y = boxPointsAt->y - entry.h / 4;
        }
        const NativeRect rect = Place(placed);
        NativeUI().CreateView(rect.x, rect.y, rect.w, rect.h, entry.name, "", nullptr, -1);
        model->viewId = "Hud_MessageBubble";
    } else if (Contains(entry.name, "SideMenu")) {
        model->viewId = "SideMenu_MessageBubble";
    }
    model->fontConfigFile = kWidgetFontConfig;
    model->AddLayout("LargeMessageBubbleWidget_layout_widget");
    auto child = velisto::MakeOwned<HudMessageBubbleWidget>();
    child->InitWithLayoutData(entry);
    // Lets the bubble leave this HUD's children when it removes itself.
    child->SetHolder(this);
    messageBubble = AddWidget(std::move(child));
    messageBubble->initWithModel(std::move(model));
}

void HudWidget::CreateAnimation(const velisto::layoutData& entry) {
    const std::string& name = entry.name;
    // Collected here for SetVipTier, which can only switch the items that were recorded while the
    // layout was built.
    if (Contains(name, "vip_tier")) vipTierItems.push_back(name);
    bool animated = true;
    bool looping = false;
    int frameCount = 2;
    // Found in two steps: "animations" maps the item's name to an id, and "anim_id" maps that id
    // to the record. If either step finds nothing, the defaults above stay: animated, not looping,
    // two frames.
    const std::string animationId = tree::Text(tree::Dictionary(animationConfig, "animations"), name);
    if (const EngineDictionary* record =
            animationId.empty() ? nullptr
                                : tree::Dictionary(tree::Dictionary(animationConfig, "anim_id"), animationId)) {
        animated = tree::Int(record, "an") != 0;
        looping = tree::Int(record, "aniLoop") != 0;
        frameCount = tree::Int(record, "f");
    }
    const NativeRect rect = Place(entry);
    NativeUI().CreateImage(rect.x, rect.y, rect.w, rect.h, name, viewId, animated, looping, frameCount);
}

void HudWidget::OnInitcompleted() {
    ApplyPlainLook();
    ToggleCartAndDuelora(false, false);
    // Comes after the layout, because the tier items are gathered while its entries are created.
    SetVipTier(TWVIPManager::GetInstance()->GetCurrentVIPTier());
}

void HudWidget::OnViewUnload() {
    if (!bubbleHost) NativeUI().UnloadView(viewId);
}

void HudWidget::OnViewUpdate() {
    // A bubble that is still a child is left out, as it would otherwise be updated twice and run
    // down its countdown too fast.
    if (messageBubble && GetWidget<HudMessageBubbleWidget>(HudMessageBubbleWidget::kWidgetId) != messageBubble) {
        // One that is not a child (the out-of-coins bubble) is updated only here.
        messageBubble->UpdateWidgets();
    }
    // Goes before the check of the in-play state: a tournament that has just ended clears a
    // waiting request, which would otherwise bring the banner back in the same update.
    FollowTournament();
    // The state is 0 for no request, 1 for a look that is wanted and 2 for one that is applied, so
    // each request is carried out once and not at every update.
    if (tournamentInPlayState == 1) ApplyTournamentInPlay();
}

void HudWidget::ApplyPlainLook() {
    SetViewVisibility("hud_tournament_in_play", false);
    SetViewVisibility("hud_primary_currency", true);
    SetViewVisibility("hud_xp_dim_shade", false);
}

// Moves from NotStarted to Running to Ended. Ended is reached only from Running, so a tournament
// that has not begun, or that was over before this HUD saw it run, does not set off the restoring
// steps.
void HudWidget::FollowTournament() {
    const TournamentManager* tournaments = whitelabel::TournamentsIfAny();
    if (!tournaments || !tournaments->getIsTournamentActiveForMachineName()) {
        // Leaving the machine forgets the progress, so the next tournament is followed from the
        // beginning.
        tournamentProgress = TournamentProgress::NotStarted;
        return;
    }
    if (tournaments->getCurrentTournamentStatus() == DUELORA_STATUS_RUNNING_IN_MACHINE) {
        tournamentProgress = TournamentProgress::Running;
    } else if (tournamentProgress == TournamentProgress::Running) {
        // Over: the banner gives the coins their place back, and the buttons that it held come back with them, unless
        // a round or a popup holds the whole HUD, which enables them itself when it ends.
        tournamentProgress = TournamentProgress::Ended;
        tournamentInPlayState = 0;
        ApplyPlainLook();
        const TWGenericHud* hud = GenericHud();
        if (hud && hud->getIsHUDEnabled()) EnableAllHUDButtons();
    }
}

bool HudWidget::TournamentHoldsMachine() const {
    // NotStarted counts as held, so the buttons are already off while the player waits for the
    // start.
    return InTournamentMachineNow() && tournamentProgress != TournamentProgress::Ended;
}

// Sets the same three items as ApplyPlainLook, each the other way round; an item added to one
// belongs in the other too.
void HudWidget::ApplyTournamentInPlay() {
    SetViewVisibility("hud_tournament_in_play", true);
    UpdateNativeHudLabel("hud_tournament_in_play", viewId, "TOURNAMENT IN PLAY", 1);
    SetViewVisibility("hud_primary_currency", false);
    SetViewVisibility("hud_xp_dim_shade", true);
    if (TWGenericHud* hud = GenericHud()) hud->PlayCartAndDueloraAnimation(false, false);
    // The tournament's big timer, once its time is known, takes the place back from the cart.
    if (auto* tournament = GetWidget<HudDueloraWidget>("HudDueloraWidget")) tournament->PlaceTurnedToCart();
    tournamentInPlayState = 2;
}

// As in the other forwarders that go through Item, only the item gets the suffix: "hud_level"
// becomes "hud_level_portrait" on a portrait HUD, while the view id is passed as given and must
// already be complete.
void HudWidget::SetViewItemVisiblity(const std::string& item, const std::string& view, bool visible) {
    NativeUI().SetViewItemVisiblity(Item(item), view, visible);
}

// Works only on this HUD's own view; items in a child's view need SetViewItemVisiblity.
void HudWidget::SetViewVisibility(const std::string& item, bool visible) {
    NativeUI().SetViewItemVisiblity(Item(item), viewId, visible);
}

void HudWidget::SetViewVisiblity(const std::string& view, bool visible) { NativeUI().SetViewVisiblity(view, visible); }

void HudWidget::UpdateNativeHudLabel(const std::string& item, const std::string& view, const std::string& text,
                                     int sizeClass) {
    NativeUI().UpdateNativeHudLabel(Item(item), view, text, sizeClass);
}

void HudWidget::SetMeterProgression(const std::string& item, float progress, bool animated, const std::string& view) {
    NativeUI().SetMeterProgression(Item(item), progress, animated, view);
}

void HudWidget::ChangeButtonState(const std::string& item, const std::string& view, bool enabled) {
    NativeUI().ChangeButtonState(Item(item), view, enabled);
}

void HudWidget::PlayAnimation(const std::string& name, const std::string& view) {
    NativeUI().PlayAnimation(Item(name), view);
}

void HudWidget::PlayScaleAnimation(const std::string& view, const std::string& item, const std::string& animationName,
                                   float fromScaleX, float fromScaleY, float toScaleX, float toScaleY, int option,
                                   float duration) {
    NativeUI().PlayScaleAnimation(view, item, animationName, fromScaleX, fromScaleY, toScaleX, toScaleY, option,
                                  duration);
}

void HudWidget::SetViewColor(const std::string& item, const std::string& view, float r, float g, float b, float a,
                             float value) {
    NativeUI().SetViewColor(item, view, r, g, b, a, value);
}

void HudWidget::BringNativeViewToFront() { NativeUI().BringNativeViewToFront(viewId); }

void HudWidget::ShowWebGameHUD() {
    NativeUI().SetViewVisiblity(viewId, true);
    // A tournament that has ended in this machine keeps the plain look when the HUD comes back after a popup.
    if (TournamentHoldsMachine()) tournamentInPlayState = 1;
}

void HudWidget::HideWebGameHUD() { NativeUI().SetViewVisiblity(viewId, false); }

void HudWidget::SetPrimaryCurrencyInHUD(const std::string& text, int sizeClass) {
    UpdateNativeHudLabel("hud_primary_currency", viewId, text, sizeClass);
}

void HudWidget::UpdateLevel(const std::string& text, int sizeClass) {
    // In the tournament's machine the caller's size class is ignored and 0 is used.
    UpdateNativeHudLabel("hud_level", viewId, text, InTournamentMachineNow() ? 0 : sizeClass);
}

void HudWidget::UpdateAppInboxCount(const std::string& text, int sizeClass) {
    // The text itself is compared, so "0" is the one value that hides the badge and blanks the
    // number; "3" shows both.
    const bool none = text == "0";
    SetViewVisibility("hud_badge_bg", !none);
    UpdateNativeHudLabel("hud_inbox_count", viewId, none ? std::string() : text, sizeClass);
}

void HudWidget::UpdateHudLabel(const std::string& labelName, const std::string& text, int sizeClass) {
    if (labelName == "PrimaryCurrency") {
        SetPrimaryCurrencyInHUD(text, sizeClass);
    } else if (labelName == "InboxCount") {
        UpdateAppInboxCount(text, sizeClass);
    } else if (labelName == "Level") {
        UpdateLevel(text, sizeClass);
    }
}

void HudWidget::SetXPInHUD(float progress, bool animated, int currentLevel, int updatedLevel) {
    // Going from level 4 to 5 with a progress of 0.2 fills the meter to 1 and keeps 0.2 for
    // UpdatePendingProgress. At an unchanged level, 0.2 goes straight to the meter and the kept
    // value is not touched.
    if (updatedLevel > currentLevel) {
        pendingXPProgress = progress;
        SetMeterProgression(kMeter, 1.0F, animated, viewId);
    } else {
        SetMeterProgression(kMeter, progress, animated, viewId);
    }
}

void HudWidget::UpdatePendingProgress() {
    // The jump to empty is not animated and has to come first: the meter then grows from 0 to the
    // kept fraction instead of sinking from full.
    SetMeterProgression(kMeter, 0, false, viewId);
    SetMeterProgression(kMeter, pendingXPProgress, true, viewId);
}

void HudWidget::SetProfilePic(const std::string& pictureUrl, bool masked) {
    NativeUI().SetProfilePic(Item("hud_profile"), viewId, pictureUrl, masked);
    // The two pictures take opposite values, so an empty address shows the default one and any
    // other address the player's own.
    SetViewVisibility("hud_default_profile", pictureUrl.empty());
    SetViewVisibility("hud_profile", !pictureUrl.empty());
}

void HudWidget::SetVipTier(int tier) {
    const std::string digits = std::to_string(tier);
    // Every tier item is set on each call, which also hides the one of the previous tier. An item
    // shows when its name contains the tier's digits, as "3" for tier 3.
    for (const std::string& name : vipTierItems)
        NativeUI().SetViewItemVisiblity(Item(name), viewId, Contains(name, digits.c_str()));
}

void HudWidget::DisableAllHUDButtons() {
    // The cart button and the tournament widget sit in native views of their own, so the HUD's
    // view id alone would leave their buttons working.
    for (const char* view : {viewId.c_str(), kCartView, kTournamentView}) NativeUI().ChangeAllButtonState(view, false);
}

void HudWidget::EnableAllHUDButtons() {
    NativeUI().ChangeAllButtonState(viewId, true);
    NativeUI().ChangeAllButtonState(kCartView, true);
    // Everything is enabled first and the exceptions are switched off afterwards; the other way
    // round, the general call would turn them on again.
    if (TournamentHoldsMachine()) {
        for (const char* button : kTournamentLockedButtons) ChangeButtonState(button, viewId, false);
        NativeUI().ChangeAllButtonState(kCartView, false);
    }
    NativeUI().ChangeAllButtonState(kTournamentView, true);
    // Asks only whether this is the tournament's machine, so unlike the buttons above this one
    // stays off after the tournament has ended.
    if (InTournamentMachineNow()) NativeUI().ChangeButtonState("tw_duelora", kTournamentView, false);
}

void HudWidget::ShowNativeSaleButtons() {
    // Null until the layout has produced a cart button, and a refresh before that has nothing to
    // do.
    if (cartButton) cartButton->ShowNativeSaleButtons();
}

void HudWidget::TriggerButtonClick(std::string itemId) {
    // The device's buttons stay above the popups, which would otherwise open their screens behind the popup.
    if (IsUnderPopup()) return;
    // With the suffix gone one table serves both orientations: "hud_buy_button_portrait" is looked
    // up as "hud_buy_button" and sent as "Buy". A tap on an item outside the table has no effect.
    const std::string item = WithoutPortrait(std::move(itemId));
    for (const auto& [button, name] : kButtons) {
        if (item != button) continue;
        if (TWGameDelegate* game = TWGame::GetTWGameDelegate()) game->HandleHudButtons(name);
        return;
    }
}

} // namespace tarnwick
