/*
 * Holds the bet sheet and settings of the current poker machine and serves them to its page, along
 * with pay tables, odds and coin packs. GetBetStructure has to run first: the default bet, the
 * maximum bet and the unlock popup all read the sheet it loads. GetMaxBet sets the mark against
 * which UpdateMaxBet later detects a newly unlocked bet. The number of active hands feeds the
 * popup's amount and some of the analytics.
 */
#include "games/loaders/MPPDataManager.h"

#include "casino/CasinoAccess.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "data/config/BetStructureVO.h"
#include "data/config/FreeRideProbabilityVO.h"
#include "data/config/PayTableVO.h"
#include "data/config/TWCoinPackageVO.h"
#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameManager.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

#include <cmath>

namespace whitelabel {

namespace {

constexpr const char* kBetUnlockPopup = "BetUnlockPopup";

std::vector<Ref<BetStructureVO>> Rows(const EngineArray* rows) { return tree::Each<BetStructureVO>(rows); }

using tarnwick::Analytics;

// Fixes the order of the analytics fields for the methods below and adds the player's current
// coins and XP. What the second to fifth fields mean depends on the action.
void TrackPokerAction(const std::string& action, const std::string& second, const std::string& third,
                      const std::string& fourth, const std::string& fifth) {
    Analytics().TrackPokerGameAction(action, second, third, fourth, fifth, CoinsText(), XpText(), "",
                                     tarnwick::TrackingTarget::All);
}

} // namespace

// Created on first use and never deleted, so the pointer stays valid until the program ends.
MPPDataManager* MPPDataManager::GetInstance() {
    static auto* const instance = new MPPDataManager;
    return instance;
}

// Starts with a blank machine, so its name and category can be read before a real one is set.
MPPDataManager::MPPDataManager() : machineConfigVo(MakeRef<tarnwick::PokerMachineVO>()) {}

Ref<EngineArray> MPPDataManager::GetBetStructure(const std::string& sheetName, CurrentHTMLGameType variant) {
    setBetStructure(GameData().GetVOArray<BetStructureVO>(sheetName));
    betStructureLoaded = true;
    std::vector<std::int64_t> ladder;
    for (const Ref<BetStructureVO>& row : Rows(betStructure)) {
        // Several rows may carry the same bet for different levels. Only neighbours are merged:
        // 100, 100, 200 gives 100, 200, so equal bets must stand together in the sheet.
        if (ladder.empty() || ladder.back() != row->value) ladder.push_back(row->value);
    }
    // A newly loaded sheet starts at one hand's pay; SetNumberOfActiveHands raises the multiplier
    // afterwards.
    WLUtility::GetInstance()->setPayMultiplier(1);
    // Classic poker gets a single dictionary with the bets as texts and the last bet as the limit,
    // which is empty for an empty sheet. The other variants get the plain list of numbers.
    if (variant == CurrentHTMLGameType::ClassicPoker) {
        const std::string limit = ladder.empty() ? std::string() : std::to_string(ladder.back());
        return tree::MakeArray({tree::MakeDictionary({{"ante", BetTexts(ladder)}, {"ante_limit", limit}})});
    }
    return tree::MakeArray(ladder);
}

// Climbs the sheet while a row's bet fits both the player's coins and level, and stops at the
// first that does not. With 10000 coins and an upperBound of 0.25 on each row the cap is 2500, so
// of 1000, 2000 and 5000 the choice is 2000. The first row's bet is returned even when it fails
// the test itself, and 0 only when there are no rows.
std::int64_t MPPDataManager::GetDefaultBet() {
    const auto rows = Rows(betStructure);
    if (rows.empty()) return 0;
    std::int64_t chosen = rows.front()->value;
    const float coins = static_cast<float>(Casino().GetPrimaryCurrency());
    const long level = Casino().GetCurrentLevel();
    for (const Ref<BetStructureVO>& row : rows) {
        const auto cap = static_cast<std::int64_t>(std::floor(coins * row->upperBound));
        if (cap < row->value || level < row->level) {
            engine::Log("defaultBet :%ld", static_cast<long>(chosen));
            break;
        }
        chosen = row->value;
    }
    return chosen;
}

// Takes the bet of the last row open at the player's level, with the first row's bet as the floor.
// The flag matters when levels are out of order: for levels 1, 10, 5 with bets 100, 500, 300 and a
// player at level 6, stopping early gives 100 and reading on gives 300.
std::int64_t MPPDataManager::LevelMaximum(bool stopEarly) const {
    const auto rows = Rows(betStructure);
    if (rows.empty()) return 0;
    const long level = Casino().GetCurrentLevel();
    std::int64_t maximum = rows.front()->value;
    for (const Ref<BetStructureVO>& row : rows) {
        if (level < row->level) {
            if (stopEarly) break;
            continue;
        }
        maximum = row->value;
    }
    return maximum;
}

std::int64_t MPPDataManager::GetMaxBet() {
    maxBet = LevelMaximum(true);
    return maxBet;
}

void MPPDataManager::UpdateMaxBet() {
    if (!betStructureLoaded || !machineConfigVo || Rows(betStructure).empty()) return;
    const std::int64_t raised = LevelMaximum(false);
    // No popup unless the maximum has grown, so calling this again at the same level does nothing.
    if (raised <= maxBet) return;
    newMaxBet = raised;
    const std::string& category = machineConfigVo->category;
    // The popup shows the bet for the whole round, not the single bet. With a raised bet of 500,
    // category "MPP" and three active hands, it announces 1500.
    if (category == "MSP") newMaxBet *= 4;
    if (category == "MSPT") newMaxBet *= 12;
    if (category == "MPP") newMaxBet *= numberOfActiveHands;
    if (const WLGameDelegate* casino = CasinoDelegate()) {
        // Has to be written before LoadPopup, so that the popup finds the amount when it is built.
        tree::Set(casino->getPopupParams(), "maxbetvalue", std::to_string(newMaxBet));
    }
    tarnwick::TWGame::GetInstance()->LoadPopup(kBetUnlockPopup, false, false);
    // Both go back to the unmultiplied bet, because the next comparison is made against the
    // sheet's own values. In the example above that is 500, not 1500.
    maxBet = raised;
    newMaxBet = raised;
}

EngineArray* MPPDataManager::GetPaytable(const std::string& sheetName) {
    EngineArray* table = tree::MakeArray();
    for (const Ref<PayTableVO>& row : tree::Each<PayTableVO>(GameData().GetVOArray<PayTableVO>(sheetName))) {
        tree::Add(table, tree::MakeDictionary({{"handName", row->handName},
                                               {"handAnalyticsName", row->handAnalyticsName},
                                               {"handType", row->handType},
                                               {"winValue", row->winValue}}));
    }
    return table;
}

EngineArray* MPPDataManager::GetFreeRideProbability(const std::string& sheetName) {
    EngineArray* odds = tree::MakeArray();
    // An empty name means the machine has no such odds; the page then gets an empty list and no
    // sheet is looked up.
    if (sheetName.empty()) return odds;
    for (const Ref<FreeRideProbabilityVO>& row :
         tree::Each<FreeRideProbabilityVO>(GameData().GetVOArray<FreeRideProbabilityVO>(sheetName))) {
        tree::Add(odds,
                  tree::MakeDictionary({{"hand", std::to_string(row->hand)}, {"value", std::to_string(row->value)}}));
    }
    return odds;
}

EngineArray* MPPDataManager::GetDONPacks(const std::string& sheetName) {
    EngineArray* packs = tree::MakeArray();
    // The sheet may hold other packs too; those without "don" in their id are skipped. Price and
    // value go out as texts, and "range" is lifted out of the bundle so that the page can read it
    // directly.
    for (const Ref<tarnwick::TWCoinPackageVO>& pack :
         tree::Each<tarnwick::TWCoinPackageVO>(GameData().GetVOArray<tarnwick::TWCoinPackageVO>(sheetName))) {
        // A pack without its bundle cannot be offered.
        if (pack->id.find("don") == std::string::npos || !pack->bundle) continue;
        tree::Add(packs, tree::MakeDictionary({{"id", pack->id},
                                               {"title", pack->title},
                                               {"price", std::to_string(pack->price)},
                                               {"value", std::to_string(pack->value)},
                                               {"analyticsName", pack->analyticsName},
                                               {"category", "don"},
                                               {"range", tree::Text(pack->bundle, "range")},
                                               {"localCurrency", pack->GetDisplayPrice()},
                                               {"bundle", pack->bundle}}));
    }
    return packs;
}

// The amount passed in is not used. The page is sent the whole current balance, so one missed
// update is made good by the next.
void MPPDataManager::UpdateCoins(std::int64_t) {
    if (!machineConfigVo) return;
    dorodavir::SpinGameManager::PostCoinUpdateToTWMachines(Casino().GetPrimaryCurrency(), machineConfigVo->name,
                                                           PlayerKey());
}

// Keeps the pay multiplier in step with the hands, so change the number through here and not in
// the field alone.
void MPPDataManager::SetNumberOfActiveHands(int hands) {
    numberOfActiveHands = hands;
    WLUtility::GetInstance()->setPayMultiplier(hands);
}

void MPPDataManager::TrackHandWon(int hands) {
    TrackPokerAction("hands_won", std::to_string(numberOfActiveHands), std::to_string(hands), commonName, "");
}

// Leaves the field for active hands empty and sends the hand's name and level instead.
void MPPDataManager::TrackHandWonInCPNMSP(const std::string& handName, const std::string& level) {
    TrackPokerAction("hands_won", "", handName, commonName, level);
}

void MPPDataManager::TrackTurbo(int state) {
    TrackPokerAction("turbo", std::to_string(numberOfActiveHands), std::to_string(state), commonName, "");
}

void MPPDataManager::TrackMaxbet(std::int64_t bet) {
    TrackPokerAction("max_bet", "", std::to_string(bet), commonName, "");
}

void MPPDataManager::TrackPrimarySource(std::int64_t amount, const std::string& action) {
    Analytics().TrackEconomySource(tarnwick::SourceType::Free, "coins", action, commonName, "", std::to_string(amount),
                                   CoinsText(), XpText(), "", tarnwick::TrackingTarget::All);
}

// A sink goes through the casino's machine event, while a source above is reported straight to
// analytics.
void MPPDataManager::TrackPrimarySink(std::int64_t amount, const std::string& action) {
    Casino().TriggerMachineEventCoinSink(action, amount, commonName, "");
}

} // namespace whitelabel
