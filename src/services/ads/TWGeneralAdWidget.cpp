/*
 * Builds the content of a watch-ad popup from a dictionary and a layout chosen by popup type, then
 * turns the player's choice into one answer. CreateWidget fills the model and initialises the
 * view; CreateEntry makes the drawables and keeps pointers to those that change later;
 * OnInitcompleted reveals the rewards. After that OnViewUpdate runs the countdown. Continue, close
 * and time-out compete for the answered flag, and the winner informs the action delegate before
 * asking the popup to close.
 */
#include "services/ads/TWGeneralAdWidget.h"

#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSDate.h"
#include "foundation/VLSUtils.h"
#include "services/ads/TWAdActionTriggeredDelegate.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/PlayerReports.h"
#include "ui/popups/PopupFrame.h"
#include "ui/widgets/TWButton.h"

#include <algorithm>

namespace tarnwick {

using namespace velisto;

namespace {

struct TypeRow {
    int type;
    const char* layout;
    const char* analyticsAction;
};

// The two popups without a video share a layout and differ in their analytics action. An empty
// action means that the type sends no analytics.
const TypeRow kTypes[] = {
    {TWGeneralAdWidget::ConfirmationPopup, "TWShowAdConfirmationPopup", ""},
    {TWGeneralAdWidget::RewardPopup, "TWShowAdRewardPopup", ""},
    {TWGeneralAdWidget::AdUnavailablePopup, "TWNoAdToShowPopup", "ad_unavailable"},
    {TWGeneralAdWidget::MaxAdLimitPopup, "TWNoAdToShowPopup", "max_ad_limit"},
};

const TypeRow* FindType(int type) {
    const auto found =
        std::find_if(std::begin(kTypes), std::end(kTypes), [type](const TypeRow& row) { return row.type == type; });
    return found == std::end(kTypes) ? nullptr : found;
}

// Slot numbers come from the popup's data, so one outside the layout's range gives null, which
// Show and SetAmount ignore.
template <class T>
T* At(const std::vector<T*>& slots, int index) {
    return index >= 0 && index < static_cast<int>(slots.size()) ? slots[index] : nullptr;
}

void Show(VLSDrawable* drawable, bool visible) {
    if (drawable) drawable->SetVisible(visible);
}

void SetAmount(TWBMFontLabel* label, std::int64_t amount) {
    if (label) label->SetText(VLSUtils::FormatNumberWithComma(amount));
}

} // namespace

int TWGeneralAdWidget::adPopupType = 0;

// The countdown is measured from this moment, not from the first frame drawn. The dictionaries
// start empty rather than null, so the rewards can be counted even when the data has none.
TWGeneralAdWidgetModel::TWGeneralAdWidgetModel()
    : createdAt(engine::Clock::Seconds()), rewards(MakeRef<EngineDictionary>()),
      rewardPriority(MakeRef<EngineDictionary>()) {}

void TWGeneralAdWidgetModel::InitWithDictionary(EngineDictionary* data) {
    title = tree::Text(data, "title");
    subTitle = tree::Text(data, "subTitle");
    preTimerText = tree::Text(data, "preTimerText");
    if (EngineDictionary* given = tree::Dictionary(data, "rewards")) rewards = given;
    if (EngineDictionary* given = tree::Dictionary(data, "rewardPriority")) rewardPriority = given;
    if (tree::Has(data, "timer")) {
        timer = static_cast<long>(tree::Int64(data, "timer"));
    } else {
        // Stopping the countdown here keeps OnViewUpdate from taking the zero for a time-out and
        // closing the popup on its first update.
        timer = 0;
        timerRunning = false;
    }
}

long TWGeneralAdWidgetModel::GetRemainingTime() const {
    if (!timerRunning) return 0;
    // With a timer of 30, created at second 1000 and read at second 1012, this is 30 + (1000 -
    // 1012) = 18. Past the end it stays at 0.
    return std::max<long>(0, timer + static_cast<long>(createdAt - engine::Clock::Seconds()));
}

TWGeneralAdWidget::TWGeneralAdWidget(TWGeneralAdWidgetDelegate* widgetDelegate,
                                     TWAdActionTriggeredDelegate* actionDelegate)
    : TWWidgetView(kWidgetName), widgetDelegate(widgetDelegate), actionDelegate(actionDelegate) {}

Owned<TWGeneralAdWidget> TWGeneralAdWidget::CreateWidget(EngineDictionary* data,
                                                         TWGeneralAdWidgetDelegate* widgetDelegate,
                                                         TWAdActionTriggeredDelegate* actionDelegate, int popupType) {
    auto model = std::make_unique<TWGeneralAdWidgetModel>();
    model->InitWithDictionary(data);
    // Shared by all widgets of this class, so building another one changes the type under which an
    // open one reports.
    adPopupType = popupType;
    // An unknown type adds no layout.
    if (const TypeRow* row = FindType(popupType)) model->AddLayout(row->layout);
    auto widget = MakeOwned<TWGeneralAdWidget>(widgetDelegate, actionDelegate);
    widget->LoadFontConfig(kFontConfig);
    widget->initWithModel(std::move(model));
    return widget;
}

std::string TWGeneralAdWidget::LayoutFor(int popupType) {
    const TypeRow* row = FindType(popupType);
    return row ? row->layout : "";
}

std::string TWGeneralAdWidget::AnalyticsActionFor(int popupType) {
    const TypeRow* row = FindType(popupType);
    return row ? row->analyticsAction : "";
}

void TWGeneralAdWidget::ReportAnalytics(const std::string& label) {
    const std::string action = AnalyticsActionFor(adPopupType);
    if (action.empty()) return;
    ReportGUI(action, label, "", TWPlatformEventManager::GetInstance()->getEventAnalyticsName(), "");
}

std::string TWGeneralAdWidget::FormatTimeForDisplay(long seconds) { return VLSDate::StringWithFormat(seconds, "%S"); }

TWGeneralAdWidgetModel* TWGeneralAdWidget::Model() const { return GetModel<TWGeneralAdWidgetModel>(); }

// Returns the drawable for a layout entry, or null for an entry this widget doesn't use. Reward
// labels and icons are appended in the order the entries arrive, and that position is the slot
// that rewardPriority refers to; reordering them in a layout moves rewards to other icons.
VLSDrawable* TWGeneralAdWidget::CreateEntry(const LayoutEntry& entry) {
    const TWGeneralAdWidgetModel* model = Model();
    if (entry.type == "Button") {
        if (entry.name == "CloseBtn") {
            closeButton = AddButton(entry, {this, &TWGeneralAdWidget::CloseButtonClicked});
            MakeEasyToHit(closeButton);
            return closeButton;
        }
        // A layout names this button for its purpose; all three names lead to the same answer.
        if (entry.name == "Continue" || entry.name == "Collect" || entry.name == "WatchAd")
            return continueButton = AddButton(entry, {this, &TWGeneralAdWidget::ContinueAction});
        return nullptr;
    }
    if (entry.type == "Label") {
        if (entry.name == "Title") return AddLabel(entry, model ? model->title : "");
        if (entry.name == "SubTitle") return AddLabel(entry, model ? model->subTitle : "");
        if (entry.name == "Timer") return timerLabel = AddLabel(entry);
        if (entry.NameContains("RewardType")) return rewardTypeLabels.emplace_back(AddLabel(entry));
        return nullptr;
    }
    // Reward art starts out hidden, and OnInitcompleted shows just what the rewards call for.
    const auto hidden = [this, &entry] {
        VLSBasicObject* sprite = AddSprite(entry);
        sprite->SetVisible(false);
        return sprite;
    };
    if (entry.type == "RewardLabel" && entry.NameContains("RewardType"))
        return rewardLabels.emplace_back(AddLabel(entry));
    if (entry.type == "RewardType" && entry.NameContains("RewardIcon")) return rewardIcons.emplace_back(hidden());
    if (entry.type == "RewardSingle" && entry.NameContains("RewardIcon"))
        return singleRewardIcons.emplace_back(hidden());
    if (entry.type == "RewardBg" && entry.NameContains("SingleRewardBg")) return singleRewardBackground = hidden();
    if (entry.type == "RewardBg" && entry.NameContains("CombinationRewardBg"))
        return combinationRewardBackground = hidden();
    return nullptr;
}

void TWGeneralAdWidget::OnInitcompleted() {
    const TWGeneralAdWidgetModel* model = Model();
    const int count = model ? model->rewards->Count() : 0;
    if (count > 0) {
        // One reward asks for the single presentation; two or more fill their own slots and share
        // the combination background.
        for (const auto& [key, amount] : *model->rewards) ShowReward(key, tree::Int64(amount.Get()), count == 1);
        if (count > 1) Show(combinationRewardBackground, true);
    }
    if (TWAdActionTriggeredDelegate* delegate = actionDelegate) delegate->ViewLoaded();
}

void TWGeneralAdWidget::ShowReward(const std::string& key, std::int64_t amount, bool single) {
    const int slot = GetIndexForReward(key);
    Show(At(rewardIcons, slot), true);
    SetAmount(At(rewardTypeLabels, slot), amount);
    // The slot's ordinary icon and label are already set by now, and they stay in use when the
    // layout has no single background. With one, they are hidden and the single icon and label of
    // the same slot take their place.
    if (!single || !singleRewardBackground) return;
    Show(singleRewardBackground, true);
    Show(At(rewardIcons, slot), false);
    Show(At(rewardTypeLabels, slot), false);
    Show(At(singleRewardIcons, slot), true);
    SetAmount(At(rewardLabels, slot), amount);
}

int TWGeneralAdWidget::GetIndexForReward(const std::string& rewardKey) const {
    const TWGeneralAdWidgetModel* model = Model();
    return model ? tree::Int(model->rewardPriority.Get(), rewardKey) : 0;
}

void TWGeneralAdWidget::OnViewUpdate() {
    TWGeneralAdWidgetModel* model = Model();
    if (!model || !model->timerRunning || !timerLabel) return;
    const long remaining = model->GetRemainingTime();
    // The label is still written afterwards, so it ends on zero.
    if (remaining == 0) TimedOut();
    timerLabel->SetText(model->preTimerText + FormatTimeForDisplay(remaining));
}

// The exchange gives back the old value: false for the first caller, who may act, and true for
// later ones.
bool TWGeneralAdWidget::TakeAnswer() { return !std::exchange(answered, true); }

void TWGeneralAdWidget::DisableButtons() {
    for (TWButton* button : {continueButton, closeButton})
        if (button) button->DisableTouch();
}

std::pair<int, int> TWGeneralAdWidget::ContinuePoint() const {
    // Without either button the point is (0, 0). The casts drop the fraction, so a centre at 113.7
    // becomes 113.
    const TWButton* button = continueButton ? continueButton : closeButton;
    if (!button) return {0, 0};
    return {static_cast<int>(button->GetCenterX()), static_cast<int>(button->GetCenterY())};
}

void TWGeneralAdWidget::ContinueAction() {
    if (!TakeAnswer()) return;
    // Stopped before the delegate is told, so that the countdown doesn't go on behind the answer.
    if (TWGeneralAdWidgetModel* model = Model()) model->timerRunning = false;
    DisableButtons();
    // The delegate is held weakly and may be null, as it is for a popup made without one;
    // analytics and closing go ahead regardless.
    if (TWAdActionTriggeredDelegate* delegate = actionDelegate) {
        const auto [x, y] = ContinuePoint();
        delegate->ContinueBtnClicked(x, y);
    }
    ReportAnalytics("click");
    if (TWGeneralAdWidgetDelegate* popup = widgetDelegate) popup->CloseButtonClicked();
}

void TWGeneralAdWidget::CloseButtonClicked() {
    if (!TakeAnswer()) return;
    DisableButtons();
    if (TWAdActionTriggeredDelegate* delegate = actionDelegate) {
        const auto [x, y] = ContinuePoint();
        delegate->CloseBtnClicked(x, y);
    }
    ReportAnalytics("close");
    if (TWGeneralAdWidgetDelegate* popup = widgetDelegate) popup->CloseButtonClicked();
}

void TWGeneralAdWidget::TimedOut() {
    // The countdown isn't stopped here, so OnViewUpdate can call again on later frames with 0
    // seconds left.
    if (timedOut) return;
    timedOut = true;
    // A button may have answered already; then neither the delegate nor the popup hears of the
    // time-out.
    if (!TakeAnswer()) return;
    if (TWAdActionTriggeredDelegate* delegate = actionDelegate) delegate->ShowAdtimedOut();
    if (TWGeneralAdWidgetDelegate* popup = widgetDelegate) popup->CloseButtonClicked();
}

} // namespace tarnwick
