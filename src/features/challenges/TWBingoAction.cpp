/*
 * Answers quest conditions about one finished bingo game. A condition comes as a key and a text
 * value; the three validations compare most keys through one shared table of numeric getters,
 * while the machine and the ranks are handled apart because neither is a single number. Counting
 * queries read the lists of texts or pick one of the game's totals.
 */
#include "features/challenges/TWBingoAction.h"

#include "features/challenges/TWQuestActionKeys.h"
#include "foundation/TreeReaders.h"

namespace tarnwick {
namespace {

using quest_keys::Relation;

constexpr const char* kRanksKey = "BCR";

// All three validations read this table, so a new numeric key needs only a row here.
const quest_keys::NumericKey<TWBingoAction> kBingoKeys[] = {
    {"BR", "br_", false, true, [](const TWBingoAction& a) -> std::int64_t { return a.result; }},
    {"BCW", "bcw_", false, true, [](const TWBingoAction& a) -> std::int64_t { return a.bingos; }},
    {"BBA", "bba_", true, true, [](const TWBingoAction& a) { return a.cardCost; }},
    {"BCC", "bcc_", false, true, [](const TWBingoAction& a) -> std::int64_t { return a.cardCount; }},
    {"BD", "bd_", false, true, [](const TWBingoAction& a) -> std::int64_t { return a.daubs; }},
    {"BWXP", "bwxp_", true, true, [](const TWBingoAction& a) { return a.xp; }},
    {"BWP", "bwp_", false, true, [](const TWBingoAction& a) { return a.powerups; }},
    {"BWC", "bwc_", true, true, [](const TWBingoAction& a) { return a.coins; }},
    {"BWSC", "bwsc_", true, true, [](const TWBingoAction& a) { return a.secondary; }},
};

/// Whether some rank stands in that relation to the value's number.
bool AnyRank(const EngineArray* ranks, const std::string& value, Relation relation) {
    // One matching rank is enough, so opposite relations can both hold: ranks 3 and 8 against 5
    // satisfy Greater through 8 and Less through 3. An empty list satisfies none.
    const int number = TWQuestAction::ConvetValue<int>(value, "bcr_");
    for (EngineObject* rank : tree::Children(ranks)) {
        if (quest_keys::Holds(tree::Int(rank), number, relation)) return true;
    }
    return false;
}

int CountOf(const EngineArray* texts, const std::string& value) {
    int count = 0;
    // Duplicates count separately: "a", "b", "a" gives 2 for "a".
    for (const std::string& text : tree::Texts(texts)) count += text == value ? 1 : 0;
    return count;
}

} // namespace

// One value may list several machines, so the machine key matches by containment.
bool TWBingoAction::EqualValidation(std::string type, std::string value) {
    if (type == "BM") return quest_keys::Contains(value, machine);
    if (type == kRanksKey) return AnyRank(ranks, value, Relation::Equal);
    return quest_keys::Compare(kBingoKeys, *this, type, value, Relation::Equal);
}

bool TWBingoAction::LessThanValidation(std::string type, std::string value) {
    // The relation is turned round for ranks, unlike the table's keys: with value 5, a rank of 8
    // passes here and a rank of 3 passes in GreaterThanValidation. Aligning the two would flip the
    // outcome of such conditions.
    if (type == kRanksKey) return AnyRank(ranks, value, Relation::Greater);
    return quest_keys::Compare(kBingoKeys, *this, type, value, Relation::Less);
}

bool TWBingoAction::GreaterThanValidation(std::string type, std::string value) {
    if (type == kRanksKey) return AnyRank(ranks, value, Relation::Less);
    return quest_keys::Compare(kBingoKeys, *this, type, value, Relation::Greater);
}

int TWBingoAction::FindValueCount(std::string type, std::string value) {
    if (type == "BP") return CountOf(powerupsUsed, value);
    if (type == "BC") return CountOf(list, value);
    return 0;
}

std::int64_t TWBingoAction::UpdateCount(std::string updateType) {
    if (updateType == "bet_amount") return cardCost;
    if (updateType == "win_amount") return coins;
    if (updateType == "bingo_win_count") return bingos;
    if (updateType == "daub_count") return daubs;
    // Any other update type counts the game itself, as one.
    return 1;
}

} // namespace tarnwick
