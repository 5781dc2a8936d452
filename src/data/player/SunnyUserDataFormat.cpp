// The app record's keys, and the migration that brings a stored record up to date.

#include "data/config/TWGameDataManager.h"
#include "data/player/MobileDefaultsVO.h"
#include "data/player/RecordDefaults.h"
#include "data/player/SunnyUserData.h"
#include "foundation/Settings.h"

#include <iterator>

namespace sunnyCove {
namespace {

using tarnwick::RecordDefaults;
using enum tarnwick::RecordField::Use;

// Uses the settings row when there is one, and the fixed counts below when there is none. The
// settings are deep-copied so that a change to the player's counts cannot reach the shared object.
EngineDictionary* InitialPowerUps() {
    auto* gameData = tarnwick::TWGameDataManager::GetInstance();
    if (const auto settings = gameData->GetFirstVO<MobileDefaultsVO>(MobileDefaultsVO::kSheet)) {
        return settings->initialPowerUp->DeepCopy();
    }
    EngineDictionary* counts = tree::MakeDictionary();
    RecordDefaults(counts).SetEach({"powerItem1", "powerItem2"}, "6");
    RecordDefaults(counts).SetEach({"powerItem3", "powerItem4", "powerItem5", "powerItem6", "powerItem7", "powerItem8"},
                                   "3");
    return counts;
}

// SetStatistics gives back a dictionary for each key, so the loop can add one more entry to all
// five. The trivia statistics stand outside it because they get no first_played.
void WriteFirstStatistics(const RecordDefaults& defaults, std::int64_t joiningDate) {
    for (EngineDictionary* statistics : {
             defaults.SetStatistics("slotsStats", {"jackpots_won", "tournament_won", "highest_win"},
                                    {"slotmachine_spins"}),
             defaults.SetStatistics("blackjackStats", {"highest_win", "number_of_blackjacks"}, {"blackjackroom_deals"}),
             defaults.SetStatistics("bingoStats", {"total_bingos_won", "highest_rank", "first_place_bingos"},
                                    {"bingoroom_cards_count"}),
             defaults.SetStatistics(
                 "pokerStats", {"royal_flush", "five_of_a_kind", "four_of_a_kind", "straight_flush", "highest_win"},
                 {"pokerroom_deals"}),
             defaults.SetStatistics("kenoStats", {"most_numbers_hit", "highest_win"}, {"kenoroom_draws"}),
         }) {
        tree::Set(statistics, "first_played", joiningDate);
    }
    defaults.SetStatistics("triviaStats", {"number_of_wins", "points"});
}

// Step 0 of the migration. It writes to the baseline, not to the members, which
// SetDefaultVariables fills afterwards. Values already stored under these keys are replaced, so
// what the server has booked must be collected before this runs and merged after it.
void WriteFirstDefaults(const RecordDefaults& defaults, std::int64_t joiningDate) {
    defaults.SetEach({"name", "middleName", "firstName", "lastName"}, "Guest");
    defaults.Set("email", velisto::GetSettings().guestEmail);
    defaults.Set("id", "");
    defaults.Set("lastPurchasedPack", "null");
    defaults.Set("clubGLastName", "NA");
    defaults.SetEach({"coins", "paidCoins", "xp", "energy", "lastMachineUnlockedLevel"}, 0);
    defaults.SetEach({"level", "levelUnlocks", "rewardedLevel"}, 1);
    defaults.SetEach({"joiningDate", "lastLogin", "lastPurchaseTime", "daubAlertTime"}, 0);
    defaults.SetEach({"monetization_count", "virality_count", "activity_count", "exitCount"}, 0);
    defaults.SetEach({"aristocratLastBetAmount", "clubGNumber"}, 0);
    defaults.SetEach({"machineUnlocks1", "machineUnlocks2", "machineUnlocks3", "machineUnlocks4", "machineUnlocks5",
                      "machineUnlocks6", "machineUnlocks7"},
                     0);
    defaults.SetEach(
        {"monetization_factor", "virality_factor", "activity_factor", "hourlyBonusPickedTime", "dailyBonusPickedTime"},
        0.0);
    defaults.SetEach({"isFBLoginBonusAwarded", "isCommonWelcomeBonusAwarded", "vipMachineUnlockedShown",
                      "isJackpotWelcomeBonusAwarded", "vipLoungeShown", "isVipSurfacingShown", "triggerVipSurfacing",
                      "isGpSurfacingShown", "triggerGpSurfacing", "clubGUpdateStatus"},
                     false);
    defaults.SetEmptyDictionaries({"unlockedGifts", "saleData", "giftData", "lastPlayedMachineDetails"});
    defaults.SetEmptyArrays({"blackjackTutorialsShown"});
    defaults.Set("powerUps", InitialPowerUps());
    defaults.Set("leaderboardLevelBucket", tree::MakeDictionary({{"weekly", 0}}));
    WriteFirstStatistics(defaults, joiningDate);
}

// The second RecordDefaults wraps the dictionary under `key`, so the three defaults land inside it
// and not at the top level of the record.
void WriteLaterStatistics(const RecordDefaults& defaults, const char* key, std::int64_t firstPlayed) {
    const RecordDefaults statistics(defaults.KeepDictionary(key));
    statistics.Set("first_played", firstPlayed);
    statistics.SetEmptyDictionaries({"machine_rounds"});
    statistics.Set("highest_win", 0);
}

using MigrationStep = void (*)(const RecordDefaults& defaults, std::int64_t joiningDate);

/// Step n takes a record from version n to the next. A new key gets a new step at the end.
constexpr MigrationStep kMigration[] = {
    WriteFirstDefaults,
    [](const RecordDefaults& defaults, std::int64_t) {
        // This step and the ones after it also run for a new player, because a record at version 0
        // passes through the whole table. Their values are therefore starting values too, not only
        // additions to old records.
        defaults.SetEmptyArrays({"machineFUEBonusShown"});
        defaults.Set("cumulativeSpinsForFUE", 0);
        defaults.SetEach({"completedFUEBonus", "completedMachineFUE"}, true);
    },
    [](const RecordDefaults& defaults, std::int64_t) { defaults.Set("isSweepstakesSurfacingShown", false); },
    [](const RecordDefaults& defaults, std::int64_t joined) {
        WriteLaterStatistics(defaults, "rouletteStats", joined);
    },
    [](const RecordDefaults& defaults, std::int64_t) { defaults.Set("isSSOLoginBonusAwarded", false); },
    [](const RecordDefaults& defaults, std::int64_t) { WriteLaterStatistics(defaults, "scratcherStats", 0); },
    [](const RecordDefaults& defaults, std::int64_t) { defaults.SetEmptyArrays({"customLoungePopupShown"}); },
    [](const RecordDefaults& defaults, std::int64_t) {
        defaults.SetEach({"isLoyaltyEligiblePopupShown", "triggerLmSurfacing", "isLMAnnouncementShown"}, false);
        defaults.SetEmptyDictionaries({"scoreboxResultsDisplayed"});
    },
    [](const RecordDefaults& defaults, std::int64_t) {
        defaults.SetEach({"isSubscriptionToolTipShown", "isSubscriptionAfterFirstPurchaseShown"}, false);
    },
    [](const RecordDefaults& defaults, std::int64_t) {
        defaults.Set("lastPlayedTournamentID", "");
        defaults.Set("dueloraSurfacingShown", false);
        defaults.SetEmptyDictionaries({"localSessionData"});
    },
};

// The table has ten steps, so the current version is 10. A record at version 7 runs steps 7, 8 and
// 9 and is then at 10. A step put in the middle or taken out would shift the numbers of those
// after it, and stored records would skip a step or run one twice.
constexpr int kCurrentBlobVersion = std::size(kMigration);

} // namespace

// A record without a version is the server's record of a player whose first save has not reached it, which the
// server may have booked into meanwhile: the welcome bonus, a delta save. Replaced by the first defaults, the booked
// balance went out in the whole record's save, which the server takes as the player's starting figures, and the coins
// were gone, the welcome bonus offered again. Such a record keeps what the server booked; the other defaults stand.
void SunnyUserData::SetDefaultVariables(EngineDictionary* source) {
    // Read before the steps run. InitUserData passes the baseline itself as `source`, so the
    // steps, which write to the baseline, change the same dictionary that is read here and again
    // below.
    const int storedVersion = tree::Int(source, kBlobVersionKey);
    // Collected before the loop, because step 0 overwrites these keys. A record at version 1 or
    // later does not run step 0, so the reference stays null.
    const Ref<EngineDictionary> booked = storedVersion == 0 ? BookedByServer() : nullptr;
    // The lower bound keeps a negative version from indexing before the table, and the upper one
    // ends the loop at once for a record that is already current or newer.
    for (int step = storedVersion; step >= 0 && step < kCurrentBlobVersion; ++step) {
        kMigration[step](RecordDefaults(getParameters()), joiningDate);
    }
    // Merged after the steps so that the booked figures win. With 5000 coins booked and no level
    // in the record, coins goes from 5000 to the default 0 and back to 5000, while level keeps its
    // default of 1.
    if (booked) getParameters()->Merge(booked);
    // The members are filled only now, so they take the migrated values.
    SetTWUserDataVariables(source);
    // A current record has gained nothing, so no save is needed. A newer one keeps its higher
    // version instead of being marked down.
    if (storedVersion >= kCurrentBlobVersion) return;
    // Set after the members were read, since that read can bring back the stored version, and
    // before the save, which writes the members to the baseline and sends them.
    blobVersion = kCurrentBlobVersion;
    SaveWholeRecord();
}

// Goes through the format instead of a list of its own, so a row that gets a delta use later is
// covered without a change here. It reads the baseline, and so has to run while that still holds
// the server's record.
EngineDictionary* SunnyUserData::BookedByServer() {
    // Besides what delta saves carry, the flag that the server sets when it pays the welcome bonus.
    constexpr const char* kWelcomeBonusFlag = "isCommonWelcomeBonusAwarded";
    EngineDictionary* booked = EngineDictionary::Create();
    const EngineDictionary* baseline = getParameters();
    for (const tarnwick::RecordField& field : Format()) {
        // A row counts when it has either use. coins matches through kDifference and level through
        // kAbsolute, whereas energy, with kWhole alone, matches neither and falls back to its
        // default.
        constexpr unsigned kDeltaKeys = tarnwick::RecordField::kDifference | tarnwick::RecordField::kAbsolute;
        const bool isBooked = (field.uses & kDeltaKeys) || std::string_view(field.key) == kWelcomeBonusFlag;
        // A key that the record lacks is left out, so the later merge cannot replace its default
        // with an empty value.
        if (isBooked && baseline->Contains(field.key)) booked->Set(field.key, baseline->Get(field.key));
    }
    return booked;
}

// Runs the base class's confirmation over this record's own rows. KeepUnsentOffsets also uses it,
// to raise the baseline for a moment by offsets that are still unsent.
void SunnyUserData::UpdateOffsetUserDataDictionary(const EngineDictionary* confirmed) {
    ConfirmOffsets(Format(), confirmed);
}

// Binds each key to the member that holds its live value, with the uses that decide which
// operations touch it. The rows hold pointers into this object, so a format must not outlive the
// record. A row without uses takes the default of RecordField.
tarnwick::RecordFormat SunnyUserData::Format() {
    // Sent in a delta save as a difference. With a baseline of 1000 coins and a member of 1200 the
    // save carries 200, which adds up with whatever the server booked meanwhile.
    constexpr unsigned kCounted = kRead | kWhole | kDifference;
    // Sent in a delta save as the value itself: a level that went from 11 to 12 is sent as 12, not
    // as 1.
    constexpr unsigned kLevelData = kRead | kWhole | kAbsolute;
    return {
        {"coins", &coins, kCounted},
        {"paidCoins", &paidCoins, kCounted},
        {"xp", &xp, kCounted},
        {"level", &level, kLevelData},
        {"levelFactor", &levelFactor, kLevelData},
        {"levelXPOffset", &levelXPOffset, kLevelData},
        {"xpFraction", &xpFraction, kLevelData},
        {"piggyBankCoin", &piggyBankCoin, kLevelData},
        {"energy", &energy, kWhole},

        // The server's to change.
        {"email", &email, kRead},
        {"joiningDate", &joiningDate, kRead},
        {"countryCode", &countryCode, kRead},
        {"hourlyBonusPickedTime", &hourlyBonusPickedTime, kRead | kWhole},
        {"dailyBonusPickedTime", &dailyBonusPickedTime, kRead | kWhole},

        {kBlobVersionKey, &blobVersion},
        {"isFBLoginBonusAwarded", &isFBLoginBonusAwarded},
        {"middleName", &middleName},
        {"firstName", &firstName},
        {"lastName", &lastName},
        {"monetization_factor", &monetizationFactor},
        {"monetization_count", &monetizationCount},
        {"virality_factor", &viralityFactor},
        {"virality_count", &viralityCount},
        {"activity_factor", &activityFactor},
        {"activity_count", &activityCount},
        {"lastLogin", &lastLogin},
        {"id", &id},
        {"levelUnlocks", &levelUnlocks},
        // Travels with the delta save that carries the coins of its reward, and with no other save. Marked by the
        // full saves alone, a level whose reward a delta had paid would be offered again by a start after a kill
        // before the next full save; sent by a full save too, as the record's other keys are, it marked the level
        // rewarded while the delta with its coins had failed, and the reward was lost for good.
        {"rewardedLevel", &rewardedLevel, kRead | kWhole | kAbsolute},
        {"lastMachineUnlockedLevel", &lastMachineUnlockedLevel},
        {"powerUps", &powerUps},
        {"isCommonWelcomeBonusAwarded", &isCommonWelcomeBonusAwarded},
        {"slotsStats", &slotsStats},
        {"blackjackStats", &blackjackStats},
        {"bingoStats", &bingoStats},
        {"pokerStats", &pokerStats},
        {"kenoStats", &kenoStats},
        {"triviaStats", &triviaStats},
        {"lastPurchasedPack", &lastPurchasedPack},
        {"exitCount", &exitCount},
        {"machineUnlocks1", &machineUnlocks[0]},
        {"machineUnlocks2", &machineUnlocks[1]},
        {"machineUnlocks3", &machineUnlocks[2]},
        {"machineUnlocks4", &machineUnlocks[3]},
        {"machineUnlocks5", &machineUnlocks[4]},
        {"machineUnlocks6", &machineUnlocks[5]},
        {"machineUnlocks7", &machineUnlocks[6]},
        {"unlockedGifts", &unlockedGifts},
        {"aristocratLastBetAmount", &aristocratLastBetAmount},
        {"lastPurchaseTime", &lastPurchaseTime},
        {"giftData", &giftData},
        {"daubAlertTime", &daubAlertTime},
        {"vipMachineUnlockedShown", &vipMachineUnlockedShown},
        {"isJackpotWelcomeBonusAwarded", &isJackpotWelcomeBonusAwarded},
        {"vipLoungeShown", &vipLoungeShown},
        {"isVipSurfacingShown", &isVipSurfacingShown},
        {"triggerVipSurfacing", &triggerVipSurfacing},
        {"isGpSurfacingShown", &isGpSurfacingShown},
        {"triggerGpSurfacing", &triggerGpSurfacing},
        {"clubGUpdateStatus", &clubGUpdateStatus},
        {"clubGNumber", &clubGNumber},
        {"clubGLastName", &clubGLastName},
        {"blackjackTutorialsShown", &blackjackTutorialsShown},
        {"lastPlayedMachineDetails", &lastPlayedMachineDetails},
        {"machineFUEBonusShown", &machineFUEBonusShown},
        {"cumulativeSpinsForFUE", &cumulativeSpinsForFUE},
        {"completedFUEBonus", &completedFUEBonus},
        {"completedMachineFUE", &completedMachineFUE},
        {"rouletteStats", &rouletteStats},
        {"isSSOLoginBonusAwarded", &isSSOLoginBonusAwarded},
        {"scratcherStats", &scratcherStats},
        {"customLoungePopupShown", &customLoungePopupShown},
        {"isLoyaltyEligiblePopupShown", &isLoyaltyEligiblePopupShown},
        {"triggerLmSurfacing", &triggerLmSurfacing},
        {"isLMAnnouncementShown", &isLMAnnouncementShown},
        {"scoreboxResultsDisplayed", &scoreboxResultsDisplayed},
        {"isSubscriptionToolTipShown", &isSubscriptionToolTipShown},
        {"isSubscriptionAfterFirstPurchaseShown", &isSubscriptionAfterFirstPurchaseShown},
        {"lastPlayedTournamentID", &lastPlayedTournamentID},
        {"dueloraSurfacingShown", &dueloraSurfacingShown},
        {"localSessionData", &localSessionData},
        {"bingoquests", &bingoquests},
        {"fandfBonus", &fandfBonus},
        {"previousPurchaseDate", &previousPurchaseDate},
        {"DCInfoPopupShown", &DCInfoPopupShown},
        {"isJackpotProbabilityBoosted", &isJackpotProbabilityBoosted},
    };
}

} // namespace sunnyCove
