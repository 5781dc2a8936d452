#pragma once

#include "core/TWGameDelegate.h"
#include "lobby/hud/TWGenericHud.h"
#include "ui/widgets/TWWidgetView.h"
#include "ui/widgets/TWWidgetViewParent.h"

#include <optional>

namespace tarnwick {

/// Its creator fills in the fields, the layout and the font configuration.
class RewardCollectionWidgetModel : public velisto::TWWidgetModel {
public:
    void OnModelLoad() override { Track("trigger"); }
    /// Does nothing without an analytics screen.
    void Track(const std::string& action) const;

    RewardCollectionState collectionState = RewardCollectionState::Default;
    std::int64_t coins = 0;
    std::int64_t rewardPoints = 0;
    /// Also tells the game delegate which currency to credit.
    std::string coinsTitle = "COINS";
    std::string rewardPointsTitle = "REWARDS POINTS";
    std::string title;
    std::string message;
    std::string sourceId;
    std::string coinIcon = "CoinIconInRewarding";
    std::string rewardPointsIcon = "RewardIconInRewarding";
    std::string infoText1;
    std::string infoText2;
    std::string analyticsScreen;
    std::string analyticsElement;
};

/// Announces coins, reward points or both inside a custom popup. Collecting, or closing the popup, credits the coins
/// and flies them to the HUD.
class RewardCollectionWidget : public velisto::TWWidgetView,
                               public velisto::TWWidgetViewParentWrapper,
                               public TWGenericHudCollectionAnimDelegate {
public:
    RewardCollectionWidget() : TWWidgetView("RewardCollectionWidget") {}

    /// The thanks for installing a required update: the coins of the init config's "forceUpdateReward".
    static velisto::Owned<RewardCollectionWidget> CreateForForceUpdate(const std::string& sourceId);

    void OnViewLoad() override;
    void OnViewUnload() override;
    void ClosingParent() override { OnCollectNowButtonClicked(); }
    void CollectionAnimCompleted(std::string currency) override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    /// One of the layout's three places, as it is filled.
    struct Slot {
        std::string title;
        std::int64_t amount;
        std::string icon;
        bool holdsCoins;
    };

    const RewardCollectionWidgetModel& Model() const { return *GetModel<RewardCollectionWidgetModel>(); }
    std::optional<Slot> GetSlot(char number) const;
    velisto::VLSDrawable* CreateSlotEntry(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddIcon(const velisto::LayoutEntry& entry, const Slot& slot);
    void OnCollectNowButtonClicked();
    bool FlyCoins();

    EnginePoint coinIconCenter;
    bool collected = false;
};

} // namespace tarnwick
