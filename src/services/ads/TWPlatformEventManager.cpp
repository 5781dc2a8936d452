/*
 * Picks the rule to act on when the game reports an event and performs its action, within limits
 * per session and per day, a cooldown and an optional condition on how often the event has
 * occurred. Rules are dictionaries in lists, and their progress is written into the rules
 * themselves, so that a later report can pass over a spent rule and reach the next. Occurrences
 * are counted apart, by `UpdateEventLocally`, which must run before the check if the present event
 * is to count toward the condition. The rule acted on becomes the current event, on which the day
 * count and a cancellation then work. Day counts live in the user defaults, and the daily check
 * starts them afresh.
 */
#include "services/ads/TWPlatformEventManager.h"

#include "core/TWGame.h"
#include "data/player/TWUserDataManager.h"
#include "display/tween/Tweener.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "services/ads/GADAdEvents.h"
#include "services/ads/RewardedVideoResponseDelegateHandler.h"
#include "services/device/TWGenericUtils.h"
#include "ui/popups/TWPopupScreen.h"

namespace tarnwick {
namespace {

using velisto::VLSString;
using velisto::VLSUserDefaults;

constexpr char kTriggerEvent[] = "triggerEvent";
constexpr char kTriggerAction[] = "triggerAction";
constexpr char kTriggerCondition[] = "triggerCondition";
// `ActOnRule` writes this count and the flag below into the rule's own dictionary, so a rule's
// progress lives only as long as that dictionary.
constexpr char kActionTriggerCount[] = "actionTriggerCount";
constexpr char kActionPerformed[] = "actionPerformed";
constexpr char kRepeatCountPerSession[] = "repeatCountPerSession";
constexpr char kRepeatCountPerDay[] = "repeatCountPerDay";
constexpr char kHouseAdAction[] = "House Ad";
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kDelayedActionFrames = 30;

// "spin" and "win" would give "spin_win". The same key finds the list of rules and names the entry
// in the day counter, so both must be built here.
std::string RuleKey(const std::string& type, const std::string& parameter) { return type + "_" + parameter; }

EngineDictionary* ActionOf(const EngineDictionary* rule) { return tree::Dictionary(rule, kTriggerAction); }

std::int64_t ServerTime() {
    const TWUserDataManager* playerService = TWGame::GetUserDataManager();
    return playerService ? playerService->GetCurrentServerTime() : 0;
}

/// The day window's counts; null before the first daily check, or when the stored value is no dictionary.
EngineDictionary* DayCounter() {
    return tree::Dictionary(velisto::UserDefaults().getEngineObject(TWPlatformEventManager::kDayCounterKey));
}

/// A rule whose condition is met has acted for its share of the cycle.
bool IsSpent(const EngineDictionary* rule) {
    if (!TWPlatformEventManager::CheckForActionAlreadyPerformed(rule)) return false;
    // Without a session limit one turn is the rule's whole share; with a limit of 3 the rule keeps
    // its turn until its count is 3.
    const int perSession = TWPlatformEventManager::GetRepeatCountPerSessionForEvent(rule);
    return perSession == 0 ||
           (perSession >= 1 && perSession == TWPlatformEventManager::GetActionTriggerCountForEvent(rule));
}

Ref<TWPlatformEventManager>& PlatformEventManagerInstance() {
    // The holder is never destroyed, so no release runs at program exit. `Purge` only empties it,
    // and the next `GetInstance` fills it again.
    static auto* instance = new Ref<TWPlatformEventManager>;
    return *instance;
}

} // namespace

TWPlatformEventManager* TWPlatformEventManager::GetInstance() {
    Ref<TWPlatformEventManager>& instance = PlatformEventManagerInstance();
    if (!instance) instance = Ref<TWPlatformEventManager>::Adopt(new TWPlatformEventManager);
    return instance;
}

void TWPlatformEventManager::Purge() { PlatformEventManagerInstance() = nullptr; }

// Observing begins with construction, so notices posted before the first `GetInstance` do not
// reach this class.
TWPlatformEventManager::TWPlatformEventManager() { AddObservers(); }

TWPlatformEventManager::~TWPlatformEventManager() = default;

void TWPlatformEventManager::AddObservers() {
    velisto::TWGenericUtils::LogCustomMessage("AddObservers");
    velisto::Observe(kRulesArrived, this, &TWPlatformEventManager::HandleServerResponseOnMainThread);
    velisto::Observe(kCheckAndResetEventCount, this, &TWPlatformEventManager::CheckAndResetEventCountForTheDay);
    // What the rewarded-video adapter tells of its videos.
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdOpened(), this,
                     &TWPlatformEventManager::HandleRewardVideoAdOpen);
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdClosedWithReward(), this,
                     &TWPlatformEventManager::HandleRewardVideoAdClosedWithReward);
    velisto::Observe(GADRewardVideoEvents::RewardBasedVideoAdClosed(), this,
                     &TWPlatformEventManager::HandleRewardVideoAdClose);
}

void TWPlatformEventManager::setEventReward(EngineDictionary* reward) { eventReward = reward; }
void TWPlatformEventManager::setRewardPriority(EngineDictionary* priority) { rewardPriority = priority; }
void TWPlatformEventManager::setActionToTrigger(EngineDictionary* action) { actionToTrigger = action; }
void TWPlatformEventManager::setCurrentEventDetails(EngineDictionary* rule) { currentEventDetails = rule; }
void TWPlatformEventManager::setEventStatus(EngineDictionary* status) { eventStatus = status; }
void TWPlatformEventManager::setYoutubeLinks(EngineArray* links) { youtubeLinks = links; }

void TWPlatformEventManager::setRewardedAdResponseDelegate(std::unique_ptr<TWRewardedAdResponseDelegate> delegate) {
    rewardedAdResponseDelegate = std::move(delegate);
}

EngineArray* TWPlatformEventManager::GetRules(const std::string& ruleKey) const {
    const auto found = events.find(ruleKey);
    return found == events.end() ? nullptr : found->second.Get();
}

// Walks the rules in list order and acts on at most one. The result is that of the action; it is
// also false when nothing was done and when the action was delayed.
bool TWPlatformEventManager::CheckAndPerformActionForEvent(const std::string& type, const std::string& parameter) {
    // The flag speaks of this call alone, so it is cleared even when the event turns out to have
    // no rules.
    maxLimitReached = false;
    const std::string ruleKey = RuleKey(type, parameter);
    // Held: an action may report events of its own, and a rules reply may replace the list.
    const Ref<EngineArray> rules = GetRules(ruleKey);
    if (!rules || rules->IsEmpty()) return false;
    const int count = rules->Count();
    for (int index = 0; index < count; ++index) {
        const Ref<EngineDictionary> rule = tree::Dictionary(rules->At(index));
        if (!rule) continue;
        const std::string triggerEvent = tree::Text(rule, kTriggerEvent);
        if (triggerEvent != parameter) continue;
        // Limits are tested before the cooldown, so the limit popup can appear while a cooldown
        // runs, but only for an event whose status is set.
        if (CheckForEventPerDayCount(ruleKey, rule) || CheckForRewardedVideoPerDayMaxLimit(rule) ||
            CheckSessionLimitReachedForEvent(rule)) {
            if (GetEventStatus(type, triggerEvent)) {
                maxLimitReached = true;
                ShowMaxLimitReachedPopup();
            }
        } else if (CheckForCoolDownTimeAndSessionCount(rule)) {
            // A rule without a condition does not pass through `IsSpent`: it acts on each report
            // until a limit or the cooldown stops it.
            const bool hasCondition = tree::Has(rule, kTriggerCondition);
            if (!hasCondition ||
                (TriggerConditionSatisfied(tree::Dictionary(rule, kTriggerCondition), triggerEvent, type) &&
                 !IsSpent(rule))) {
                return ActOnRule(ruleKey, rule, index == count - 1, rules);
            }
        }
        // A rule still owed its turn holds back those behind it: of two rules A and B for the same
        // event, B is looked at only once A has acted in this cycle.
        if (!CheckForActionAlreadyPerformed(rule)) return false;
    }
    return false;
}

bool TWPlatformEventManager::ActOnRule(const std::string& ruleKey, EngineDictionary* rule, bool isLast,
                                       EngineArray* rules) {
    // Progress is written before the action runs, so an event that the action itself reports
    // already meets the new count. A delayed action is counted here too, when it is scheduled.
    const int newCount = GetActionTriggerCountForEvent(rule) + 1;
    rule->Set(kActionTriggerCount, VLSString::createWithInt(newCount));
    rule->Set(kActionPerformed, VLSString::createWithBool(true));
    // With a limit of 2, the last rule's first turn leaves the flags alone and its second clears
    // them.
    const int perSession = GetRepeatCountPerSessionForEvent(rule);
    // The last rule has had its turn: the cycle starts again from the first, whose counts stay.
    if (isLast && (perSession == 0 || perSession == newCount)) ClearActionPerformedFlagForEvent(rules);

    // Occurrences of the session's event types start again from 0 once a rule acts, so their
    // conditions count from the last action and not from the start of the session.
    ClearGameSessionEvents();
    // The current event must be set before the action is performed, because
    // `HandleActionCancelled` and `UpdateCurrentEventTriggerCount` work on whatever is current.
    setCurrentEventDetails(rule);
    setCurrentEventName(ruleKey);
    // This also calls off an action still waiting for its tween: `PerformHeldAction` does nothing
    // when it finds null.
    setActionToTrigger(nullptr);
    if (delayAction) {
        setActionToTrigger(ActionOf(rule));
        velisto::Tweener::AddTween(velisto::kTweenEaseNone, 0, 1, kDelayedActionFrames,
                                   Callback(this, &TWPlatformEventManager::PerformHeldAction));
        return false;
    }
    return PerformAction(ActionOf(rule));
}

void TWPlatformEventManager::PerformHeldAction() {
    if (!actionToTrigger) return;
    // A reference of its own keeps the action alive while it is performed, since it may report an
    // event that replaces or clears `actionToTrigger`.
    const Ref<EngineDictionary> held = actionToTrigger;
    PerformAction(held);
    // Performed once: a second delayed rule that replaced it has its own tween, and must not run twice.
    if (actionToTrigger == held) actionToTrigger = nullptr;
}

void TWPlatformEventManager::UpdateEventLocally(const std::string& type, const std::string& parameter) {
    // Events during the cooldown are not counted, so they cannot build up toward a condition that
    // would be met as soon as it ends.
    if (!CooldownTimeExpired() || parameter.empty()) return;
    ++eventTriggerCount[type][parameter];
}

// Takes the parameter first and the type second, the reverse of `UpdateEventLocally`; both are
// strings, so a swap compiles and finds 0. It uses `find` because `[]` would add an entry for each
// question asked.
int TWPlatformEventManager::GetTriggerCount(const std::string& parameter, const std::string& type) const {
    const auto byType = eventTriggerCount.find(type);
    if (byType == eventTriggerCount.end()) return 0;
    const auto count = byType->second.find(parameter);
    return count == byType->second.end() ? 0 : count->second;
}

int TWPlatformEventManager::GetRepeatCountPerSessionForEvent(const EngineDictionary* rule) {
    return tree::Int(ActionOf(rule), kRepeatCountPerSession);
}

int TWPlatformEventManager::GetMaxCountPerDayForEvent(const EngineDictionary* rule) {
    return tree::Int(ActionOf(rule), kRepeatCountPerDay);
}

int TWPlatformEventManager::GetActionTriggerCountForEvent(const EngineDictionary* rule) {
    return tree::Int(rule, kActionTriggerCount);
}

bool TWPlatformEventManager::CheckForActionAlreadyPerformed(const EngineDictionary* rule) {
    return tree::Bool(rule, kActionPerformed);
}

int TWPlatformEventManager::GetEventTriggerCountForDay(const std::string& ruleKey) const {
    return tree::Int(DayCounter(), ruleKey);
}

// The count belongs to the rule key, so rules in one list share it: with limits of 2 and 5, a
// count of 2 stops the first rule while the second goes on to 5. A limit of 0 means none.
bool TWPlatformEventManager::CheckForEventPerDayCount(const std::string& ruleKey, const EngineDictionary* rule) const {
    const int max = GetMaxCountPerDayForEvent(rule);
    return max > 0 && GetEventTriggerCountForDay(ruleKey) >= max;
}

// These caps belong to the kind of action, not to the rule: rules that play rewarded videos are
// measured together against one stored play count, and house ads against another. A cap of 0
// switches the test off, and other actions have no cap here.
bool TWPlatformEventManager::CheckForRewardedVideoPerDayMaxLimit(const EngineDictionary* rule) const {
    const std::string action = tree::Text(ActionOf(rule), "action");
    if (action == kRewardVideoAction) {
        return rewardedVideoCapForDay >= 1 &&
               velisto::UserDefaults().getInt(kRewardedVideoPlayCountKey) >= rewardedVideoCapForDay;
    }
    if (action == kHouseAdAction) {
        velisto::TWGenericUtils::LogCustomMessage("Check for max day limit");
        return inhouseAdCapForDay > 0 && velisto::UserDefaults().getInt(kInhouseAdPlayCountKey) >= inhouseAdCapForDay;
    }
    return false;
}

bool TWPlatformEventManager::CheckSessionLimitReachedForEvent(const EngineDictionary* rule) {
    const int perSession = GetRepeatCountPerSessionForEvent(rule);
    return perSession >= 1 && GetActionTriggerCountForEvent(rule) >= perSession;
}

bool TWPlatformEventManager::CheckForCoolDownTimeAndSessionCount(const EngineDictionary* rule) const {
    if (!CooldownTimeExpired()) return false;
    const int perSession = GetRepeatCountPerSessionForEvent(rule);
    // The exact opposite of `CheckSessionLimitReachedForEvent`; change both together, or a rule at
    // its limit would be judged differently by the two.
    return perSession < 1 || GetActionTriggerCountForEvent(rule) < perSession;
}

bool TWPlatformEventManager::CooldownTimeExpired() const { return ServerTime() >= cooldownEndTime; }

void TWPlatformEventManager::EnableCooldownTimer() { cooldownEndTime = ServerTime() + cooldownTime; }

// Moving the end to the present is enough, because `CooldownTimeExpired` counts the end time
// itself as expired.
void TWPlatformEventManager::DisableCooldownTimer() { cooldownEndTime = ServerTime(); }

// Compares the occurrences counted so far with the condition's count; it changes nothing, so it
// may be asked repeatedly.
bool TWPlatformEventManager::TriggerConditionSatisfied(const EngineDictionary* triggerCondition,
                                                       const std::string& parameter, const std::string& type) const {
    const int occurrences = GetTriggerCount(parameter, type);
    const int count = tree::Int(triggerCondition, "count");
    const std::string condition = tree::Text(triggerCondition, "condition");
    if (condition == "isEqualTo") return occurrences == count;
    if (condition == "isGreaterThan") return occurrences > count;
    if (condition == "isLessThan") return occurrences < count;
    // With a count of 3 this holds at 0, 3 and 6 occurrences, so also before any was counted. A
    // count of 0 is handled apart because the remainder by 0 is undefined.
    if (condition == "MOD") return count == 0 ? occurrences == 0 : occurrences % count == 0;
    return false;
}

// Only the flags are cleared. The trigger counts go on across cycles, which is what keeps the
// session limits in force.
void TWPlatformEventManager::ClearActionPerformedFlagForEvent(const EngineArray* rules) {
    for (EngineDictionary* rule : tree::Each<EngineDictionary>(rules)) {
        rule->Set(kActionPerformed, VLSString::createWithBool(false));
    }
}

void TWPlatformEventManager::ClearGameSessionEvents() {
    for (const std::string& type : gameSessionEvents) eventTriggerCount.erase(type);
}

void TWPlatformEventManager::ClearAllEvents() {
    // Must come before the list of session types is emptied, as it walks that list to find the
    // counts to erase. Counts of other types remain.
    ClearGameSessionEvents();
    gameSessionEvents.clear();
    gameSessionEventKeys.clear();
    pendingLobbyPopups.clear();
    events.clear();
}

bool TWPlatformEventManager::GetEventStatus(const std::string& type, const std::string& triggerEvent) const {
    return tree::Bool(tree::Dictionary(eventStatus, type), triggerEvent);
}

// `ActOnRule` does not raise the day count; this separate call does, for the event that is current
// at that moment, so it must come before another rule takes its place. It does nothing until the
// daily check has created the counter.
void TWPlatformEventManager::UpdateCurrentEventTriggerCount() {
    const EngineDictionary* counter = DayCounter();
    if (!counter) return;
    // The count is raised in a new dictionary, which then replaces the stored one.
    EngineDictionary* counted = EngineDictionary::CreateFrom(counter);
    counted->Set(currentEventName, VLSString::createWithInt(tree::Int(counter, currentEventName) + 1));
    velisto::UserDefaults().setEngineObject(counted, kDayCounterKey);
    VLSUserDefaults::safeSynchronize();
}

void TWPlatformEventManager::CheckAndResetEventCountForTheDay() {
    const std::int64_t now = ServerTime();
    const EngineDictionary* counter = DayCounter();
    bool reset = counter == nullptr;
    if (counter && counter->Contains(kDayStartKey)) {
        // A day is 86,400 seconds from the stored start, not a calendar day: with a start of 1000,
        // the time 87,399 still gives 0 and 87,400 gives 1. The next window starts at the time of
        // the check that resets it.
        reset = (now - tree::Int64(counter, kDayStartKey)) / kSecondsPerDay >= 1;
    }
    if (!reset) return;
    // The counts per rule key share a dictionary with the start time and go with it; the two play
    // counts are stored apart and need their own reset below.
    velisto::UserDefaults().RemoveObjectForKey(kDayCounterKey);
    EngineDictionary* fresh = EngineDictionary::Create();
    fresh->Set(kDayStartKey, VLSString::createWithLongLong(now));
    velisto::UserDefaults().setEngineObject(fresh, kDayCounterKey);
    velisto::UserDefaults().setInt(0, kRewardedVideoPlayCountKey);
    velisto::UserDefaults().setInt(0, kInhouseAdPlayCountKey);
    VLSUserDefaults::safeSynchronize();
    // Sent after the save, so a handler that reads the counts finds those of the new day.
    TWGame::GetInstance()->HandleEvent("RESET_SURVEY_COUNT");
}

// Takes back the marks `ActOnRule` left on the current rule: a count of 2 returns to 1, and the
// cleared flag gives the rule its turn again. Call it at most once for an action, since the rule
// stays current and a second call would lower the count again.
void TWPlatformEventManager::HandleActionCancelled() {
    EngineDictionary* rule = currentEventDetails;
    if (!rule) return;
    rule->Set(kActionTriggerCount, VLSString::createWithInt(GetActionTriggerCountForEvent(rule) - 1));
    rule->Set(kActionPerformed, VLSString::createWithBool(false));
}

} // namespace tarnwick
