/*
 * Keeps the player's balance and XP in step with the server while a provider game is open. A timer
 * polls the server, and the values in each successful reply are stored before XP for newly
 * reported bets is added on top. The timer pointer doubles as state: while it is set a reply
 * belongs to ordinary play, and once it is null the reply either finishes a pending exit or is
 * just booked, as providerExitPending decides. A quick exit has its own success callback, which
 * books the last reply and refreshes the HUD.
 */
#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "display/tween/EaseNames.h"
#include "display/tween/Tweener.h"
#include "engine/base/Log.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSTimer.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

#include <cinttypes>

// The outside provider's slot games book their coins on the server: while one is open, the balance is polled every
// ten seconds, and what the provider's bets were worth in XP is added here.

using namespace tarnwick;

namespace whitelabel {
namespace {

constexpr double kHeartbeatSeconds = 10.0;
constexpr int kResultDelayFrames = 120;
constexpr const char* kRefreshMethod = "User.refreshAristocratData";

// Sends the sink totals the delegate holds, as strings inside one JSON parameter. The ordinary
// poll and the quick exit share this request and differ just in the success callback.
void SendHeartbeatRequest(Callback onSuccess, Callback onFailure) {
    const TWGameDelegate& delegate = GameDelegate();
    const Ref<EngineDictionary> sinks = MakeRef<EngineDictionary>();
    sinks->Set("aristocratSinkCount", EngineString::Create(std::to_string(delegate.getAristocratSinkCount())));
    sinks->Set("aristocratSink", EngineString::Create(std::to_string(delegate.getAristocratSink())));
    velisto::JSONRPCClient::CallServerMethodWithHashing(
        std::move(onSuccess), std::move(onFailure), PlayerService().getFBSecretKey(),
        PlayerService().GetCurrentServerTime(), kRefreshMethod,
        {PlayerKey(), velisto::VLSJSONParser::GetJsonString(sinks.Get()), velisto::TWGenericUtils::GetPlatform(),
         velisto::TWGenericUtils::GetGameVersion()});
}

} // namespace

void WLGameDelegate::StartTimersForAristocrat() {
    // Stopping first keeps a second start from leaving two timers polling at once. No request goes
    // out here, so the first poll comes with the first tick.
    StopTimersForAristocrat();
    providerExitPending = false;
    setAristocratFirstSinkRecorded(false);
    setUserDataUpdateTimer(velisto::VLSTimer::setTimerWithDurationInMainThread(
        kHeartbeatSeconds, Callback(this, [this] { PollServerHeartbeatForAristocrat(); }), true));
}

bool WLGameDelegate::StopTimersForAristocrat() {
    velisto::VLSTimer* timer = getUserDataUpdateTimer();
    if (!timer) return false;
    // Invalidated before the pointer is dropped, since a repeating timer could no longer be
    // reached through it. The null pointer is also what tells the reply callbacks that polling has
    // ended.
    timer->invalidate();
    setUserDataUpdateTimer(nullptr);
    return true;
}

void WLGameDelegate::PollServerHeartbeatForAristocrat() {
    SendHeartbeatRequest(Callback(this, &WLGameDelegate::AristocratServerUpdateCallbackSuccess),
                         Callback(this, &WLGameDelegate::AristocratServerUpdateCallbackFailed));
}

bool WLGameDelegate::StopAllFunctionforQuickExit() {
    const bool wasRunning = StopTimersForAristocrat();
    if (wasRunning)
        SendHeartbeatRequest(Callback(this, &WLGameDelegate::QuickStopUserDataCallback),
                             Callback(this, &WLGameDelegate::AristocratServerUpdateCallbackFailed));
    return wasRunning;
}

void WLGameDelegate::UpdateUserBlobWithAristocratData(EngineObject* reply) {
    engine::Log("aristocrat time based economy  Data: %s", velisto::VLSJSONParser::GetJsonString(reply).c_str());
    const EngineDictionary* data = tree::Dictionary(reply, "data");
    WLUserData& record = PlayerRecord();
    if (tree::Has(data, "coins")) {
        record.ForceSetLocalCoins(tree::Int64(data, "coins"));
        record.setCoinBalanceForAristocrat(tree::Int64(data, "coins"));
    }
    if (tree::Has(data, "aristocratLastBetAmount"))
        record.setLastBetForAristocrat(tree::Int64(data, "aristocratLastBetAmount"));
    // The server's XP is set before the loop below adds to it; the other way round this line would
    // wipe out the XP just added.
    if (tree::Has(data, "xp")) record.ForceSetLocalXP(tree::Int64(data, "xp"));
    if (tree::Has(data, "paidCoins")) record.ForceSetPaidCoins(tree::Int64(data, "paidCoins"));
    if (tree::Has(data, "aristocratSink")) setAristocratSink(tree::Int64(data, "aristocratSink"));
    if (tree::Has(data, "aristocratSinkCount"))
        setAristocratSinkCount(static_cast<int>(tree::Int64(data, "aristocratSinkCount")));
    if (const std::int64_t win = tree::Int64(data, "aristocratLeaderboardWin"); win >= 1)
        TWGame::GetLeaderboardManager()->SetUserLeaderboard(win);
    engine::Log("aristocrat time based economy: sink count: %d", getAristocratSinkCount());
    engine::Log("aristocrat time based economy: sink amount: %" PRId64, getAristocratSink());
    // A reply without a count reports no new bets: the kept count belongs to bets already paid in XP.
    if (!tree::Has(data, "aristocratSinkCount")) {
        if (data) TWGame::GetUserData()->UpdateParameterDict(data);
        return;
    }
    // A count of 0 skips the loop, so the division never sees a zero divisor. With a sink of 900
    // and a count of 3, XP for 300 coins is added three times.
    for (int i = 0; i < getAristocratSinkCount(); ++i) {
        const std::int64_t average = getAristocratSink() / getAristocratSinkCount();
        Casino().AddXPForCoinAmount(average);
        engine::Log("aristocrat time based economy: average sink: %" PRId64, average);
    }
    if (data) TWGame::GetUserData()->UpdateParameterDict(data);
}

void WLGameDelegate::QuickStopUserDataCallback(EngineObject* reply) {
    UpdateUserBlobWithAristocratData(reply);
    if (auto* hud = GenericHud()) hud->RefreshHUD(false);
}

void WLGameDelegate::ResetLastUserBetForceFully() {
    // Both callbacks are empty: the reply is ignored, and the last bet held in the player record
    // stays as it is.
    velisto::JSONRPCClient::CallServerMethodWithParams({}, {}, "User.resetLastBet", {PlayerKey()});
}

void WLGameDelegate::DelayedNotifyResultToCasino() { Casino().NotifyResultToCasino(nullptr); }

void WLGameDelegate::AristocratServerUpdateCallbackSuccess(EngineObject* reply) {
    UpdateUserBlobWithAristocratData(reply);
    WLUserData& record = PlayerRecord();
    // The reply is booked first, so the last bet tested here already includes what it brought. The
    // flag then holds the event back until it is cleared again.
    if (!getAristocratFirstSinkRecorded() && record.getLastBetForAristocrat() > 0) {
        setAristocratFirstSinkRecorded(true);
        TWGame::GetInstance()->HandleEvent("FIRST_MACHINE_SINK_EVENT");
    }
    if (getUserDataUpdateTimer()) {
        WatchProviderShortage();
        Casino().NotifyResultToCasino(nullptr);
        return;
    }
    // A poll that outlived its game for another reason (a quick exit to a new machine) only books its reply.
    if (!providerExitPending) return;
    // The back button waited for this poll: the way out can go on now.
    providerExitPending = false;
    HideLoadSpinner(kProviderExitSpinner);
    HandleHudButtons(kBackButton);
    velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kResultDelayFrames,
                               Callback(this, &WLGameDelegate::DelayedNotifyResultToCasino));
    PlayerService().UserDataRefreshServer("", nullptr);
}

/// Reports the moment the player cannot cover the provider's last bet, once until the coins are back.
void WLGameDelegate::WatchProviderShortage() {
    WLUserData& record = PlayerRecord();
    // With a last bet of 500, a balance of 300 is reported once and later polls stay quiet; at 500
    // or more the mark is cleared, so the next drop is reported again.
    const std::int64_t lastBet = record.getLastBetForAristocrat();
    const bool reported = record.getOOCShownForAristocrat() != 0;
    if (Casino().GetPrimaryCurrency() < lastBet && !reported) {
        Casino().NotifyOutOfCoinsToCasino(lastBet, 0, true);
        record.setOOCShownForAristocrat(1);
    } else if (Casino().GetPrimaryCurrency() >= lastBet && reported) {
        record.setOOCShownForAristocrat(0);
    }
}

void WLGameDelegate::AristocratServerUpdateCallbackFailed() {
    // While the timer runs a failed poll is simply dropped, as the next tick asks again. A failed
    // quick exit ends here too when no exit is pending.
    if (getUserDataUpdateTimer() || !providerExitPending) return;
    // The last poll before leaving failed: the game comes back, and so does the heartbeat.
    providerExitPending = false;
    HideLoadSpinner(kProviderExitSpinner);
    Casino().SetVisibleHTMLViews(true);
    Casino().EnableAllHUDButtons();
    // StartTimersForAristocrat clears this flag, so it is carried across the restart; otherwise a
    // resumed game could fire FIRST_MACHINE_SINK_EVENT a second time.
    const bool firstSinkRecorded = getAristocratFirstSinkRecorded();
    StartTimersForAristocrat();
    setAristocratFirstSinkRecorded(firstSinkRecorded);
}

} // namespace whitelabel
