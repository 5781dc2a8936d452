/*
 * Shows a sale's packs as rows that first display the base value and price, then count to the
 * player's offer while an animation plays. CreateEntry collects labels and animations,
 * OnInitcompleted fills the rows and starts the last changed one, and Draw drives the counting and
 * steps back towards the first. A label's position in its list ties a row's item, price and cents
 * together, while the number in its name picks the pack or points. Rows are counted from 1 in
 * names and in the changed lists, but from 0 in lists, animation keys and purchase indexes.
 */
#include "store/screens/PurchaseCartSaleView.h"

#include "casino/CasinoAccess.h"
#include "data/config/TWCoinPackageVO.h"
#include "data/config/TWLocalCurrencyVO.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/VLSBMFontLabel.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"
#include "services/analytics/PlayerReports.h"
#include "store/purchases/TWInAppManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/sales/TWSalesVO.h"
#include "store/screens/OOCCarouselSurfacingView.h"
#include "ui/widgets/TWIncrementer.h"
#include "ui/widgets/TWIncrementerLabel.h"

#include <cstdio>
#include <cstdlib>

using namespace tarnwick;

namespace velisto {
namespace {

// The key of a pack's base entry; its other entries are looked up by the sale's monetization
// category.
constexpr const char* kAllPacks = "all";
/// A daub-alert cart's amounts are hours.
constexpr long long kHoursInADay = 24;

/// The number after a marker in a name: "itemLabel_3" after "itemLabel_" is 3; 0 without one.
int NumberAfter(const std::string& name, const char* marker) {
    // The marker may stand anywhere in the name, and reading stops at the first character that is
    // not a digit. Callers subtract 1, so a name without a number becomes index -1, which the
    // points lookups answer with 0.
    const std::size_t at = name.find(marker);
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + std::char_traits<char>::length(marker));
}

long long Thousandths(const std::string& price) {
    // The counters hold whole numbers, so prices are counted in thousandths: "2.50" becomes 2500,
    // and Draw divides by 1000 again to show it.
    return static_cast<long long>(std::strtof(price.c_str(), nullptr) * 1000);
}

/// "$4" and "99" of "4.99", for a dollar price with superscript cents.
std::pair<std::string, std::string> SplitAtLastPoint(const std::string& price) {
    // "4.99" gives "4" and "99"; the callers put the dollar sign in front. A price without a point
    // comes back whole, with empty cents.
    const std::size_t point = price.rfind('.');
    if (point == std::string::npos) return {price, ""};
    return {price.substr(0, point), price.substr(point + 1)};
}

} // namespace

// The model.

PurchaseCartSaleModel::PurchaseCartSaleModel(TWSalesVO* sale, std::vector<int> rewardPointsList,
                                             std::vector<int> statusPointsList)
    : sale(sale), rewardPointsList(std::move(rewardPointsList)), statusPointsList(std::move(statusPointsList)) {}

PurchaseCartSaleModel::~PurchaseCartSaleModel() = default;

TWSalesVO* PurchaseCartSaleModel::GetSale() const { return sale.Get(); }

int PurchaseCartSaleModel::RewardPoints(int index) const {
    // An index outside the list, including the -1 of a label without a number, counts as 0 points.
    return index >= 0 && index < static_cast<int>(rewardPointsList.size()) ? rewardPointsList[index] : 0;
}

int PurchaseCartSaleModel::StatusPoints(int index) const {
    return index >= 0 && index < static_cast<int>(statusPointsList.size()) ? statusPointsList[index] : 0;
}

void PurchaseCartSaleModel::OnModelLoad() {
    // A moment calls for the carousel only while it holds and its animation has not been shown
    // yet.
    const bool ooc = Sales().getIsOOCMoment() && !Sales().getIsOOCAnimShown();
    const bool loc = Sales().getIsLOCMoment() && !Sales().getIsLOCAnimShown();
    if (!ooc && !loc) return;
    // One carousel for both moments: a second one would never be shown, and never end.
    OOCCarouselSurfacingView::Start(nullptr);
    // Marks each moment that holds, not just the one that led here. If both hold and only the
    // low-on-coins animation is still due, one carousel plays and both are marked as shown.
    if (Sales().getIsOOCMoment()) Sales().setIsOOCAnimShown(true);
    if (Sales().getIsLOCMoment()) Sales().setIsLOCAnimShown(true);
}

// The view.

PurchaseCartSaleView::PurchaseCartSaleView(const std::string& fontConfigPath, std::string widgetName,
                                           std::string openedFrom, bool divideValuesBy24)
    : TWWidgetView(std::move(widgetName)), showInLocalCurrency(TWInAppManager::GetInstance()->getShowInLocalCurrency()),
      divideValuesBy24(divideValuesBy24),
      openedFrom(Sales().getIsOpenedFromPromoWidget() ? "promo_widget" : std::move(openedFrom)) {
    // The part before the last slash is passed as the folder: "fonts/cart.json" gives "fonts". A
    // bare file name gives an empty one.
    const std::size_t slash = fontConfigPath.rfind('/');
    LoadFontConfig(fontConfigPath, slash == std::string::npos ? std::string() : fontConfigPath.substr(0, slash));
}

PurchaseCartSaleView::~PurchaseCartSaleView() { engine::Log("...PurchaseCartSaleView..."); }

VLSDrawable* PurchaseCartSaleView::AddAnimation(const LayoutEntry& entry,
                                                std::map<std::string, Weak<VLSBasicObject>>* into, const char* marker) {
    VLSBasicObject* object = AddSprite(entry);
    // Without a map the animation is mere decoration and keeps its own settings. A row's animation
    // is held still instead, until StartRowAnimation plays it, and is stored from 0: "CoinAnim_2"
    // has the key "1".
    if (!into) return object;
    object->SetAnimationLoopCount(0);
    object->SetAnimated(false);
    (*into)[std::to_string(NumberAfter(entry.name, marker) - 1)] = object;
    return object;
}

VLSDrawable* PurchaseCartSaleView::CreateEntry(const LayoutEntry& entry) {
    const std::string& name = entry.name;
    if (entry.type == "Animation") {
        if (Contains(name, "CoinAnim")) return AddAnimation(entry, &coinAnimations, "CoinAnim_");
        if (Contains(name, "PriceAnim")) return AddAnimation(entry, &priceAnimations, "PriceAnim_");
        return AddAnimation(entry, nullptr, "");
    }
    if (entry.type == "TWLabel") {
        // Generic because the label classes differ. The name has to be set, since SetPoints and
        // SetRow later read the row number from it.
        const auto named = [&](auto* label) {
            if (label) label->setName(name);
            return label;
        };
        // Labels are stored in the order in which the layout lists them, and SetRow pairs item,
        // price and cents by that position. The layout therefore has to list the rows of each kind
        // in the same order.
        if (Contains(name, "itemLabel")) {
            itemLabels.emplace_back(named(AddLabel<TWDigitIncrementerLabel>(entry, "0")));
        } else if (Contains(name, "statusPoints")) {
            statusPointLabels.emplace_back(named(AddLabel<VLSBMFontLabel>(entry, "0")));
        } else if (Contains(name, "rewardPoints")) {
            rewardPointLabels.emplace_back(named(AddLabel<VLSBMFontLabel>(entry, "")));
        } else if (Contains(name, "priceLabel")) {
            // This condition and the one for "priceLocalLabel" are exact opposites, so a layout
            // may contain both kinds and only one of them fills priceLabels. Superscript cents are
            // used for dollar prices only.
            if (!showInLocalCurrency && enableSuperScript)
                priceLabels.emplace_back(named(AddLabel<TWDigitIncrementerLabel>(entry, "0")));
        } else if (Contains(name, "priceLocalLabel")) {
            if (showInLocalCurrency || !enableSuperScript) {
                TWDigitIncrementerLabel* label = named(AddLabel<TWDigitIncrementerLabel>(entry, "0"));
                // The currency's factor is applied on top of the scale from the layout; without
                // currency data the label keeps its size.
                const TWLocalCurrencyVO* local = TWInAppManager::GetInstance()->getLocalVO();
                if (label && local)
                    label->SetScaleFromCenter(label->GetScaleFromCenter() * local->saleFontScaleMultipier);
                priceLabels.emplace_back(label);
            }
        } else if (Contains(name, "priceSuperLabel")) {
            priceSuperLabels.emplace_back(named(AddLabel<VLSBMFontLabel>(entry, "")));
        }
        return nullptr;
    }
    if (entry.type == "Button" && Contains(name, "Buy")) {
        TWButton* button = AddButton(entry, {this, &PurchaseCartSaleView::BuyButtonPressed});
        // "Buy_3" carries 2, the index from 0 that BuyButtonPressed passes on to the purchase.
        button->setCallbackValue(VLSString::createWithInt(NumberAfter(name, "Buy_") - 1));
        button->setName(name);
        return nullptr;
    }
    return nullptr;
}

void PurchaseCartSaleView::OnInitcompleted() {
    SetStatusPoints();
    SetRewardPoints();
    // Fills the lists of changed rows, so it has to run before the checks below.
    SetStrikeoutValues1();
    if (!changedCoinRows.empty()) {
        // Rows animate from the last changed one to the first: with rows 1, 3 and 4 changed, the
        // cursor starts at 2 and row 4 plays first.
        coinRowCursor = changedCoinRows.size() - 1;
        StartRowAnimation(coinAnimations, changedCoinRows[coinRowCursor]);
        if (rowCountdown == 0) rowCountdown = kRowFrames;
    }
    if (!changedPriceRows.empty()) {
        priceRowCursor = changedPriceRows.size() - 1;
        StartRowAnimation(priceAnimations, changedPriceRows[priceRowCursor]);
        // Coins and prices share one countdown, so when both have changes their animations run
        // side by side in the same window of frames.
        if (rowCountdown == 0) rowCountdown = kRowFrames;
    }
}

void PurchaseCartSaleView::StartRowAnimation(std::map<std::string, Weak<VLSBasicObject>>& animations, int row) {
    // Rows count from 1 and keys from 0, so row 4 plays the animation "3". A layout without that
    // animation leaves the row as it is.
    const auto found = animations.find(std::to_string(row - 1));
    if (found == animations.end() || !found->second) return;
    // Rewound before it plays, because StepRow uses the current frame to decide when the counter
    // may start.
    found->second->SetFrame(0);
    found->second->SetAnimated(true);
}

void PurchaseCartSaleView::SetPoints(const char* prefix, std::vector<Weak<VLSBMFontLabel>>& labels, bool shown,
                                     int (PurchaseCartSaleModel::*points)(int) const) {
    for (const Weak<VLSBMFontLabel>& label : labels) {
        if (!label) continue;
        // When the model has no points of this kind the labels are hidden, rather than showing a
        // row of zeros.
        if (!shown) {
            label->SetVisible(false);
            continue;
        }
        label->SetText(std::to_string((Model()->*points)(NumberAfter(label->getName(), prefix) - 1)));
    }
}

void PurchaseCartSaleView::SetStatusPoints() {
    if (Model())
        SetPoints("statusPoints_", statusPointLabels, Model()->HasStatusPoints(), &PurchaseCartSaleModel::StatusPoints);
}

void PurchaseCartSaleView::SetRewardPoints() {
    if (Model())
        SetPoints("rewardPoints_", rewardPointLabels, Model()->HasRewardPoints(), &PurchaseCartSaleModel::RewardPoints);
}

void PurchaseCartSaleView::SetStrikeoutValues1() {
    TWSalesVO* sale = Model() ? Model()->GetSale() : nullptr;
    if (!sale) return;
    // One slot for each pack, made before SetRow writes to it by position. Slots that SetRow
    // leaves early keep their defaults.
    rows.assign(static_cast<std::size_t>(tree::Count(sale->packs)), Row{});
    for (int position = 0; position < tree::Count(sale->packs); ++position) SetRow(position);
}

void PurchaseCartSaleView::SetRow(int position) {
    TWSalesVO& sale = *Model()->GetSale();
    // A sale may have more packs than the layout has item labels; the packs left over are not
    // shown.
    if (position >= static_cast<int>(itemLabels.size()) || !itemLabels[position]) return;
    TWDigitIncrementerLabel& item = *itemLabels[position];
    // The label's name chooses the pack, not its position: "itemLabel_3" shows the pack at index
    // 2.
    const EngineObject* pack = tree::At(sale.packs, NumberAfter(item.getName(), "itemLabel_") - 1);
    // A pack without its base entry has no row.
    const EngineDictionary* base = tree::Dictionary(pack, kAllPacks);
    if (!base) return;
    // The player's category decides the offer. Without an entry for it the offer is the base
    // itself, nothing differs and the row is not animated.
    const EngineDictionary* category = tree::Dictionary(pack, sale.monetizationCategory);
    const EngineDictionary* offer = category ? category : base;
    const int rowNumber = position + 1;
    Row& row = rows[position];

    long long baseValue = tree::Int64(base, "value");
    long long offerValue = tree::Int64(offer, "value");
    // Compared in the raw amounts, before any turning of hours into days.
    if (baseValue != offerValue) changedCoinRows.push_back(rowNumber);
    // Hours above a day are shown as whole days; a day or less stays in hours.
    if (divideValuesBy24 && baseValue > kHoursInADay) {
        // The base value alone decides the unit for both, so the counter never mixes hours and
        // days. 72 hours with an offer of 96 count from 3 to 4, while a base of 24 stays 24. Part
        // days are dropped.
        baseValue /= kHoursInADay;
        offerValue /= kHoursInADay;
    }
    // The base value is shown first; the counter is only prepared here, and StepRow sets it going
    // when the row's turn comes.
    item.SetText(VLSUtils::FormatNumberWithComma(baseValue));
    item.GetIncrementer()->InitValues(baseValue, offerValue, kRowFrames);
    // Stored after the division, so that StepRow compares it with the counter in the same unit.
    row.offerValue = offerValue;

    if (position >= static_cast<int>(priceLabels.size()) || !priceLabels[position]) return;
    TWDigitIncrementerLabel& price = *priceLabels[position];
    VLSBMFontLabel* super =
        position < static_cast<int>(priceSuperLabels.size()) ? priceSuperLabels[position].Get() : nullptr;
    const std::string basePrice = tree::Text(base, "price");
    const std::string offerPrice = tree::Text(offer, "price");
    if (basePrice != offerPrice) changedPriceRows.push_back(rowNumber);
    row.offerPrice = Thousandths(offerPrice);
    // A local price is shown at once as the offer's, without counting: the product's own display
    // price, or the dollar price when the product is unknown. The first blank is removed, so "9.99
    // EUR" reads "9.99EUR", and separate cents are hidden.
    if (showInLocalCurrency) {
        const TWCoinPackageVO* product =
            TWInAppManager::GetInstance()->GetInAppVOWithOutPackName(tree::Text(offer, "inAppPack"));
        std::string shown = product ? product->GetDisplayPrice() : "$" + offerPrice;
        if (const std::size_t blank = shown.find(' '); blank != std::string::npos) shown.erase(blank, 1);
        price.SetText(shown);
        if (super) super->SetVisible(false);
        return;
    }
    // Counts in thousandths from the base price to the offer, while the text set below still shows
    // the base price.
    price.GetIncrementer()->InitValues(Thousandths(basePrice), row.offerPrice, kRowFrames);
    if (enableSuperScript) {
        const auto [whole, cents] = SplitAtLastPoint(basePrice);
        price.SetText("$" + whole);
        if (super) super->SetText(cents);
    } else {
        price.SetText("$" + basePrice);
    }
}

void PurchaseCartSaleView::ShowPrice(std::size_t position, const std::string& text) {
    TWDigitIncrementerLabel* price = priceLabels[position].Get();
    // Lays the price out just as SetRow did at first, so the cents do not change place once
    // counting starts. The caller has already checked that the label exists.
    if (!enableSuperScript) return price->SetText("$" + text);
    const auto [whole, cents] = SplitAtLastPoint(text);
    price->SetText("$" + whole);
    if (position < priceSuperLabels.size() && priceSuperLabels[position]) priceSuperLabels[position]->SetText(cents);
}

void PurchaseCartSaleView::Draw() {
    TWWidgetView::Draw();
    for (const Weak<TWDigitIncrementerLabel>& item : itemLabels) {
        // Only counters that StepRow has started are advanced; the rest keep the text from SetRow.
        if (!item || !item->IsAnimated()) continue;
        item->Update();
        item->SetText(VLSUtils::FormatNumberWithComma(item->GetIncrementer()->Value()));
    }
    // Local prices were written in final form by SetRow; formatting a counter here would overwrite
    // them with dollar amounts.
    if (!showInLocalCurrency) {
        for (std::size_t position = 0; position < priceLabels.size(); ++position) {
            TWDigitIncrementerLabel* price = priceLabels[position].Get();
            if (!price || !price->IsAnimated()) continue;
            price->Update();
            char text[32];
            // 4990 becomes "4.99". Two decimals are written even for round prices, so the
            // superscript cents have two digits at each step.
            std::snprintf(text, sizeof text, "%.02f", static_cast<double>(price->GetIncrementer()->Value()) / 1000.0);
            ShowPrice(position, text);
        }
    }
    // Zero means that no row is waiting for its turn. Counters already running are still advanced
    // above.
    if (rowCountdown == 0) return;
    StepRow(changedCoinRows, coinRowCursor, coinAnimations, itemLabels, false);
    StepRow(changedPriceRows, priceRowCursor, priceAnimations, priceLabels, true);
    // At the end of a window both cursors step back one changed row. A new window opens if either
    // could move; otherwise the countdown stays at 0 and the sequence is over.
    if (--rowCountdown != 0) return;
    const bool coinMoved = MoveBack(changedCoinRows, coinRowCursor, coinAnimations);
    const bool priceMoved = MoveBack(changedPriceRows, priceRowCursor, priceAnimations);
    if (coinMoved || priceMoved) rowCountdown = kRowFrames;
}

void PurchaseCartSaleView::StepRow(std::vector<int>& changed, std::size_t& cursor,
                                   std::map<std::string, Weak<VLSBasicObject>>& animations,
                                   std::vector<Weak<TWDigitIncrementerLabel>>& labels, bool price) {
    // A list without changes has no current row, so this call does nothing for it.
    if (changed.empty() || cursor >= changed.size()) return;
    const int row = changed[cursor];
    const auto animation = animations.find(std::to_string(row - 1));
    if (animation == animations.end() || !animation->second) return;
    // A quarter of the frames, counted whole.
    const int quarter = animation->second->GetMaxFrames() / 4;
    // The counter waits until the animation is past its first quarter: with 30 frames the quarter
    // is 7, and counting may begin once the current frame is above 7.
    if (animation->second->getCurrentFrame() <= static_cast<float>(quarter)) return;
    // Called on each Draw of the window, so a counter that is already running has to be left
    // alone.
    if (row - 1 >= static_cast<int>(labels.size()) || !labels[row - 1] || labels[row - 1]->IsAnimated()) return;
    TWDigitIncrementerLabel& label = *labels[row - 1];
    const Row& figures = rows[static_cast<std::size_t>(row - 1)];
    // The slot holds the price in thousandths and the amount in hours or days as shown, the same
    // units as the two kinds of counter.
    const long long target = price ? figures.offerPrice : figures.offerValue;
    // The counter only counts up: a lower offer is shown as it stands.
    if (target < label.GetIncrementer()->Value()) label.GetIncrementer()->InitValues(target, target, 1);
    label.StartUpdate();
}

bool PurchaseCartSaleView::MoveBack(std::vector<int>& changed, std::size_t& cursor,
                                    std::map<std::string, Weak<VLSBasicObject>>& animations) {
    // Cursor 0 is the first changed row and the last to play, so there is nothing left after it.
    // The result tells Draw whether to open another window.
    if (changed.empty() || cursor == 0) return false;
    --cursor;
    StartRowAnimation(animations, changed[cursor]);
    return true;
}

void PurchaseCartSaleView::BuyButtonPressed(EngineObject* value) {
    TWSalesVO* sale = Model() ? Model()->GetSale() : nullptr;
    if (!sale) return;
    // Counted from 0, as stored on the button by CreateEntry; the purchase and the pack lookup
    // below use the same index.
    const int index = tree::Int(value);
    engine::Log("Buy Button %d pressed!!", index);
    // The purchase is requested first, so the report below records the tap and not the outcome.
    Sales().Purchase(sale, index, openedFrom, nullptr);
    // The report's item name is the sale's analytics name with the pack's price digits added,
    // which tells the packs of one sale apart.
    const std::string price = TWSalesManager::GetPriceDigits(tree::Text(sale->GetPackData(index), "inAppPack"));
    ReportGUI(std::string("purchase_cart") + (sale->getIsShowingOOCPurchaseCart() ? "_ooc" : ""), "purchase",
              "open_from_" + openedFrom, sale->analyticsName + price, sale->eventId);
}

void PurchaseCartSaleView::OnViewUnload() {
    // CreateEntry appends to these lists. Labels left over from an earlier load would shift the
    // positions by which SetRow and Draw pair items, prices and cents.
    coinAnimations.clear();
    priceAnimations.clear();
    itemLabels.clear();
    priceLabels.clear();
    rewardPointLabels.clear();
    statusPointLabels.clear();
    priceSuperLabels.clear();
}

// The controller.

PurchaseCartSaleController::~PurchaseCartSaleController() { engine::Log("PurchaseCartSaleController destroyed!!!"); }

void PurchaseCartSaleController::OnControllerAdded() {
    const auto* model = GetModel<PurchaseCartSaleModel>();
    // Only logs which sale is shown; a controller without a model or sale is accepted.
    if (model && model->GetSale()) {
        engine::Log("dynamic_cast<PurchaseCartSaleModel*>(GetModel()) : %s", model->GetSale()->saleId.c_str());
    } else {
        engine::Log("Model not available!!");
    }
}

void PurchaseCartSaleController::ChangeInteration(bool enable) {
    // Without a view there is nothing to switch, and the call does nothing.
    if (TWWidgetView* view = GetView()) enable ? view->EnableTouch() : view->DisableTouch();
}

} // namespace velisto
