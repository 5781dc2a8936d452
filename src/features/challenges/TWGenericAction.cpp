/*
 * Answers whether something the player did matches a quest condition, given as a key and a value
 * in text. Machine, purchase item and price are compared by their own rules, and the remaining
 * keys go through one shared table. The trigger packs its fields into an action and hands it to
 * the quest manager.
 */
#include "features/challenges/TWGenericAction.h"

#include "features/challenges/TWQuestActionKeys.h"
#include "features/challenges/TWQuestManager.h"

#include <cstdlib>

namespace tarnwick {
namespace {

using quest_keys::Relation;

constexpr const char* kLevelKey = "GLU";
constexpr const char* kPriceKey = "GPDP";

const quest_keys::NumericKey<TWGenericAction> kGenericKeys[] = {
    {"GBC", "gbc_", false, true, [](const TWGenericAction& a) -> std::int64_t { return a.bonusType; }},
    {"GBCV", "gbcv_", true, true, [](const TWGenericAction& a) { return a.bonusAmount; }},
    {"GG", "gg_", false, true, [](const TWGenericAction& a) -> std::int64_t { return a.giftType; }},
    {"GGA", "gga_", true, true, [](const TWGenericAction& a) { return a.giftAmount; }},
    {kLevelKey, "glu_", true, true, [](const TWGenericAction& a) { return a.level; }},
    {"GET", "get_", true, false, [](const TWGenericAction& a) -> std::int64_t { return a.eventType; }},
};

} // namespace

bool TWGenericAction::EqualValidation(std::string type, std::string value) {
    if (type == "GMU") return value == machineId;
    if (type == "GPII") return value == purchaseItem;
    // Equality compares the price as text, so "5" and "5.0" differ here, though they are equal in
    // the numeric comparisons below.
    if (type == kPriceKey) return value == purchasePrice;
    return quest_keys::Compare(kGenericKeys, *this, type, value, Relation::Equal);
}

// The price runs the other way from the other keys: "less" asks for a price above the value.
bool TWGenericAction::LessThanValidation(std::string type, std::string value) {
    // With a value of "1.99", a price of "4.99" passes this check and "0.99" does not.
    if (type == kPriceKey) return std::atof(purchasePrice.c_str()) > std::atof(value.c_str());
    return quest_keys::Compare(kGenericKeys, *this, type, value, Relation::Less);
}

bool TWGenericAction::GreaterThanValidation(std::string type, std::string value) {
    if (type == kPriceKey) return std::atof(purchasePrice.c_str()) < std::atof(value.c_str());
    return quest_keys::Compare(kGenericKeys, *this, type, value, Relation::Greater);
}

int TWGenericAction::FindValueCount(std::string type, std::string value) {
    // Only the level key can count here, and a level that was never set matches nothing.
    if (type != kLevelKey || level == kNone) return 0;
    return level == ConvetValue<std::int64_t>(value, "glu_") ? 1 : 0;
}

std::int64_t TWGenericAction::UpdateCount(std::string updateType) {
    if (updateType == "bonus_amount") return bonusAmount;
    if (updateType == "gift_amount") return giftAmount;
    // Any other update type counts the action itself, once, whatever its amounts are.
    return 1;
}

void TWGenericActionTrigger::TriggerGenericAction() {
    const Ref<TWGenericAction> action = MakeRef<TWGenericAction>(bonusType, bonusAmount, giftType, giftAmount, level,
                                                                 machineId, purchaseItem, purchasePrice, eventType);
    TWQuestManager::GetInstance()->TriggerAction(action);
}

} // namespace tarnwick
