/*
 * Checks one blackjack result against quest conditions and hands it to the quests. A trigger is
 * filled field by field first, then TriggerBlackJackAction copies it into an action, whose
 * validations share one table of numeric keys.
 */
#include "features/challenges/TWBlackJackAction.h"

#include "features/challenges/TWQuestActionKeys.h"
#include "features/challenges/TWQuestManager.h"

namespace tarnwick {
namespace {

using quest_keys::Relation;

// The machine is a text and so has no row here; EqualValidation handles it before the table is
// searched.
const quest_keys::NumericKey<TWBlackJackAction> kBlackJackKeys[] = {
    {"BJBC", "bjbc_", true, true, [](const TWBlackJackAction& a) { return a.betAmount; }},
    {"BJR", "bjr_", false, true, [](const TWBlackJackAction& a) -> std::int64_t { return a.results; }},
    {"BJD", "bjd_", false, false, [](const TWBlackJackAction& a) -> std::int64_t { return a.deal; }},
    {"BJWC", "bjwc_", true, true, [](const TWBlackJackAction& a) { return a.winAmount; }},
    {"BJHS", "bjhs_", false, true, [](const TWBlackJackAction& a) -> std::int64_t { return a.handState; }},
};

} // namespace

// One value may list several machines, so the machine key matches by containment.
bool TWBlackJackAction::EqualValidation(std::string type, std::string value) {
    if (type == "BJM") return quest_keys::Contains(value, machineId);
    return quest_keys::Compare(kBlackJackKeys, *this, type, value, Relation::Equal);
}

bool TWBlackJackAction::LessThanValidation(std::string type, std::string value) {
    return quest_keys::Compare(kBlackJackKeys, *this, type, value, Relation::Less);
}

bool TWBlackJackAction::GreaterThanValidation(std::string type, std::string value) {
    return quest_keys::Compare(kBlackJackKeys, *this, type, value, Relation::Greater);
}

std::int64_t TWBlackJackAction::UpdateCount(std::string updateType) {
    if (updateType == "bet_amount") return betAmount;
    if (updateType == "win_amount") return winAmount;
    // Any update type other than the two amounts counts the result as one.
    return 1;
}

void TWBlackJackActionTrigger::TriggerBlackJackAction() {
    // The action is a counted copy, so changing the trigger afterwards does not alter what the
    // quests were given. Several neighbouring arguments are plain integers, so a swapped pair
    // would still compile.
    const Ref<TWBlackJackAction> action =
        MakeRef<TWBlackJackAction>(machineId, results, betAmount, deal, handState, winAmount);
    TWQuestManager::GetInstance()->TriggerAction(action);
}

} // namespace tarnwick
