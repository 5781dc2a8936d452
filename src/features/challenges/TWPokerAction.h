#pragma once

#include "engine/base/EngineObject.h"
#include "features/challenges/TWQuestAction.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarnwick {

/// One video-poker hand offered to the quests, once as dealt and once as finally drawn.
class TWPokerAction : public TWQuestAction, public EngineObject {
public:
    enum TWPokerState { kDealt = 1, kFinal = 2 };
    enum TWPokerResult { kPaid = 0, kNotPaid = 1, kFreeRide = 2 };
    static constexpr int kCards = 5;
    using Cards = std::array<int, kCards>;
    using Held = std::array<bool, kCards>;

    TWPokerAction(int hand, int state, int result, int card, int cardSymbol, const Cards& cards, std::string machineId,
                  const Cards& symbols, const Held& held, int multiplayer, std::int64_t bet, std::int64_t win,
                  bool flag);

    bool EqualValidation(std::string type, std::string value) override;
    bool LessThanValidation(std::string type, std::string value) override;
    bool GreaterThanValidation(std::string type, std::string value) override;
    /// PC looks among the five cards, PHCC among the held ones.
    int FindValueIndex(std::string type, std::string value) override;
    int FindValueCount(std::string type, std::string value) override;
    std::int64_t UpdateCount(std::string updateType) override;
    bool CheckGenre(std::string genre) override { return genre == "POKER"; }

    /// "pc_" and the card's value.
    static std::string GetPokerCard(int card);
    Cards GetPokerCards() const { return cards; }

    /// The variant that the machine's id names: 1 "CP", 3 "MSPT", 2 "MSP", 4 "MPP", else 0.
    static int VariantOf(const std::string& machineId);

    int hand = -1;
    int state = kDealt;
    int result = kNotPaid;
    int card = 0;
    int cardSymbol = 0;
    int multiplayer = 0;
    Cards cards{};
    Cards symbols{};
    Held held{};
    std::string machineId;
    std::int64_t bet = 0;
    std::int64_t win = 0;
    bool flag = false;
    int variant = 0;
};

/// The card arithmetic of the poker results: cards are numbered suit × 13 + rank, jokers above 51.
namespace TWPokerUtils {
/// 0 to 3 by suit, 4 for a joker; on the wild machines ("JW", "DW") the aces are wild too.
int GetSymbolForCard(int card, const std::string& machineId);
/// The number of the machine's hand of that name, from its "machine_handName"; -1 when none.
int GetUniformHandType(const std::string& machineId, const std::string& handName);
/// The card of that rank with the highest suit among the cards; 0 when none has it.
int GetHighCard(int rank, const TWPokerAction::Cards& cards);
} // namespace TWPokerUtils

} // namespace tarnwick
