/*
 * Turns what happens in the game into pairs of event type and parameter and runs them against the
 * rules held in `events`. The plain triggers end in TriggerGameEvent, some of them by way of
 * TriggerEvent, which first stores the request flags. OOC and LOC moments also raise a flag on the
 * sales manager before the event goes out, and that flag has to come down again if nothing opens.
 * Game enter and exit bracket a session in which performed events are remembered. Popups held back
 * for the main lobby are handed over once it is revealed.
 */
#include "casino/CasinoAccess.h"
#include "core/TWGameState.h"
#include "foundation/VLSNotificationCenter.h"
#include "lobby/hud/TWGenericHud.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/ads/TWPlatformEvents.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/sales/SalesAccess.h"
#include "store/sales/TWSalesManager.h"
#include "store/subscriptions/SubscriptionSaleManager.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {
namespace {

using Type = TWPlatformEvents::EventType;
using Name = TWPlatformEvents::PopupName;

} // namespace

// The two request flags are members, so they must be set before TriggerGameEvent runs the rules; a
// direct call to TriggerGameEvent leaves them as they were.
bool TWPlatformEventManager::TriggerEvent(const std::string& type, const std::string& parameter, bool request,
                                          bool secondRequest, bool delay) {
    requestFlag = request;
    secondRequestFlag = secondRequest;
    return TriggerGameEvent(type, parameter, delay);
}

bool TWPlatformEventManager::TriggerGameEvent(const std::string& type, const std::string& parameter, bool delay) {
    // With no rules loaded the event is dropped, not queued, and the caller gets false.
    if (events.empty()) {
        RetryOrReportMissingRules();
        return false;
    }
    skipPendingActions = false;
    delayAction = delay;
    // The local update comes before the check, so the rules are checked against state that already
    // includes this event.
    UpdateEventLocally(type, parameter);
    const int openedBefore = openedCount;
    const bool performed = CheckAndPerformActionForEvent(type, parameter);
    if (performed && isInGameSession) {
        gameSessionEvents.insert(type);
        // Type SlotSpin with parameter SpinCount gives the key SlotSpin_SpinCount, the form that
        // TriggerGameExit passes to GetRules.
        gameSessionEventKeys.insert(type + "_" + parameter);
    }
    EndCoinMomentIfNothingOpened(type, performed, openedBefore);
    delayAction = false;
    return performed;
}

// A performed action alone does not keep the moment on; openedCount must have changed too. If it
// went from 3 to 4 the moment stays, if it is still 3 the moment ends. Only the flag that matches
// the event's type is cleared, so a GameComplete during an OOC moment leaves that moment on.
void TWPlatformEventManager::EndCoinMomentIfNothingOpened(const std::string& type, bool performed, int openedBefore) {
    // A moment left on would keep the next one from starting until some sale happens to close.
    if (performed && openedCount != openedBefore) return;
    if (Sales().getIsLOCMoment() && type == Type::LOC_MOMENT) Sales().setIsLOCMoment(false);
    if (Sales().getIsOOCMoment() && type == Type::OOC_MOMENT) Sales().setIsOOCMoment(false);
}

void TWPlatformEventManager::TriggerGameLaunch() { TriggerEvent(Type::GAME_LAUNCH, "", false, false, false); }

void TWPlatformEventManager::TriggerGameEnter(const std::string& gameType) {
    TriggerGameEvent(Type::GAME_ENTER, gameType, false);
    // Set after the event has run, so the enter event itself is not remembered as part of the
    // session.
    isInGameSession = true;
}

void TWPlatformEventManager::TriggerGameComplete(const std::string& gameType) {
    TriggerGameEvent(Type::GAME_COMPLETE, gameType, false);
}

void TWPlatformEventManager::TriggerGameExit(const std::string& gameType) {
    isInGameSession = false;
    ClearGameSessionEvents();
    for (const std::string& ruleKey : gameSessionEventKeys) {
        if (const EngineArray* rules = GetRules(ruleKey)) ClearActionPerformedFlagForEvent(rules);
    }
    DisableCooldownTimer();
    TriggerGameEvent(Type::GAME_EXIT, gameType, false);
}

void TWPlatformEventManager::TriggerBonusCollect(const std::string& bonusType) {
    TriggerGameEvent(Type::BONUS_COLLECT, bonusType, false);
}

void TWPlatformEventManager::TriggerSpinComplete() { TriggerGameEvent(Type::SLOT_SPIN, "SpinCount", false); }

void TWPlatformEventManager::TriggerPokerDeal() { TriggerGameEvent(Type::POKER_HAND, "HandsPlayed", false); }

void TWPlatformEventManager::TriggerBlackjackDeal() { TriggerGameEvent(Type::BLACKJACK_HAND, "HandsPlayed", false); }

void TWPlatformEventManager::TriggerKenoDraw() { TriggerGameEvent(Type::KENO_DRAW, "RoundsPlayed", false); }

void TWPlatformEventManager::TriggerBingoRoundOver(bool delay) {
    TriggerGameEvent(Type::BINGO_ROUND, "RoundsPlayed", delay);
}

void TWPlatformEventManager::ReportCoinMoment(const char* screen, const std::string& source) const {
    TarnwickAnalyticsManager* analytics = TarnwickAnalyticsManager::GetInstance();
    analytics->TrackInhousePlayerAction(screen, "", source, analytics->GetPrimaryCurrencyName(),
                                        std::to_string(whitelabel::Casino().GetPrimaryCurrency()),
                                        std::to_string(whitelabel::Casino().GetXP()), "", TrackingTarget::All, "");
}

void TWPlatformEventManager::TriggerOOC(const std::string& screen) {
    // Without the test of `events`, TriggerGameEvent would return before it reaches
    // EndCoinMomentIfNothingOpened, and the flag raised below would stay on. A moment already
    // running, of either kind, also swallows this one, analytics included.
    if (events.empty() || Sales().getIsLOCMoment() || Sales().getIsOOCMoment()) return;
    oocTriggered = true;
    Sales().setIsOOCMoment(true);
    setOOCEventAnalyticsName(screen);
    ReportCoinMoment("ooc", screen);
    SubscriptionSaleManager* subscriptions = SubscriptionSaleManager::GetInstance();
    if (subscriptions->ClaimableSubscriptionAvailable()) {
        subscriptions->ShowSubscriptionCollectPopup(true);
        // No sale follows the collect popup, so no sale's closing would end the moment.
        Sales().setIsOOCMoment(false);
        return;
    }
    // The first OOC sends OOCFirstFlow; once HandleGameSink has run after it, the next one sends
    // SaleSubsequentFlow.
    TriggerEvent(Type::OOC_MOMENT, subsequentOOCFlowEnabled ? Name::SALE_SUBSEQUENT_FLOW : Name::OOC_FIRST_FLOW);
}

void TWPlatformEventManager::TriggerLOC(const std::string& screen) {
    if (events.empty()) return;
    Sales().setIsLOCMoment(true);
    setOOCEventAnalyticsName(screen);
    ReportCoinMoment("loc", screen);
    SubscriptionSaleManager* subscriptions = SubscriptionSaleManager::GetInstance();
    // The collect popup takes the place of the LOC event, so the moment is ended here;
    // TriggerGameEvent is not reached to end it.
    if (subscriptions->ClaimableSubscriptionAvailable()) {
        subscriptions->ShowSubscriptionCollectPopup(true);
        Sales().setIsLOCMoment(false);
        return;
    }
    TriggerEvent(Type::LOC_MOMENT, Name::LOC_FIRST_FLOW);
}

// Needs no rules, since `events` is not consulted, and a missing HUD only skips the bubble.
void TWPlatformEventManager::TriggerLOCToolTip(const std::string& screen) {
    ReportCoinMoment("loc", screen);
    if (TWGenericHud* hud = whitelabel::GenericHud()) hud->ShowLOCNotificationBubble();
    // The bubble is all there is to this moment: no sale will close to end it.
    Sales().setIsLOCMoment(false);
}

// The first sink after an OOC switches the flow, whatever its amount; later sinks return at once.
void TWPlatformEventManager::HandleGameSink(std::int64_t /*coins*/) {
    if (!oocTriggered || subsequentOOCFlowEnabled) return;
    subsequentOOCFlowEnabled = true;
    Sales().setSubsequentOOCFlowEnabled(true);
}

void TWPlatformEventManager::MainLobbyRevealed() {
    // Taken into a local list first, so a popup queued while these are being posted lands in the
    // emptied member and cannot upset the loop.
    const std::vector<Ref<TWPopupScreen>> popups = std::move(pendingLobbyPopups);
    pendingLobbyPopups.clear();
    for (const Ref<TWPopupScreen>& popup : popups) {
        velisto::VLSNotificationCenter::sharedNotificationCenter()->postNotification(TWGameState::kAddPopup, popup,
                                                                                     true);
    }
    mainLobbyRevealed = true;
}

} // namespace tarnwick
