// Changes that the server has not received, kept on the device for a later start.

#include "data/player/Saturating.h"
#include "data/player/SunnyUserData.h"
#include "engine/base/Log.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"

namespace sunnyCove {
namespace {

using velisto::UserDefaults;

constexpr const char* kModifiedDataKey = "MODIFIED_USER_DATA_KEY";
constexpr const char* kOffsetDataKey = "OFFSET_USER_DATA_KEY";

/// A copy, because the record empties its save sets before each save.
void StoreCopy(const EngineDictionary* changes, const char* key) {
    UserDefaults().setEngineObject(changes->DeepCopy(), key);
    UserDefaults().synchronize();
}

void RemoveCopy(const char* key) {
    UserDefaults().RemoveObjectForKey(key);
    UserDefaults().synchronize();
}

} // namespace

void SunnyUserData::SaveModifiedDataLocally() {
    // Before initialisation the members do not hold the player's record yet, so a copy made then
    // could replace an earlier one with values that are not the player's.
    if (!IsInitialised()) return;
    UserDefaults().setLongLong(xp, "savedExperience");
    EngineDictionary* changes = GetModifiedTWUserDataDictionary();
    // Taken out of the record's own set, which the next collection rebuilds, so the stored copy
    // goes without it.
    changes->Remove("dailyChallengeDetails");
    StoreCopy(changes, kModifiedDataKey);
}

void SunnyUserData::SaveOffsetDataLocally() {
    if (IsInitialised()) StoreCopy(GetOffsetTWUserDataDictionary(), kOffsetDataKey);
}

void SunnyUserData::ClearLocalModifiedData() { RemoveCopy(kModifiedDataKey); }

void SunnyUserData::ClearLocalOffsetData() { RemoveCopy(kOffsetDataKey); }

void SunnyUserData::SyncLocalData() {
    engine::Log("SunnyUserData::SyncLocalData");
    // Both copies are read and held before either is replayed, because a replay saves the record
    // and removes its stored copy.
    const Ref<EngineDictionary> changes = tree::Dictionary(UserDefaults().getEngineObject(kModifiedDataKey));
    const Ref<EngineDictionary> differences = tree::Dictionary(UserDefaults().getEngineObject(kOffsetDataKey));
    if (tree::Count(changes) > 0) ReplayModifiedData(changes);
    if (tree::Count(differences) > 0) ReplayOffsets(differences);
}

void SunnyUserData::ReplayModifiedData(const EngineDictionary* stored) {
    // Only true is taken over, so a stored false cannot undo a bonus that the record already shows
    // as awarded.
    if (tree::Bool(stored, "isFBLoginBonusAwarded")) isFBLoginBonusAwarded = true;
    SaveUserDataToServer();
    ClearLocalModifiedData();
}

void SunnyUserData::ReplayOffsets(const EngineDictionary* stored) {
    const std::int64_t xpOffset = tree::Int64(stored, "xp");
    // A negative XP offset makes the whole copy count as damaged: the coins in it are not applied
    // either.
    if (xpOffset < 0) {
        RejectLocalOffsets("************ Got -ve XP offset    ***************",
                           "Negative xp detected in locally saved data : " + std::to_string(xpOffset));
        return;
    }
    UpdateCumulativeXp(xpOffset);

    const std::int64_t coinOffset = tree::Int64(stored, "coins");
    // With a balance of 300, a stored -500 would leave -200 and is rejected; with 800 it leaves
    // 300 and is applied. The saturating sum cannot wrap round to the wrong sign.
    if (tree::Has(stored, "coins") && tarnwick::SaturatingAdd(coins, coinOffset) < 0) {
        RejectLocalOffsets("******** Total coins value become -ve ***********",
                           "Total coin value become -ve : " + std::to_string(coinOffset));
        return;
    }
    AddCoins(coinOffset);

    SaveOffsetDataToServer();
    ClearLocalOffsetData();
}

// The copy is removed as well as reported, since the next start would otherwise read the same
// offsets and fail again.
void SunnyUserData::RejectLocalOffsets(const char* reasonBanner, const std::string& message) {
    engine::Log("******************* ERROR ***********************");
    engine::Log("************ LOCAL DATA CURRUPTED ***************");
    engine::Log("%s", reasonBanner);
    engine::Log("***************** SKIPPING **********************");
    ClearLocalOffsetData();
    velisto::ReportError("Local data currupted", message);
}

} // namespace sunnyCove
