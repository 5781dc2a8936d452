#pragma once

#include "features/bonuses/TWRewardingSystem.h"
#include "features/gifting/TWGiftTileModels.h"
#include "features/gifting/TWGiftingSystem.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <vector>

namespace velisto {
class TWTileScroller;
}

namespace tarnwick {

class TWGiftTabWidgetView;

/// The gift centre: it swaps its two tabs, the gifts to collect and the friends to send to, and is the gifting
/// system's screen while it is shown. It always opens on the tab that its model names.
class TWGiftTabWidget : public velisto::TWWidgetView,
                        public velisto::TWWidgetViewParentWrapper,
                        public TWGiftingSystem::TWGiftingUIRefreshHandler {
public:
    /// The gift centre on the claim tab, loaded with the popup.
    static velisto::Owned<velisto::TWWidgetView> Create();

    TWGiftTabWidget();

    void OnInitcompleted() override;
    void OnViewUnload() override;

    void LoadClaimTab();
    void LoadSendTab();

    void RefreshGiftUIData() override;
    void RefreshUIAfterSendAll() override;
    void RefreshUIAfterClaimAll() override;
    void RefreshUIAfterSurvey() override;
    /// The tab that the gift centre opened on, whichever is shown.
    void ReloadCurrentTab() override;
    void RemoveUI() override;
    void ClosingParent() override;

    TWGiftTabWidgetView* GetCurrentTabView() const { return currentTabView.Get(); }

private:
    void LoadTab(bool claim);
    void RefreshShownTab(bool refreshTiles, bool playCoinFlight);

    Weak<TWGiftTabWidgetView> currentTabView;
};

/// One tab of the gift centre: its texts, counters and buttons, and a list of tiles. The claim tab claims server-held
/// rewards one by one, in claim-all and by themselves.
class TWGiftTabWidgetView : public velisto::TWWidgetView, public TWRewardingSystem::TWRewardingClaimHandler {
public:
    TWGiftTabWidgetView(TWGiftTabWidget* parent, std::string widgetId);
    ~TWGiftTabWidgetView() override;

    void OnInitcompleted() override;
    void OnViewUpdate() override;
    void HandleRewardCollection(EngineDictionary* custom) override;

    void UpdateText();
    /// The counted sentence and its form for one, or the sentence for none.
    static void SetCountedText(bool anyLeft, const std::string& countedKey, const char* noneKey, std::string& counted,
                               std::string& one);
    std::string ClaimText();
    std::string SendText();
    void RefreshUI(bool refreshTiles, bool playCoinFlight);
    void AddClaimList();
    void AddSendList();
    /// False when no tile was made.
    bool AddTile(TWGiftType_ type, int index, bool lazyInit, TWBasicVO* record);

    void FbInvite();
    void SendAll();
    void ClaimAll();
    void SelectAll() {}

    bool IsClaimTab() const;

protected:
    VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    VLSDrawable* AddCountLabel(const velisto::LayoutEntry& entry, std::int64_t count);
    VLSDrawable* AddScroller(const velisto::LayoutEntry& entry);
    VLSDrawable* AddScrollBar(const velisto::LayoutEntry& entry);
    std::unique_ptr<TWGiftTileModel> MakeTileModel(TWGiftType_ type, TWBasicVO* record);
    void UpdateClaimAllButton();
    void UpdateInviteButtons();
    void PlayCoinFlight();
    /// True while one waits to be collected.
    bool WorkThrough(std::vector<TWRewardTileModel*>& models, bool flyCoins);

    Weak<TWGiftTabWidget> parentTabWidget;
    std::string claimTextTemplate;
    std::string sendTextTemplate;
    /// The same sentences for a count of one ("1 more gift").
    std::string claimOneTemplate;
    std::string sendOneTemplate;
    std::vector<TWRewardTileModel*> claimAllModels;
    std::vector<TWRewardTileModel*> autoClaimModels;
    bool showInviteFriends = false;
    bool isLoggedIn = false;
    bool claimAllPending = false;
    bool hudFlyPending = false;
    std::int64_t sendCount = 0;
    std::int64_t claimCount = 0;
    int tilesAdded = 0;
    Weak<velisto::TWTileScroller> tileScroller;
};

} // namespace tarnwick
