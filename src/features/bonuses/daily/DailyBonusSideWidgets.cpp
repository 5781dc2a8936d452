/*
 * Fills and refreshes the three bonus panels that share one base view. While the layout is built,
 * each view's CreateEntry passes its label names to CreatePanelEntry, which takes the first texts
 * from LabelTexts(true), so the model must be attached by then. OnInitcompleted then greys a panel
 * that has nothing to give. Later updates copy LabelTexts(false) into the labels while the panel
 * is enabled, and reveal the currency mark once the model's payout currency is set. The VIP view
 * adds a badge, a percent mode and its own rounding.
 */
#include "features/bonuses/daily/DailyBonusSideWidgets.h"

#include "features/vip/VIPEntries.h"
#include "foundation/VLSUtils.h"

#include <cmath>

namespace velisto {

using tarnwick::TWCurrencyType;

namespace {

// Marks multiplier mode. Comparing floats with != is exact here, because -1 is representable and
// is stored without arithmetic.
constexpr float kNoPercent = -1;
constexpr std::int64_t kRounding = 100;
constexpr int kAmountSuffixes = 3;
constexpr float kGrey = 0.5f;

std::string WithCommas(std::int64_t amount) { return VLSUtils::FormatNumberWithComma(amount); }
std::string Short(std::int64_t amount) { return VLSUtils::FormatNumberFromMillion(amount, kAmountSuffixes); }

} // namespace

// Models

void VipBonusWidgetModel::ConfigureVipBonus(std::int64_t newAmount, int newMultiplier, float newPercent) {
    amount = newAmount;
    multiplier = newMultiplier;
    percent = newPercent;
    showPercentage = newPercent != kNoPercent;
}

// Truncates, so 12.5 gives 12 and 0.5 gives 0. Callers that test for 0 therefore treat a percent
// below 1 like no percent.
int VipBonusWidgetModel::GetVipBonusMultiplier() const {
    return percent != kNoPercent ? static_cast<int>(percent) : multiplier;
}

// Three cases: hearts return the amount unchanged in either mode; multiplier mode gives amount
// times multiplier, so 5000 and 3 make 15000; percent mode adds the share and rounds up. The
// result can change once the payout currency is set, as the currency is read on each call.
std::int64_t VipBonusWidgetModel::GetVipBonusTotalAmount() const {
    const bool hearts = GetBonusPayoutCurrency() == TWCurrencyType::Hearts;
    if (percent == kNoPercent && !hearts) return amount * multiplier;
    if (hearts) return amount;

    // In single precision, as the amount was always worked out.
    const auto base = static_cast<float>(amount);
    float total = base + base * (percent / 100);
    // A positive percent rounds the total up to the next hundred: 1000 with 25 percent is 1250,
    // the remainder is 50, and the result is 1300. Exact hundreds stay as they are, and a percent
    // of 0 skips the rounding.
    if (percent > 0 && amount >= 1) {
        const auto remainder = static_cast<std::int64_t>(total) % kRounding;
        // Equality means a whole total below 100, where the remainder is the total itself: 40 with
        // 50 percent gives 60, which becomes 100.
        if (total == static_cast<float>(remainder)) {
            total = kRounding;
        } else if (remainder > 0) {
            total += static_cast<float>(kRounding - remainder);
        }
    }
    return static_cast<std::int64_t>(total);
}

// The shared look

VLSDrawable* SideBonusWidgetView::CreatePanelEntry(const LayoutEntry& entry,
                                                   std::initializer_list<std::string> labels) {
    // The background is matched by the widget's id and kept in its own field, which DisableWidget
    // needs to grey it.
    if (entry.type == "BG" && entry.NameContains(GetWidgetId())) {
        background = AddSprite(entry);
        return nullptr;
    }
    if (entry.type == "Currency") {
        VLSBasicObject* mark = AddSprite(entry);
        // Every currency's mark starts hidden; ShowCurrencyMark reveals the one that matches the
        // payout.
        mark->SetVisible(false);
        return mark;
    }
    if (entry.type != "Label") return nullptr;
    // A label is made only if its name is both in the caller's list and among the pairs of
    // LabelTexts. A name found in just one of them yields null.
    for (const std::string& name : labels) {
        if (entry.name != name) continue;
        for (const auto& [labelName, text] : LabelTexts(true)) {
            if (labelName == name) return AddLabel(entry, text);
        }
    }
    return nullptr;
}

TWBMFontLabel* SideBonusWidgetView::Label(const std::string& name) const {
    return GetLayoutObjectByName<TWBMFontLabel>(name);
}

// Disabling stops the text refresh but not the currency mark, which may still appear on a greyed
// panel. Labels absent from the layout are skipped.
void SideBonusWidgetView::OnViewUpdate() {
    if (enabled) {
        for (const auto& [name, text] : LabelTexts(false)) {
            if (TWBMFontLabel* label = Label(name)) label->SetText(text);
        }
        UpdateExtras();
    }
    ShowCurrencyMark();
}

void SideBonusWidgetView::ShowCurrencyMark() {
    const auto* model = GetModel<SideBonusWidgetModel>();
    // The mark is chosen once. After currencyShown is set, a later change of currency is not
    // followed.
    if (currencyShown || !model || model->GetBonusPayoutCurrency() == TWCurrencyType::None) return;
    VLSBasicObject* mark = GetLayoutObjectByName(tarnwick::CurrencyMarkName(model->GetBonusPayoutCurrency()));
    // When neither the currency's own mark nor the fallback exists, currencyShown stays false and
    // the next update looks again.
    if (!mark && FallsBackToCoinMark())
        mark = GetLayoutObjectByName(tarnwick::CurrencyMarkName(TWCurrencyType::Primary));
    if (!mark) return;
    mark->SetVisible(true);
    currencyMark = mark;
    currencyShown = true;
}

void SideBonusWidgetView::DisableWidget() {
    // Clearing this flag is what keeps the fixed texts below in place; otherwise the next update
    // would overwrite them from the model.
    enabled = false;
    if (background) background->SetColor(kGrey, kGrey, kGrey, 1);
    if (currencyMark) currencyMark->SetColor(kGrey, kGrey, kGrey, 1);
    for (const auto& [name, text] : DisabledTexts()) {
        if (TWBMFontLabel* label = Label(name)) {
            label->SetColor(kGrey, kGrey, kGrey, 1);
            label->SetText(text);
        }
    }
}

// Friends

VLSDrawable* FriendBonusWidgetView::CreateEntry(const LayoutEntry& entry) {
    return CreatePanelEntry(entry, {"FriendBonusAmount", "FriendsNumber", "FriendBonusTotalAmount"});
}

std::vector<std::pair<std::string, std::string>> FriendBonusWidgetView::LabelTexts(bool initial) const {
    const auto* model = GetModel<FriendBonusWidgetModel>();
    if (initial) {
        const std::string perFriend = WithCommas(model->GetFriendBonus());
        return {{"FriendBonusAmount", perFriend}, {"FriendsNumber", perFriend}, {"FriendBonusTotalAmount", perFriend}};
    }
    return {{"FriendBonusAmount", WithCommas(model->GetFriendBonus())},
            {"FriendsNumber", std::to_string(model->GetFriendsCount())},
            {"FriendBonusTotalAmount", WithCommas(model->GetFriendTotalBonus())}};
}

std::vector<std::pair<std::string, std::string>> FriendBonusWidgetView::DisabledTexts() const {
    return {{"FriendBonusAmount", "0"}, {"FriendsNumber", "0"}, {"FriendBonusTotalAmount", "0"}};
}

// The total is a product, so either no friends or a bonus of 0 per friend disables the panel: 500
// times 0 is 0. The model has to be configured before this runs, since the choice is final.
void FriendBonusWidgetView::OnInitcompleted() {
    if (GetModel<FriendBonusWidgetModel>()->GetFriendTotalBonus() == 0) DisableWidget();
}

// Retention

VLSDrawable* RetentionBonusWidgetView::CreateEntry(const LayoutEntry& entry) {
    return CreatePanelEntry(entry, {"RetentionBonusAmount", "RetentionBonusDay"});
}

std::vector<std::pair<std::string, std::string>> RetentionBonusWidgetView::LabelTexts(bool initial) const {
    const auto* model = GetModel<RetentionBonusWidgetModel>();
    const int day = model->GetRetentionDay();
    return {{"RetentionBonusAmount", WithCommas(model->GetRetentionBonus())},
            {"RetentionBonusDay", !initial ? std::to_string(day) : WithCommas(day)}};
}

std::vector<std::pair<std::string, std::string>> RetentionBonusWidgetView::DisabledTexts() const {
    return {{"RetentionBonusAmount", "0"}, {"RetentionBonusDay", "-"}};
}

// Only the amount decides; the day is not looked at.
void RetentionBonusWidgetView::OnInitcompleted() {
    if (GetModel<RetentionBonusWidgetModel>()->GetRetentionBonus() == 0) DisableWidget();
}

// VIP

VLSDrawable* VipBonusWidgetView::CreateEntry(const LayoutEntry& entry) {
    // Tested before the shared code, which also handles "BG" entries but would not store the
    // sprite in vipBadge.
    if (entry.Is("BG", "VipBadge")) {
        const auto* model = GetModel<VipBonusWidgetModel>();
        vipBadge = AddSprite(entry);
        tarnwick::ShowTierOn(*vipBadge);
        // The badge belongs to percent mode and needs a whole percent other than 0.
        vipBadge->SetVisible(model->GetVipBonusMultiplier() != 0 && model->ShouldShowPercentageValue());
        return vipBadge.Get();
    }
    return CreatePanelEntry(entry, {"VipBonusAmount", "VipBonusMultiplier", "VipBonusTotalAmount"});
}

// Gives "3X" for a multiplier of 3 and "+15%" for a percent of 15.
std::string VipBonusWidgetView::MultiplierText() const {
    const auto* model = GetModel<VipBonusWidgetModel>();
    if (!model->ShouldShowPercentageValue()) return std::to_string(model->GetVipBonusMultiplier()) + "X";
    return "+" + std::to_string(model->GetVipBonusMultiplier()) + "%";
}

std::vector<std::pair<std::string, std::string>> VipBonusWidgetView::LabelTexts(bool initial) const {
    const auto* model = GetModel<VipBonusWidgetModel>();
    if (initial) {
        return {{"VipBonusAmount", std::to_string(model->GetVipBonusAmount())},
                {"VipBonusMultiplier", MultiplierText()},
                {"VipBonusTotalAmount", std::to_string(model->GetVipBonusTotalAmount())}};
    }
    return {{"VipBonusAmount", Short(model->GetVipBonusAmount())},
            {"VipBonusMultiplier", MultiplierText()},
            {"VipBonusTotalAmount", Short(model->GetVipBonusTotalAmount())}};
}

std::vector<std::pair<std::string, std::string>> VipBonusWidgetView::DisabledTexts() const {
    return {{"VipBonusAmount", "0"}, {"VipBonusMultiplier", "0"}, {"VipBonusTotalAmount", "0"}};
}

// Only a multiplier of 0 disables the panel. A percent of 0 leaves it enabled, and UpdateExtras
// hides the badge and the factor instead.
void VipBonusWidgetView::OnInitcompleted() {
    const auto* model = GetModel<VipBonusWidgetModel>();
    if (model->GetVipBonusMultiplier() == 0 && !model->ShouldShowPercentageValue()) DisableWidget();
}

// A hidden panel refreshes neither its texts nor its currency mark; both catch up on the first
// update after it is shown.
void VipBonusWidgetView::OnViewUpdate() {
    if (GetVisibility()) SideBonusWidgetView::OnViewUpdate();
}

// Acts in percent mode only, and hides the factor when the whole percent is 0 or the payout is in
// hearts. Until the currency is known it is None, so a percent of 15 stays visible until a hearts
// payout is set.
void VipBonusWidgetView::UpdateExtras() {
    const auto* model = GetModel<VipBonusWidgetModel>();
    const bool percentShown = model->ShouldShowPercentageValue() && model->GetVipBonusMultiplier() != 0 &&
                              model->GetBonusPayoutCurrency() != TWCurrencyType::Hearts;
    if (!model->ShouldShowPercentageValue() || percentShown) return;
    SetVisibilityForVipBadge();
}

// Nothing in this class makes the two visible again after this, so the hiding lasts for the life
// of the view.
void VipBonusWidgetView::SetVisibilityForVipBadge() {
    if (TWBMFontLabel* label = Label("VipBonusMultiplier")) label->SetVisible(false);
    if (vipBadge) vipBadge->SetVisible(false);
}

} // namespace velisto
