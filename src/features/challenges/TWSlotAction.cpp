/*
 * Answers quest conditions about one slot spin and tells how much an objective grows. Comparisons
 * go through a table of number keys, with the machine id matched as text and the scaled bet
 * compared as a float. The find methods search the winning lines by full symbol text and the shown
 * symbols by number. `FindValueCount` also stores what it counted among the shown symbols for
 * `UpdateCount` to hand back, so the count has to be asked for first. The trigger collects a
 * spin's values, builds the action and offers it to the quest manager.
 */
#include "features/challenges/TWSlotAction.h"

#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "features/challenges/TWQuestActionKeys.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace tarnwick {
namespace {

using quest_keys::Relation;

const quest_keys::NumericKey<TWSlotAction> kKeys[] = {
    {"SGT", "sgt_", false, true, [](const TWSlotAction& a) -> std::int64_t { return a.gameType; }},
    {"SBT", "sbt_", false, true, [](const TWSlotAction& a) -> std::int64_t { return a.betType; }},
    {"SBC", "sbc_", true, true, [](const TWSlotAction& a) { return a.betAmount; }},
    {"SR", "sr_", false, true, [](const TWSlotAction& a) -> std::int64_t { return a.results; }},
    {"SWT", "swt_", false, true, [](const TWSlotAction& a) -> std::int64_t { return a.winType; }},
    {"SWC", "swc_", true, true, [](const TWSlotAction& a) { return a.winAmount; }},
};

constexpr const char* kMachineKey = "SM";
// Kept out of the table, which compares whole numbers, while a scaled bet can have a fraction.
constexpr const char* kScaledBetKey = "SWX";
constexpr const char* kWinSymbolsKey = "SWS";
constexpr const char* kSpinSymbolsKey = "SS";

// Single precision on purpose: a bet of 100 scaled by 0.01 must come out as exactly 1.
bool CompareScaledBet(std::int64_t bet, float scale, const std::string& value, Relation relation) {
    // The bet is scaled, the value is not: at 0.01 a bet of 500 becomes 5, equal to "swx_5" and
    // less than "swx_6".
    const float scaled = static_cast<float>(bet) * scale;
    const auto number = static_cast<float>(TWQuestAction::ConvetValue<std::int64_t>(value, "swx_"));
    switch (relation) {
    case Relation::Equal: return scaled == number;
    case Relation::Less: return scaled < number;
    case Relation::Greater: return scaled > number;
    }
    return false;
}

} // namespace

TWSlotAction::TWSlotAction(std::string machineId, int gameType, int betType, std::int64_t betAmount, int results,
                           int winType, std::int64_t winAmount, WinSymbols winSymbols, EngineArray* spinSymbols,
                           float betScale)
    : machineId(std::move(machineId)), gameType(gameType), betType(betType), results(results), winType(winType),
      betAmount(betAmount), winAmount(winAmount), winSymbols(std::move(winSymbols)), spinSymbols(spinSymbols),
      betScale(betScale) {}

bool TWSlotAction::EqualValidation(std::string type, std::string value) {
    if (type == kMachineKey) return value == machineId;
    if (type == kScaledBetKey) return CompareScaledBet(betAmount, betScale, value, Relation::Equal);
    return quest_keys::Compare(kKeys, *this, type, value, Relation::Equal);
}

bool TWSlotAction::LessThanValidation(std::string type, std::string value) {
    if (type == kScaledBetKey) return CompareScaledBet(betAmount, betScale, value, Relation::Less);
    return quest_keys::Compare(kKeys, *this, type, value, Relation::Less);
}

bool TWSlotAction::GreaterThanValidation(std::string type, std::string value) {
    if (type == kScaledBetKey) return CompareScaledBet(betAmount, betScale, value, Relation::Greater);
    return quest_keys::Compare(kKeys, *this, type, value, Relation::Greater);
}

int TWSlotAction::FindValueIndex(std::string type, std::string value) {
    if (type == kWinSymbolsKey) {
        for (const auto& [line, record] : winSymbols) {
            // The answer is the line's own key, not its place in the iteration. Symbols match
            // together with their machine: symbol 3 on "m7" is "m7_3".
            if (GetSlotsSymbol(record.symbol) == value) return line;
        }
    } else if (type == kSpinSymbolsKey) {
        // Here just the number after the last underscore counts, so the machine part of the value
        // is ignored.
        const int symbol = GetSymbolId(value);
        const std::vector<Ref<EngineObject>> shown = tree::Children(spinSymbols);
        for (std::size_t position = 0; position < shown.size(); ++position) {
            if (tree::Int(shown[position]) == symbol) return static_cast<int>(position);
        }
    }
    return -1;
}

int TWSlotAction::FindValueCount(std::string type, std::string value) {
    int count = 0;
    if (type == kWinSymbolsKey) {
        // Summed in 64 bits and clamped at the end, so large recurrences do not wrap round in the
        // int result.
        std::int64_t sum = 0;
        for (const auto& [line, record] : winSymbols) {
            if (GetSlotsSymbol(record.symbol) == value) sum += record.recurrence;
        }
        count = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    } else if (type == kSpinSymbolsKey) {
        const int symbol = GetSymbolId(value);
        for (EngineObject* shown : tree::Children(spinSymbols)) count += tree::Int(shown) == symbol ? 1 : 0;
        // Kept under the exact value text, for `UpdateCount` to find by the same text. A repeated
        // count replaces the old one rather than adding to it.
        if (count > 0) symbolCounts[value] = count;
    }
    return count;
}

std::int64_t TWSlotAction::UpdateCount(std::string updateType) {
    if (updateType == "incrementer") return 1;
    if (updateType == "bet_amount") return betAmount;
    if (updateType == "win_amount") return winAmount;
    // Other types are taken as symbol texts: once "m7_3" has been counted 4 times in the spin,
    // that type gives 4. A symbol not counted, or not shown, gives 0.
    const auto found = symbolCounts.find(updateType);
    if (found != symbolCounts.end()) return found->second;
    engine::Log("No symbol found");
    return 0;
}

bool TWSlotAction::CheckGenre(std::string genre) { return genre == "SLOTS"; }

std::string TWSlotAction::GetSlotsSymbol(int symbol) const { return machineId + "_" + std::to_string(symbol); }

int TWSlotAction::GetSymbolId(const std::string& text) {
    const std::size_t underscore = text.rfind('_');
    // "m7_3" gives 3 and, without an underscore, "12" gives 12; text with no leading number there
    // gives 0.
    return std::atoi(text.c_str() + (underscore == std::string::npos ? 0 : underscore + 1));
}

// Starts from the defaults through the delegated constructor, so a null source leaves a trigger
// that holds just those.
TWSlotActionTrigger::TWSlotActionTrigger(const TWSlotActionTrigger* other) : TWSlotActionTrigger() {
    if (!other) return;
    machineId = other->machineId;
    betAmount = other->betAmount;
    winAmount = other->winAmount;
    gameType = other->gameType;
    betType = other->betType;
    results = other->results;
    winType = other->winType;
    winSymbols = other->winSymbols;
    // A new array rather than the other's, so adding to one trigger's list does not change the
    // other's.
    spinSymbols = MakeRef<EngineArray>();
    for (EngineObject* symbol : tree::Children(other->spinSymbols)) spinSymbols->Add(symbol);
}

void TWSlotActionTrigger::TriggerSlotAction() {
    // The `Ref` holds the action until the offer returns; nothing here keeps it afterwards.
    const Ref<TWSlotAction> action = MakeRef<TWSlotAction>(machineId, gameType, betType, betAmount, results, winType,
                                                           winAmount, winSymbols, spinSymbols, TWSlotAction::kBetScale);
    TWQuestManager::GetInstance()->TriggerAction(action);
}

} // namespace tarnwick
