#pragma once

#include "engine/base/Ref.h"
#include "ui/widgets/TWWidgetController.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>
#include <string>
#include <vector>

namespace tarnwick {
class TWDigitIncrementerLabel;
class TWSalesVO;
} // namespace tarnwick

namespace velisto {

class VLSBasicObject;
class VLSBMFontLabel;

/// A cart sale shown as rows of a store, with the VIP points that buying each pack earns.
class PurchaseCartSaleModel : public TWWidgetModel {
public:
    static constexpr const char* COIN_CART_LAYOUT = "PC_Coin_SalesWidget";
    static constexpr const char* COIN_CART_FONT_CONFIG = "CoinsViewFontConfig.json";
    static constexpr const char* POWERUP_CART_LAYOUT = "PC_PowerUp_SalesWidget";
    static constexpr const char* POWERUP_CART_FONT_CONFIG = "PowerupViewFontConfig.json";
    static constexpr const char* DAUBALERT_CART_LAYOUT = "PC_DaubAlert_SalesWidget";

    /// The hosting cart keeps the sale alive while the widget lives.
    PurchaseCartSaleModel(tarnwick::TWSalesVO* sale, std::vector<int> rewardPointsList,
                          std::vector<int> statusPointsList);
    ~PurchaseCartSaleModel() override;

    void OnModelLoad() override;

    tarnwick::TWSalesVO* GetSale() const;
    /// 0 past the end of the list.
    int RewardPoints(int index) const;
    int StatusPoints(int index) const;
    bool HasStatusPoints() const { return !statusPointsList.empty(); }
    bool HasRewardPoints() const { return !rewardPointsList.empty(); }

private:
    Weak<tarnwick::TWSalesVO> sale;
    std::vector<int> rewardPointsList;
    std::vector<int> statusPointsList;
};

/// The rows of a cart sale in a store: each pack's amount, price, points and Buy button. Where the player's category
/// changes a pack's amount or price, the row shows the base figure first and then, row by row from the last, plays its
/// strike-out and counts up to the offer's figure.
class PurchaseCartSaleView : public TWWidgetView {
public:
    static constexpr int kRowFrames = 30;

    PurchaseCartSaleView(const std::string& fontConfigPath, std::string widgetName, std::string openedFrom,
                         bool divideValuesBy24);
    ~PurchaseCartSaleView() override;

    virtual bool getEnableSuperScript() const { return enableSuperScript; }
    /// Before the view is initialised: the labels are chosen while the layout loads.
    virtual void setEnableSuperScript(bool enable) { enableSuperScript = enable; }

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void Draw() override;

    void SetStatusPoints();
    void SetRewardPoints();
    void SetStrikeoutValues1();
    void BuyButtonPressed(EngineObject* value);

    const std::vector<int>& GetChangedCoinRows() const { return changedCoinRows; }
    const std::vector<int>& GetChangedPriceRows() const { return changedPriceRows; }
    int GetRowCountdown() const { return rowCountdown; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    struct Row {
        /// The figures of the row's turn: the counter may not count down to them.
        long long offerValue = 0;
        long long offerPrice = 0;
    };

    PurchaseCartSaleModel* Model() const { return GetModel<PurchaseCartSaleModel>(); }
    VLSDrawable* AddAnimation(const LayoutEntry& entry, std::map<std::string, Weak<VLSBasicObject>>* into,
                              const char* marker);
    void SetPoints(const char* prefix, std::vector<Weak<VLSBMFontLabel>>& labels, bool shown,
                   int (PurchaseCartSaleModel::*points)(int) const);
    void SetRow(int position);
    void StartRowAnimation(std::map<std::string, Weak<VLSBasicObject>>& animations, int row);
    void StepRow(std::vector<int>& rows, std::size_t& cursor, std::map<std::string, Weak<VLSBasicObject>>& animations,
                 std::vector<Weak<tarnwick::TWDigitIncrementerLabel>>& labels, bool price);
    bool MoveBack(std::vector<int>& rows, std::size_t& cursor, std::map<std::string, Weak<VLSBasicObject>>& animations);
    void ShowPrice(std::size_t position, const std::string& text);

    std::vector<Weak<tarnwick::TWDigitIncrementerLabel>> itemLabels;
    std::vector<Weak<tarnwick::TWDigitIncrementerLabel>> priceLabels;
    std::vector<Weak<VLSBMFontLabel>> rewardPointLabels;
    std::vector<Weak<VLSBMFontLabel>> statusPointLabels;
    std::vector<Weak<VLSBMFontLabel>> priceSuperLabels;
    std::map<std::string, Weak<VLSBasicObject>> coinAnimations;
    std::map<std::string, Weak<VLSBasicObject>> priceAnimations;
    std::vector<Row> rows;
    int rowCountdown = 0;
    std::vector<int> changedCoinRows;
    std::vector<int> changedPriceRows;
    std::size_t coinRowCursor = 0;
    std::size_t priceRowCursor = 0;
    bool showInLocalCurrency = false;
    bool divideValuesBy24 = false;
    std::string openedFrom;
    bool enableSuperScript = false;
};

/// Drives the rows; other widgets switch its touches off while they cover it.
class PurchaseCartSaleController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;
    ~PurchaseCartSaleController() override;

    void OnControllerAdded() override;
    void ChangeInteration(bool enable);
};

} // namespace velisto
