// The casino record's format, the defaults of a new player and the session records.

#include "data/player/WLUserData.h"

#include "data/player/RecordDefaults.h"
#include "data/player/TWUserDataManager.h"
#include "data/player/TWUserSessionData.h"
#include "engine/base/Clock.h"
#include "foundation/Settings.h"

namespace whitelabel {
namespace {

using tarnwick::RecordDefaults;
using enum tarnwick::RecordField::Use;

// Records below this version are stamped with it and saved whole once, in SetDefaultVariables.
constexpr int kCurrentBlobVersion = 1;

// The same six dictionaries have entries in Format(), so a new kind of statistics needs a line in
// both places.
void WriteStatisticsDefaults(const RecordDefaults& defaults) {
    defaults.SetStatistics("slotsStats", {"first_played", "highest_win"}, {"machine_spins", "slotmachine_spins"});
    defaults.SetStatistics("blackjackStats", {"first_played", "number_of_blackjacks", "highest_win"},
                           {"blackjackroom_deals"});
    defaults.SetStatistics("bingoStats",
                           {"highest_rank", "total_bingos_won", "first_played", "total_rounds_played", "highest_score"},
                           {"bingoroom_cards_count"});
    defaults.SetStatistics("pokerStats", {"first_played", "highest_win"}, {"pokerroom_deals"});
    defaults.SetStatistics("kenoStats", {"first_played", "highest_win", "most_numbers_hit"}, {"kenoroom_draws"});
    defaults.SetStatistics("triviaStats", {"number_of_wins", "points"});
}

// Writes raw values under the server's keys, not into the members, which get them when the record
// is read. Keys have to be spelled as in Format() for that to work.
void WriteNewPlayerDefaults(const RecordDefaults& defaults) {
    defaults.SetEach({"middleName", "firstName", "lastName"}, "Guest");
    defaults.Set("email", velisto::GetSettings().guestEmail);
    // The clock is read once for both keys, so a new player's joining date and last login are
    // equal.
    defaults.SetEach({"joiningDate", "lastLogin"}, engine::Clock::Seconds());
    defaults.SetEach({"lastPurchaseTime", "xp", "paidCoins", "energy", "paidEnergy", "daubAlertTime",
                      "monetization_count", "virality_count", "activity_count", "levelXPOffset", "xpFraction",
                      "_lastAristocratCoinValue", "_lastBetForAristocrat", "_coinBalanceForAristocrat",
                      "_isOOCShownForAristocrat", "cumulativeSpinsForFUE", "restorePointsTooltipCount", "avatar"},
                     0);
    // Written as 0.0 and apart from the whole numbers above, since the factors are held in float
    // and double members.
    defaults.SetEach({"monetization_factor", "virality_factor", "activity_factor", "levelFactor"}, 0.0);
    defaults.SetEach({"welcomeBonusAwarded", "DCInfoPopupShown", "vipMachineUnlockedShown",
                      "isJackpotWelcomeBonusAwarded", "vipLoungeShown", "isVipSurfacingShown", "triggerVipSurfacing",
                      "isGpSurfacingShown", "triggerGpSurfacing", "isSweepstakesSurfacingShown",
                      "dueloraSurfacingShown", "onBoardingSurfacingShown", "RestorePointsPopupShown",
                      "isRewardRestoredAnimShown"},
                     false);
    // Unlike the flags above, these two start as true for a new player, although the members
    // themselves start as false.
    defaults.SetEach({"completedFUEBonus", "completedMachineFUE"}, true);
    defaults.SetEmptyDictionaries({"slotMachinesLockStatus", "powerUps", "lastPlayedMachineDetails"});
    defaults.SetEmptyArrays({"blackjackTutorialsShown", "machineFUEBonusShown"});
    defaults.Set("lastPlayedTournamentID", "");
    defaults.Set("leaderboardLevelBucket", tree::MakeDictionary({{"weekly", 0}}));
    // One dictionary for each session key, the same nesting that UpdateLocalSessionData writes.
    defaults.Set("localSessionData", tree::MakeDictionary({{"DLAnnouncement", tree::MakeDictionary()}}));
    WriteStatisticsDefaults(defaults);
}

} // namespace

// Defaulted here, where TWUserSessionData is a complete type: the header only declares it, yet
// holds a map of references to it.
WLUserData::WLUserData() = default;
WLUserData::~WLUserData() = default;

// Pairs each server key with the address of the member that holds its value, and is the one place
// to extend when a saved member is added. The addresses point into this object, so a format must
// not outlive the record. Entries without a use take the default one; only coins, paidCoins, xp
// and energy are marked as differences. A member without an entry, such as powerUps, is not
// reached through this table.
tarnwick::RecordFormat WLUserData::Format() {
    return {
        {kBlobVersionKey, &blobVersion, kRead | kWhole},
        {"middleName", &middleName},
        {"firstName", &firstName},
        {"lastName", &lastName},
        {"email", &email},
        {"joiningDate", &joiningDate},
        {"lastLogin", &lastLogin},
        {"lastPurchaseTime", &lastPurchaseTime},
        {"level", &level},
        {"coins", &coins, kSaved | kDifference},
        {"paidCoins", &paidCoins, kSaved | kDifference},
        {"xp", &xp, kSaved | kDifference},
        {"energy", &energy, kSaved | kDifference},
        {"paidEnergy", &paidEnergy},
        {"daubAlertTime", &daubAlertTime},
        {"monetization_factor", &monetizationFactor},
        {"monetization_count", &monetizationCount},
        {"welcomeBonusAwarded", &welcomeBonusAwarded},
        {"virality_factor", &viralityFactor},
        {"virality_count", &viralityCount},
        {"activity_factor", &activityFactor},
        {"activity_count", &activityCount},
        {"slotMachinesLockStatus", &slotMachinesLockStatus},
        {"levelXPOffset", &levelXPOffset},
        {"levelFactor", &levelFactor},
        {"xpFraction", &xpFraction},
        {"_lastAristocratCoinValue", &lastAristocratCoinValue, kRead | kFull},
        {"_lastBetForAristocrat", &lastBetForAristocrat, kRead | kFull},
        {"_coinBalanceForAristocrat", &coinBalanceForAristocrat, kRead | kFull},
        {"slotsStats", &slotsStats},
        {"blackjackStats", &blackjackStats},
        {"bingoStats", &bingoStats},
        {"pokerStats", &pokerStats},
        {"kenoStats", &kenoStats},
        {"triviaStats", &triviaStats},
        {"DCInfoPopupShown", &DCInfoPopupShown},
        {"vipMachineUnlockedShown", &vipMachineUnlockedShown},
        {"isJackpotWelcomeBonusAwarded", &isJackpotWelcomeBonusAwarded},
        {"vipLoungeShown", &vipLoungeShown},
        {"isVipSurfacingShown", &isVipSurfacingShown},
        {"triggerVipSurfacing", &triggerVipSurfacing},
        {"isGpSurfacingShown", &isGpSurfacingShown},
        {"triggerGpSurfacing", &triggerGpSurfacing},
        {"blackjackTutorialsShown", &blackjackTutorialsShown},
        {"lastPlayedMachineDetails", &lastPlayedMachineDetails},
        {"machineFUEBonusShown", &machineFUEBonusShown},
        {"cumulativeSpinsForFUE", &cumulativeSpinsForFUE},
        {"completedFUEBonus", &completedFUEBonus},
        {"completedMachineFUE", &completedMachineFUE},
        {"lastPlayedTournamentID", &lastPlayedTournamentID},
    };
}

// Version 0 in the source marks a new player. Such a record gets the defaults, is then read, and
// since 0 is below 1 it is stamped and saved whole. A record already at version 1 skips both the
// defaults and the save.
void WLUserData::SetDefaultVariables(EngineDictionary* source) {
    // The defaults have to be in place before the read below.
    if (tree::Int(source, kBlobVersionKey) == 0) WriteNewPlayerDefaults(RecordDefaults(getParameters()));
    SetTWUserDataVariables(source);
    // Tests the member and not the source, so it has to follow the read.
    if (blobVersion >= kCurrentBlobVersion) return;
    // Stamped before the save, so that the saved record carries the new version and the next load
    // does not repeat this step.
    blobVersion = kCurrentBlobVersion;
    SaveWholeRecord();
}

// This method and the ones below pass Format() to the base class. As Format() is virtual, a
// derived record that replaces it changes them all without overriding them.
void WLUserData::SetUserDataVariables(const EngineDictionary* source) { ReadFields(Format(), source); }

void WLUserData::SetUserDataDictionary(EngineDictionary* target) { WriteFields(Format(), target); }

void WLUserData::GetModifiedUserDataDictionary() { CollectModifiedFields(Format()); }

void WLUserData::GetOffsetUserDataDictionary() { CollectOffsets(Format()); }

// Moves the baselines by what the server has confirmed, so that the same amounts are not reported
// again. After AddCoins(50), a confirmed 50 for "coins" closes the gap between value and baseline.
void WLUserData::UpdateOffsetUserDataDictionary(const EngineDictionary* confirmed) {
    ConfirmOffsets(Format(), confirmed);
    // Never sent as a difference, but the server may report one.
    MoveBaseline("paidEnergy", tree::Int64(confirmed, "paidEnergy"));
}

void WLUserData::MoveBalancesSince(const EngineDictionary* before) { MoveBalancesWithBaseline(Format(), before); }

void WLUserData::MoveBalanceBaselinesBy(const EngineDictionary* amounts) { MoveBalanceBaselines(Format(), amounts); }

// Replaces the whole map. A session that was created or changed since the last
// UpdateLocalSessionData is dropped, along with the map's hold on the earlier session objects.
void WLUserData::LoadLocalSessionData() {
    sessions = tarnwick::TWBasicVO::GetVOMapWithOutKey<TWUserSessionData>(localSessionData);
}

// Asking for an unknown key also creates its session, which the next UpdateLocalSessionData then
// writes out.
TWUserSessionData* WLUserData::GetSessionDataFor(const std::string& key) {
    const auto found = sessions.find(key);
    return found != sessions.end() ? found->second.Get() : CreateLocalSessionDataFor(key);
}

// Builds the session from an empty dictionary, so it starts with its own defaults. A session
// already held under the key is replaced.
TWUserSessionData* WLUserData::CreateLocalSessionDataFor(const std::string& key) {
    return sessions[key] = tarnwick::TWBasicVO::Build<TWUserSessionData>(EngineDictionary::Create());
}

// Only sets keys: an entry of localSessionData that has no session in the map stays as it was.
void WLUserData::UpdateLocalSessionData() {
    for (const auto& [key, session] : sessions) localSessionData->Set(key, session->GetAsDictionary());
}

void WLUserData::SaveLocalSessionData() {
    // The session objects are separate from the record, so their latest state has to be copied
    // into it before the save starts.
    UpdateLocalSessionData();
    tarnwick::TWUserDataManager::GetInstance()->SaveModifiedUserData();
}

} // namespace whitelabel
