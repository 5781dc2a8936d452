#pragma once

#include "engine/base/EngineDictionary.h"
#include "engine/base/Ref.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <memory>
#include <string>
#include <vector>

namespace tarnwick {
class TWSalesVO;
}

namespace velisto {

class InGameCurrencyCartControllerDelegate;
class InGameItemsVO;
class UserPowerUpsModel;
class UserPowerUpsView;

/// The items that a cart sells for coins, in the order of their rows, with what each gives.
class InGameCurrencyCartModel : public TWWidgetModel {
public:
    static constexpr const char* IN_GAME_WIDGET_LAYOUT = "PCInGamePurchase";
    static constexpr const char* IN_GAME_WIDGET_FONT_CONFIG = "InGameFontConfig.json";
    static constexpr const char* POWERUP_REWARDS_SHEET_NAME = "powerUpRewards";
    /// The reward type of items that give power-ups.
    static constexpr int kPowerUpRewards = 0;

    /// The hosting cart keeps the sale alive while the widget lives; it may be null.
    InGameCurrencyCartModel(std::vector<std::string> itemIds, tarnwick::TWSalesVO* sale, int rewardType);
    ~InGameCurrencyCartModel() override;

    int GetItemCount() const { return static_cast<int>(itemIds.size()); }
    /// Null past the end, or for an id that the game data does not know.
    InGameItemsVO* GetItem(int index) const;
    /// How many power-ups the item gives; 0 when its reward record is missing.
    int GetRewardCount(int index) const;
    tarnwick::TWSalesVO* GetSale() const { return sale.Get(); }

private:
    std::vector<std::string> itemIds;
    Weak<tarnwick::TWSalesVO> sale;
    int rewardType = kPowerUpRewards;
};

/// The rows of a cart of items bought with coins: each item's name, what it gives, its price in coins and its Buy
/// button. A row whose item the game data lacks is hidden.
class InGameCurrencyCartView : public TWWidgetView {
public:
    /// The stems of one row's objects, followed by its 1-based number.
    static constexpr const char* kBuyButton = "Buy_";
    static constexpr const char* kPrice = "ItemPrice_";
    static constexpr const char* kCount = "ItemCount_";
    static constexpr const char* kName = "ItemName_";

    InGameCurrencyCartView(const std::string& fontConfigPath, std::string widgetName);
    ~InGameCurrencyCartView() override;

    void OnInitcompleted() override;
    void BuyButtonPressed(EngineObject* value);
    /// While a purchase is under way no row can start another.
    void SetBuyButtonsEnabled(bool enabled);

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    InGameCurrencyCartModel* Model() const { return GetModel<InGameCurrencyCartModel>(); }
    void FillRow(int row);

    std::vector<Weak<tarnwick::TWButton>> buyButtons;
    int rowCount = 0;
};

/// Buys the cart's items through the in-game purchase manager, whose answers go to the cart's host, and opens the
/// panel of the power-ups that the player owns over the host's screen.
class InGameCurrencyCartController : public TWWidgetController {
public:
    /// The screen receives the panel; when it is also a cart host, it hears how the purchases end.
    InGameCurrencyCartController(LayoutBuilder* screen, InGameCurrencyCartModel* model, InGameCurrencyCartView* view,
                                 std::string name);
    ~InGameCurrencyCartController() override;

    void RefreshUIOnUpdate(long long elapsed) override;
    void BuyItem(int index);

    /// Prepares the panel: its layout with that many sprite sheets, its fonts, the counts to show (the dictionary,
    /// or its dictionary under `powerUpsKey` when it has one), the field of each power-up's definition that names it
    /// in the counts, where it opens on the screen and whether it takes every touch while open.
    void SetUserPowerUpsModelProperties(InGameCurrencyCartControllerDelegate* host, const std::string& layout,
                                        const std::string& fontConfig, EngineDictionary* powerUps,
                                        const std::string& powerUpsKey, const std::string& idKey, EnginePoint position,
                                        bool blockTouches, int sheetCount);
    /// Opens the panel with the counts given, or with those it was prepared with when `counts` is null. Nothing
    /// happens before the panel is prepared, or while it is open.
    void SpawnUserPowerUpsView(EngineDictionary* counts);
    void CloseUserPowerUpsView();
    /// Null until the panel was first opened.
    UserPowerUpsView* GetUserPowerUpsView() const { return panel.Get(); }

private:
    InGameCurrencyCartControllerDelegate* Host() const;

    Weak<LayoutBuilder> screen;
    Weak<InGameCurrencyCartControllerDelegate> host;
    std::unique_ptr<UserPowerUpsModel> panelModel;
    EnginePoint panelPosition;
    Weak<UserPowerUpsView> panel;
    bool loaderShown = false;
};

} // namespace velisto
