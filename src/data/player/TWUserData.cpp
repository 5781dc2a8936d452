/*
 * Keeps the live members of a player record and the server's baseline apart while records arrive
 * and saves go out. An incoming record is merged into the baseline; the first InitUserData call
 * then migrates it and fills the members, and later records do the same at once and put unsent
 * offsets back on top. Reading and writing fields and collecting the full save's set cover both
 * this class's own format and the subclass's virtual methods. The collected sets live in
 * dictionaries that each collection clears and refills, so a caller that wants to keep one has to
 * copy it.
 */
#include "data/player/TWUserData.h"

#include "casino/TWCasinoManager.h"
#include "data/config/TWGameDataManager.h"
#include "data/player/TWUserDataManager.h"
#include "display/EngineUtils.h"
#include "foundation/Base64.h"
#include "foundation/ErrorReport.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>

namespace tarnwick {
namespace {

void MarkPlayerAsNew() {
    velisto::UserDefaults().setBool(true, "isFreshUser");
    velisto::UserDefaults().setBool(true, "trackNewUser");
    velisto::UserDefaults().synchronize();
}

/// Once a run.
void ReportCorruptedEntry(const std::string& key, const EngineDictionary* incoming) {
    velisto::EngineUtils& run = *velisto::EngineUtils::GetInstance();
    if (run.getIsUserDataErrorTracked()) return;
    run.setIsUserDataErrorTracked(true);
    const std::string details = "key : " + key + " and data : " + velisto::VLSJSONParser::GetJsonString(incoming);
    velisto::ReportError("Corrupted Data", velisto::base64_encode(details));
}

const char* MinimumVersionKey() {
    switch (velisto::TWGenericUtils::GetApplicationPlatform()) {
    case velisto::kPlatformGooglePlay: return "machine_androidVersion";
    case velisto::kPlatformAmazon: return "machine_amazonVersion";
    default: return "machine_iOSVersion";
    }
}

} // namespace

RecordFormat TWUserData::PlatformFormat() {
    return {
        {"rewards", &rewards},
        {"dailyChallengeDetails", &dailyChallengeDetails},
        {"leaderboardLevelBucket", &leaderboardLevelBucket},
        {"isSweepstakesSurfacingShown", &isSweepstakesSurfacingShown},
        {"giftSendList", &giftSendList},
        {"giftRequestList", &giftRequestList},
        {"giftClaimList", &giftClaimList},
    };
}

void TWUserData::InitWithDictionary(EngineDictionary* record) {
    if (!tree::Has(record, kBlobVersionKey)) {
        MarkPlayerAsNew();
        // Version 0 makes SetDefaultVariables start the migration at its first step.
        tree::Set(record, kBlobVersionKey, 0);
    }
    // Taken before the merge, since offsets are measured against the old baseline, and copied
    // because the next collection clears the dictionary.
    Ref<EngineDictionary> unsent = initialised ? GetOffsetTWUserDataDictionary()->DeepCopy() : nullptr;
    UpdateParameterDict(record);
    if (tree::Text(parameters, "isSubscriptionInteruptedShown") == "1") isSubscriptionInteruptedShown = true;
    if (initialised) {
        InitUserData();
        KeepUnsentOffsets(unsent);
    }
    // Cleared before the call, so a refresh that the handler itself asks for stays pending.
    if (std::exchange(refreshPending, false)) OnRefreshUpdate();
}

void TWUserData::KeepUnsentOffsets(const EngineDictionary* unsent) {
    if (!unsent || unsent->IsEmpty()) return;
    // The members are read from a baseline moved by the offsets, which then goes back to the server's figures, so the
    // next delta save sends the same offsets again.
    Ref<EngineDictionary> agreed = parameters->DeepCopy();
    // With a server figure of 1500 coins and 200 unsent, the baseline goes to 1700, the member
    // reads 1700, and the baseline returns to 1500. The next difference is again 200.
    UpdateOffsetUserDataDictionary(unsent);
    SetTWUserDataVariables(parameters);
    parameters = agreed;
}

void TWUserData::ResumeUnsentOffsets(const EngineDictionary* unsent, const EngineDictionary* moves,
                                     bool withBaselines) {
    KeepUnsentOffsets(unsent);
    const Ref<EngineDictionary> before = parameters->DeepCopy();
    MoveBalanceBaselinesBy(moves);
    MoveBalancesSince(before);
    // From a baseline of 1000 with 200 unsent, a move of 50 takes the member to 1250 either way.
    // With baselines, the agreed figure becomes 1050 and 200 stays unsent; without, it returns to
    // 1000 and 250 is unsent.
    if (!withBaselines) parameters = before;
}

void TWUserData::UpdateParameterDict(const EngineDictionary* values) {
    if (values) parameters->Merge(values->DeepCopy());
}

void TWUserData::AdoptServerBalances(const EngineDictionary* values) {
    if (!values) return;
    const Ref<EngineDictionary> before = parameters->DeepCopy();
    UpdateParameterDict(values);
    MoveBalancesSince(before);
}

void TWUserData::InitUserData() {
    SetDefaultVariables(parameters);
    initialised = true;
}

void TWUserData::SetTWUserDataVariables(const EngineDictionary* source) {
    ReadFields(PlatformFormat(), source);
    SetUserDataVariables(source);
}

void TWUserData::SetTWUserDataDictionary(EngineDictionary* target) {
    WriteFields(PlatformFormat(), target);
    SetUserDataDictionary(target);
}

EngineDictionary* TWUserData::GetModifiedTWUserDataDictionary() {
    modified->Clear();
    GetModifiedUserDataDictionary();
    CollectModifiedFields(PlatformFormat());
    return modified;
}

EngineDictionary* TWUserData::GetOffsetTWUserDataDictionary() {
    offsets->Clear();
    GetOffsetUserDataDictionary();
    return offsets;
}

void TWUserData::SaveWholeRecord() {
    // Writing the members to the baseline first leaves no difference for the next delta save. The
    // fresh dictionary then holds just the keys that the formats write, not others that the
    // server's record brought along.
    SetTWUserDataDictionary(parameters);
    EngineDictionary* whole = EngineDictionary::Create();
    SetTWUserDataDictionary(whole);
    TWUserDataManager::GetInstance()->SaveUserDataToServer(whole);
}

void TWUserData::UpdateDictionary(const EngineDictionary* incoming, EngineDictionary* local) {
    // Merging a dictionary into itself would change it during the iteration.
    if (!incoming || !local || incoming == local) return;
    for (const auto& [key, value] : *incoming) {
        EngineDictionary* localDictionary = tree::Dictionary(local, key);
        EngineArray* localArray = tree::Array(local, key);
        if (localDictionary && tree::Dictionary(value)) {
            UpdateDictionary(tree::Dictionary(value), localDictionary);
        } else if (localArray && tree::Array(value)) {
            UpdateArray(tree::Array(value), localArray);
        } else {
            // A local container meets a value of another kind. That is reported, and the incoming
            // value still replaces it.
            if (localDictionary || localArray) ReportCorruptedEntry(key, incoming);
            local->Set(key, CopyOrShare(value));
        }
    }
}

void TWUserData::UpdateArray(const EngineArray* incoming, EngineArray* local) {
    // A null incoming array empties the local one. The copy is complete before the assignment, so
    // passing the same array twice keeps its contents.
    if (local) local->Assign(incoming ? incoming->DeepCopy() : EngineArray::Create());
}

unsigned TWUserData::GetNumberOfSlotMachinesUnlocked() const {
    const EngineDictionary* slots =
        tree::Dictionary(TWGameDataManager::GetInstance()->getMachineData(), "MachineConfig");
    const auto machines = tree::Each<EngineDictionary>(tree::Array(slots, "machine"));
    const long level = TWCasinoManager::GetInstance()->GetCurrentLevel();
    const float version = EngineString(velisto::TWGenericUtils::GetGameVersion()).ToFloat();
    return std::count_if(machines.begin(), machines.end(), [&](const EngineDictionary* machine) {
        // A machine counts only when the player's level and the game's version both reach its
        // minimum, the version under the current platform's key.
        return tree::Int(machine, "machine_levelRequired") <= level &&
               tree::Float(machine, MinimumVersionKey()) <= version;
    });
}

} // namespace tarnwick
