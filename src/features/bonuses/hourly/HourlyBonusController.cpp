#include "features/bonuses/hourly/HourlyBonusController.h"

#include "casino/CasinoAccess.h"
#include "features/bonuses/hourly/HourlyBonusModel.h"
#include "features/bonuses/hourly/HourlyBonusView.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/device/TWGenericUtils.h"

using tarnwick::TWUserDataManager;

namespace velisto {
namespace {

/// A tap makes the first request and at most this many more.
constexpr int kRetries = 2;

} // namespace

void HourlyBonusController::OnControllerAdded() {
    Observe(TWUserDataManager::HourlyBonusCollect, this, &HourlyBonusController::HourlyBonusCollect);
}

void HourlyBonusController::OnControllerRemoved() { StopObserving(TWUserDataManager::HourlyBonusCollect, this); }

void HourlyBonusController::ControllerUpdate(long long) {
    if (auto* view = GetView<HourlyBonusView>()) view->OnViewUpdate();
}

void HourlyBonusController::OnCollectButtonClick() {
    retryCount = 0;
    collecting = true;
    TWGenericUtils::ShowCustomLoader("ProgressSpinner");
    RequestPayout();
}

void HourlyBonusController::RequestPayout() {
    const auto* model = GetModel<HourlyBonusModel>();
    whitelabel::PlayerService().SetHourlyBonus(true, model ? model->amount : 0, biHourlyRewardCurrency, nullptr);
}

void HourlyBonusController::HourlyBonusCollect(EngineObject* result) {
    if (!collecting) return;
    auto* view = GetView<HourlyBonusView>();
    if (tree::Bool(result)) {
        collecting = false;
        TWGenericUtils::HideCustomLoader();
        if (delegate) delegate->OnHBCollectButtonClick(collectionOrigin);
        if (view) view->OnCollectSuccess();
        return;
    }
    if (++retryCount <= kRetries) return RequestPayout();
    collecting = false;
    TWGenericUtils::HideCustomLoader();
    if (view) view->OnCollectFail();
    // A collect whose answers were lost or came damaged has been paid all the same, and the record that an answered
    // collect brings never comes: the balance on show would stay short of the server's by the bonus until the next
    // start. Once the tries are over, so that no record read before a later one's payment can land after it, the
    // record is fetched as after an answer, and the HUD shows what it holds.
    whitelabel::PlayerService().ShowBalanceOfNextRecord();
}

void HourlyBonusController::WatchAD() {
    if (delegate) delegate->HBWatchAD();
}

void HourlyBonusController::TakeSurvey() {
    if (delegate) delegate->HBTakeSurvey();
}

void HourlyBonusController::OnTimerFinish() {
    if (delegate) delegate->OnHBTimerFinish();
}

} // namespace velisto
