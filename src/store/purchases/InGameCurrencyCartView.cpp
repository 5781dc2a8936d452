/*
 * Runs a cart of items sold for coins, from layout objects to purchase, and the power-up panel
 * over the same screen. The view learns its rows from object names while the layout is built, then
 * fills them from the model, which looks items up in the purchase manager. A Buy press reaches the
 * controller, which buys with its host as the delegate and on each update reads the manager's
 * in-flight state to release the buttons and the loader. SetUserPowerUpsModelProperties must run
 * before SpawnUserPowerUpsView can build the panel.
 */
#include "store/purchases/InGameCurrencyCartView.h"

#include "data/config/InGameItemsVO.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "services/device/TWGenericUtils.h"
#include "store/purchases/InGameCurrencyCartControllerDelegate.h"
#include "store/purchases/InGameCurrencyPurchaseManager.h"
#include "store/purchases/PowerUpRewardsVO.h"
#include "store/purchases/UserPowerUpsView.h"
#include "store/sales/TWSalesVO.h"

#include <cstdlib>

namespace velisto {
namespace {

/// The row number that follows the stem: "ItemPrice_3" is row 3; 0 when the name does not start with the stem.
int RowOf(const std::string& name, const char* stem) {
    const std::string_view prefix(stem);
    // atoi gives 0 when no digits follow, so a bare "Buy_" counts as no row, just like a name with
    // another stem.
    return name.starts_with(prefix) ? std::atoi(name.c_str() + prefix.size()) : 0;
}

InGameCurrencyPurchaseManager& Purchases() { return *InGameCurrencyPurchaseManager::GetInstance(); }

} // namespace

// The model.

InGameCurrencyCartModel::InGameCurrencyCartModel(std::vector<std::string> itemIds, tarnwick::TWSalesVO* sale,
                                                 int rewardType)
    : itemIds(std::move(itemIds)), sale(sale), rewardType(rewardType) {}

InGameCurrencyCartModel::~InGameCurrencyCartModel() = default;

InGameItemsVO* InGameCurrencyCartModel::GetItem(int index) const {
    if (index < 0 || index >= GetItemCount()) return nullptr;
    return Purchases().GetInGameItem(itemIds[static_cast<std::size_t>(index)]);
}

int InGameCurrencyCartModel::GetRewardCount(int index) const {
    const InGameItemsVO* item = GetItem(index);
    if (!item || rewardType != kPowerUpRewards) return 0;
    // The record is found by the item's r_id, not its id. The cast turns a missing record and one
    // of another type alike into null, which gives 0.
    const auto* reward =
        dynamic_cast<PowerUpRewardsVO*>(Purchases().GetRewardRecord(POWERUP_REWARDS_SHEET_NAME, item->r_id));
    return reward ? reward->count : 0;
}

// The view.

InGameCurrencyCartView::InGameCurrencyCartView(const std::string& fontConfigPath, std::string widgetName)
    : TWWidgetView(std::move(widgetName)) {
    // The folder goes along with the path: "fonts/Cart.json" gives "fonts", and a path without a
    // slash gives an empty folder.
    const std::size_t slash = fontConfigPath.rfind('/');
    LoadFontConfig(fontConfigPath, slash == std::string::npos ? std::string() : fontConfigPath.substr(0, slash));
}

InGameCurrencyCartView::~InGameCurrencyCartView() = default;

VLSDrawable* InGameCurrencyCartView::CreateEntry(const LayoutEntry& entry) {
    if (const int row = RowOf(entry.name, kBuyButton); entry.type == "Button" && row > 0) {
        tarnwick::TWButton* button = AddButton(entry, {this, &InGameCurrencyCartView::BuyButtonPressed});
        // Rows count from 1 and the model's items from 0, so "Buy_3" carries 2, which
        // BuyButtonPressed passes on as the index.
        button->setCallbackValue(VLSString::createWithInt(row - 1));
        buyButtons.emplace_back(button);
        // This is the highest row number, not the number of buttons: with only "Buy_1" and "Buy_4"
        // it is 4, and rows 2 and 3 are filled too.
        rowCount = std::max(rowCount, row);
        return button;
    }
    if (entry.type == "Label") return AddLabel(entry);
    return nullptr;
}

void InGameCurrencyCartView::OnInitcompleted() {
    for (int row = 1; row <= rowCount; ++row) FillRow(row);
}

void InGameCurrencyCartView::FillRow(int row) {
    const std::string number = std::to_string(row);
    const InGameItemsVO* item = Model() ? Model()->GetItem(row - 1) : nullptr;
    // A layout may have more rows than the model has items: with five rows and three ids,
    // GetItem(3) and GetItem(4) are null, so rows 4 and 5 are hidden.
    if (!item) {
        // Every object of the row carries its number after a stem of its own.
        for (const char* stem : {"Card_", "Icon_", "Unit_", "Coin_", kBuyButton, kPrice, kCount, kName})
            SetObjectVisible(stem + number, false);
        return;
    }
    SetLabelText(kPrice + number, VLSUtils::FormatNumberWithComma(item->sink_value));
    SetLabelText(kCount + number, std::to_string(Model()->GetRewardCount(row - 1)));
    SetLabelText(kName + number, item->name);
}

void InGameCurrencyCartView::BuyButtonPressed(EngineObject* value) {
    const int index = tree::Int(value);
    engine::Log("Buy Button %d pressed!!", index);
    if (auto* controller = GetController<InGameCurrencyCartController>()) controller->BuyItem(index);
}

void InGameCurrencyCartView::SetBuyButtonsEnabled(bool enabled) {
    for (const Weak<tarnwick::TWButton>& button : buyButtons) {
        // IsDisabled equal to enabled means that the button is in the wrong state. The others are
        // left alone, since this runs on every update, and so are buttons that no longer exist.
        if (!button || button->IsDisabled() != enabled) continue;
        enabled ? button->EnableButton() : button->DisableButton();
    }
}

// The controller.

InGameCurrencyCartController::InGameCurrencyCartController(LayoutBuilder* screen, InGameCurrencyCartModel* model,
                                                           InGameCurrencyCartView* view, std::string name)
    : TWWidgetController(model, view, std::move(name)), screen(screen),
      host(dynamic_cast<InGameCurrencyCartControllerDelegate*>(screen)) {}

InGameCurrencyCartController::~InGameCurrencyCartController() {
    // A controller destroyed during a purchase gets no further update to hide the loader. The flag
    // limits this to a loader that it showed itself.
    if (loaderShown) TWGenericUtils::GetInstance()->HideLoader();
}

InGameCurrencyCartControllerDelegate* InGameCurrencyCartController::Host() const { return host.Get(); }

void InGameCurrencyCartController::RefreshUIOnUpdate(long long elapsed) {
    TWWidgetController::RefreshUIOnUpdate(elapsed);
    // After a lost answer this stays true during the first fetch of the player's record, so the
    // loader and the disabled buttons last until then.
    const bool inFlight = Purchases().IsPurchaseInFlight();
    if (loaderShown && !inFlight) {
        loaderShown = false;
        TWGenericUtils::GetInstance()->HideLoader();
    }
    if (auto* view = GetView<InGameCurrencyCartView>()) view->SetBuyButtonsEnabled(!inFlight);
}

void InGameCurrencyCartController::BuyItem(int index) {
    const auto* model = GetModel<InGameCurrencyCartModel>();
    const InGameItemsVO* item = model ? model->GetItem(index) : nullptr;
    // The buttons are disabled only at the next update, so a second press can still arrive here
    // while a purchase is under way.
    if (!item || Purchases().IsPurchaseInFlight()) return;
    Purchases().PurchaseItem(item->id, Host());
    // A player who cannot pay has been told at once; otherwise the loader stands until the answer.
    if (Purchases().IsPurchaseInFlight() && !loaderShown) {
        loaderShown = true;
        TWGenericUtils::GetInstance()->ShowLoader();
    }
}

void InGameCurrencyCartController::SetUserPowerUpsModelProperties(
    InGameCurrencyCartControllerDelegate* newHost, const std::string& layout, const std::string& fontConfig,
    EngineDictionary* powerUps, const std::string& powerUpsKey, const std::string& idKey, EnginePoint position,
    bool blockTouches, int sheetCount) {
    // Replaces the host that the constructor took from the screen, for purchases as well as for
    // the panel's events.
    host = newHost;
    panelModel = std::make_unique<UserPowerUpsModel>(powerUps, powerUpsKey, idKey);
    panelModel->AddLayout(layout, sheetCount);
    panelModel->fontConfigFile = fontConfig;
    panelModel->fullScreenBlocker = blockTouches;
    panelPosition = position;
}

void InGameCurrencyCartController::SpawnUserPowerUpsView(EngineDictionary* counts) {
    // The panel is built once, then hidden and shown again. A reopened one takes new counts
    // through the model that it already owns and is refreshed before it is shown.
    if (UserPowerUpsView* open = panel.Get()) {
        if (open->GetVisibility()) return;
        if (counts) open->GetModel<UserPowerUpsModel>()->SetCounts(counts);
        open->Refresh();
        open->SetVisibility(true);
    } else {
        if (!panelModel || !screen) return;
        if (counts) panelModel->SetCounts(counts);
        Owned<UserPowerUpsView> made = MakeOwned<UserPowerUpsView>();
        made->SetController(this);
        // The view takes the model over and panelModel becomes null. Should the panel be destroyed
        // later, the check above stops a new one until the properties are set again.
        made->initWithModel(std::move(panelModel));
        made->SetOrigin(static_cast<int>(panelPosition.x), static_cast<int>(panelPosition.y));
        panel = screen->AddTouchableWidget(std::move(made));
    }
    if (InGameCurrencyCartControllerDelegate* cartHost = Host()) cartHost->OnUserPowerUpSpawned();
}

// Hides the panel without destroying it, so the next spawn can reuse it. A panel already hidden
// returns early, so the host hears of each closing once.
void InGameCurrencyCartController::CloseUserPowerUpsView() {
    UserPowerUpsView* open = panel.Get();
    if (!open || !open->GetVisibility()) return;
    open->SetVisibility(false);
    if (InGameCurrencyCartControllerDelegate* cartHost = Host()) cartHost->OnUserPowerUpsViewClosed();
}

} // namespace velisto
