/*
 * Shows the gift centre: a container that holds one tab at a time, either gifts to claim or
 * friends to send to. The container swaps tab views and passes refreshes from the gifting system
 * to the shown one. A tab fills its tile scroller while its layout is built, then sets its buttons
 * and texts from the gifting and rewarding counts. Claiming all rewards is spread over view
 * updates: ClaimAll marks the reward models and OnViewUpdate works through them until none is left
 * waiting. The tab keeps plain pointers to those models, so they must stay alive until their list
 * is cleared.
 */
#include "features/gifting/TWGiftTabWidget.h"

#include "casino/CasinoAccess.h"
#include "core/FeatureDelegates.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/TWGiftingConfig.h"
#include "data/player/TWUserDataManager.h"
#include "features/gifting/TWGiftTileWidget.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSString.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"
#include "ui/scrollers/TWScrollBarWidgetView.h"
#include "ui/scrollers/TWTileScroller.h"
#include "ui/widgets/TWGenericWidgetModel.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace tarnwick {
namespace {

constexpr char kWidgetId[] = "TWGiftTabWidget";
constexpr char kClaimTabId[] = "TWGiftClaimTabWidget";
constexpr char kSendTabId[] = "TWGiftSendTabWidget";
constexpr char kFontConfig[] = "TWGiftingSystemFontConfig.json";
constexpr char kTileLayout[] = "TWGiftTileWidget_layout_widget";
constexpr char kScrollerLayout[] = "TWGiftTileScroller_layout_widget";
constexpr char kScrollBarLayout[] = "TWGiftScrollbarWidget_layout_widget";
constexpr char kPlacement[] = "GiftingCenter";
constexpr char kScreen[] = "giftcenter";
constexpr char kShareKey[] = "share";
constexpr std::int64_t kShareCoolDown = 86400;
/// The key of a counted sentence's form for one: "GiftingCenterSendTextOne".
constexpr char kOneSuffix[] = "One";
/// Fewer tiles than this leave room to invite friends.
constexpr int kInviteBelowTiles = 3;

using TabModel = velisto::TWGenericWidgetModel<bool>;

using whitelabel::Gifting;

TWRewardingSystem& Rewards() { return *TWGame::GetRewardingSystem(); }

// Counts the rewards listed for this placement, whatever their content, so it can be higher than
// the number of reward tiles AddClaimList makes.
std::int64_t PendingRewards() { return Rewards().GetRewadsListingCount(kPlacement); }

/// The default gift's type and value, which the counts are asked by.
struct DefaultGift {
    std::string type;
    std::string value;
};

DefaultGift Default() {
    const TWGiftingConfig* config = Gifting().GetGiftConfig("");
    // Without a default gift config both strings are empty, and the counts are then asked for with
    // an empty type and value.
    return config ? DefaultGift{config->type, config->value} : DefaultGift{};
}

void ReportGiftCentre(const std::string& action, const std::string& label) {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        kScreen, action, label, "", balances.coins, balances.xp, balances.other, TrackingTarget::All, "");
}

EngineDictionary* RewardingParameters(const std::string& key) {
    TWRewardingConfigVO* config = Rewards().GetTWRewardingConfigVO(key);
    // An empty dictionary stands in for a missing config or missing parameters, so tile models are
    // not handed a null one.
    return config && config->getParameters() ? config->getParameters() : tree::MakeDictionary();
}

} // namespace

// The container.

velisto::Owned<velisto::TWWidgetView> TWGiftTabWidget::Create() {
    auto view = velisto::MakeOwned<TWGiftTabWidget>();
    // The model's value picks the first tab: true opens the claim tab.
    view->LazyInitWithModel(std::make_unique<TabModel>(true));
    return view;
}

// Registers at construction, so refreshes can arrive before a tab is loaded; RefreshShownTab then
// finds no view and does nothing.
TWGiftTabWidget::TWGiftTabWidget() : TWWidgetView(kWidgetId) { Gifting().SetUIRefreshHandler(this); }

void TWGiftTabWidget::OnInitcompleted() {
    const auto* model = GetModel<TabModel>();
    // Opens the claim tab when there is no model.
    LoadTab(!model || model->value);
}

void TWGiftTabWidget::LoadClaimTab() { LoadTab(true); }

void TWGiftTabWidget::LoadSendTab() { LoadTab(false); }

// A tab button removes its own view here: the view stays until the touch ends.
void TWGiftTabWidget::LoadTab(bool claim) {
    // The old view goes first, so two tabs are not shown together and currentTabView can take the
    // new one.
    if (TWGiftTabWidgetView* shown = currentTabView.Get()) RemoveWidget(shown);
    const std::string id = claim ? kClaimTabId : kSendTabId;
    auto view = velisto::MakeOwned<TWGiftTabWidgetView>(this, id);
    // IsClaimTab reads this flag later, so the view must get its model before its layout is built
    // or refreshed.
    auto model = std::make_unique<TabModel>(claim);
    model->AddLayout(id + "_layout_widget", 1);
    model->fontConfigFile = kFontConfig;
    view->initWithModel(std::move(model));
    currentTabView = AddTouchableWidget(std::move(view));
    if (claim)
        Gifting().RefreshFriendData();
    else
        Gifting().UpdateAppRequests(true);
}

void TWGiftTabWidget::RefreshShownTab(bool refreshTiles, bool playCoinFlight) {
    if (TWGiftTabWidgetView* shown = currentTabView.Get()) shown->RefreshUI(refreshTiles, playCoinFlight);
}

void TWGiftTabWidget::RefreshGiftUIData() { RefreshShownTab(false, false); }

void TWGiftTabWidget::RefreshUIAfterSendAll() { RefreshShownTab(true, false); }

// The one refresh that also asks for the coin flight; the tab plays it only if it is the claim
// tab.
void TWGiftTabWidget::RefreshUIAfterClaimAll() { RefreshShownTab(true, true); }

void TWGiftTabWidget::RefreshUIAfterSurvey() { RefreshShownTab(true, false); }

void TWGiftTabWidget::ReloadCurrentTab() { OnInitcompleted(); }

void TWGiftTabWidget::RemoveUI() {
    if (velisto::TWWidgetViewParent* host = parent.Get()) host->TriggerClose();
}

void TWGiftTabWidget::ClosingParent() { ReportGiftCentre("close", ""); }

void TWGiftTabWidget::OnViewUnload() {
    currentTabView = nullptr;
    // Clears the handler only if it is still this widget. A newer gift centre may have registered
    // itself already, and its registration must survive.
    if (Gifting().GetUIRefreshHandler() == this) Gifting().UnSetUIRefreshHandler();
    whitelabel::PlayerService().RemoveUpdateSocialLoginCustomDelegate(&Gifting());
}

// A tab.

TWGiftTabWidgetView::TWGiftTabWidgetView(TWGiftTabWidget* parent, std::string widgetId)
    : TWWidgetView(std::move(widgetId)), parentTabWidget(parent),
      isLoggedIn(TWFacebookAdapter::GetInstance()->IsLoggedIn()) {
    LoadFontConfig(kFontConfig);
    // The model is not set yet, so IsClaimTab cannot be asked here; UpdateText therefore prepares
    // the sentences of both tabs. The login state was read just before and stays fixed for this
    // view, so a login shows only in a newly made tab.
    UpdateText();
}

TWGiftTabWidgetView::~TWGiftTabWidgetView() = default;

bool TWGiftTabWidgetView::IsClaimTab() const {
    const auto* model = GetModel<TabModel>();
    return model && model->value;
}

void TWGiftTabWidgetView::UpdateText() {
    const std::int64_t rewards = PendingRewards();
    // Set before the guest return, because guests can have rewards to collect and their badge
    // needs the count too.
    claimCount = Gifting().GetTotalClaimCountForDefaultGift() + rewards;
    if (!isLoggedIn) {
        // Guests get the same sentence for one and for many, so the choice made in ClaimText and
        // SendText has no effect for them.
        claimTextTemplate = claimOneTemplate = PopupText("GiftingCenterGuestClaimText");
        sendTextTemplate = sendOneTemplate = PopupText("GiftingCenterGuestSendText");
        return;
    }
    const DefaultGift gift = Default();
    const std::int64_t claims = Gifting().GetRemainingAvailableClaimCount(gift.type, gift.value);
    // Rewards count as something to claim: with 0 gifts left and 2 rewards pending the counted
    // sentence is still used.
    SetCountedText(rewards + claims != 0, "GiftingCenterClaimText", "GiftingCenterNoMoreToClaimText", claimTextTemplate,
                   claimOneTemplate);
    const std::int64_t sends = Gifting().GetRemainingAvailableSendCount(gift.type, gift.value);
    SetCountedText(sends != 0, "GiftingCenterSendText", "GiftingCenterNoMoreToSendText", sendTextTemplate,
                   sendOneTemplate);
}

void TWGiftTabWidgetView::SetCountedText(bool anyLeft, const std::string& countedKey, const char* noneKey,
                                         std::string& counted, std::string& one) {
    if (!anyLeft) {
        // Both forms get the "no more" sentence, so it is shown whichever one the count selects.
        counted = one = PopupText(noneKey);
        return;
    }
    counted = PopupText(countedKey);
    // Texts of a server that has no sentence for one keep the counted one.
    one = PopupTextOr(countedKey + kOneSuffix, counted);
}

std::string TWGiftTabWidgetView::ClaimText() {
    const DefaultGift gift = Default();
    // Asks for the count afresh instead of using claimCount, which is built from a different
    // gifting count. With 3 gifts and 2 rewards "{value}" becomes "5"; a count of 1 takes the
    // sentence for one. The templates come from UpdateText, which must have run before.
    const std::int64_t count = Gifting().GetRemainingAvailableClaimCount(gift.type, gift.value) + PendingRewards();
    return velisto::VLSString::replaceString(count == 1 ? claimOneTemplate : claimTextTemplate, "{value}",
                                             std::to_string(count));
}

std::string TWGiftTabWidgetView::SendText() {
    const DefaultGift gift = Default();
    const std::int64_t count = Gifting().GetRemainingAvailableSendCount(gift.type, gift.value);
    return velisto::VLSString::replaceString(count == 1 ? sendOneTemplate : sendTextTemplate, "{value}",
                                             std::to_string(count));
}

VLSDrawable* TWGiftTabWidgetView::CreateEntry(const LayoutEntry& entry) {
    TWGiftTabWidget* container = parentTabWidget.Get();
    if (entry.type == "Button") {
        // The tab buttons call the container, not this view, since switching tabs replaces this
        // view. Without a container they are not made.
        if (entry.name == "ClaimBtn" && container) return AddButton(entry, {container, &TWGiftTabWidget::LoadClaimTab});
        if (entry.name == "SendBtn" && container) return AddButton(entry, {container, &TWGiftTabWidget::LoadSendTab});
        if (entry.name == "InviteBtn" || entry.name == "InviteFriendsBtn")
            return isLoggedIn ? AddButton(entry, {this, &TWGiftTabWidgetView::FbInvite}) : nullptr;
        if (entry.name == "SendAllBtn") return AddButton(entry, {this, &TWGiftTabWidgetView::SendAll});
        if (entry.name == "ClaimAllBtn") return AddButton(entry, {this, &TWGiftTabWidgetView::ClaimAll});
        return nullptr;
    }
    if (entry.type == "Label") {
        if (entry.name == "SendText") return AddLabel(entry, SendText());
        if (entry.name == "ClaimText") return AddLabel(entry, ClaimText());
        if (entry.name == "SendCountValue") return AddCountLabel(entry, sendCount);
        if (entry.name == "ClaimCountValue") return AddCountLabel(entry, claimCount);
        return nullptr;
    }
    // Decided once, while the layout is built: with a count of 0 no badge is created.
    if (entry.Is("Badge", "ClaimCount")) return claimCount >= 1 ? AddSprite(entry) : nullptr;
    if (entry.Is("Badge", "SendCount")) return sendCount >= 1 ? AddSprite(entry) : nullptr;
    if (entry.type == "ScrollBar") return AddScrollBar(entry);
    if (entry.type == "VScroller") return AddScroller(entry);
    return nullptr;
}

VLSDrawable* TWGiftTabWidgetView::AddCountLabel(const LayoutEntry& entry, std::int64_t count) {
    return count >= 1 ? AddLabel(entry, std::to_string(count)) : nullptr;
}

VLSDrawable* TWGiftTabWidgetView::AddScroller(const LayoutEntry& entry) {
    auto list = velisto::MakeOwned<velisto::TWTileScroller>(entry.name, velisto::TileScrollerType::Vertical);
    list->InitWithLayoutData(entry);
    list->LoadLayout(kScrollerLayout, 1);
    // Must be set before the lists are added, because AddTile refuses every tile while there is no
    // scroller.
    tileScroller = AddTouchableWidget(std::move(list));
    if (entry.name == "SendList") AddSendList();
    if (entry.name == "ClaimList") AddClaimList();
    // The scroller has been added as a widget already, so no drawable is returned for the entry.
    return nullptr;
}

// The scroller must come earlier in the layout; without it there is nothing to scroll.
VLSDrawable* TWGiftTabWidgetView::AddScrollBar(const LayoutEntry& entry) {
    if (!tileScroller) return nullptr;
    auto model = std::make_unique<TWScrollBarWidgetModel>(tileScroller.Get());
    model->AddLayout(kScrollBarLayout, 1);
    auto bar = velisto::MakeOwned<TWScrollBarWidgetView>(entry.name);
    bar->initWithModel(std::move(model));
    bar->InitWithLayoutData(entry);
    AddTouchableWidget(std::move(bar));
    return nullptr;
}

// Fills the list from top to bottom: open connect offers, then rewards waiting to be collected,
// then gifts from friends for a logged-in player. tilesAdded doubles as the tile index; it grows
// only when a tile is really added, so a rejected record leaves no gap in the names.
void TWGiftTabWidgetView::AddClaimList() {
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    if (!isLoggedIn) AddTile(GIFT_TYPE_FB_CONNECT, tilesAdded, true, nullptr);
    if (!record.GetSSORewardedStatus()) AddTile(GIFT_TYPE_SOCIAL_CONNECT, tilesAdded, true, nullptr);
    if (!record.clubGUpdateStatus) AddTile(GIFT_TYPE_GCLUB_CONNECT, tilesAdded, true, nullptr);
    for (const Ref<TWRewardingVO>& reward : Rewards().GetRewads(kPlacement)) {
        if (reward->content == "G2PReward") AddTile(GIFT_TYPE_HOST_REWARD, tilesAdded, true, reward);
        if (reward->content == "FacebookConnectReward") AddTile(GIFT_TYPE_FB_CONNECT_REWARD, tilesAdded, true, reward);
        if (reward->content == "SocialConnectReward")
            AddTile(GIFT_TYPE_SOCIAL_CONNECT_REWARD, tilesAdded, true, reward);
    }
    if (isLoggedIn) {
        TWGiftingSystem::Requests gifts;
        Gifting().GetAppRequestsFor(gifts, "send");
        for (const auto& [id, request] : gifts) AddTile(GIFT_TYPE_CLAIM, tilesAdded, true, request);
    }
    // Read later by OnInitcompleted, so the list has to be filled by then. With 2 tiles the
    // invitation shows, with 3 it does not.
    showInviteFriends = tilesAdded < kInviteBelowTiles;
}

void TWGiftTabWidgetView::AddSendList() {
    if (!isLoggedIn) AddTile(GIFT_TYPE_FB_CONNECT, tilesAdded, true, nullptr);
    // A share cooldown of 0 is taken to mean that none is configured, so a config holding only the
    // cooldown is registered. This comes before the send count is asked for below.
    if (Gifting().SendCoolDownTime(kShareKey) == 0) {
        Ref<TWGiftingConfig> share = MakeRef<TWGiftingConfig>();
        share->InitWithDictionary(tree::MakeDictionary());
        // Set after InitWithDictionary, so that reading the empty dictionary cannot overwrite it.
        share->sCoolDownTime = kShareCoolDown;
        Gifting().SetGiftConfig(kShareKey, share);
    }
    if (Gifting().GetSendCountForGift(kShareKey, "") == 0) AddTile(GIFT_TYPE_INVITE_SHARE, tilesAdded, true, nullptr);
    if (isLoggedIn) {
        for (const auto& [id, user] : Gifting().GetFriends()) {
            // Friends who have already been sent the default gift get no tile, because
            // MakeTileModel returns null for them.
            if (user) AddTile(GIFT_TYPE_SEND, tilesAdded, true, user);
        }
    }
    showInviteFriends = tilesAdded < kInviteBelowTiles;
}

// Turns a tile type and its record into the model the tile will own. Null means that no tile
// should be made, as for a friend already sent to or a record of the wrong class. Reward models
// are also entered in claimAllModels or autoClaimModels, which is how OnViewUpdate finds them.
std::unique_ptr<TWGiftTileModel> TWGiftTabWidgetView::MakeTileModel(TWGiftType_ type, TWBasicVO* record) {
    auto* reward = dynamic_cast<TWRewardingVO*>(record);
    const auto rewardModel = [&](const char* analyticsId, std::vector<TWRewardTileModel*>* list) {
        auto model = std::make_unique<TWRewardTileModel>(reward);
        model->analyticsId = analyticsId;
        // The list only borrows the model; ownership goes to the caller and then to the tile. A
        // reward tile must not be destroyed while its model is still listed.
        list->push_back(model.get());
        return model;
    };
    switch (type) {
    case GIFT_TYPE_HOST_REWARD: return rewardModel("host_gift_reward", &claimAllModels);
    case GIFT_TYPE_FB_CONNECT: return std::make_unique<TWFBConnectTileModel>(RewardingParameters("FacebookConnect"));
    case GIFT_TYPE_FB_CONNECT_REWARD: return rewardModel("fb_gift_reward", &claimAllModels);
    case GIFT_TYPE_WATCH_AD: return std::make_unique<TWAdsTileModel>(RewardingParameters("WatchAd"));
    case GIFT_TYPE_SEND: {
        auto* user = dynamic_cast<TWGiftingUserDetails*>(record);
        const Ref<TWGiftingDataVO> gift = Gifting().GetGiftObject("");
        // A gift already sent to this friend gives no model, and so no tile.
        if (!user || Gifting().GetSendStatus(gift, user)) return nullptr;
        return std::make_unique<TWFBGiftTileModel>(gift, user);
    }
    case GIFT_TYPE_CLAIM: {
        auto* request = dynamic_cast<FBAppRequestDetailsVO*>(record);
        return request ? std::make_unique<TWFBGiftTileModel>(request) : nullptr;
    }
    case GIFT_TYPE_INVITE_SHARE: return std::make_unique<TWFriendsConnectTileModel>(RewardingParameters("InviteShare"));
    case GIFT_TYPE_INVITE_FRIEND: return std::make_unique<TWGiftTileModel>();
    case GIFT_TYPE_SOCIAL_CONNECT:
        return std::make_unique<TWEmailConnectTileModel>(RewardingParameters("SocialConnect"));
    case GIFT_TYPE_SOCIAL_CONNECT_REWARD: {
        auto model = rewardModel("email_gift_reward", &autoClaimModels);
        // This reward needs no press of "ClaimAllBtn": it is activated here, and OnViewUpdate
        // follows it through autoClaimModels.
        model->ActivateAutoClaim();
        return model;
    }
    case GIFT_TYPE_GCLUB_CONNECT: return std::make_unique<TWGClubConnectTileModel>(RewardingParameters("GClubConnect"));
    case GIFT_TYPE_MA_CONNECT: return std::make_unique<TWMAConnectTileModel>(RewardingParameters("MAConnect"));
    case GIFT_TYPE_SURVEY:
        return std::make_unique<TWSurveyTileModel>(
            RewardingParameters(whitelabel::PlayerRecord().surveyCount < 1 ? "SurveyReward" : "RecursiveSurveyReward"));
    default: return std::make_unique<TWGiftTileModel>();
    }
}

bool TWGiftTabWidgetView::AddTile(TWGiftType_ type, int index, bool lazyInit, TWBasicVO* record) {
    if (!tileScroller) return false;
    // Reward types need a reward record. This is checked before MakeTileModel, which would
    // otherwise list a model built on a null reward.
    if ((type == GIFT_TYPE_HOST_REWARD || type == GIFT_TYPE_FB_CONNECT_REWARD ||
         type == GIFT_TYPE_SOCIAL_CONNECT_REWARD) &&
        !dynamic_cast<TWRewardingVO*>(record))
        return false;
    std::unique_ptr<TWGiftTileModel> model = MakeTileModel(type, record);
    if (!model) return false;
    model->AddLayout(kTileLayout, 1);
    // Tiles on the send tab are named "claim0", "claim1" and so on as well; the prefix does not
    // tell the tabs apart.
    auto tile = velisto::MakeOwned<TWGiftTileWidget>(type, "claim" + std::to_string(index));
    tile->SetPlatformFontAssetManager(GetPlatformFontAssetManager());
    if (lazyInit)
        tile->LazyInitWithModel(std::move(model));
    else
        tile->initWithModel(std::move(model));
    tileScroller->AddTileToscroller(std::move(tile), false, nullptr);
    // Counted only on success. The list builders use it as the next index and to decide on the
    // invite button.
    ++tilesAdded;
    return true;
}

void TWGiftTabWidgetView::OnInitcompleted() {
    UpdateClaimAllButton();
    if (IsClaimTab()) {
        // Guests are skipped because CreateEntry makes no invite buttons for them.
        if (isLoggedIn) SetObjectVisible("InviteFriendsBtn", showInviteFriends);
    } else {
        const DefaultGift gift = Default();
        if (Gifting().GetRemainingSendCount(gift.type, gift.value) == 0) SetButtonEnabled("SendAllBtn", false);
        UpdateInviteButtons();
    }
}

// Never enabled again once disabled.
void TWGiftTabWidgetView::UpdateClaimAllButton() {
    if (!IsClaimTab()) return;
    const DefaultGift gift = Default();
    // Both counts must be 0: a single pending reward keeps the button usable even with no gifts
    // left to claim.
    if (Gifting().GetRemainingClaimCount(gift.type, gift.value) == 0 && PendingRewards() == 0)
        SetButtonEnabled("ClaimAllBtn", false);
}

void TWGiftTabWidgetView::UpdateInviteButtons() {
    if (!isLoggedIn) return;
    // The two buttons exclude each other: with 2 tiles "InviteFriendsBtn" shows, with 3 or more
    // "InviteBtn" does.
    SetObjectVisible("InviteFriendsBtn", showInviteFriends);
    SetObjectVisible("InviteBtn", !showInviteFriends);
}

void TWGiftTabWidgetView::RefreshUI(bool refreshTiles, bool playCoinFlight) {
    // Has to come first: it picks the templates that ClaimText and SendText fill in, and sets the
    // claimCount the badge uses.
    UpdateText();
    if (IsClaimTab()) {
        SetLabelText("ClaimText", ClaimText());
        UpdateClaimAllButton();
        if (playCoinFlight) PlayCoinFlight();
    } else {
        // Replaces the count from UpdateText with the pending rewards plus the "send" requests, so
        // on this tab the badge follows the requests themselves.
        claimCount = PendingRewards() + Gifting().GetAppRequestCountFor("send");
        SetLabelText("SendText", SendText());
        const DefaultGift gift = Default();
        if (Gifting().GetRemainingSendCount(gift.type, gift.value) == 0) SetButtonEnabled("SendAllBtn", false);
    }
    // The tab's badge follows what is left to collect, on both tabs.
    SetLabelText("ClaimCountValue", std::to_string(claimCount));
    SetObjectVisible("ClaimCountValue", claimCount >= 1);
    SetObjectVisible("ClaimCount", claimCount >= 1);
    if (refreshTiles && tileScroller) tileScroller->RefreshChildUI();
}

void TWGiftTabWidgetView::PlayCoinFlight() {
    // Cleared before the checks, so one ClaimAll starts at most one flight, and a missing button
    // or delegate does not leave it pending.
    hudFlyPending = false;
    velisto::VLSBasicObject* button = GetLayoutObjectByName("ClaimAllBtn");
    auto* delegate = TWGame::GetCustomeGameDelegate<TWGiftingDataDelegate>();
    if (!button || !delegate) return;
    // The button's centre is in this view's coordinates, while the flight is started from a world
    // position.
    const EnginePoint centre = ToWorld(EnginePoint{button->GetCenterX(), button->GetCenterY()});
    delegate->UpdateCurrencyInHudWith(Default().type, static_cast<int>(centre.x), static_cast<int>(centre.y));
}

// Only marks the rewards; OnViewUpdate claims them one after another. Gifts from friends take the
// other path, through CollectAllGifts.
void TWGiftTabWidgetView::ClaimAll() {
    for (TWRewardTileModel* model : claimAllModels) model->ActivateClaimAll();
    hudFlyPending = true;
    claimAllPending = true;
    // Called last, so that a collection reported during the call already finds both flags set.
    Gifting().CollectAllGifts();
}

void TWGiftTabWidgetView::SendAll() {
    const Ref<TWGiftingDataVO> gift = Gifting().GetGiftObject("");
    Gifting().SendGiftToAllUsers(gift);
}

void TWGiftTabWidgetView::FbInvite() {
    TWFacebookAdapter::GetInstance()->InviteFriends(PopupTextOr("GiftingCenterInviteMessage", "Invite your friends!"));
    // Reports the press itself, whatever comes of the invitation.
    ReportGiftCentre("invite", "click");
}

// Rewards are claimed one at a time, in list order: the walk waits on the first that is not collected yet.
bool TWGiftTabWidgetView::WorkThrough(std::vector<TWRewardTileModel*>& models, bool flyCoins) {
    for (TWRewardTileModel* model : models) {
        // The walk starts from the front on each update. If the first of three models is done and
        // the second still waits, the first is passed and refreshed again, and the walk stops at
        // the second.
        if (model->GetAllClaimStatus() && model->ActivateAutoClaim()) return true;
        // The first refresh on the claim tab plays the flight and clears hudFlyPending, so later
        // models refresh without one.
        RefreshUI(false, flyCoins && hudFlyPending);
    }
    // Reached only when no model is waiting. Dropping the pointers here also ends the auto-claim
    // work in OnViewUpdate.
    models.clear();
    return false;
}

void TWGiftTabWidgetView::OnViewUpdate() {
    if (claimAllPending) {
        // With no rewards listed this returns false at once, and the claim-all state lasts a
        // single update.
        if (!WorkThrough(claimAllModels, true)) claimAllPending = false;
        // Claim-all goes first: automatic claims wait until it is finished, so the two lists are
        // not worked on in the same update.
        return;
    }
    if (!autoClaimModels.empty()) WorkThrough(autoClaimModels, false);
}

void TWGiftTabWidgetView::HandleRewardCollection(EngineDictionary*) {
    if (tileScroller) tileScroller->RefreshChildUI();
    // Covers a claim-all whose flight has not been played by WorkThrough, for instance when there
    // were only gifts and no rewards.
    if (hudFlyPending) PlayCoinFlight();
}

} // namespace tarnwick
