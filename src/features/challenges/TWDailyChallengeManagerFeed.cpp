// The road from a finished game or a casino event to the quest engine.

#include "casino/CasinoAccess.h"
#include "core/TWGame.h"
#include "core/TWMachineCategory.h"
#include "data/config/PokerGameResultVO.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/WLUserData.h"
#include "engine/base/Log.h"
#include "features/challenges/TWBingoAction.h"
#include "features/challenges/TWBlackJackAction.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWGenericAction.h"
#include "features/challenges/TWKenoAction.h"
#include "features/challenges/TWPokerAction.h"
#include "features/challenges/TWQuestActionKeys.h"
#include "features/challenges/TWQuestConfig.h"
#include "features/challenges/TWSlotAction.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSString.h"
#include "lobby/side_menu/TWSideMenuManager.h"

#include <algorithm>
#include <climits>

namespace tarnwick {
namespace {

using quest_keys::Contains;
using whitelabel::PlayerService;

constexpr const char* kFeedError = "Error in TriggerActionFromHTMLMachine, the response is :";
/// The popup that a page's button of this type opens over the game.
constexpr int kPaytableButton = 7;

std::string FeedJson(const EngineObject* tree) { return velisto::VLSJSONParser::GetJsonString(tree); }

// FeedKeno and TriggerActionFromSpinMachine pass actions that live on their own stack, so the
// pointer handed to the quest manager is good only until this call returns.
void Offer(TWQuestAction& action) { TWQuestManager::GetInstance()->TriggerAction(&action); }

// Keeps the side menu in step with what the page shows over the game. The opened and closed calls
// must stay paired: each branch that reports a popup as opened has a counterpart, in another
// event, that reports it closed.
void SideMenuDuties(const std::string& eventName, EngineDictionary* message) {
    TWSideMenuManager* sideMenu = TWGame::GetSideMenuManager();
    if (!sideMenu) return;
    const std::string name = tree::Text(message, "name");
    const bool machineEvent = Contains(eventName, "machine_event");
    if (machineEvent && Contains(name, "gui_gold_parlor") &&
        tree::Text(message, "param1") == "jackpot_tutorial_gameplay") {
        // The tutorial is a bracket: "start" opens it, and either "complete" or "skip" undoes it.
        // Other steps change nothing.
        const std::string step = tree::Text(message, "param2");
        if (step == "start") {
            TWGame::GetInstance()->setJackpotTutorialEnabled(true);
            sideMenu->TWPopupOpened();
            sideMenu->setEnableManualMode(true);
        } else if (step == "complete" || step == "skip") {
            // Undoes the start step, with the two menu calls in reverse order: manual mode goes
            // off before the popup is reported closed.
            TWGame::GetInstance()->setJackpotTutorialEnabled(false);
            sideMenu->setEnableManualMode(false);
            sideMenu->TWPopupClosed();
        }
    }
    // The opening is known by the button's type number, the closing by the name of a machine
    // event, so the two halves arrive as different kinds of message.
    if (Contains(eventName, "button_click")) {
        if (tree::Int(message, "type") == kPaytableButton) sideMenu->TWPopupOpened();
    } else if (machineEvent && Contains(name, "TW_PAYTABLE_CLOSED")) {
        sideMenu->TWPopupClosed();
    }
}

// Places a bet on the machine's ladder, which must run from lowest to highest because only its
// ends are compared. With steps 10, 50 and 100, a bet of 10 is the lowest, 100 the highest and 50
// just another bet. On a ladder of one step a matching bet counts as the lowest, since that end is
// tested first.
int BetType(std::int64_t bet, const EngineArray* ladder) {
    const int steps = tree::Count(ladder);
    if (steps == 0) return TWSlotAction::kOtherBet;
    if (bet == tree::Int64(tree::At(ladder, 0))) return TWSlotAction::kLowestBet;
    if (bet == tree::Int64(tree::At(ladder, steps - 1))) return TWSlotAction::kHighestBet;
    return TWSlotAction::kOtherBet;
}

/// A card of the poker page as the quests see it: its rank, its symbol and its value.
struct PokerCards {
    // Places that ReadCards does not fill keep these defaults, so a short hand still hands on five
    // entries: -1 as value and rank, 4 as symbol.
    TWPokerAction::Cards values{-1, -1, -1, -1, -1};
    TWPokerAction::Cards ranks{-1, -1, -1, -1, -1};
    TWPokerAction::Cards symbols{4, 4, 4, 4, 4};
};

// Cards are numbered in runs of thirteen, and the rank is the place within the run: 27 gives 1. On
// a wild machine the first card of each of the four runs ranks 14 instead of 0, and card 52 ranks
// 13, a number that no remainder can give. Elsewhere 0, 13, 26 and 39 all rank 0.
int RankOf(int value, bool wild) {
    if (wild && (value == 0 || value == 13 || value == 26 || value == 39)) return 14;
    if (wild && value == 52) return 13;
    return value % 13;
}

/// At most five, and no more than `count` when it is given.
PokerCards ReadCards(const EngineArray* cards, const std::string& machineId, int count = TWPokerAction::kCards) {
    PokerCards read;
    const bool wild = Contains(machineId, "JW") || Contains(machineId, "DW");
    // The smallest of the three limits keeps the loop inside both the page's list and the fixed
    // arrays of five. A count of zero or less reads no card at all.
    const int shown = std::min({tree::Count(cards), count, TWPokerAction::kCards});
    for (int i = 0; i < shown; ++i) {
        const int value = tree::Int(tree::At(cards, i));
        read.values[i] = value;
        read.ranks[i] = RankOf(value, wild);
        read.symbols[i] = TWPokerUtils::GetSymbolForCard(value, machineId);
    }
    return read;
}

/// The hand records of a poker result, by the variant that the machine's id names; empty for an unknown one.
std::vector<Ref<PokerGameResultVO>> PokerHands(const std::string& machineId, EngineObject* result,
                                               std::int64_t& totalWin) {
    // The variant is found by substring, so the order of the tests matters: an id with "MSPT" also
    // contains "MSP" and has to be caught first, because its result is nested one level deeper.
    std::vector<Ref<PokerGameResultVO>> hands;
    if (Contains(machineId, "CP")) {
        // The single hand carries no win of its own: it is given the round's, as the page expects back.
        EngineDictionary* hand = tree::Dictionary(result);
        if (!hand) return hands;
        // Written into the page's own tree before the record is built from it, so the record's win
        // equals the round's total and OfferPokerHand judges the hand paid or not by that total.
        hand->Set("_handWin", EngineString::Create(std::to_string(totalWin)));
        hand->Set("_freeRide", velisto::VLSString::createWithBool(false));
        hands.push_back(TWBasicVO::Build<PokerGameResultVO>(hand));
    } else if (Contains(machineId, "MSPT")) {
        // Here the result is a list of games, each with its own list of hands. They are flattened
        // into one list, so a hand's index runs on across the games.
        for (EngineArray* game : tree::Each<EngineArray>(result)) {
            for (auto& hand : TWBasicVO::GetVOVector<PokerGameResultVO>(game)) hands.push_back(hand);
        }
    } else if (Contains(machineId, "MSP") || Contains(machineId, "MPP")) {
        // The total is a reference, so this also clears the caller's figure. OfferPokerHand takes
        // each hand's own win on these machines and does not need it.
        if (Contains(machineId, "MPP")) totalWin = 0;
        hands = TWBasicVO::GetVOVector<PokerGameResultVO>(tree::Array(result));
    }
    return hands;
}

// Offers one hand as up to two actions: first the cards as dealt, then the final cards after the
// draw. Both carry the same held flags, hand index, bet and win, and differ in cards, hand type
// and result.
void OfferPokerHand(const PokerGameResultVO& hand, int index, const std::string& machineId, std::int64_t totalBet,
                    std::int64_t totalWin) {
    engine::Log("Hand Names  : %s", hand.name.c_str());
    // "MSP" also matches the "MSPT" ids, so those count wins per hand too. The remaining variant
    // uses the round's total.
    const bool perHandWin = Contains(machineId, "MPP") || Contains(machineId, "MSP");
    const std::int64_t win = perHandWin ? hand.handWin : totalWin;
    // Only the naming of hand types borrows the "MSP_JOB" entry for a tutorial. The actions and
    // the card symbols still use the real machine id.
    const std::string lookup = Contains(machineId, "tutorial") ? "MSP_JOB" : machineId;
    const int dealtType = TWPokerUtils::GetUniformHandType(lookup, hand.dealtHandAnalyticsName);
    const int finalType = TWPokerUtils::GetUniformHandType(lookup, hand.handAnalyticsName);
    const int paid = hand.handWin >= 1 ? TWPokerAction::kPaid : TWPokerAction::kNotPaid;
    // The second test is needed because "MSPT" contains "MSP". A free ride marks only the dealt
    // action; the final one is always paid or not paid.
    const bool freeRideMachine = Contains(machineId, "MSP") && !Contains(machineId, "MSPT");
    const int dealtResult = freeRideMachine && hand.freeRide ? TWPokerAction::kFreeRide : paid;

    const PokerCards dealt = ReadCards(hand.dealtCards, machineId);
    TWPokerAction::Held held{};
    // Stops at five or at the number of dealt cards, whichever comes first; the flags left over
    // stay false.
    for (int i = 0; i < TWPokerAction::kCards && i < tree::Count(hand.dealtCards); ++i)
        held[i] = tree::Bool(tree::At(hand.holdStatus, i));
    const int dealtHigh = TWPokerUtils::GetHighCard(hand.ident, dealt.values);
    const Ref<TWPokerAction> dealtAction = MakeRef<TWPokerAction>(
        dealtType, TWPokerAction::kDealt, dealtResult, hand.ident, TWPokerUtils::GetSymbolForCard(dealtHigh, machineId),
        dealt.ranks, machineId, dealt.symbols, held, index, totalBet, win, false);
    Offer(*dealtAction);

    EngineArray* finalCards = tree::Array(hand.hand, "_cards");
    // Without final cards the hand ends here, and the dealt action already offered is all the
    // quests see of it.
    if (tree::Count(finalCards) == 0) return;
    // The card list may be longer than the hand in play, so the hand's own count limits what is
    // read.
    const PokerCards drawn = ReadCards(finalCards, machineId, tree::Int(hand.hand, "_cardCount"));
    const int finalHigh = TWPokerUtils::GetHighCard(hand.ident, drawn.values);
    const Ref<TWPokerAction> finalAction = MakeRef<TWPokerAction>(
        finalType, TWPokerAction::kFinal, paid, finalHigh, TWPokerUtils::GetSymbolForCard(finalHigh, machineId),
        drawn.ranks, machineId, drawn.symbols, held, index, totalBet, win, false);
    Offer(*finalAction);
}

} // namespace

// The gate in front of each public trigger for a new result or event.
// TriggerBingoQuestAfterSaveRefresh does not ask again, because its game passed the gate when it
// was held back.
bool TWDailyChallengeManager::CanQuestBeTriggered() {
    if (!QuestsEnabled()) return false;
    const auto* record = whitelabel::PlayerRecordIfAny();
    if (!record || !record->DCInfoPopupShown) return false;
    const EngineDictionary* mega = tree::Dictionary(record->getParameters(), "megaChallenge");
    if (!mega) return false;
    // A mega challenge with a status above 0 does not close the gate by itself: results still
    // count while some challenge is left to complete.
    if (tree::Int(mega, "status") > 0 && !HaveChallengeToComplete()) return false;
    // Both clocks must have time left. The remaining time is 0 without a record and negative once
    // over, so either case closes the gate.
    return GetDailyChallengeRemainingTime() > 0 && GetMegaChallengeRemainingTime() > 0;
}

void TWDailyChallengeManager::TriggerActionFromHTMLMachine(std::string eventName, EngineDictionary* message) {
    // Runs before the gate, because the side menu must follow the page's popups and tutorial even
    // when no challenge can count the result.
    SideMenuDuties(eventName, message);
    if (!CanQuestBeTriggered()) return;
    engine::Log("Data : %s", FeedJson(message).c_str());
    // The message is read according to the machine now open in the game, not by anything in the
    // message itself, so events must arrive while their machine is still the current one.
    switch (TWGame::GetInstance()->getCurrentMachineType()) {
    case TWMachineCategory::Slots: return FeedSlot(eventName, message);
    case TWMachineCategory::Poker: return FeedPoker(eventName, message);
    case TWMachineCategory::Bingo: return FeedBingo(eventName, message);
    case TWMachineCategory::Blackjack: return FeedBlackjack(eventName, message);
    case TWMachineCategory::Keno: return FeedKeno(eventName, message);
    default: return;
    }
}

void TWDailyChallengeManager::ReportFeedError(EngineDictionary* shown) const {
    velisto::ReportError(kFeedError, "value : " + FeedJson(shown));
}

// Gathers one spin over several events: "spin_started" opens a trigger, "machine_result" fills it,
// machine events amend it and "trigger_interrupts" sends it. Free spins, and spins that award
// them, are sent by FeedSlotResult without waiting for the last event.
void TWDailyChallengeManager::FeedSlot(const std::string& eventName, EngineDictionary* message) {
    if (Contains(eventName, "spin_started")) {
        // Replaces a trigger that is still open, so a spin that was not sent by now is dropped and
        // cannot mix with the new one.
        openSlotTrigger = std::make_unique<TWSlotActionTrigger>();
    } else if (Contains(eventName, "machine_result")) {
        FeedSlotResult(message);
    } else if (Contains(eventName, "machine_event")) {
        const std::string name = tree::Text(message, "name");
        if (name == "BIG_WIN" && openSlotTrigger) {
            openSlotTrigger->results = TWSlotAction::kBigWin;
        } else if (name == "TW_SLOTS_BONUS_GAME_WIN") {
            // The bonus win can come after its spin was already sent and the trigger cleared. A
            // new trigger is then started from the last result, and it goes out with the next
            // "trigger_interrupts".
            if (!openSlotTrigger && lastSlotResult)
                openSlotTrigger = std::make_unique<TWSlotActionTrigger>(lastSlotResult.get());
            if (openSlotTrigger)
                openSlotTrigger->winAmount = SaturatingAdd(openSlotTrigger->winAmount, tree::Int64(message, "param1"));
        }
    } else if (Contains(eventName, "trigger_interrupts")) {
        // A spin whose result never arrived, or was refused, names no machine and is no result to count.
        if (!openSlotTrigger || openSlotTrigger->machineId.empty()) return;
        // Cleared straight after sending, so a second interrupt for the same spin finds nothing to
        // count.
        openSlotTrigger->TriggerSlotAction();
        openSlotTrigger = nullptr;
    }
}

void TWDailyChallengeManager::FeedSlotResult(EngineDictionary* message) {
    // A result may come without "spin_started" before it; it then gets a trigger of its own.
    if (!openSlotTrigger) openSlotTrigger = std::make_unique<TWSlotActionTrigger>();
    EngineDictionary* param = tree::Dictionary(message, "param");
    EngineDictionary* result = tree::Dictionary(param, "_gameResult");
    // A refused result leaves the trigger as it was. If no result has filled it, its machine id is
    // still empty, which is what FeedSlot tests before sending.
    if (!result || !tree::Has(param, "_machineAnalyticsID")) return ReportFeedError(message);
    TWSlotActionTrigger& spin = *openSlotTrigger;
    spin.machineId = tree::Text(param, "_machineAnalyticsID");
    spin.betAmount = tree::Int64(param, "_totalBetAmount");
    // A spin that cost nothing is taken for a free spin, which also decides below that it is sent
    // at once.
    spin.gameType = spin.betAmount == 0 ? TWSlotAction::kFreeSpin : TWSlotAction::kPaidSpin;
    spin.betType = BetType(spin.betAmount, tree::Array(param, "_betStructure"));
    spin.winType = TWSlotAction::kInHouseSpin;
    engine::Log("The log is %s", FeedJson(result).c_str());
    // The round's win plus what its bonus game and free spin triggers paid: 100, 40 and 0 make
    // 140. Each addition saturates, so huge amounts stop at the limit instead of wrapping round.
    spin.winAmount =
        SaturatingAdd(SaturatingAdd(tree::Int64(param, "_totalWinAmount"), tree::Int64(result, "_bonusGameTriggerWin")),
                      tree::Int64(result, "_freeSpinTriggerWin"));
    if (spin.winAmount >= 1) spin.results = TWSlotAction::kWin;
    // True when the win is more than the factor times the bet, tested by division because the
    // product could overflow. Were the factor 10 and the bet 100, a win of 1000 would give 100
    // with no remainder and not be big, while 1001 would be. With a bet of 0 any win is big.
    if (spin.winAmount / TWSlotAction::kBigWinFactor > spin.betAmount ||
        (spin.winAmount / TWSlotAction::kBigWinFactor == spin.betAmount &&
         spin.winAmount % TWSlotAction::kBigWinFactor > 0))
        spin.results = TWSlotAction::kBigWin;
    spin.spinSymbols = EngineArray::CreateFrom(tree::Array(result, "_spinGenerated"));
    for (EngineDictionary* line : tree::Each<EngineDictionary>(tree::Array(result, "_lineWinDetails"))) {
        EngineDictionary* winLine = tree::Dictionary(line, "_winLine");
        if (!winLine) continue;
        // Keyed by the pay line's number: a second record for the same line replaces the first.
        spin.winSymbols[tree::Int(winLine, "_lineNum")] = {tree::Int(line, "_winSymbol"),
                                                           tree::Int(line, "_numSymbolRecurrence")};
    }
    const int freeSpins = tree::Int(result, "_numFreeSpinsToGenerate");
    // Kept before the trigger may be sent and cleared below, so that FeedSlot can still credit a
    // bonus win that arrives later.
    lastSlotResult = std::make_unique<TWSlotActionTrigger>(&spin);
    // These spins go out now; others stay open so that a big win or bonus event can still amend
    // them. The reference to the spin dies with the trigger, so nothing may use it after the
    // reset.
    if (spin.gameType == TWSlotAction::kFreeSpin || freeSpins >= 1) {
        spin.TriggerSlotAction();
        openSlotTrigger = nullptr;
    }
}

void TWDailyChallengeManager::FeedPoker(const std::string& eventName, EngineDictionary* message) {
    if (!Contains(eventName, "machine_result")) return;
    EngineDictionary* param = tree::Dictionary(message, "param");
    engine::Log("Game result params : %s", FeedJson(param).c_str());
    // Not const, because PokerHands may change it through its reference.
    std::int64_t totalWin = tree::Int64(param, "_totalWinAmount");
    const std::int64_t totalBet = tree::Int64(param, "_totalBetAmount");
    if (!tree::Has(param, "_gameResult") || !tree::Has(param, "_machineAnalyticsID")) return ReportFeedError(message);
    const std::string machineId = tree::Text(param, "_machineAnalyticsID");
    EngineObject* result = tree::Child(param, "_gameResult");
    // An empty result is passed over quietly, whereas a missing one has been reported as an error
    // just above.
    if (tree::Count(result) == 0) return;
    const std::vector<Ref<PokerGameResultVO>> hands = PokerHands(machineId, result, totalWin);
    for (std::size_t index = 0; index < hands.size(); ++index)
        OfferPokerHand(*hands[index], static_cast<int>(index), machineId, totalBet, totalWin);
}

void TWDailyChallengeManager::FeedBingo(const std::string& eventName, EngineDictionary* message) {
    if (!Contains(eventName, "machine_result")) return;
    // Only the first entry of the list is read, and it counts only if its category marks it as
    // quest data.
    EngineDictionary* first = tree::Dictionary(tree::At(tree::Array(message, "param"), 0));
    if (!Contains(tree::Text(first, "category"), "quest_data")) return;
    const EngineDictionary* quest = tree::Dictionary(tree::Dictionary(first, "value"), "QUEST_DATA");
    if (!quest) return;
    const EngineDictionary* buyIn = tree::Dictionary(quest, "CARD_BUYIN");
    const EngineDictionary* win = tree::Dictionary(quest, "TOTAL_WIN");
    EngineArray* ranks = tree::Array(tree::Dictionary(quest, "RANKS"), "ranks");
    std::int64_t daubs = 0;
    // Adds up the daubs of all entries: 3, 5 and 4 make 12. The sum is held in 64 bits and clamped
    // after each step, so the later cast to int cannot change it.
    for (const auto& [key, detail] : tree::Entries(tree::Dictionary(quest, "DAUB_DETAILS")))
        daubs = std::clamp<std::int64_t>(daubs + tree::Int(detail, "daub_count"), INT_MIN, INT_MAX);
    const Ref<TWBingoAction> game =
        MakeRef<TWBingoAction>(tree::Text(first, "machine_identifier"), tree::Int64(buyIn, "card_cost"),
                               tree::Int(buyIn, "no_of_cards"), tree::Count(ranks), ranks, static_cast<int>(daubs),
                               tree::Array(tree::Dictionary(quest, "USED_POWERUPS"), "powerups_used"), nullptr,
                               tree::Int64(win, "primaryCurrency"), tree::Int64(win, "secondaryCurrency"),
                               tree::Int64(win, "xp"), tree::Int(win, "powerup"));
    // While the flag is set the game waits for TriggerBingoQuestAfterSaveRefresh. There is one
    // place for it, so a further game before that call replaces the one waiting.
    if (handleBingoQuestAction) {
        pendingBingoAction = game;
        return;
    }
    Offer(*game);
    // Saved after the offer, so that player data changed by the quests' response is part of this
    // save.
    PlayerService().SaveModifiedUserData();
}

// Each game is handed on once: the loader asks after every save that refreshes the record.
void TWDailyChallengeManager::TriggerBingoQuestAfterSaveRefresh() {
    const Ref<TWBingoAction> game = std::move(pendingBingoAction);
    if (!game) return;
    Offer(*game);
    PlayerService().SaveModifiedUserData();
}

// Produces two kinds of action. The open trigger covers the whole deal, from the first bet to
// "trigger_interrupts"; besides that, each hand with a bet in a "machine_result" is sent at once
// as an action of its own.
void TWDailyChallengeManager::FeedBlackjack(const std::string& eventName, EngineDictionary* message) {
    if (Contains(eventName, "analytics_primary_sink")) {
        if (openBlackjackTrigger) {
            // A further stake during the same deal adds to its bet: 100 and then another 100 make
            // 200. Only the first stake names the machine.
            openBlackjackTrigger->betAmount =
                SaturatingAdd(openBlackjackTrigger->betAmount, tree::Int64(message, "value"));
            return;
        }
        openBlackjackTrigger = std::make_unique<TWBlackJackActionTrigger>();
        openBlackjackTrigger->betAmount = tree::Int64(message, "value");
        openBlackjackTrigger->machineId = tree::Text(message, "param");
        openBlackjackTrigger->deal = TWBlackJackAction::kPerDeal;
    } else if (Contains(eventName, "machine_result")) {
        EngineDictionary* param = tree::Dictionary(message, "param");
        EngineArray* hands = tree::Array(param, "_gameResult");
        if (!hands) return;
        for (EngineDictionary* hand : tree::Each<EngineDictionary>(hands)) {
            TWBlackJackActionTrigger played;
            played.betAmount = tree::Int64(hand, "_bet");
            // A hand without a bet was not played and is no result to count.
            if (played.betAmount <= 0) continue;
            played.deal = TWBlackJackAction::kPerHand;
            const std::string mode = tree::Text(hand, "_mode");
            if (mode == "Normal") played.handState = TWBlackJackAction::kNormal;
            if (mode == "Split") played.handState = TWBlackJackAction::kSplit;
            if (mode == "DoubleDown") played.handState = TWBlackJackAction::kDoubleDown;
            // The id belongs to the whole message, so its absence ends the event at the first hand
            // with a bet, before any hand has been sent.
            if (!tree::Has(param, "_machineAnalyticsID")) return ReportFeedError(message);
            played.machineId = tree::Text(param, "_machineAnalyticsID");
            played.winAmount = tree::Int64(hand, "_win");
            // Tested first, so a blackjack counts as one whatever it paid.
            if (tree::Bool(hand, "_blackjack")) {
                played.results = TWBlackJackAction::kBlackjack;
            } else if (played.winAmount < 1) {
                played.results = TWBlackJackAction::kLost;
            } else {
                // The win includes the returned stake. With a bet of 100, a win of 0 is lost, 100
                // is a push and 200 is won.
                played.results =
                    played.winAmount == played.betAmount ? TWBlackJackAction::kPush : TWBlackJackAction::kWon;
            }
            played.TriggerBlackJackAction();
        }
    } else if (Contains(eventName, "analytics_primary_source")) {
        const std::int64_t paid = tree::Int64(message, "value");
        // A payout without an open deal has nothing to belong to and is ignored.
        if (!openBlackjackTrigger || paid <= 0) return;
        // The payout is set, not added, so the latest one stands. Only a result still marked lost
        // is turned into a win.
        openBlackjackTrigger->winAmount = paid;
        if (openBlackjackTrigger->results == TWBlackJackAction::kLost)
            openBlackjackTrigger->results = TWBlackJackAction::kWon;
    } else if (Contains(eventName, "trigger_interrupts")) {
        if (!openBlackjackTrigger) return;
        openBlackjackTrigger->TriggerBlackJackAction();
        openBlackjackTrigger = nullptr;
    }
}

void TWDailyChallengeManager::FeedKeno(const std::string& eventName, EngineDictionary* message) {
    if (!Contains(eventName, "machine_result")) return;
    EngineDictionary* param = tree::Dictionary(message, "param");
    // Reports only the parameter part, unlike the other games, which report the whole message.
    if (!tree::Has(param, "_machineAnalyticsID")) return ReportFeedError(param);
    const std::int64_t win = tree::Int64(param, "_totalWinAmount");
    // Any win of at least 1 counts as a win, even when it is smaller than the bet.
    TWKenoAction draw(tree::Text(param, "_machineAnalyticsID"), win >= 1 ? TWKenoAction::kWin : TWKenoAction::kNoWin,
                      tree::Int64(param, "_totalBetAmount"), win);
    Offer(draw);
}

void TWDailyChallengeManager::TriggerActionFromSpinMachine(int gameType, const std::string& machineId, std::int64_t bet,
                                                           std::int64_t win) {
    if (!CanQuestBeTriggered()) return;
    // A provider's round brings no bet ladder, pay lines or symbols, so a slot round goes out as a
    // paid spin with an unplaced bet, an empty symbol list and plain win or no win. Unlike
    // FeedSlotResult it does not grade big wins or treat a bet of 0 as a free spin. Game types
    // other than 0 and 1 are ignored.
    if (gameType == 0) {
        const Ref<EngineArray> noSymbols = MakeRef<EngineArray>();
        TWSlotAction spin(machineId, TWSlotAction::kPaidSpin, TWSlotAction::kOtherBet, bet,
                          win >= 1 ? TWSlotAction::kWin : TWSlotAction::kNoWin, TWSlotAction::kProviderSpin, win, {},
                          noSymbols, TWSlotAction::kBetScale);
        Offer(spin);
    } else if (gameType == 1) {
        TWKenoAction draw(machineId, win >= 1 ? TWKenoAction::kWin : TWKenoAction::kNoWin, bet, win);
        Offer(draw);
    }
}

// Like the other event triggers below, it fills only the fields of its own event and leaves the
// rest at the trigger's defaults. The trigger is local, so nothing carries over from one event to
// the next.
void TWDailyChallengeManager::TriggerBonusAction(int bonusType, std::int64_t amount) {
    if (!CanQuestBeTriggered()) return;
    TWGenericActionTrigger event;
    event.bonusType = bonusType;
    event.bonusAmount = amount;
    event.TriggerGenericAction();
}

void TWDailyChallengeManager::TriggerGiftingAction(int giftType, std::int64_t amount) {
    if (!CanQuestBeTriggered()) return;
    TWGenericActionTrigger event;
    event.giftType = giftType;
    event.giftAmount = amount;
    event.TriggerGenericAction();
}

void TWDailyChallengeManager::TriggerLevelUpAction(int level) {
    // The level is not held back for later: one reached while the gate is closed is not offered
    // again from here.
    if (!CanQuestBeTriggered()) return;
    TWGenericActionTrigger event;
    event.level = level;
    event.TriggerGenericAction();
}

void TWDailyChallengeManager::TriggerMachineUnlockAction(const std::string& machineId) {
    if (!CanQuestBeTriggered()) return;
    TWGenericActionTrigger event;
    event.machineId = machineId;
    event.TriggerGenericAction();
}

void TWDailyChallengeManager::TriggerPurchaseAction(const std::string& item, const std::string& price) {
    if (!CanQuestBeTriggered()) return;
    TWGenericActionTrigger event;
    event.purchaseItem = item;
    event.purchasePrice = price;
    event.TriggerGenericAction();
}

} // namespace tarnwick
