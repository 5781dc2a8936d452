/*
 * Decides whether a placement may run: its condition is an array of sets, of which one must hold,
 * and a set holds when each of its codes does. A code is looked up in a table of small functions
 * that read the manager's state, the trigger, the stored defaults or the player's coins. Some
 * codes also act while they are tested, setting a name or a flag on the manager, raising display
 * counts or writing the day's key. Testing stops at the first failing code and at the first
 * holding set, so the order of the codes decides whether those effects happen.
 */
#include "casino/TWCasinoManager.h"
#include "core/TWGame.h"
#include "data/config/TWPlacementsVO.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/device/TWGenericUtils.h"

#include <string_view>
#include <unordered_map>

namespace velisto {

/// The condition codes of the placements. They run on every spin, so each is a lookup and a few reads; only "DISCPD"
/// may write, and only when the day has changed.
struct PlacementConditions {
    // What one code is tested with. It borrows the caller's arguments by reference and pointer, so
    // it must not outlive the call it is built for.
    struct Check {
        TWPlacementManager& engine;
        EngineObject* value;
        const std::string& triggerName;
        TWPlacementsVO& placement;
        TWPlacementObject* trigger;

        int Int() const { return tree::Int(value); }
        bool Bool() const { return tree::Bool(value); }
        std::string Text() const { return tree::Text(value); }
    };
    using Condition = bool (*)(const Check&);

    static std::int64_t Coins() { return tarnwick::TWCasinoManager::GetInstance()->GetPrimaryCurrency(); }
    /// Whether `count` is a whole multiple of `of`, at least once over; 0 is a multiple of nothing.
    static bool IsMultiple(long count, int of) { return of != 0 && count >= 1 && count % of == 0; }

    static bool DaysEqual(const Check& c) { return c.engine.daysSinceJoining == c.Int(); }
    static bool DaysMultiple(const Check& c) { return IsMultiple(c.engine.daysSinceJoining, c.Int()); }
    // The named day itself counts: a value of 3 passes on day 3 and on later days.
    static bool DaysOver(const Check& c) { return c.engine.daysSinceJoining >= c.Int(); }
    static bool SessionEqual(const Check& c) { return c.engine.sessionOfDay == c.Int(); }
    static bool SessionMultiple(const Check& c) { return IsMultiple(c.engine.sessionOfDay, c.Int()); }
    static bool SessionOver(const Check& c) { return c.engine.sessionOfDay >= c.Int(); }

    // The result is also left in `facCondition`, which is cleared first so that a missing trigger
    // or a low factor does not leave an earlier success standing. A factor equal to the value
    // passes.
    static bool WinFactor(const Check& c) {
        c.engine.facCondition = false;
        if (!c.trigger || c.trigger->winFactor < tree::Float(c.value)) return false;
        c.engine.facCondition = true;
        return true;
    }

    static bool Flag(const Check& c) { return c.Bool(); }
    static bool DisplayCount(const Check& c) { return c.placement.displayCount < c.Int(); }

    // An effect in the shape of a condition: it raises the counts that "DISC" compares, for the
    // placements listed under the check action the value names. Codes that stand before it in the
    // set guard it, since a failing one ends the test before the counts move.
    static bool RaiseDisplayCounts(const Check& c) {
        const std::vector<Ref<TWPlacementsVO>> placements =
            tree::Each<TWPlacementsVO>(c.engine.checkActionMap->Get(c.Text()));
        for (TWPlacementsVO* placement : placements) ++placement->displayCount;
        return !placements.empty();
    }

    // Reads the day's count without raising it. "Last_" plus the action name remembers which
    // per-day key was used last, so when the key changes the former day's count is removed instead
    // of staying in the store.
    static bool DisplayCountPerDay(const Check& c) {
        const int limit = c.Int();
        if (limit == 0) return false;
        const std::string key = c.engine.PerDayCountKey(c.placement.actionName);
        const int count = UserDefaults().getInt(key);
        const std::string lastKey = "Last_" + c.placement.actionName;
        const std::string last = UserDefaults().getString(lastKey);
        // The key is the same all day: writing it again would save the whole store on every spin for nothing.
        if (last != key) {
            if (!last.empty()) UserDefaults().RemoveObjectForKey(last);
            UserDefaults().setString(key, lastKey);
            VLSUserDefaults::safeSynchronize();
        }
        return count < limit;
    }

    static bool TimeInMachine(const Check& c) {
        const std::int64_t started = tarnwick::TWMachineManager::GetInstance()->getMachineLoadStartTime();
        const std::int64_t now = tarnwick::TWGame::GetUserDataManager()->GetCurrentServerTime();
        // Strictly more than the value: with a start of 1000 and a value of 60, a time of 1060
        // fails and 1061 passes.
        return now - started > c.Int();
    }

    // A false value makes this code fail, whereas a false value lets "OPUA" and "OPGV" pass.
    static bool CoinsGrown(const Check& c) { return c.Bool() && Coins() > c.engine.coinBalanceAtLoad; }
    static bool ConditionRaised(const Check& c) { return c.engine.conditionTriggers.contains(c.Text()); }

    static bool NamePlacement(const Check& c) {
        const std::string name = c.Text();
        if (name.empty()) return false;
        // The name stays set even if a later code of the same set fails.
        c.engine.triggeredPlacementName = name;
        return true;
    }

    static bool TriggerNamed(const Check& c) { return c.triggerName == c.Text(); }
    // As a code of its own this compares with the trigger's amount and does not use the code's
    // value; inside "EA" the same name is a multiplier of the window's newest amount.
    static bool BelowLastBet(const Check& c) { return c.trigger && Coins() < c.trigger->amount; }
    static bool NotAlreadyShown(const Check& c) { return c.engine.CheckForDependentActions(c.Text()); }

    static bool NotAnswered(const Check& c) {
        return !c.Bool() || !UserDefaults().getBool(c.placement.actionName + "_UserAction");
    }

    static bool NotInThisVersion(const Check& c) {
        return !c.Bool() || !UserDefaults().getBool(c.placement.actionName + "_" + TWGenericUtils::GetGameVersion());
    }

    static bool TotalCount(const Check& c) { return UserDefaults().getInt(c.placement.actionName) < c.Int(); }

    // Outside a feature there is no active name, and the code holds whatever its value.
    static bool NotInFeature(const Check& c) {
        const EngineString* feature = c.engine.activeFeatureName.Get();
        return !feature || feature->GetText() != c.Text();
    }

    /// {"AN": window, and one test}: the balance against the window's average or its newest amount.
    static bool WindowTest(const Check& c) {
        const EngineDictionary* test = tree::Dictionary(c.value);
        const std::string window = tree::Text(test, "AN");
        // This key is looked at first, so a test that carries both keys is decided by the average
        // alone.
        if (tree::Has(test, "CBRemainingForActionLessThanAvgBet")) {
            const std::int64_t times = tree::Int(test, "CBRemainingForActionLessThanAvgBet");
            return Coins() < times * c.engine.GetAverageOfCumulativeAmount(window);
        }
        if (tree::Has(test, "CBLessThanLastBet")) {
            const std::int64_t times = tree::Int(test, "CBLessThanLastBet");
            const std::int64_t last = c.engine.GetLastCumulativeAmount(window);
            const std::int64_t coins = Coins();
            // The balance must lie strictly between two neighbouring multiples: with 3 times and a
            // last amount of 100, balances from 201 to 299 pass, 200 and 300 do not. A last amount
            // of 0 leaves no room between them and fails.
            return coins < last * times && coins > last * (times - 1);
        }
        return false;
    }

    // An unknown code gives null, which `CheckForCondition` turns into a failure, so a set naming
    // a code that is not in the table does not hold.
    static Condition Find(const std::string& code) {
        // Built on the first call only. The keys are views of string literals, which live as long
        // as the program; a view of a temporary string would dangle.
        static const std::unordered_map<std::string_view, Condition> kCodes = {
            {"DE", &DaysEqual},
            {"DM", &DaysMultiple},
            {"DO", &DaysOver},
            {"SE", &SessionEqual},
            {"SM", &SessionMultiple},
            {"SO", &SessionOver},
            {"FAC", &WinFactor},
            {"FLAG", &Flag},
            {"DISC", &DisplayCount},
            {"UDISC", &RaiseDisplayCounts},
            {"DISCPD", &DisplayCountPerDay},
            {"TE", &TimeInMachine},
            {"CBG", &CoinsGrown},
            {"CFT", &ConditionRaised},
            {"TPN", &NamePlacement},
            {"TA", &TriggerNamed},
            {"CA", &TriggerNamed},
            {"EA", &WindowTest},
            {"CBLessThanLastBet", &BelowLastBet},
            {"DINA", &NotAlreadyShown},
            {"OPUA", &NotAnswered},
            {"OPGV", &NotInThisVersion},
            {"LTT", &TotalCount},
            {"NAF", &NotInFeature},
        };
        const auto found = kCodes.find(code);
        return found == kCodes.end() ? nullptr : found->second;
    }
};

// What a set did before one of its codes failed is not undone when the next set is tried.
bool TWPlacementManager::GetPlacementStatus(TWPlacementsVO* placement, const std::string& triggerName,
                                            TWPlacementObject* trigger) {
    if (!placement || !placement->enabled) return false;
    for (EngineObject* set : tree::Children(tree::Array(placement->condition.Get()))) {
        if (CheckAllConditions(tree::Dictionary(set), triggerName, placement, trigger)) return true;
    }
    return false;
}

bool TWPlacementManager::CheckAllConditions(EngineDictionary* set, const std::string& triggerName,
                                            TWPlacementsVO* placement, TWPlacementObject* trigger) {
    // The loop alone would let an empty set pass, and its placement would then run on every
    // trigger.
    if (!set || set->IsEmpty()) return false;
    for (const auto& [code, value] : *set) {
        if (!CheckForCondition(code, value.Get(), triggerName, placement, trigger)) return false;
    }
    return true;
}

bool TWPlacementManager::CheckForCondition(const std::string& code, EngineObject* value, const std::string& triggerName,
                                           TWPlacementsVO* placement, TWPlacementObject* trigger) {
    const PlacementConditions::Condition condition = PlacementConditions::Find(code);
    // The null tests come first because the braces bind a reference to `*placement`.
    return condition && placement && condition({*this, value, triggerName, *placement, trigger});
}

} // namespace velisto
