/*
 * Turns a blackjack table from the machine catalogue into a launch record with a page address, and
 * later turns that page's events into statistics, XP and analytics. LoadMachine makes the table
 * the active machine first, and the event handling then files rounds under the active machine's
 * id. Bets, chips and side bets come from sheets named by the table. The player record is the
 * shared state: it holds the tutorials already offered and the blackjack statistics. After any
 * bookkeeping here, an event still goes on to the casino.
 */
#include "games/loaders/BlackjackMachineLoader.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "games/loaders/MachineLoader.h"
#include "games/web/SpinGameBaseScreen.h"
#include "games/web/SpinGameManager.h"
#include "lobby/catalogue/BlackjackMachineVO.h"
#include "lobby/catalogue/TWMachineManager.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace whitelabel {

namespace {

using dorodavir::SpinGameManager;
using tarnwick::TWMachineCategory;

} // namespace

// Looks for an exact match among the ids that LoadMachine records when it first offers a table's
// tutorial. An empty list gives false.
bool BlackjackMachineLoader::IsBlackjackTutorialShown(const std::string& machineId) const {
    for (const std::string& shown : tree::Texts(PlayerRecord().blackjackTutorialsShown)) {
        if (shown == machineId) return true;
    }
    return false;
}

EngineDictionary* BlackjackMachineLoader::SideBetPayTables(const std::string& sheetName) {
    EngineDictionary* tables = tree::MakeDictionary();
    for (const Ref<EngineDictionary>& row : tree::Each<EngineDictionary>(GameData().getSheetData(sheetName))) {
        for (const auto& [key, value] : *row) {
            const EngineDictionary* entry = tree::Dictionary(value);
            // Only dictionary values are side bets; a plain value in the same row is left out.
            if (!entry) continue;
            // Works on a copy because "pays" is overwritten below. In the game data it must remain
            // a sheet name, since the next launch looks the pay table up by that name again.
            EngineDictionary* copy = entry->DeepCopy();
            copy->Set("pays", GameData().getSheetData(tree::Text(entry, "pays")));
            tables->Set(key, copy);
        }
    }
    return tables;
}

std::string BlackjackMachineLoader::LoadMachine(const std::string& machineId, bool deferShow, bool,
                                                const std::string& source) {
    auto* machine = dynamic_cast<tarnwick::BlackjackMachineVO*>(
        tarnwick::TWMachineManager::GetInstance()->GetMachineData(machineId, TWMachineCategory::Blackjack));
    // An unknown id, or a machine that is not a blackjack table, ends the launch with an empty
    // string before the active machine or the music is touched.
    if (!machine) return {};
    OpenMachineRecord(machine, static_cast<int>(TWMachineCategory::Blackjack));
    const WLGameDelegate* casino = CasinoDelegate();
    const std::string& sheet = machine->betSheetName;

    dorodavir::SGMachineParams record = LaunchRecord(*machine);
    const TableBets bets = ReadTableBets(sheet);
    record.defaultBet = bets.defaultBet;
    record.betList = tree::MakeArray(WLUtility::GetInstance()->GetBlackjackBetstructure(sheet));
    EngineArray* betTexts = BetTexts(record.betList);
    const std::string device = DeviceName(machine->useWideScreenLayout);
    record.machineName = machine->name;

    bool tutorialOn = machine->enableTutorial;
    if (tutorialOn && IsBlackjackTutorialShown(machine->identifier)) {
        tutorialOn = false;
    } else if (tutorialOn) {
        // Offered once per table, at its first launch, whether or not the player finishes it.
        tree::Add(PlayerRecord().blackjackTutorialsShown, machine->identifier);
        // The id is added before these two calls so that the saves can include it. Were it not
        // stored, a later session would offer the tutorial again.
        PlayerService().SaveModifiedUserData();
        PlayerService().SaveOffsetUserData();
    }
    // The record has one sound switch for two settings, so it is on only if both are. With music
    // off and effects on it is false, while the page address below still receives the two settings
    // separately.
    record.soundOn = EffectsOn() && MusicOn();
    const std::string base = InHouseBaseUrl(machine->jsGameType);
    EngineDictionary* sideBets = SideBetPayTables(machine->sideBets);

    const std::string casinoName = casino ? casino->getCasinoName() : std::string();
    record.isPortrait = machine->isPortraitGame;
    const std::int64_t coins = PlayerRecord().GetPrimaryCurrency();

    // The sheet's largest chip picks the page. At 0 the table has no chips to offer and the plain
    // address is built; any other value takes the V2 address, which also carries the largest chip,
    // the chip list and the scroll switch.
    if (bets.maxChip == 0) {
        record.launchUrl = SpinGameManager::GenerateTWBlackjackHTMLURL(
            machine->name, coins, PlayerKey(), 0, device, MusicOn(), EffectsOn(), machine->loadingScreenFolder,
            machine->loadingBgUrl, machine->assetFolder, machine->identifier, betTexts, record.defaultBet, bets.maxBet,
            machine->deckCount, machine->numPlayers, machine->splitMode, machine->autoStandOn21,
            machine->conditionlessDoubleDown, machine->drawOneCardAfterAcesSplit, machine->deckShufflePercent, sideBets,
            machine->tutorialReward, false, base, machine->loadMachineDataWithUrl, casinoName, machine->isPortraitGame,
            false);
    } else {
        record.launchUrl = SpinGameManager::GenerateTWBlackjackV2HTMLURL(
            machine->name, coins, PlayerKey(), 0, device, MusicOn(), EffectsOn(), machine->loadingScreenFolder,
            machine->loadingBgUrl, machine->assetFolder, machine->identifier, betTexts, record.defaultBet, bets.maxBet,
            machine->deckCount, machine->numPlayers, machine->splitMode, machine->autoStandOn21,
            machine->conditionlessDoubleDown, machine->drawOneCardAfterAcesSplit, machine->deckShufflePercent, sideBets,
            tutorialOn, false, base, machine->loadMachineDataWithUrl, casinoName, bets.maxChip,
            machine->enableChipScroll, bets.chips, machine->isPortraitGame, false);
    }
    return OpenLiveMachine(*machine, record, machineId, dorodavir::GameType::Slots, 0, source, deferShow);
}

void BlackjackMachineLoader::ShowWebView() { LaunchMachineScreen(); }

void BlackjackMachineLoader::UnloadMachine() { UnloadMachineScreen(); }

// Sorts an event by the first matching name fragment, so one event takes at most one branch and
// the order of the tests matters. The call after the chain runs for unmatched names too.
void BlackjackMachineLoader::HandleMachineEvent(EngineDictionary* event) {
    const std::string eventName = tree::Text(event, "event");
    WLUserData& record = PlayerRecord();
    if (Contains(eventName, "analytics_primary_source")) {
        // The amount comes from the machine loader's leaderboard win, not from the event, so that
        // value must be up to date before this event arrives.
        RaiseHighestWin(record.blackjackStats, MachineLoader::getInstance()->getLeaderboardWinAmount());
        tarnwick::TarnwickAnalyticsManager::GetInstance()->TrackBlackJackGameAction(
            "blackjack_win", tree::Text(event, "param"), CoinsText(), XpText(), "", tarnwick::TrackingTarget::All, "");
    } else if (Contains(eventName, "machine_result")) {
        // The first-played time is kept after the first result, while the round count grows with
        // every result. Without an active machine the id is empty, and both the last-played entry
        // and the count are skipped.
        SetFirstPlayed(record.blackjackStats);
        const std::string machineId = ActiveMachineId();
        SetLastPlayed("blackjack", machineId);
        CountRound(record.blackjackStats, "blackjackroom_deals", machineId);
        CountBlackjacks(event);
    } else if (Contains(eventName, "analytics_primary_sink")) {
        // The extra bet of a split hand earns its XP here.
        if (tree::Text(event, "origin") == "split_hands") Casino().AddXPForCoinAmount(tree::Int64(event, "value"));
    } else if (Contains(eventName, "machine_event")) {
        if (Contains(tree::Text(event, "name"), "TW_BLACKJACK_BET_PER_HAND")) AddXpPerHand(event);
    }
    Casino().ProcessTWHTMLEvents(event);
}

// Counts the hands of one result that hold a blackjack. With three hands of which two are
// blackjacks and a stored "7", the record becomes "9" and the casino event carries 2, the number
// from this round and not the total.
void BlackjackMachineLoader::CountBlackjacks(EngineDictionary* event) {
    int blackjacks = 0;
    for (const Ref<EngineDictionary>& hand :
         tree::Each<EngineDictionary>(tree::Array(tree::Dictionary(event, "param"), "_gameResult"))) {
        if (tree::Bool(hand, "_blackjack")) ++blackjacks;
    }
    // A round without a blackjack neither rewrites the record nor raises the casino event.
    if (blackjacks < 1) return;
    EngineDictionary* stats = PlayerRecord().blackjackStats;
    tree::Set(stats, "number_of_blackjacks", std::to_string(tree::Int64(stats, "number_of_blackjacks") + blackjacks));
    Casino().TriggerMachineEvent("BLACKJACK_HAND_WIN_COUNT", blackjacks, 0);
}

// Grants XP hand by hand for the bets listed in "param1". For bets 100, 0 and 50, the first grants
// XP with the flag up, the second grants nothing, and the third grants XP with the flag already
// down.
void BlackjackMachineLoader::AddXpPerHand(EngineDictionary* event) {
    // While the flag is up the casino holds back the piggy-bank animation, which then plays once, with the last hand.
    const auto hands = tree::Children(tree::Array(event, "param1"));
    WLUtility& utility = *WLUtility::GetInstance();
    auto remaining = hands.size();
    utility.setIsBlackJackMachine(true);
    for (EngineObject* hand : hands) {
        const std::int64_t bet = tree::Int64(hand);
        remaining -= 1;
        // Must come before the XP call below: the last hand's XP has to be granted with the flag
        // down, or its animation would be held back as well.
        if (remaining == 0) utility.setIsBlackJackMachine(false);
        if (bet != 0) {
            Casino().AddXPForCoinAmount(bet);
        } else if (remaining == 0) {
            // A last hand without a bet makes no XP call that could start the animation, so it is
            // played directly. Bets of 100 and 0 end here.
            utility.PlayPiggyBankNativeHUD(utility.getCurrentBetStatus());
        }
    }
    // With an empty hand list the loop never runs, and this line is what lowers the flag again.
    utility.setIsBlackJackMachine(false);
}

} // namespace whitelabel
