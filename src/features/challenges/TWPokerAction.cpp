/*
 * Answers quest conditions about one poker hand and does the card arithmetic around it.
 * Comparisons go through a table of number keys, except the machine and flag keys, which equality
 * handles first. The find methods search the five cards instead, matching each card's text with
 * the value. The helpers at the end work on plain card numbers and machine ids and need no action.
 */
#include "features/challenges/TWPokerAction.h"

#include "core/TWMachineCategory.h"
#include "features/challenges/TWQuestActionKeys.h"
#include "foundation/TreeReaders.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "lobby/catalogue/TWMachineVO.h"

#include <cstdlib>

namespace tarnwick {
namespace {

using quest_keys::Relation;

// PR and FR read the same field. PGT is marked unordered, so a less or greater condition on it is
// false whatever the variant.
const quest_keys::NumericKey<TWPokerAction> kPokerKeys[] = {
    {"PC", "pc_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.card; }},
    {"PCS", "pcs_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.cardSymbol; }},
    {"PH", "ph_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.hand; }},
    {"PS", "ps_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.state; }},
    {"PR", "pr_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.result; }},
    {"FR", "fr_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.result; }},
    {"PL", "pl_", false, true, [](const TWPokerAction& a) -> std::int64_t { return a.multiplayer; }},
    {"PGT", "pgt_", false, false, [](const TWPokerAction& a) -> std::int64_t { return a.variant; }},
};

// "PC" has two uses: the comparisons read the single `card` field, the find methods search the
// whole hand.
constexpr const char* kCardsKey = "PC";
constexpr const char* kHeldCardsKey = "PHCC";

} // namespace

// `variant` is worked out from the member, because the parameter has been moved from by then. This
// needs `machineId` to stay declared before `variant`, since members are initialised in
// declaration order.
TWPokerAction::TWPokerAction(int hand, int state, int result, int card, int cardSymbol, const Cards& cards,
                             std::string machineId, const Cards& symbols, const Held& held, int multiplayer,
                             std::int64_t bet, std::int64_t win, bool flag)
    : hand(hand), state(state), result(result), card(card), cardSymbol(cardSymbol), multiplayer(multiplayer),
      cards(cards), symbols(symbols), held(held), machineId(std::move(machineId)), bet(bet), win(win), flag(flag),
      variant(VariantOf(this->machineId)) {}

int TWPokerAction::VariantOf(const std::string& machineId) {
    // "MSPT" before "MSP", which it contains.
    for (const auto& [marker, variant] : {std::pair{"CP", 1}, {"MSPT", 3}, {"MSP", 2}, {"MPP", 4}}) {
        if (quest_keys::Contains(machineId, marker)) return variant;
    }
    return 0;
}

bool TWPokerAction::EqualValidation(std::string type, std::string value) {
    if (type == "PM") return value == machineId;
    // "pmb_1" matches a set flag; "pmb_0", or a value without a number, matches a cleared one.
    if (type == "PMB") return ConvetValue<bool>(value, "pmb_") == flag;
    return quest_keys::Compare(kPokerKeys, *this, type, value, Relation::Equal);
}

bool TWPokerAction::LessThanValidation(std::string type, std::string value) {
    return quest_keys::Compare(kPokerKeys, *this, type, value, Relation::Less);
}

bool TWPokerAction::GreaterThanValidation(std::string type, std::string value) {
    return quest_keys::Compare(kPokerKeys, *this, type, value, Relation::Greater);
}

// Card codes are compared as text, so "pc_05" never matches the card 5.
int TWPokerAction::FindValueIndex(std::string type, std::string value) {
    if (type != kCardsKey && type != kHeldCardsKey) return -1;
    for (int position = 0; position < kCards; ++position) {
        // Positions count all five places: if just the third card is held and matches, the answer
        // is 2. Values keep the "pc_" prefix under PHCC too.
        if (type == kHeldCardsKey && !held[position]) continue;
        if (GetPokerCard(cards[position]) == value) return position;
    }
    return -1;
}

int TWPokerAction::FindValueCount(std::string type, std::string value) {
    if (type != kCardsKey && type != kHeldCardsKey) return 0;
    int count = 0;
    for (int position = 0; position < kCards; ++position) {
        if (type == kHeldCardsKey && !held[position]) continue;
        count += GetPokerCard(cards[position]) == value ? 1 : 0;
    }
    return count;
}

std::int64_t TWPokerAction::UpdateCount(std::string updateType) {
    if (updateType == "bet_amount") return bet;
    if (updateType == "win_amount") return win;
    return 1;
}

std::string TWPokerAction::GetPokerCard(int card) { return "pc_" + std::to_string(card); }

namespace TWPokerUtils {

int GetSymbolForCard(int card, const std::string& machineId) {
    const bool wild = quest_keys::Contains(machineId, "JW") || quest_keys::Contains(machineId, "DW");
    const bool ace = card == 0 || card == 13 || card == 26 || card == 39;
    // Tested before the suit division: on a wild machine card 13 gives 4, elsewhere 13 / 13 gives
    // 1.
    if (wild && (ace || card > 51)) return 4;
    // Without the lower bound, -1 / 13 would truncate to 0 and pass for the first suit.
    if (card < 0 || card > 51) return 4;
    return card / 13;
}

int GetUniformHandType(const std::string& machineId, const std::string& handName) {
    const TWMachineVO* machine = TWMachineManager::GetInstance()->GetMachineData(machineId, TWMachineCategory::Poker);
    if (!machine) return -1;
    for (const auto& [key, name] : tree::Entries(tree::Dictionary(machine->getParameters(), "machine_handName"))) {
        // The dictionary's key is the hand's number and its value the name: an entry "7" with that
        // name returns 7.
        if (tree::Text(name) == handName) return std::atoi(key.c_str());
    }
    return -1;
}

int GetHighCard(int rank, const TWPokerAction::Cards& cards) {
    int high = 0;
    for (int suit = 0; suit <= 4; ++suit) {
        for (const int card : cards) {
            // Suits rise, so the last match is the highest: rank 5 among cards 5 and 31 gives 31,
            // from 5 + 13 * 2. The 64-bit sum keeps a large rank from overflowing.
            if (std::int64_t{rank} + 13 * suit == card) high = card;
        }
    }
    return high;
}

} // namespace TWPokerUtils

} // namespace tarnwick
