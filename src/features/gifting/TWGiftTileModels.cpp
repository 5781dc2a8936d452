/*
 * Supplies the text, amount and icon that a gift centre tile shows, and carries out what its
 * buttons do. The models fall into three groups: gifts exchanged with friends, rewards held by the
 * server, and offers read from the game data. For friends' gifts and server rewards the tile is
 * handed over as receiver before or with the request, so the outcome reaches the tile that asked.
 * A server reward also keeps a small claim state, which decides when it claims itself and whether
 * it plays its own coin flight. Offers keep no such state and pass on to an event, a login, a
 * popup or a share.
 */
#include "features/gifting/TWGiftTileModels.h"

#include "casino/CasinoAccess.h"
#include "core/FeatureDelegates.h"
#include "data/config/ActionSheetConfigManager.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/TWGiftingConfig.h"
#include "features/accounts/TWSocialLoginAdapter.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/gifting/TWGiftTileWidget.h"
#include "features/gifting/TWGiftingSystem.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/NumberConversion.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {
namespace {

using whitelabel::Gifting;

// Null when the view is null or is not a gift tile.
TWGiftTileWidget* TileOf(velisto::TWWidgetView* view) { return dynamic_cast<TWGiftTileWidget*>(view); }

// An unconfigured type gives an empty path, and the tile then makes no reward icon.
std::string IconOf(const std::string& type) {
    const TWGiftingConfig* config = Gifting().GetGiftConfig(type);
    return config ? config->iconAsset : std::string();
}

std::string WithCommas(std::int64_t amount) { return velisto::VLSUtils::FormatNumberWithComma(amount); }

// The popup is requested before the gift centre is removed, as the popup takes its place.
void LoadPopupAndClose(const char* name) {
    TWGame::GetInstance()->LoadPopup(name, true, false, nullptr);
    Gifting().RemoveUI();
}

/// A received gift's sentence with its sender's name in a span of its own, as a send row has it: a name written from
/// the right then runs so inside the sentence, which keeps its own direction around it. The sender wrote the sentence
/// with their first name, which may be all the sentence holds of the name that the request carries.
std::string ClaimMessage(const FBAppRequestDetailsVO& request) {
    std::string message = request.message;
    // A name without a space is its own first name, because `substr` then takes the whole string.
    const std::string firstName = request.name.substr(0, request.name.find(' '));
    // The full name is tried first: the first name also matches inside the full one and would
    // isolate only part of it. With the name "First Last" and the sentence "First sent you coins",
    // the full name is not found, so "First" alone is wrapped.
    for (const std::string& name : {request.name, firstName}) {
        // An empty name must count as not found, since `find` on an empty string returns 0 and an
        // empty span would be put before the sentence.
        const std::size_t at = name.empty() ? std::string::npos : message.find(name);
        if (at != std::string::npos) return message.replace(at, name.size(), velisto::IsolatedText(name));
    }
    return message;
}

template <class Field>
void Replace(Ref<Field>& held, Field* given) {
    // Setting the object that is already held changes nothing.
    if (held.Get() != given) held = given;
}

} // namespace

// The base model.

std::string TWGiftTileModel::GetMessage(TWGiftType_) { return "value"; }

std::string TWGiftTileModel::GetRewardValue() { return "value"; }

// `giftType` tells the delegate which currency flies, and x and y are the world position of the
// tile's reward icon. Without a delegate nothing is played.
void TWGiftTileModel::PerformCollectAction(int x, int y) {
    if (auto* delegate = TWGame::GetCustomeGameDelegate<TWGiftingDataDelegate>())
        delegate->UpdateCurrencyInHudWith(giftType, x, y);
}

// A friend's gift.

TWFBGiftTileModel::TWFBGiftTileModel(TWGiftingDataVO* gift, TWGiftingUserDetails* user)
    : giftData(gift), userData(user) {}

// A sender who is not a friend has no friend record: the picture falls back to the request's sender id.
TWFBGiftTileModel::TWFBGiftTileModel(FBAppRequestDetailsVO* request) {
    // A null request leaves all three references empty, which the getters below allow for. Any
    // other request must carry request data with a gift, because both are dereferenced here.
    if (!request) return;
    giftData = request->requestData->gift;
    userData = Gifting().FindFriend(request->id);
    // The model holds a request object of its own, rebuilt from the parameters of the one passed
    // in.
    Ref<FBAppRequestDetailsVO> copy = MakeRef<FBAppRequestDetailsVO>();
    copy->InitWithDictionary(request->getParameters());
    requestData = copy;
    // Only this constructor sets the type; a model made from a gift and a friend leaves `giftType`
    // empty.
    giftType = giftData->type;
}

TWFBGiftTileModel::~TWFBGiftTileModel() {
    setGiftData(nullptr);
    setUserData(nullptr);
    setRequestData(nullptr);
}

void TWFBGiftTileModel::setGiftData(TWGiftingDataVO* gift) { Replace(giftData, gift); }

void TWFBGiftTileModel::setUserData(TWGiftingUserDetails* user) { Replace(userData, user); }

void TWFBGiftTileModel::setRequestData(FBAppRequestDetailsVO* request) { Replace(requestData, request); }

// Empty when the model has neither a friend nor a request.
std::string TWFBGiftTileModel::GetUserID() const {
    if (userData) return userData->id;
    return requestData ? requestData->id : std::string();
}

// The two directions take their sentence from different places: a send row fills the friend's name
// into the configured sentence of the gift type, while a claim row shows what the sender's request
// carries. Any other type gives an empty text.
std::string TWFBGiftTileModel::GetMessage(TWGiftType_ type) {
    if (type == GIFT_TYPE_SEND) {
        const TWGiftingConfig* config = giftData ? Gifting().GetGiftConfig(giftData->type) : nullptr;
        const std::string name = userData ? userData->name : std::string();
        return config ? config->GetMessage(TWGiftingConfig::kSendMessage, velisto::IsolatedText(name)) : "";
    }
    if (type == GIFT_TYPE_CLAIM) return requestData ? ClaimMessage(*requestData) : std::string();
    return {};
}

// The gift stores its value as text, so "1500" is parsed to a number before the commas are put in.
// A missing gift shows as zero.
std::string TWFBGiftTileModel::GetRewardValue() {
    return WithCommas(giftData ? velisto::StringToNumber<std::int64_t>(giftData->value) : 0);
}

// The gift's own icon comes before the one configured for its type.
std::string TWFBGiftTileModel::GetRewardIconPath() {
    if (!giftData) return {};
    return giftData->iconAsset.empty() ? IconOf(giftData->type) : giftData->iconAsset;
}

void TWFBGiftTileModel::PerformSendAction(velisto::TWWidgetView* view) {
    // The handler is set before the call, so that a result finds this tile however early it comes.
    // There is one handler at a time, and an action on another tile replaces it.
    Gifting().SetDataRefreshHandler(TileOf(view));
    Gifting().SendGift(giftData, userData);
}

void TWFBGiftTileModel::PerformRequestAction(velisto::TWWidgetView* view) {
    Gifting().SetDataRefreshHandler(TileOf(view));
    Gifting().RequestGift(giftData);
}

void TWFBGiftTileModel::PerformClaimAction(velisto::TWWidgetView* view) {
    // This test has to come before the handler is set. Otherwise a tap on a second tile during a
    // claim would take the handler away from the tile that is waiting for its result.
    if (Gifting().IsCollecting()) return;
    Gifting().SetDataRefreshHandler(TileOf(view));
    Gifting().CollectAppRequest(requestData);
}

// A reward of the server.

TWRewardTileModel::TWRewardTileModel(TWRewardingVO* held) : reward(held) {
    // The first key with a value other than zero decides both type and amount. With coins 0,
    // energy 20 and powerup 1 the tile shows 20 energy. A null reward leaves the type empty and
    // the amount at zero.
    for (const char* key : {"coins", "energy", "powerup"}) {
        const std::int64_t value = reward ? reward->GetData(key) : 0;
        if (value == 0) continue;
        giftType = key;
        amount = value;
        break;
    }
    iconPath = IconOf(giftType);
    autoClaimDueTime = whitelabel::PlayerService().GetCurrentServerTimeInMilliSeconds() + kAutoClaimDelay;
}

std::string TWRewardTileModel::GetMessage(TWGiftType_) { return reward ? reward->GetMessage() : std::string(); }

std::string TWRewardTileModel::GetRewardValue() { return WithCommas(amount); }

// The id that came with the reward goes before the one set on the model.
std::string TWRewardTileModel::GetAnalyticsId() const {
    return reward && !reward->analyticsId.empty() ? reward->analyticsId : analyticsId;
}

// The rewarding system refuses a second claim while one is under way, so tiles that fall due together take turns.
void TWRewardTileModel::PerformClaimAction(velisto::TWWidgetView* view) {
    // A claim-all mode already set is kept, because `PerformCollectAction` reads it to leave out
    // the tile's own coin flight.
    if (claimMode == kNoClaim) claimMode = kSingleClaim;
    TWGame::GetRewardingSystem()->ClaimReward(reward, TileOf(view));
}

// Either outcome ends the repeated claims: the collected flag is kept by this model, the refusal
// by the reward itself.
bool TWRewardTileModel::IsSettled() const { return isCollected || (reward && reward->refused); }

bool TWRewardTileModel::ActivateAutoClaim() {
    if (IsSettled()) return false;
    // A repeated activation must not move the due time, or frequent refreshes would put the claim
    // off again and again. Activated at 10,000 ms, the reward is due at 10,500, and a second call
    // at 10,300 leaves that as it is.
    if (autoClaimActive) return true;
    if (claimMode == kNoClaim) claimMode = kSingleClaim;
    autoClaimDueTime = whitelabel::PlayerService().GetCurrentServerTimeInMilliSeconds() + kAutoClaimDelay;
    autoClaimActive = true;
    return true;
}

// Stays true from the due time until the reward is settled, so the caller may see it at many
// updates in a row.
bool TWRewardTileModel::GetAutoClaimStatus() const {
    return autoClaimActive && claimMode != kNoClaim && !IsSettled() &&
           whitelabel::PlayerService().GetCurrentServerTimeInMilliSeconds() >= autoClaimDueTime;
}

void TWRewardTileModel::PerformCollectAction(int x, int y) {
    isCollected = true;
    // The mode is read before it is reset below. A reward claimed in claim-all is marked as
    // collected without a flight of its own.
    if (claimMode == kSingleClaim) TWGiftTileModel::PerformCollectAction(x, y);
    claimMode = kNoClaim;
}

// Offers of the game data.

TWGameDataGiftTileModel::TWGameDataGiftTileModel(EngineDictionary* parameters)
    : message(tree::Text(parameters, "message")) {
    // There is no break here, so the last key with a value other than zero sets both amount and
    // icon: coins 100 with powerup 2 shows 2 and the powerup icon. `giftType` stays empty for
    // offers.
    for (const char* key : {"coins", "energy", "powerup"}) {
        const std::int64_t value = tree::Int64(parameters, key);
        if (value == 0) continue;
        amount = value;
        iconPath = IconOf(key);
    }
}

std::string TWGameDataGiftTileModel::GetRewardValue() { return WithCommas(amount); }

void TWAdsTileModel::PerformClaimAction(velisto::TWWidgetView*) {
    TWPlatformEventManager::GetInstance()->TriggerEvent("ClickToWatchAd", "GiftWatchAd", true, false, false);
}

void TWSurveyTileModel::PerformClaimAction(velisto::TWWidgetView*) {
    TWPlatformEventManager::GetInstance()->TriggerEvent("ClickToWatchSurvey", "GiftCenter", true, true, false);
}

void TWFBConnectTileModel::PerformClaimAction(velisto::TWWidgetView*) {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    analytics.TrackInhousePlayerAction("fb_connect", "click", "open_from_giftcenter", "", balances.coins, balances.xp,
                                       "", TrackingTarget::All, "");
    ReportPlayerAction("giftcenter", "link_fb", "initiate");
    // The permissions are set before the login is shown, so that they are in place when it starts.
    TWFacebookAdapter::GetInstance()->SetReadPermissions(tree::MakeArray({"user_friends"}));
    TWGame::GetInstance()->setFbSyncPopupName("giftcenter");
    // The gifting system is added as login delegate only while the player record reports no
    // connect reward yet.
    if (!whitelabel::PlayerRecord().GetFBRewardedStatus())
        whitelabel::PlayerService().AddUpdateSocialLoginCustomDelegate(&Gifting());
    TWSocialLoginAdapter::GetInstance()->ShowFacebookLogin("giftcenter", "GiftCenter", nullptr);
}

void TWEmailConnectTileModel::PerformClaimAction(velisto::TWWidgetView*) {
    const PlayerBalances balances = PlayerBalances::Current();
    TarnwickAnalyticsManager::GetInstance()->TrackInhousePlayerAction(
        "manage_account", "open", "", "open_from_giftcenter", balances.coins, balances.xp, "", TrackingTarget::All, "");
    LoadPopupAndClose("SingleSignOnPopup");
}

void TWGClubConnectTileModel::PerformClaimAction(velisto::TWWidgetView*) {
    LoadPopupAndClose("GClubConnectPopupFromGiftCenter");
}

void TWMAConnectTileModel::PerformClaimAction(velisto::TWWidgetView*) {
    LoadPopupAndClose("MAConnectPopupFromGiftCenter");
}

// The invitation share.

TWFriendsConnectTileModel::TWFriendsConnectTileModel(EngineDictionary* parameters)
    : TWGameDataGiftTileModel(parameters) {
    // If no configuration is held, `PerformSendAction` does nothing.
    setConfigVO(ActionSheetConfigManager::GetInstance()->GetActionSheetConfig("gift_center"));
}

TWFriendsConnectTileModel::~TWFriendsConnectTileModel() { setConfigVO(nullptr); }

void TWFriendsConnectTileModel::setConfigVO(ActionSheetConfigVO* config) { Replace(configVO, config); }

void TWFriendsConnectTileModel::PerformSendAction(velisto::TWWidgetView* view) {
    auto* tile = TileOf(view);
    velisto::VLSBasicObject* button = view ? view->GetLayoutObjectByName("SendBtn") : nullptr;
    if (!tile || !button || !configVO) return;
    // The share is anchored at the button's x and vertical centre. These are converted from the
    // tile's coordinates to world coordinates, since the share call knows nothing of the tile's
    // position, and then cut to whole numbers.
    const EnginePoint left = view->ToWorld(EnginePoint{button->GetX(), button->GetCenterY()});
    ActionSheetConfigManager::GetInstance()->ShareLink(configVO, static_cast<int>(left.x), static_cast<int>(left.y),
                                                       "main_lobby", "giftcenter", tile);
}

} // namespace tarnwick
