/*
 * Decides which placements act when something happens in the game, and counts the popups they
 * open. Initialize works out the player's day and session and loads the records, which register
 * themselves by trigger and by action name. A trigger event looks up its records and either feeds
 * an amount window or runs PerformAction, which activates a record or, if one with its action name
 * is active, passes the candidates of that name on to open popups or set conditions. Counts are
 * kept in the user defaults, those per day under the day number from Initialize.
 */
#include "services/ads/TWPlacementManager.h"

#include "core/FeatureDelegates.h"
#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWPlacementsVO.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/NumberBox.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "services/ads/TWPlacementObject.h"
#include "services/device/TWGenericUtils.h"

#include <cstdio>

namespace velisto {
namespace {

constexpr const char* kSheet = "placements";
constexpr const char* kSessionKey = "TWPlacementManager::TW_DAILY_SESSION_COUNT";
constexpr const char* kTriggerEventKey = "TA";
constexpr const char* kWindowSizeKey = "size";
constexpr std::int64_t kSecondsPerDay = 86400;
/// A joining date of this many digits or more is in milliseconds.
constexpr std::size_t kMillisecondDigits = 13;

/// The placements registered under the name, in sheet order.
std::vector<Ref<TWPlacementsVO>> Registered(const EngineDictionary* map, const std::string& name) {
    return tree::Each<TWPlacementsVO>(map->Get(name));
}

// Placements may share a name; the first one creates the array and the rest are appended. The same
// record registered twice is listed twice.
void Register(EngineDictionary* map, const std::string& name, TWPlacementsVO* placement) {
    auto* placements = dynamic_cast<EngineArray*>(map->Get(name));
    if (!placements) {
        placements = EngineArray::Create();
        map->Set(name, placements);
    }
    placements->Add(placement);
}

// The first match wins when several records have the same action name.
TWPlacementsVO* FindByActionName(const EngineArray* placements, const std::string& actionName) {
    for (TWPlacementsVO* placement : tree::Each<TWPlacementsVO>(placements)) {
        if (placement->actionName == actionName) return placement;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<TWPlacementManager> TWPlacementManager::instance;

TWPlacementManager::TWPlacementManager()
    : activeList(MakeRef<EngineArray>()), cumulativeQueueList(MakeRef<EngineArray>()),
      checkActionMap(MakeRef<EngineDictionary>()), triggerMap(MakeRef<EngineDictionary>()),
      cumulativeAmounts(MakeRef<EngineDictionary>()), currentActionsQueue(MakeRef<EngineArray>()) {}

TWPlacementManager::~TWPlacementManager() = default;

TWPlacementManager* TWPlacementManager::GetInstance() {
    if (!instance) instance.reset(new TWPlacementManager);
    return instance.get();
}

// The next GetInstance builds an empty manager that needs Initialize again, and pointers obtained
// earlier are no longer valid.
void TWPlacementManager::Purge() { instance.reset(); }

void TWPlacementManager::setDelegateHandler(TWPlacementDelegateHandler* handler) { delegateHandler = handler; }

void TWPlacementManager::setPlacementsDataArray(EngineArray* placements) { placementsDataArray = placements; }

void TWPlacementManager::setActiveFeatureName(EngineString* name) { activeFeatureName = name; }

void TWPlacementManager::Initialize() {
    // The order matters: clearing after the load would lose the new registrations, and the session
    // compares its stored day with daysSinceJoining.
    ForgetPlacements();
    daysSinceJoining = GetNumberOfDays();
    InitializeSession();
    // Building each record registers it in the maps.
    EngineArray* placements = tarnwick::TWGame::GetGameDataManager()->GetVOArray<TWPlacementsVO>(kSheet);
    // An empty array stands in for a missing sheet, so there is a list to walk, with nothing in
    // it.
    setPlacementsDataArray(placements ? placements : EngineArray::Create());
}

// A reload that does not purge the engine loads the sheet again: the records of the last load would otherwise stay
// registered beside the new ones, and each would act once more at every moment.
void TWPlacementManager::ForgetPlacements() {
    for (EngineArray* list : {activeList.Get(), cumulativeQueueList.Get(), currentActionsQueue.Get()}) list->Clear();
    for (EngineDictionary* map : {checkActionMap.Get(), triggerMap.Get(), cumulativeAmounts.Get()}) map->Clear();
}

// Whole days between joining and the last login. A joining date of 1700000000000 has 13 digits and
// becomes 1700000000; with a last login of 1700200000 the difference is 200000 seconds, which
// gives day 2. Without a last login the result is 0.
long TWPlacementManager::GetNumberOfDays() const {
    tarnwick::TWUserDataManager* players = tarnwick::TWGame::GetUserDataManager();
    const tarnwick::TWUserData* record = players ? players->getTWUserObject() : nullptr;
    const EngineDictionary* parameters = record ? record->getParameters() : nullptr;
    std::string joined = tree::Text(parameters, "joiningDate");
    if (joined.empty()) joined = std::to_string(players ? players->GetCurrentServerTime() : 0);
    std::int64_t joiningDate = EngineString(joined).ToInt64();
    if (joined.size() >= kMillisecondDigits) joiningDate /= 1000;
    std::int64_t lastLogin = tree::Int64(parameters, "lastLogin");
    if (lastLogin == 0) lastLogin = joiningDate;
    return static_cast<long>((lastLogin - joiningDate) / kSecondsPerDay);
}

void TWPlacementManager::InitializeSession() {
    auto* stored = dynamic_cast<EngineDictionary*>(UserDefaults().getEngineObject(kSessionKey));
    const Ref<EngineDictionary> session = MakeRef<EngineDictionary>();
    const std::string today = std::to_string(daysSinceJoining);
    // With day 4 and session 2 stored, a start on day 4 makes it session 3, while a start on day 5
    // stores day 5 and session 1. A stored day later than the current one also just counts on.
    if (!stored || tree::Int64(stored, "day") < daysSinceJoining) {
        session->Set("day", EngineString::Create(today));
        session->Set("session", EngineString::Create("1"));
    } else {
        session->Merge(stored);
        session->Set("session", EngineString::Create(std::to_string(tree::Int(stored, "session") + 1)));
    }
    UserDefaults().setEngineObject(session.Get(), kSessionKey);
    UserDefaults().synchronize();
    sessionOfDay = tree::Int(session.Get(), "session");
}

void TWPlacementManager::ActivateAllPlacementsFor(const std::string& trigger) {
    for (TWPlacementsVO* record : tree::Each<TWPlacementsVO>(placementsDataArray.Get())) {
        if (record->triggerType != ACTIVATE) continue;
        if (record->actionType == ADD_TO_CUMULATIVE_QUEUE) {
            // Records for the cumulative queue join without a status check, and the flag keeps a
            // second call from adding them again.
            if (record->activated) continue;
            record->activated = true;
            cumulativeQueueList->Add(record);
        } else if (GetPlacementStatus(record, trigger, nullptr)) {
            PerformAction(record, trigger);
        }
    }
}

// Takes a record off the active list when one of its condition sets names the event, whatever the
// other sets say. Clearing the flag lets PerformAction add it again later.
void TWPlacementManager::DeactivateAllPlacementsFor(const std::string& eventName) {
    for (TWPlacementsVO* record : tree::Each<TWPlacementsVO>(activeList.Get())) {
        for (EngineDictionary* set : tree::Each<EngineDictionary>(record->condition.Get())) {
            if (tree::Text(set, kTriggerEventKey) != eventName) continue;
            activeList->Remove(record);
            record->activated = false;
            // Leaves only the condition sets of this record; the remaining active records are
            // still examined.
            break;
        }
    }
}

void TWPlacementManager::NotifyEventTriggerToPlacementManager(TWPlacementObject* trigger) {
    if (!trigger) return;
    for (TWPlacementsVO* record : Registered(triggerMap.Get(), trigger->triggerName)) {
        // These records only collect the trigger's amount; they don't go through the status check
        // or PerformAction.
        if (record->actionType == CHECK_CUMULATIVE_QUEUE) {
            UpdateCumulativeActionFor(record, trigger);
        } else if (GetPlacementStatus(record, trigger->triggerName, trigger)) {
            PerformAction(record, trigger->triggerName);
        }
    }
    // Emptied once all records of the trigger have run, so that CheckForDependentActions sees the
    // popups opened earlier in the same trigger but not those of a previous one.
    currentActionsQueue->Clear();
}

void TWPlacementManager::NotifyConditionTriggerToPlacementManager(const std::string& name) {
    conditionTriggers.insert(name);
}

void TWPlacementManager::NotifyGameEventsToPlacementManager(TWGameEvent*) {}

void TWPlacementManager::EnterFeature(const std::string& feature) {
    // One name is held at a time: entering a second feature replaces the first, and ExitFeature
    // doesn't bring it back.
    setActiveFeatureName(EngineString::Create(feature));
}

void TWPlacementManager::ExitFeature() { setActiveFeatureName(nullptr); }

void TWPlacementManager::CoinBalanceOnGameLoad(std::int64_t coins) { coinBalanceAtLoad = coins; }

void TWPlacementManager::AddTriggerPlacement(const std::string& eventName, TWPlacementsVO* placement) {
    if (placement) Register(triggerMap.Get(), eventName, placement);
}

void TWPlacementManager::AddTriggerCheckActionList(const std::string& actionName, TWPlacementsVO* placement) {
    if (placement) Register(checkActionMap.Get(), actionName, placement);
}

// Handles two action types and ignores the rest. Adding to the active list happens once until the
// record is deactivated; checking the list goes on only if an active record has the same action
// name.
void TWPlacementManager::PerformAction(TWPlacementsVO* placement, const std::string&) {
    if (placement->actionType == ADD_TO_ACTIVE_LIST) {
        if (placement->activated) return;
        activeList->Add(placement);
        placement->activated = true;
    } else if (placement->actionType == CHECK_ACTIVE_LIST) {
        if (FindByActionName(activeList.Get(), placement->actionName)) TriggerActionForPlacement(placement);
    }
}

void TWPlacementManager::TriggerActionForPlacement(TWPlacementsVO* placement) {
    const std::string& actionName = placement->actionName;
    for (TWPlacementsVO* candidate : Registered(checkActionMap.Get(), actionName)) {
        // The action name now plays the part of the trigger, and there is no trigger object to go
        // with it.
        if (GetPlacementStatus(candidate, actionName, nullptr)) TriggerActionToGame(candidate);
    }
}

void TWPlacementManager::TriggerActionToGame(TWPlacementsVO* placement) {
    if (placement->actionType == ADD_TO_POPUP) {
        // Held, so that a delegate that replaces itself while it opens the popup still counts it.
        const Ref<TWPlacementDelegateHandler> handler(delegateHandler.Get());
        // Without a handler no popup opens, so nothing is counted or queued.
        if (!handler) return;
        handler->LoadPopup(placement->actionName);
        UpdatePlacementTriggerCount(placement);
        UpdatePlacementPerDayTriggerCount(placement);
        // Queued after LoadPopup, so a dependency check made during that call doesn't find this
        // placement yet.
        currentActionsQueue->Add(placement);
    } else if (placement->actionType == CONDITIONAL_TRIGGER) {
        NotifyConditionTriggerToPlacementManager(placement->actionName);
    }
}

// Counts twice: displayCount belongs to this record in memory, while the stored count is shared by
// records with the same action name and survives a restart.
void TWPlacementManager::UpdatePlacementTriggerCount(TWPlacementsVO* placement) {
    ++placement->displayCount;
    UserDefaults().setInt(UserDefaults().getInt(placement->actionName) + 1, placement->actionName);
    VLSUserDefaults::safeSynchronize();
}

void TWPlacementManager::UpdatePlacementPerDayTriggerCount(TWPlacementsVO* placement) {
    const std::string key = PerDayCountKey(placement->actionName);
    UserDefaults().setInt(UserDefaults().getInt(key) + 1, key);
    VLSUserDefaults::safeSynchronize();
}

void TWPlacementManager::UpdateTriggerCountLocally(const std::string& actionName) {
    UserDefaults().setBool(true, actionName + "_" + TWGenericUtils::GetGameVersion());
    // Adds to the same stored count as UpdatePlacementTriggerCount but leaves displayCount alone.
    // The flag before it is kept per game version.
    UserDefaults().setInt(UserDefaults().getInt(actionName) + 1, actionName);
    VLSUserDefaults::safeSynchronize();
}

void TWPlacementManager::UpdateUserAction(const std::string& actionName) {
    UserDefaults().setBool(true, actionName + "_UserAction");
    VLSUserDefaults::safeSynchronize();
}

std::string TWPlacementManager::PerDayCountKey(const std::string& actionName) const {
    // On day 12 the action "Offer" counts under "Offer_12". A new day means a new key, so the old
    // count needs no reset.
    return actionName + "_" + std::to_string(daysSinceJoining);
}

void TWPlacementManager::UpdateCumulativeActionFor(TWPlacementsVO* record, TWPlacementObject* trigger) {
    if (TWPlacementsVO* entry = FindByActionName(cumulativeQueueList.Get(), record->actionName))
        UpdaeteCumulativeAction(entry, trigger);
}

// Keeps the latest amounts for an action, as many as the first condition set with a "size" allows.
// With size 3 and 10, 20, 30 in the window, an amount of 40 pushes out the 10 and leaves 20, 30,
// 40. Without a size the limit is 0, so each new amount replaces the one before.
void TWPlacementManager::UpdaeteCumulativeAction(TWPlacementsVO* entry, TWPlacementObject* trigger) {
    Ref<EngineArray> window = dynamic_cast<EngineArray*>(cumulativeAmounts->Get(entry->actionName));
    if (!window) window = MakeRef<EngineArray>();
    int size = 0;
    for (EngineDictionary* set : tree::Each<EngineDictionary>(entry->condition.Get())) {
        if (!set->Contains(kWindowSizeKey)) continue;
        size = tree::Int(set, kWindowSizeKey);
        break;
    }
    // Compared unsigned, as the window always was: a negative size never drops an amount.
    if (!window->IsEmpty() && static_cast<unsigned>(window->Count()) >= static_cast<unsigned>(size))
        window->RemoveAt(0);
    window->Add(MakeRef<NumberBox<long>>(static_cast<long>(trigger->amount)).Get());
    // Needed for a window created just now, which the dictionary doesn't hold yet.
    cumulativeAmounts->Set(entry->actionName, window.Get());
}

std::int64_t TWPlacementManager::GetAverageOfCumulativeAmount(const std::string& actionName) const {
    const auto amounts = tree::Each<NumberBox<long>>(cumulativeAmounts->Get(actionName));
    // An action without amounts averages 0, and returning here avoids a division by zero.
    if (amounts.empty()) return 0;
    std::int64_t sum = 0;
    for (const auto& amount : amounts) sum += amount->getValue();
    // Integer division drops the fraction: 10, 20 and 25 give 55 / 3 = 18.
    return sum / static_cast<std::int64_t>(amounts.size());
}

std::int64_t TWPlacementManager::GetLastCumulativeAmount(const std::string& actionName) const {
    const auto amounts = tree::Each<NumberBox<long>>(cumulativeAmounts->Get(actionName));
    // New amounts are added at the end, so the last element is the latest.
    return amounts.empty() ? 0 : amounts.back()->getValue();
}

bool TWPlacementManager::CheckForDependentActions(const std::string& actionName) const {
    // True means that no popup with this action name is in the current queue.
    return !FindByActionName(currentActionsQueue.Get(), actionName);
}

} // namespace velisto
