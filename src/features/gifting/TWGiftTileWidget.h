/*
 * Lets one list entry start connecting, claiming and sending, and take the answers through
 * callback interfaces, since the three action methods return nothing. Finished set-up and a child
 * refresh both lead to RefreshUI. The gifting answers arrive through the single data handler that
 * TWGiftingSystem holds, so a tile hears them only while it is the registered one.
 */
#pragma once

#include "data/config/ActionSheetConfigManager.h"
#include "features/bonuses/TWRewardingSystem.h"
#include "features/gifting/TWGiftingSystem.h"
#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class RemoteImageWidget;
class TWGiftTileModel;

/// One entry of a gift-centre list: its buttons, icon and friend picture by its gift type, and the marks that the
/// results of its actions leave ("claimed", "sent", disabled buttons).
class TWGiftTileWidget : public velisto::TWWidgetView,
                         public velisto::TWTile,
                         public TWRewardingSystem::TWRewardingClaimHandler,
                         public TWGiftingSystem::TWGiftingDataRefreshHandler,
                         public ActionSheetShareLinkDelegate {
public:
    TWGiftTileWidget(int giftType, std::string widgetId);
    ~TWGiftTileWidget() override;

    // Shares RefreshUI with RefreshChildUI, so that method has to bear being run again on a tile
    // that is already built.
    void OnInitcompleted() override { RefreshUI(); }
    void OnViewUnload() override;
    void OnViewUpdate() override;
    int GetWidth() const override { return 0; }
    int GetHeight() const override { return 0; }
    void RefreshChildUI() override { RefreshUI(); }
    void RefreshUI();

    void FBConnect();
    void ClaimGift();
    void SendGift();

    void HandleRewardCollection(EngineDictionary* custom) override;
    // TWGiftingSystem keeps one weak data handler, so registering a second tile takes these three
    // calls away from the first.
    void HandleGiftingCollection() override;
    void HandleGiftingSendData() override;
    void HandleGiftingRequestData() override;
    void OnShareLinkPosted() override { SharedSuccessfully(); }
    // A cancelled share ends in the empty SharedCanceled and leaves the tile as it was.
    void OnShareLinkCancelled() override { SharedCanceled(); }
    void SharedSuccessfully();
    void SharedCanceled() {}

    int getGiftType() const { return giftType; }

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    TWGiftTileModel* Model() const;
    VLSDrawable* AddTileButton(const velisto::LayoutEntry& entry);
    VLSDrawable* AddRewardIcon(const velisto::LayoutEntry& entry);
    VLSDrawable* AddIcon(const velisto::LayoutEntry& entry);
    VLSDrawable* AddFriendPicture(const velisto::LayoutEntry& entry);
    VLSDrawable* AddTileLabel(const velisto::LayoutEntry& entry);
    void HideReward();
    void RefreshSendTile();
    void RefreshClaimTile();
    void ShowSentMark();
    void ShowClaimedMark();
    void ShowMark(const char* tag, const char* button);
    /// The centre of the reward icon, on the screen.
    EnginePoint RewardIconCentre() const;

    int giftType;
    // Weak, so the tile does not keep the icon alive; check for null before each use.
    Weak<RemoteImageWidget> rewardIcon;
};

} // namespace tarnwick
