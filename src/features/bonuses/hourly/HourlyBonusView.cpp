/*
 * Joins the two faces of the hourly bonus, the countdown and the collect button, and decides which
 * is shown. Each face reports to this view, which passes taps and the timer's end to the
 * controller; the controller answers a collect with OnCollectSuccess or OnCollectFail.
 * OnViewUpdate drives the countdown, whose callbacks swap the faces during the same call. A
 * refresh stores its data at once but leaves that swap to the next update.
 */
#include "features/bonuses/hourly/HourlyBonusView.h"

#include "casino/CasinoAccess.h"
#include "core/TWPlatformSDKManager.h"
#include "features/bonuses/hourly/HourlyBonusController.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "services/ads/TWPlatformEventManager.h"
#include "ui/widgets/TWWidgetsManager.h"

using tarnwick::TWPlatformSDKManager;

namespace velisto {
namespace {

/// The quest engine's kind of bonus for the hourly one.
constexpr int kHourlyBonusKind = 0;
/// As the events service names the bonus.
constexpr char kHourlyBonusType[] = "Hourly";

// A face ignores EnableTouch while it is hidden, so it must be made visible first. In the other
// order it would appear but not take taps.
template <class Face>
void Show(Face* face, bool shown) {
    if (!face) return;
    if (shown) {
        face->SetVisibility(true);
        face->EnableTouch();
    } else {
        face->DisableTouch();
        face->SetVisibility(false);
    }
}

} // namespace

Owned<HourlyBonusView> HourlyBonusView::Create(const std::string& name, std::unique_ptr<TWWidgetModel> model,
                                               HourlyBonusControllerDelegate* delegate) {
    Owned<HourlyBonusView> view = MakeWidget<HourlyBonusView>(std::move(model), name);
    TWWidgetsManager::Register<HourlyBonusController>(view.get(), name + "Container", true, delegate);
    return view;
}

void HourlyBonusView::OnInitcompleted() {
    const auto* model = GetModel<HourlyBonusModel>();
    if (!model) return;

    auto timerModel = std::make_unique<HBTimerModel>(model->endTime, model->adAvailable);
    timerModel->AddLayout(model->faceLayout.name, model->faceLayout.sheetCount);
    auto timer = MakeOwned<HBTimerView>("WatchADView", this);
    // The faces read this flag while they build their layout, so it has to be there before
    // initWithModel.
    timer->setWatchAdWithTimerEnabledTimerView(watchAdWithTimer);
    timer->initWithModel(std::move(timerModel));
    timerView = AddTouchableWidget(std::move(timer));

    auto collectModel = std::make_unique<HBCollectRewardModel>(model->amount);
    collectModel->AddLayout(model->faceLayout.name, model->faceLayout.sheetCount);
    auto collect = MakeOwned<HBCollectRewardView>("CollectRewardView", this);
    collect->setWatchAdWithTimerEnabledRewardView(watchAdWithTimer);
    collect->initWithModel(std::move(collectModel));
    collectView = AddTouchableWidget(std::move(collect));

    if (!watchAdWithTimer) Show(timerView.Get(), false);
    Show(collectView.Get(), false);
    Show(timerView.Get(), true);
    // Comes last because it can call back into this view at once: if the bonus is already due,
    // OnTimerFinish shows the collect face, which must exist by then.
    timerView->SetTimer();
}

void HourlyBonusView::OnViewUpdate() {
    if (!timerView) return;
    if (timerShown) timerView->SetTimer();
    if (refreshPending) {
        // Must be set before SetTimer, which calls SwitchView before it returns. With time left,
        // that call brings up the timer face and clears the flag. If the time is up, OnTimerFinish
        // runs instead and the flag waits for the next countdown.
        switchPending = true;
        timerView->SetTimer();
        refreshPending = false;
    }
}

// The faces hold their own copies of the end time and the amount, so each is updated besides the
// model. Setting timerShown starts the countdown's updates again after a finish has stopped them.
void HourlyBonusView::RefreshHourlyBonus(std::int64_t amount, bool adAvailable) {
    if (auto* model = GetModel<HourlyBonusModel>()) model->RefreshHBModel(amount, adAvailable);
    if (timerView) timerView->RefreshHBTime();
    if (collectView) collectView->RefreshHourlyBonusAmount(amount);
    SwitchTimerView(adAvailable);
    refreshPending = true;
    timerShown = true;
}

void HourlyBonusView::SwitchTimerView(bool adAvailable) {
    if (timerView) timerView->SwitchTimerView(adAvailable);
}

void HourlyBonusView::HandleWatchAdButton() {
    if (timerView) timerView->HandleWatchAdButton();
}

void HourlyBonusView::ShowTimerFace() {
    Show(collectView.Get(), false);
    timerShown = true;
    Show(timerView.Get(), true);
}

void HourlyBonusView::OnCollectSuccess() {
    // The new end time has to be in place before the countdown runs again. With the old one,
    // already past, the next SetTimer would report a finish and bring the collect face back.
    if (auto* timerModel = timerView ? timerView->GetModel<HBTimerModel>() : nullptr)
        timerModel->endTime = whitelabel::PlayerService().getHBEndTime();
    ShowTimerFace();
    TWPlatformSDKManager::GetInstance()->SetUserAttributeHourlyBonusReady(false);
    tarnwick::TWPlatformEventManager::GetInstance()->TriggerBonusCollect(kHourlyBonusType);
    const auto* model = GetModel<HourlyBonusModel>();
    if (auto* challenges = tarnwick::TWGame::GetDailyChallengeManager(); challenges && model)
        challenges->TriggerBonusAction(kHourlyBonusKind, model->amount);
}

// The collect face switched its touch off when it was tapped, so the player can try again only
// after this.
void HourlyBonusView::OnCollectFail() {
    if (collectView) collectView->EnableTouch();
}

void HourlyBonusView::OnTimerFinish() {
    if (auto* controller = GetController<HourlyBonusController>()) controller->OnTimerFinish();
    // Clearing timerShown stops OnViewUpdate from calling SetTimer, which would otherwise report
    // the same finish on every update.
    if (!watchAdWithTimer) {
        Show(timerView.Get(), false);
        timerShown = false;
    }
    Show(collectView.Get(), true);
    TWPlatformSDKManager::GetInstance()->SetUserAttributeHourlyBonusReady(true);
}

// The timer calls this each time it finds time remaining, so the flag limits the swap to once per
// refresh.
void HourlyBonusView::SwitchView() {
    if (!switchPending) return;
    Show(collectView.Get(), false);
    Show(timerView.Get(), true);
    switchPending = false;
}

void HourlyBonusView::WatchAD() {
    if (auto* controller = GetController<HourlyBonusController>()) controller->WatchAD();
}

void HourlyBonusView::OnCollectButtonClick() {
    auto* controller = GetController<HourlyBonusController>();
    if (!controller) return;
    // The controller hands this point to its delegate when the collect succeeds, so it is stored
    // before the request goes out.
    if (collectView) controller->setCollectionOrigin(collectView->GetColletOrgin());
    controller->OnCollectButtonClick();
}

} // namespace velisto
