/*
 * Answers quest conditions about one keno draw: number keys go through a table that pairs each
 * with a field, while the machine key is matched as whole text.
 */
#include "features/challenges/TWKenoAction.h"

#include "features/challenges/TWQuestActionKeys.h"

namespace tarnwick {
namespace {

using quest_keys::Relation;

// The field stands on the left of the comparison: with a bet of 2000, "kbc_5000" holds for Less
// and fails for Greater.
const quest_keys::NumericKey<TWKenoAction> kKenoKeys[] = {
    {"KBC", "kbc_", true, true, [](const TWKenoAction& a) { return a.betAmount; }},
    {"KR", "kr_", false, true, [](const TWKenoAction& a) -> std::int64_t { return a.results; }},
    {"KWC", "kwc_", true, true, [](const TWKenoAction& a) { return a.winAmount; }},
};

} // namespace

bool TWKenoAction::EqualValidation(std::string type, std::string value) {
    if (type == "KM") return value == machineId;
    return quest_keys::Compare(kKenoKeys, *this, type, value, Relation::Equal);
}

bool TWKenoAction::LessThanValidation(std::string type, std::string value) {
    return quest_keys::Compare(kKenoKeys, *this, type, value, Relation::Less);
}

bool TWKenoAction::GreaterThanValidation(std::string type, std::string value) {
    return quest_keys::Compare(kKenoKeys, *this, type, value, Relation::Greater);
}

// Update types other than the two amounts count the draw itself, as 1.
std::int64_t TWKenoAction::UpdateCount(std::string updateType) {
    if (updateType == "bet_amount") return betAmount;
    if (updateType == "win_amount") return winAmount;
    return 1;
}

} // namespace tarnwick
