// What a bingo game won: its quest action, the rewards booked and saved, and the bonus spin wheel.

#include "casino/CasinoAccess.h"
#include "casino/CasinoTypes.h"
#include "casino/TWCasinoHUD.h"
#include "casino/WLGameDelegate.h"
#include "casino/WLUtility.h"
#include "features/challenges/TWBingoAction.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/levels/TWLevelManager.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "games/loaders/BingoMachineLoader.h"
#include "games/loaders/LoaderSteps.h"
#include "games/web/SpinGameManager.h"
#include "lobby/hud/TWGenericHud.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/ads/TWPlacementManager.h"
#include "services/ads/TWPlacementObject.h"
#include "services/ads/TWPlatformEventManager.h"
#include "services/analytics/AnalyticsAccess.h"
#include "services/analytics/PlayerReports.h"
#include "services/analytics/TarnwickAnalyticsManager.h"
#include "store/purchases/TWPowerUpsVO.h"

#include <string>

namespace whitelabel {

namespace {

using tarnwick::SourceType;
using tarnwick::TrackingTarget;

// SpinWheel appends the device seconds and a running count to this prefix, so the third save might
// go out as "User.saveSpinWheelRewards|5000_3".
constexpr const char* kSpinWheelMethod = "User.saveSpinWheelRewards|";

using tarnwick::Analytics;

// The coin, XP and secondary texts are fetched anew at each call instead of being passed in, so
// moving a call across a step that changes a balance can change what it reports.
void TrackResultAction(const std::string& action, const std::string& value, const std::string& room,
                       const std::string& extra = {}, TrackingTarget target = TrackingTarget::All) {
    // The target comes before the extra text here, the reverse of this helper's own parameter
    // order.
    Analytics().TrackBingoGameActionWithRoundID(action, value, room, CoinsText(), XpText(), SecondaryText(), target,
                                                extra);
}

void TrackSource(const std::string& currency, const std::string& label, const std::string& room,
                 const std::string& detail, std::int64_t amount, TrackingTarget target, const std::string& secondary) {
    Analytics().TrackEconomySource(SourceType::Free, currency, label, room, detail, std::to_string(amount), CoinsText(),
                                   XpText(), secondary, target);
}

// The amount is text because not every row is a number: the power-ups row of RoundRewards passes a
// whole list.
void TrackSummary(const std::string& kind, const std::string& room, const std::string& amount) {
    Analytics().TrackInhousePlayerAction("round_summary", kind, room, amount, CoinsText(), XpText(), SecondaryText(),
                                         TrackingTarget::All, "");
}

// Does nothing while there is no HUD, so callers need no check of their own.
void DisableHudUpdates(bool disable) {
    if (tarnwick::TWGenericHud* hud = GenericHud()) hud->setDisableUpdate(disable);
}

// Adds up the pieces, not the kinds: counts of 2 and 3 under two ids give 5, where the
// dictionary's own Count() gives 2. An empty dictionary gives 0.
std::int64_t SumOfCounts(const EngineDictionary* counts) {
    std::int64_t sum = 0;
    for (const auto& [id, count] : tree::Entries(counts)) sum += tree::Int64(count);
    return sum;
}

/// The level values that the rewards and spin-wheel records carry, all after the XP update.
void AddLevelValues(EngineDictionary* record, bool withLevel) {
    const WLUserData& player = PlayerRecord();
    tree::Set(record, "levelXPOffset", player.GetLevelXpOffset());
    tree::Set(record, "currentXP", player.GetXp());
    tree::Set(record, "levelFactor", player.GetLevelFactor());
    // SpinWheel passes the result of its XP update here, so the level and its bonus go into a
    // record only when that update reported a level-up.
    if (!withLevel) return;
    tree::Set(record, "level", player.GetUserLevel());
    tree::Set(record, "levelBonus", tarnwick::TWLevelManager::GetInstance()->GetLevelUpReward(false));
}

} // namespace

// Reads the finished round out of the message and stores it as pendingQuestAction, replacing the
// one held before. Nothing is triggered with the action here; it only waits in the field.
void BingoMachineLoader::QuestData(EngineDictionary* first) {
    const EngineDictionary* quest = tree::Dictionary(tree::Dictionary(first, "value"), "QUEST_DATA");
    const EngineDictionary* buyIn = tree::Dictionary(quest, "CARD_BUYIN");
    const EngineDictionary* win = tree::Dictionary(quest, "TOTAL_WIN");
    const std::int64_t cardCost = tree::Int64(buyIn, "card_cost");
    const int cards = tree::Int(buyIn, "no_of_cards");
    EngineArray* ranks = tree::Array(tree::Dictionary(quest, "RANKS"), "ranks");
    EngineArray* powerupsUsed = tree::Array(tree::Dictionary(quest, "USED_POWERUPS"), "powerups_used");
    int daubs = 0;
    for (const auto& [key, detail] : tree::Entries(tree::Dictionary(quest, "DAUB_DETAILS"))) {
        // Each entry of DAUB_DETAILS has its own count, and the action takes only the sum: entries
        // of 4 and 7 give 11.
        daubs += tree::Int(detail, "daub_count");
    }
    const std::int64_t wonCoins = tree::Int64(win, "primaryCurrency");
    WLUtility::GetInstance()->setBingoCardCost(cardCost);
    if (tarnwick::TWGenericHud* hud = GenericHud()) {
        // One or two cards count as a small bet, three or four as the maximum; with any other
        // number, 0 included, neither animation plays.
        if (cards == 1 || cards == 2) hud->ShowPiggySmallBetsAnimation();
        if (cards == 3 || cards == 4) hud->ShowPiggyMaxBetAnimation();
    }
    // These amounts are used after the rewards save: SaveBingoRewardsSuccess holds HUD updates
    // back when winAmount is at least 1, and RefreshUserDataAfterSaving passes the whole object to
    // the casino.
    if (metaGameResult) {
        metaGameResult->betAmount = cardCost;
        metaGameResult->winAmount = wonCoins;
    }
    // The action keeps its own references to the two lists of the message.
    pendingQuestAction = MakeRef<tarnwick::TWBingoAction>(
        tree::Text(first, "machine_identifier"), cardCost, cards, tree::Count(ranks), ranks, daubs, powerupsUsed,
        nullptr, wonCoins, tree::Int64(win, "secondaryCurrency"), tree::Int64(win, "xp"), tree::Int64(win, "powerup"));
}

// Picks the handling by subCategory, which also decides the shape of "value": a flag for
// "virality", an array for "rank", a dictionary for "roundRewards". Any other subCategory is
// ignored.
void BingoMachineLoader::RoundComplete(EngineDictionary* first, const std::string& roomName) {
    const std::string subCategory = tree::Text(first, "subCategory");
    if (subCategory == "virality") {
        if (tree::Bool(first, "value")) tarnwick::TWGame::GetInstance()->HandleEvent("BingoShare");
    } else if (subCategory == "rank") {
        const std::string round = std::to_string(tree::Int(first, "param"));
        // One action goes out for each rank: with "param" 2 and ranks 1 and 3, two "bingo_win"
        // actions carry the value "2" and the extras "1" and "3". An empty array sends none.
        for (EngineObject* rank : tree::Children(tree::Array(first, "value"))) {
            TrackResultAction("bingo_win", round, roomName, std::to_string(tree::Int(rank)));
        }
    } else if (subCategory == "roundRewards") {
        RoundRewards(first, roomName);
    }
}

// Adds up the round's winnings, updates the stats, shows the coins, applies the XP, and only then
// builds the record for SaveRewardsToServer. The order matters: the record takes its level fields
// from the player after the XP update, and the HUD is held and released around the steps that
// change what it shows.
void BingoMachineLoader::RoundRewards(EngineDictionary* first, const std::string& givenRoomName) {
    const std::string machine = tree::Text(first, "machine_identifier");
    // A copy, because an empty name is replaced by the machine identifier further down. Tracking
    // before that point still uses the name as given.
    std::string roomName = givenRoomName;
    const EngineDictionary* value = tree::Dictionary(first, "value");
    const EngineDictionary* rank = tree::Dictionary(value, "rank");
    const EngineDictionary* extra = tree::Dictionary(value, "extra");
    WLUserData& player = PlayerRecord();

    DisableHudUpdates(true);
    rewardsSyncPending = true;
    const std::int64_t rankCoins = tree::Int64(rank, "primaryCurrency");
    // The totals go into the record, while rank, extra and treasure coins also stay apart for the
    // display loop below. Rank coins of 500, extra coins of 200 and treasure coins of 50 make a
    // total of 750.
    std::int64_t totalCoins = rankCoins;
    std::int64_t totalEnergy = tree::Int64(rank, "secondaryCurrency");
    const std::int64_t xpWon = tree::Int64(extra, "xp");
    const std::int64_t daubs = tree::Int64(extra, "daubCount");
    const std::int64_t cardCount = tree::Int64(extra, "cardCount");
    const std::int64_t bingoWins = tree::Int64(extra, "bingoWins");
    Analytics().TrackInhousePlayerAction("round_complete", "", roomName, tree::Text(extra, "cardCount"), CoinsText(),
                                         XpText(), SecondaryText(), TrackingTarget::All, "");
    TrackResultAction("bingo_win", tree::Text(extra, "cardCount"), roomName,
                      velisto::VLSJSONParser::GetJsonString(tree::Child(extra, "bingoRanks")));

    std::int64_t extraCoins = 0;
    if (tree::Has(extra, "extraCoins")) {
        extraCoins = tree::Int64(extra, "extraCoins");
        totalCoins += extraCoins;
    }
    if (tree::Has(extra, "treasuresecondaryCurrency")) totalEnergy += tree::Int64(extra, "treasuresecondaryCurrency");
    std::int64_t treasureCoins = 0;
    if (tree::Has(extra, "treasureprimaryCurrency")) {
        treasureCoins = tree::Int64(extra, "treasureprimaryCurrency");
        totalCoins += treasureCoins;
        if (treasureCoins >= 1) {
            TrackSource(Analytics().GetPrimaryCurrencyName(), "treasure_coins", roomName, "", treasureCoins,
                        TrackingTarget::InHouse, SecondaryText());
        }
    }
    // Without coins the hold on the HUD ends here; otherwise it lasts until the display loop has
    // run. The total does not change in between, so exactly one of the two releases takes place.
    if (totalCoins == 0) DisableHudUpdates(false);
    // Tests for the key, not the number: a message without "cardCount" leaves the last played game
    // and the room's card count untouched.
    if (tree::Has(extra, "cardCount")) {
        SetLastPlayed("bingo", machine);
        if (EngineDictionary* cards = tree::Dictionary(player.bingoStats, "bingoroom_cards_count")) {
            // The counts are stored as text, so they are read as numbers, added and written back:
            // "12" and 4 more cards become "16".
            tree::Set(cards, machine, std::to_string(tree::Int64(cards, machine) + cardCount));
        }
    }
    if (tree::Has(extra, "bingoWins")) {
        // The placements hear of the round only if it had a bingo, while the running total below
        // is rewritten even for 0 wins, with its value unchanged.
        if (bingoWins >= 1) {
            velisto::TWPlacementManager& placements = *velisto::TWPlacementManager::GetInstance();
            placements.NotifyEventTriggerToPlacementManager(MakeRef<velisto::TWPlacementObject>("Bingo"));
            placements.NotifyConditionTriggerToPlacementManager("Bingo");
        }
        tree::Set(player.bingoStats, "total_bingos_won",
                  std::to_string(tree::Int64(player.bingoStats, "total_bingos_won") + bingoWins));
    }
    const EngineDictionary* powerups = tree::Dictionary(extra, "powerups");
    if (tree::Count(powerups) > 0) {
        TrackSource(Analytics().GetTertiaryCurrencyName(), "treasure_powerups", roomName,
                    player.GetPowerBalanceAnalyticsList(), SumOfCounts(powerups), TrackingTarget::All, SecondaryText());
    }
    EngineArray* collectibles = tree::MakeArray();
    for (const Ref<EngineDictionary>& entry : tree::Each<EngineDictionary>(tree::Array(extra, "treasurecollectible"))) {
        const std::string id = tree::Text(entry, "id");
        // Ids are not merged: a collectible won twice is listed twice in the record and counts as
        // 2 in the summary.
        tree::Add(collectibles, id);
        const WLGameDelegate* casino = CasinoDelegate();
        TrackResultAction("", casino ? const_cast<WLGameDelegate*>(casino)->GetCollectibleAnalyticsName(id) : id,
                          roomName, "", TrackingTarget::InHouse);
    }
    // Comes after the changes to bingoStats above; a stat changed below this line would miss this
    // call.
    PlayerService().SaveModifiedUserData();

    for (const auto& [amount, name] : {std::pair{rankCoins, "bingo_win_coins"}, std::pair{extraCoins, "bingo_coins"},
                                       std::pair{treasureCoins, "treasure_coins"}}) {
        if (amount < 1) continue;
        // The won amount enters as a display offset, and the call after it adds 0, so that call
        // itself adds none of the winnings to the balance.
        player.AddCoinOffsetForDisplay(amount);
        Casino().AddPrimaryCurrency(0);
        Casino().TriggerMachineEventCoinSource(SourceType::Free, name, amount, roomName, "");
    }
    if (powerups && powerups->Count() >= 1) {
        Analytics().TrackEconomySource(SourceType::Free, "powerups", "bingo_win", roomName, "",
                                       std::to_string(powerups->Count()), CoinsText(), XpText(), "",
                                       TrackingTarget::All);
        const auto sheet = GameData().GetVOMap<velisto::TWPowerUpsVO>("powerups", "id");
        for (const auto& [id, count] : tree::Entries(powerups)) {
            const auto row = sheet.find(id);
            // An id without a row in the sheet has no analytics name and is left out of this
            // report, but it still reaches the server in the record.
            if (row == sheet.end()) continue;
            const std::string counted = std::to_string(tree::Int64(count));
            Analytics().TrackBingoGameActionWithRoundID("bingo_powerups", row->second->analyticsID, roomName,
                                                        CoinsText(), XpText(), counted, TrackingTarget::All, counted);
        }
    }
    if (totalEnergy >= 1) {
        TrackSource(Analytics().GetSecondaryCurrencyName(), "bingo_win_energy", roomName, "", totalEnergy,
                    TrackingTarget::InHouse, SecondaryText());
    }
    if (totalCoins != 0) DisableHudUpdates(false);

    tarnwick::TWLevelManager& levels = *tarnwick::TWLevelManager::GetInstance();
    // The level and bar position must be read before the XP update, since the message at the end
    // sends the old and new state side by side, such as level 7 at 80 percent and level 8 at 10.
    const std::int64_t oldLevel = player.GetUserLevel();
    const float oldPercent = levels.GetLevelBarProgress() * 100;
    levels.UpdateXPFromGameProgression(xpWon);
    if (tarnwick::TWCasinoHUD* hud = Casino().getHUD()) hud->SetXPInHUD(Casino().GetXP());
    // The won coins reach the HUD only once the save has gone through.
    if (totalCoins != 0) DisableHudUpdates(true);
    if (tarnwick::TWLeaderboardManager* leaderboard = tarnwick::TWGame::GetLeaderboardManager()) {
        leaderboard->SetUserLeaderboard(totalCoins);
    }

    // The offsets say what this round gave, while the level and XP fields show the player's state
    // after it. Power-ups are copied so that the record has its own tree, and a message without
    // them yields an empty dictionary.
    EngineDictionary* rewards = tree::MakeDictionary({
        {"coinsOffset", totalCoins},
        {"energyOffset", totalEnergy},
        {"XpOffset", xpWon},
        {"CollectiblesOffset", collectibles},
        {"PowerupsOffset", powerups ? powerups->DeepCopy() : tree::MakeDictionary()},
        {"cardCount", cardCount},
        {"bingoWins", bingoWins},
        {"roomId", machine},
        {"level", player.GetUserLevel()},
        {"levelXPOffset", player.GetLevelXpOffset()},
        {"currentXP", player.GetXp()},
        {"levelFactor", player.GetLevelFactor()},
        {"xpFraction", static_cast<double>(player.GetXpFraction())},
        {"piggyBankCoin", static_cast<double>(player.GetPiggyBankBonus())},
        {"levelBonus", levels.GetLevelUpReward(false)},
    });
    // The record is handed over as finished text, so later changes to the player do not alter it.
    // It is kept on the device and queued, and goes out at once only if no earlier round's record
    // is waiting.
    SaveRewardsToServer(velisto::VLSJSONParser::GetJsonString(rewards));

    tarnwick::ReportEvent("user_info", "powerup_balance", "round_over", player.GetPowerBalanceAnalyticsList());
    tarnwick::TWPlatformEventManager::GetInstance()->TriggerBingoRoundOver(false);

    if (roomName.empty()) roomName = machine;
    if (totalCoins >= 1) TrackSummary("coins_rewarded", roomName, std::to_string(totalCoins));
    if (totalEnergy >= 1) TrackSummary("energy_rewarded", roomName, std::to_string(totalEnergy));
    if (xpWon >= 1) TrackSummary("xp_rewarded", roomName, std::to_string(xpWon));
    if (daubs >= 1) TrackSummary("daubs_count", roomName, std::to_string(daubs));
    if (cardCount >= 1) TrackSummary("cards_played", roomName, std::to_string(cardCount));
    // Unlike the amounts around it, this row is sent for 0 as well, so a round without a bingo
    // still reports its result.
    TrackSummary("cards_won", roomName, std::to_string(bingoWins));
    if (collectibles->Count() >= 1) TrackSummary("collectible_won", roomName, std::to_string(collectibles->Count()));
    if (powerups) TrackSummary("powerups_rewarded", roomName, WLUserData::GetPowerAnalyticsList(powerups, true));

    dorodavir::SpinGameManager::PostLevelProgressToBingoMachine(
        "XP_UPDATES", std::to_string(oldLevel), std::to_string(oldPercent), std::to_string(player.GetUserLevel()),
        std::to_string(levels.GetLevelBarProgress() * 100), PlayerKey(), "BINGO");
    // Has to stay last: the bingo actions tracked above are sent with the round's ID, and an
    // earlier reset would part them from their round.
    Analytics().ResetRoundID();
}

// Nets the elements of one spin into a single offset for each currency, applies the XP locally and
// sends the result as one save. Elements with an unknown currency are skipped.
void BingoMachineLoader::SpinWheel(EngineArray* elements) {
    std::int64_t coins = 0;
    std::int64_t energy = 0;
    std::int64_t xp = 0;
    EngineDictionary* powerups = tree::MakeDictionary();
    for (const Ref<EngineDictionary>& element : tree::Each<EngineDictionary>(elements)) {
        std::int64_t amount = tree::Int64(element, "value");
        // A "sink" is a cost and counts against the winnings: a sink of 100 and a prize of 250 in
        // the same currency leave an offset of 150.
        if (tree::Text(element, "type") == "sink") amount = -amount;
        const std::string currency = tree::Text(element, "currency");
        if (currency == "secondaryCurrency") {
            energy += amount;
        } else if (currency == "primaryCurrency") {
            coins += amount;
        } else if (currency == "xp") {
            xp += amount;
        } else if (currency == "powerups") {
            const std::string id = tree::Text(element, "subCategory");
            // Entries for the same power-up are merged, so 1 and then 2 of one id are saved as 3.
            tree::Set(powerups, id, tree::Int64(powerups, id) + amount);
        }
    }
    // Must run before AddLevelValues, which reads the level and XP from the player record.
    const bool levelUp = tarnwick::TWLevelManager::GetInstance()->UpdateXPFromGameProgression(xp);
    EngineDictionary* record = tree::MakeDictionary({{"coinsOffset", coins}});
    // A net loss is written twice, with opposite signs: a net of -100 gives a coinsOffset of -100
    // and a paidCoinsOffset of 100.
    if (coins < 0) tree::Set(record, "paidCoinsOffset", -coins);
    tree::Set(record, "energyOffset", energy);
    tree::Set(record, "xpOffset", xp);
    tree::Set(record, "powerupsOffset", powerups);
    if (xp >= 1) AddLevelValues(record, levelUp);

    // Two saves in one second would share a key, and the second would be dropped: the count tells them apart.
    const std::string method =
        kSpinWheelMethod + std::to_string(DeviceSeconds()) + "_" + std::to_string(++spinWheelSaveCount);
    // Raised before the call because both answers take one off again. Unlike a round's rewards,
    // this save is neither kept on the device nor sent again after a failure.
    ++spinWheelSavesInFlight;
    velisto::JSONRPCClient::CallServerMethodWithHashing(
        Callback(this, &BingoMachineLoader::SaveSpinWheelRewardsSuccess),
        Callback(this, &BingoMachineLoader::SaveSpinWheelRewardsFail), PlayerService().getFBSecretKey(),
        PlayerService().GetCurrentServerTime(), method, {PlayerKey(), velisto::VLSJSONParser::GetJsonString(record)});
    if (levelUp) tarnwick::TWLevelManager::GetInstance()->TriggerLevelUpEvent();
}

} // namespace whitelabel
