/*
 * Shows the rewards held by a model and pays out the coins once. While the layout is built, the
 * last character of an entry's name decides whether it shows coins, reward points or nothing. The
 * collect buttons and the closing popup share one collect step, guarded by `collected`. If the
 * coins can fly, the popup closes when the HUD reports their landing, otherwise at once. Unloading
 * detaches the widget from the HUD and may then leave the machine.
 */
#include "features/bonuses/popups/RewardCollectionWidget.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "core/TWGameDelegate.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUtils.h"
#include "net/assets/RemoteImageWidget.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "ui/popups/TWPopupTextsManager.h"

using velisto::LayoutEntry;
using velisto::VLSDrawable;

namespace tarnwick {

void RewardCollectionWidgetModel::Track(const std::string& action) const {
    // Callers need no check of their own. The model from CreateForForceUpdate sets no screen, for
    // example, so its calls end here.
    if (analyticsScreen.empty()) return;
    TarnwickAnalyticsManager::GetInstance()->TrackGUI(analyticsScreen, action, analyticsElement, std::to_string(coins),
                                                      std::to_string(rewardPoints), "", TrackingTarget::All);
}

velisto::Owned<RewardCollectionWidget> RewardCollectionWidget::CreateForForceUpdate(const std::string& sourceId) {
    auto model = std::make_unique<RewardCollectionWidgetModel>();
    // With 0 here no slot is filled, and collecting credits nothing and closes the popup directly.
    // A positive amount takes the middle place, as the reward points stay 0.
    model->coins = tree::Int64(whitelabel::GameData().getGameConfig(), "forceUpdateReward");
    model->fontConfigFile = "RewardCollectionWidgetFontConfig.json";
    model->AddLayout("RewardCollectionWidget_layout_widget");
    model->title = PopupText("ForceUpdateRewardCollectionTitle");
    model->message = PopupText("ForceUpdateRewardCollectionMessage");
    model->sourceId = sourceId;
    model->collectionState = RewardCollectionState::ForceUpdate;
    return velisto::MakeWidget<RewardCollectionWidget>(std::move(model));
}

void RewardCollectionWidget::OnViewLoad() { Model().Track("trigger"); }

void RewardCollectionWidget::OnViewUnload() {
    Model().Track("close");
    // FlyCoins handed `this` to the HUD, which must not call back into a widget that has gone.
    if (auto* hud = whitelabel::GenericHud()) hud->ClearCollectCoinsFromDelegate();
    auto* casino = TWGame::GetCustomeGameDelegate<whitelabel::WLGameDelegate>();
    if (!casino || !casino->getExitMachineAfterRewardCollection()) return;
    // Reset before the back button is handled, so that one request leaves the machine only once.
    casino->setExitMachineAfterRewardCollection(false);
    casino->HandleHudButtons(TWGameDelegate::kBackButton);
}

// One reward kind fills the middle place, two the outer ones: coins on the left, reward points on the right.
std::optional<RewardCollectionWidget::Slot> RewardCollectionWidget::GetSlot(char number) const {
    // With 500 coins and no points, only '2' yields a slot. With 500 coins and 20 points, '1'
    // yields the coins, '3' the points, and '2' nothing. With neither, no number does.
    const RewardCollectionWidgetModel& model = Model();
    const Slot coins{model.coinsTitle, model.coins, model.coinIcon, true};
    const Slot points{model.rewardPointsTitle, model.rewardPoints, model.rewardPointsIcon, false};
    const bool hasCoins = model.coins > 0;
    const bool hasPoints = model.rewardPoints > 0;
    if (hasCoins && hasPoints) {
        if (number == '1') return coins;
        if (number == '3') return points;
    } else if (number == '2' && (hasCoins || hasPoints)) {
        return hasCoins ? coins : points;
    }
    return std::nullopt;
}

VLSDrawable* RewardCollectionWidget::CreateEntry(const LayoutEntry& entry) {
    const RewardCollectionWidgetModel& model = Model();
    const Callback collect(this, [this] { OnCollectNowButtonClicked(); });
    return Build(entry,
                 {
                     {"Button", "ContinueBtn", AsButton(collect)},
                     {"Button", "CollectNowBtn", AsButton(collect)},
                     {"Label", "Title", AsLabel(model.title)},
                     {"Label", "Message", AsLabel(model.message)},
                     {"Label", "InfoText1", AsLabel(model.infoText1)},
                     {"Label", "InfoText2", AsLabel(model.infoText2)},
                     {"RewardBg", "*RewardBg*", [this](const LayoutEntry& slot) { return CreateSlotEntry(slot); }},
                     {"Label", "*Reward*", [this](const LayoutEntry& slot) { return CreateSlotEntry(slot); }},
                     {"Rect", "*RewardIconPos*", [this](const LayoutEntry& slot) { return CreateSlotEntry(slot); }},
                 });
}

VLSDrawable* RewardCollectionWidget::CreateSlotEntry(const LayoutEntry& entry) {
    // An entry named "RewardTitle2" asks for slot '2'. The empty name is sorted out first because
    // back() needs at least one character.
    const std::optional<Slot> slot = entry.name.empty() ? std::nullopt : GetSlot(entry.name.back());
    // Places without a reward get no object at all, so the layout can carry all three
    // arrangements.
    if (!slot) return nullptr;
    if (entry.type == "RewardBg") {
        velisto::VLSBasicObject* background = AddSprite(entry);
        background->SetVisible(true);
        return background;
    }
    if (entry.type == "Rect") return AddIcon(entry, *slot);
    if (entry.NameContains("RewardTitle")) return AddLabel(entry, slot->title);
    // The remaining labels show the amount, 1500 as "1,500".
    return AddLabel(entry, velisto::VLSUtils::FormatWithCommas(std::to_string(slot->amount)));
}

VLSDrawable* RewardCollectionWidget::AddIcon(const LayoutEntry& entry, const Slot& slot) {
    auto icon = velisto::MakeOwned<RemoteImageWidget>(entry.name, false);
    icon->InitWithLayoutData(entry);
    icon->InitializeWithPackagedImage(slot.icon, "png", entry.w / 2, entry.h / 2);
    // Kept in layout coordinates as the start of the flight. FlyCoins converts it when the coins
    // leave, and points never fly, so their icon is not recorded.
    if (slot.holdsCoins) coinIconCenter = {entry.x, entry.y};
    return AddWidget(std::move(icon));
}

void RewardCollectionWidget::OnCollectNowButtonClicked() {
    // The close button asks too, unless collecting has switched it off.
    if (std::exchange(collected, true)) return;
    engine::Log("On collect now button clicked");
    const RewardCollectionWidgetModel& model = Model();
    // Must be known before the end of this method, which closes the popup itself when no flight
    // will do so. Reward points alone start no flight and are not credited here.
    const bool flying = model.coins != 0 && FlyCoins();
    if (model.coins != 0)
        whitelabel::GameDelegate().CollectRewardNotifyAll(model.coinsTitle, model.sourceId, model.coins,
                                                          model.collectionState);
    model.Track("collect");
    if (parent) parent->DisableCloseButton();
    DisableTouch();
    // Nothing would end the popup but the coins' landing.
    if (!flying && parent) parent->TriggerClose();
}

bool RewardCollectionWidget::FlyCoins() {
    auto* hud = whitelabel::GenericHud();
    if (!hud) return false;
    // Passing `this` makes CollectionAnimCompleted the end of the flight, and with it the close of
    // the popup.
    hud->CollectCoinsFrom({static_cast<float>(GetWorldCoordinateX(static_cast<int>(coinIconCenter.x))),
                           static_cast<float>(GetWorldCoordinateY(static_cast<int>(coinIconCenter.y)))},
                          this);
    return true;
}

void RewardCollectionWidget::CollectionAnimCompleted(std::string) {
    if (parent) parent->TriggerClose();
}

} // namespace tarnwick
