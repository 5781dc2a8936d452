/*
 * Builds one tile of the gift centre from a layout and keeps its look in step with the gifting
 * system. The kind of tile, given at construction, selects from two tables which buttons and icons
 * are made. Texts, amounts and actions come from the model, so the model must be set before the
 * layout entries are created. Taps go to the model with this tile as the view, and results come
 * back to the handlers here, which start the coin flight and swap the button for a tag. An
 * activated server reward is also claimed from the update loop, without a tap. This code disables
 * buttons but never enables one again.
 */
#include "features/gifting/TWGiftTileWidget.h"

#include "casino/CasinoAccess.h"
#include "data/config/FBAppRequestDetailsVO.h"
#include "data/config/TWGiftUserBlob.h"
#include "features/gifting/TWGiftTileModels.h"
#include "foundation/TextSafety.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUtils.h"
#include "net/assets/RemoteImageWidget.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <algorithm>
#include <initializer_list>

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace tarnwick {
namespace {

// Local folder of the friends' pictures, with the friend id as file name: id 123 gives
// "TWGifting/123".
constexpr char kPictureFolder[] = "TWGifting/";
// Width and height asked for in the picture's address; the size on screen comes from the layout
// entry.
constexpr int kPictureSize = 150;

using whitelabel::Gifting;

bool Among(int type, std::initializer_list<int> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// The main button of each kind of tile; "TileBg" does the same.
struct ButtonRow {
    // The list does not own its elements. Their array lives as long as the row that was
    // initialised with it, so rows belong in the static tables below.
    std::initializer_list<int> types;
    const char* button;
    void (TWGiftTileWidget::*action)();
};

// Each gift type stands in exactly one row, which makes the action of "TileBg" unambiguous. A new
// type without a row would get neither a main button nor a clickable background.
const ButtonRow kButtons[] = {
    {{GIFT_TYPE_FB_CONNECT}, "ConnectBtn", &TWGiftTileWidget::FBConnect},
    {{GIFT_TYPE_SEND, GIFT_TYPE_INVITE_SHARE}, "SendBtn", &TWGiftTileWidget::SendGift},
    {{GIFT_TYPE_SOCIAL_CONNECT, GIFT_TYPE_GCLUB_CONNECT, GIFT_TYPE_MA_CONNECT},
     "SocialLoginConnectBtn",
     &TWGiftTileWidget::ClaimGift},
    {{GIFT_TYPE_GCLUB_ENTER}, "EnterBtn", &TWGiftTileWidget::ClaimGift},
    {{GIFT_TYPE_HOST_REWARD, GIFT_TYPE_FB_CONNECT_REWARD, GIFT_TYPE_WATCH_AD, GIFT_TYPE_CLAIM, GIFT_TYPE_INVITE_FRIEND,
      GIFT_TYPE_SOCIAL_CONNECT_REWARD, GIFT_TYPE_SURVEY},
     "ClaimBtn",
     &TWGiftTileWidget::ClaimGift},
};

struct IconRow {
    std::initializer_list<int> types;
    const char* icon;
};

// One row for each icon name, listing the types that show it. Icons of the layout that belong to
// other types are not made.
const IconRow kIcons[] = {
    {{GIFT_TYPE_HOST_REWARD}, "HostIcon"},
    {{GIFT_TYPE_FB_CONNECT, GIFT_TYPE_FB_CONNECT_REWARD}, "FBConnect"},
    {{GIFT_TYPE_WATCH_AD}, "WatchAd"},
    {{GIFT_TYPE_SEND, GIFT_TYPE_CLAIM}, "ProfileBoader"},
    {{GIFT_TYPE_INVITE_SHARE, GIFT_TYPE_INVITE_FRIEND}, "InviteFriend"},
    {{GIFT_TYPE_SOCIAL_CONNECT, GIFT_TYPE_SOCIAL_CONNECT_REWARD}, "SocialLoginConnect"},
    {{GIFT_TYPE_GCLUB_CONNECT, GIFT_TYPE_MA_CONNECT, GIFT_TYPE_GCLUB_ENTER}, "GClub"},
    {{GIFT_TYPE_SURVEY}, "TakeSurvey"},
};

// Cuts at the last dot: "gifts/coin.png" becomes "gifts/coin". A path without a dot stays whole.
std::string WithoutExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

} // namespace

TWGiftTileWidget::TWGiftTileWidget(int giftType, std::string widgetId)
    : TWWidgetView(std::move(widgetId)), TWTile("A"), giftType(giftType) {}

TWGiftTileWidget::~TWGiftTileWidget() = default;

TWGiftTileModel* TWGiftTileWidget::Model() const { return GetModel<TWGiftTileModel>(); }

VLSDrawable* TWGiftTileWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.type == "Button" || entry.type == "BG") return AddTileButton(entry);
    // The tags are made hidden at build time, and `ShowMark` reveals them once the gift is sent or
    // claimed.
    if (entry.type == "Tag" && (entry.name == "SentTag" || entry.name == "ClaimedTag")) {
        VLSDrawable* tag = AddSprite(entry);
        tag->SetVisible(false);
        return tag;
    }
    if (entry.Is("Rect", "RewardIcon")) return AddRewardIcon(entry);
    if (entry.type == "Icon") return AddIcon(entry);
    if (entry.type == "Label") return AddTileLabel(entry);
    return nullptr;
}

VLSDrawable* TWGiftTileWidget::AddTileButton(const LayoutEntry& entry) {
    for (const ButtonRow& row : kButtons) {
        // The entry must carry either this type's own button name or "TileBg". A layout that holds
        // both "SendBtn" and "ClaimBtn" therefore yields just the one that suits the tile.
        if (!Among(giftType, row.types) || (entry.name != row.button && entry.name != "TileBg")) continue;
        return AddButton(entry, Callback(this, row.action));
    }
    return nullptr;
}

VLSDrawable* TWGiftTileWidget::AddRewardIcon(const LayoutEntry& entry) {
    TWGiftTileModel* model = Model();
    // Without a model there is no path to load, so an entry created before the model is set gets
    // no icon.
    if (!model) return nullptr;
    // A tile that rewards nothing, as the share tile, has no reward icon.
    const std::string path = model->GetRewardIconPath();
    if (path.empty()) return nullptr;
    auto icon = velisto::MakeOwned<RemoteImageWidget>("giftIcon" + model->GetRewardValue(), false);
    icon->InitWithLayoutData(entry);
    icon->InitializeWithLocalImage(WithoutExtension(path), velisto::VLSFileSaverAdapter::GetFilePathInDocuments(path),
                                   entry.w / 2, entry.h / 2);
    // The pointer is taken before the move below, which leaves `icon` empty. It is kept for hiding
    // the icon and for finding the start of the coin flight.
    rewardIcon = icon.get();
    AddWidget(std::move(icon));
    // The icon was added as a widget, so there is no drawable to hand back.
    return nullptr;
}

VLSDrawable* TWGiftTileWidget::AddIcon(const LayoutEntry& entry) {
    // The friend's picture needs more than a sprite and is dealt with before the table is
    // searched.
    if (entry.name == "DefaultProfile" && Among(giftType, {GIFT_TYPE_SEND, GIFT_TYPE_CLAIM}))
        return AddFriendPicture(entry);
    for (const IconRow& row : kIcons) {
        if (entry.name == row.icon && Among(giftType, row.types)) return AddSprite(entry);
    }
    return nullptr;
}

// The friend id names a file of the documents folder: an id that could lead elsewhere gets no picture.
VLSDrawable* TWGiftTileWidget::AddFriendPicture(const LayoutEntry& entry) {
    auto* model = dynamic_cast<TWFBGiftTileModel*>(Model());
    const std::string id = model ? model->GetUserID() : std::string();
    // The placeholder is made first and for any id, so a tile whose id is refused still shows
    // something.
    VLSDrawable* placeholder = AddSprite(entry);
    if (!velisto::IsSafePathComponent(id)) return placeholder;
    auto picture = velisto::MakeOwned<RemoteImageWidget>("DefaultProfile" + id, true);
    picture->setResourceExtention("jpeg");
    picture->InitWithLayoutData(entry);
    picture->Initialize(kPictureFolder + id,
                        velisto::VLSUtils::GetFacebookProfilePicURL(id, "square", kPictureSize, kPictureSize, ""),
                        entry.w / 2, entry.h / 2);
    // Only a picture that is shown straight after `Initialize` hides the placeholder; while one is
    // still loading the placeholder stays visible.
    if (picture->GetImageStatus() == RemoteImageWidget::kShown) placeholder->SetVisible(false);
    AddTouchableWidget(std::move(picture));
    return placeholder;
}

VLSDrawable* TWGiftTileWidget::AddTileLabel(const LayoutEntry& entry) {
    TWGiftTileModel* model = Model();
    if (!model) return nullptr;
    if (entry.name == "Reward") return AddLabel(entry, model->GetRewardValue());
    // The type is passed along because a friend's gift words its sentence differently for sending
    // and for claiming.
    if (entry.name == "Message") return AddLabel(entry, model->GetMessage(static_cast<TWGiftType_>(giftType)));
    return nullptr;
}

// Types without a case keep the look they were built with. Server rewards are among them: their
// tile changes when the collection arrives in `HandleRewardCollection`.
void TWGiftTileWidget::RefreshUI() {
    switch (giftType) {
    case GIFT_TYPE_FB_CONNECT: HideReward(); break;
    case GIFT_TYPE_WATCH_AD:
    case GIFT_TYPE_SURVEY: SetButtonEnabled("ClaimBtn", false); break;
    case GIFT_TYPE_SEND: RefreshSendTile(); break;
    case GIFT_TYPE_CLAIM: RefreshClaimTile(); break;
    default: break;
    }
}

void TWGiftTileWidget::HideReward() {
    SetObjectVisible("RewardRect", false);
    SetObjectVisible("Reward", false);
    // The icon is a widget of its own, so it is hidden through its pointer, which is empty if the
    // model gave no path.
    if (rewardIcon) rewardIcon->SetVisibility(false);
}

void TWGiftTileWidget::RefreshSendTile() {
    auto* model = dynamic_cast<TWFBGiftTileModel*>(Model());
    const TWGiftingDataVO* gift = model ? model->getGiftData() : nullptr;
    if (!gift) return;
    // A gift already sent to this friend gets its mark even when the sending limit is reached. The
    // limit is looked at only for friends not yet served, and at zero it disables the buttons
    // without a mark.
    if (Gifting().GetSendStatus(gift, model->getUserData())) {
        ShowSentMark();
        // "TileBg" sends too, so it has to be disabled along with the button.
        SetButtonEnabled("TileBg", false);
    } else if (Gifting().GetRemainingSendCount(gift->type, gift->value) == 0) {
        SetButtonEnabled("SendBtn", false);
        SetButtonEnabled("TileBg", false);
    }
}

void TWGiftTileWidget::RefreshClaimTile() {
    auto* model = dynamic_cast<TWFBGiftTileModel*>(Model());
    const TWGiftingDataVO* gift = model ? model->getGiftData() : nullptr;
    if (!gift) return;
    // The limit comes first here: at zero both buttons are disabled and the status of the request
    // is not looked up.
    if (Gifting().GetRemainingAvailableClaimCount(gift->type, gift->value) == 0) {
        SetButtonEnabled("ClaimBtn", false);
        SetButtonEnabled("TileBg", false);
    } else if (const FBAppRequestDetailsVO* request = model->getRequestData();
               request && Gifting().GetAppRequestClaimStatus(request->request_id)) {
        ShowClaimedMark();
    }
}

void TWGiftTileWidget::ShowMark(const char* tag, const char* button) {
    // With a tag in the layout, the tag takes the button's place. Without one the button stays
    // visible, and being disabled is then the only sign. The button is disabled either way.
    if (GetLayoutObjectByName(tag)) {
        SetObjectVisible(tag, true);
        SetObjectVisible(button, false);
        SetButtonEnabled(button, false);
    } else {
        SetButtonEnabled(button, false);
    }
}

void TWGiftTileWidget::ShowSentMark() { ShowMark("SentTag", "SendBtn"); }

void TWGiftTileWidget::ShowClaimedMark() { ShowMark("ClaimedTag", "ClaimBtn"); }

void TWGiftTileWidget::FBConnect() {
    if (TWGiftTileModel* model = Model()) model->PerformClaimAction(this);
}

void TWGiftTileWidget::ClaimGift() {
    if (TWGiftTileModel* model = Model()) model->PerformClaimAction(this);
}

void TWGiftTileWidget::SendGift() {
    if (TWGiftTileModel* model = Model()) model->PerformSendAction(this);
}

// A due reward is claimed again at every update until it is collected. The rewarding system sends no claim while
// another is on its way, so a failed claim goes out again at the update after its failure, and the server books a
// repeated claim once. A reward whose claim the server refused is due no more.
void TWGiftTileWidget::OnViewUpdate() {
    // The cast fails for every other kind of model, so only rewards held by the server claim
    // themselves.
    auto* reward = dynamic_cast<TWRewardTileModel*>(Model());
    if (reward && reward->GetAutoClaimStatus()) reward->PerformClaimAction(this);
}

// The server has already credited the reward: the balance and its baseline both move by the amount, so that what was
// won meanwhile and not yet saved is still sent.
void TWGiftTileWidget::HandleRewardCollection(EngineDictionary* custom) {
    // May be null, in which case the reports below go out with an empty label.
    auto* reward = dynamic_cast<TWRewardTileModel*>(Model());
    whitelabel::WLUserData& record = whitelabel::PlayerRecord();
    TarnwickAnalyticsManager& analytics = *TarnwickAnalyticsManager::GetInstance();
    const std::string label = reward ? reward->GetAnalyticsId() : std::string();
    if (const std::int64_t coins = tree::Int64(custom, "coins")) {
        // The record is updated before the balances are read, so that the report shows the balance
        // after the reward: 200 coins on top of 1,000 are reported as a source of 200 with a
        // balance of 1,200. An amount of zero changes and reports nothing.
        record.UpdateAndSyncLocalCoins(coins);
        const PlayerBalances balances = PlayerBalances::Current();
        analytics.TrackEconomySource(SourceType::Free, "coins", label, "", "", std::to_string(coins), balances.coins,
                                     balances.xp, balances.other, TrackingTarget::All);
    }
    // Tested apart from the coins, so one result can credit both.
    if (const std::int64_t energy = tree::Int64(custom, "energy")) {
        record.UpdateAndSyncLocalEnergy(energy);
        const PlayerBalances balances = PlayerBalances::Current();
        analytics.TrackEconomySource(SourceType::Free, "energy", reward ? reward->analyticsId : "", "", "",
                                     std::to_string(energy), balances.coins, balances.xp, balances.other,
                                     TrackingTarget::All);
    }
    const EnginePoint centre = RewardIconCentre();
    // This marks the reward as collected in the model, which stops `OnViewUpdate` from claiming it
    // again.
    if (TWGiftTileModel* model = Model())
        model->PerformCollectAction(static_cast<int>(centre.x), static_cast<int>(centre.y));
    SetButtonEnabled("TileBg", false);
    ShowClaimedMark();
    // Comes last, when the model and the tile already show the reward as collected.
    Gifting().RefreshGiftUIData();
}

// For a friend's gift this changes no balance itself; it plays the flight and marks the tile.
void TWGiftTileWidget::HandleGiftingCollection() {
    const EnginePoint centre = RewardIconCentre();
    if (TWGiftTileModel* model = Model())
        model->PerformCollectAction(static_cast<int>(centre.x), static_cast<int>(centre.y));
    SetButtonEnabled("TileBg", false);
    ShowClaimedMark();
}

void TWGiftTileWidget::HandleGiftingSendData() {
    ShowSentMark();
    SetButtonEnabled("TileBg", false);
}

// A request that went out is marked on the tile in the same way as a gift that was sent.
void TWGiftTileWidget::HandleGiftingRequestData() { HandleGiftingSendData(); }

void TWGiftTileWidget::SharedSuccessfully() {
    // The record is updated before the list is saved, so that the saved list contains the share.
    // Without a record the list is still saved and the tile still marked.
    if (TWGiftUserBlob* record = Gifting().GetGiftBlobData("send", "share")) record->UpdateData(true);
    Gifting().SaveSendListUserBlob();
    ShowSentMark();
    SetButtonEnabled("TileBg", false);
}

EnginePoint TWGiftTileWidget::RewardIconCentre() const {
    const RemoteImageWidget* icon = rewardIcon.Get();
    // A tile without a reward icon starts the flight from its own origin.
    if (!icon) return ToWorld(EnginePoint{0, 0});
    // The size is converted to float before halving, so a width of 75 gives 37.5. The point is in
    // the icon's own coordinates and is then converted to world coordinates.
    return icon->ToWorld(EnginePoint{static_cast<float>(icon->width) / 2, static_cast<float>(icon->height) / 2});
}

// A result that arrives after the tile has gone reaches no tile.
void TWGiftTileWidget::OnViewUnload() {
    // The comparison matters: another tile may have registered since, and its result must still
    // reach it.
    if (Gifting().GetDataRefreshHandler() == this) Gifting().SetDataRefreshHandler(nullptr);
}

} // namespace tarnwick
