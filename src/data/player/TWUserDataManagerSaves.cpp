// The full save and the delta save. The baseline moves only by what the server confirms, so a change that did not
// get through is found again by the next save.

#include "data/player/PlayerRequests.h"
#include "data/player/Saturating.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "foundation/ErrorReport.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "services/device/TWGenericUtils.h"

#include <algorithm>
#include <cstdlib>

namespace tarnwick {

using namespace requests;
using velisto::TWGenericUtils;

namespace {

constexpr int kMostDevices = 10;
constexpr const char* kDeltaSaveMethod = "User.setOffsetDataWithHashing";
/// The server takes a signed time up to a day away from its clock; an older delta cannot go again as it was signed.
constexpr std::int64_t kLongestDeltaResendAge = 23 * 60 * 60;
/// The delta save in doubt when a run ended, with its signing time, the player and the offsets not confirmed then.
constexpr const char* kDeltaOnDeviceKey = "UNCONFIRMED_OFFSET_DATA_KEY";

/// What the baseline holds under the key must stay as it is until the server confirms the save.
template <class Container>
Container* CopyOrCreate(const EngineDictionary* baseline, const char* key) {
    const auto* stored = tree::Object<Container>(baseline, key);
    return stored ? stored->DeepCopy() : Container::Create();
}

EngineDictionary* DecodeSave(const std::string& text) {
    return TWDynamoDBParser::decodeWithValue(tree::Dictionary(velisto::VLSJSONParser::ParseData(text)));
}

/// The server takes a signed time that far from its clock either way.
bool MayGoAgain(std::int64_t signedAt, std::int64_t now) { return std::abs(now - signedAt) < kLongestDeltaResendAge; }

/// Each amount the other way round.
EngineDictionary* Negated(const EngineDictionary* amounts) {
    EngineDictionary* negated = EngineDictionary::Create();
    for (const auto& [key, value] : *amounts) {
        if (tree::Object<EngineString>(amounts, key))
            tree::Set(negated, key, SaturatingSubtract(0, tree::Int64(value)));
    }
    return negated;
}

void ForgetDeltaOnDevice() {
    velisto::UserDefaults().RemoveObjectForKey(kDeltaOnDeviceKey);
    velisto::UserDefaults().synchronize();
}

} // namespace

std::string TWUserDataManager::EncodeSave(EngineDictionary* data) const {
    tree::Set(data, "sessionId", sessionId);
    return velisto::VLSJSONParser::GetJsonString(TWDynamoDBParser::encode(data));
}

Callback TWUserDataManager::ForThisRecord(void (TWUserDataManager::*handler)(EngineDictionary*),
                                          void (TWUserDataManager::*stale)()) {
    return {this, [this, handler, stale, asked = Weak<TWUserData>(record)](EngineDictionary* reply) {
                if (record && asked.Get() == record.Get()) {
                    (this->*handler)(reply);
                } else if (stale) {
                    (this->*stale)();
                }
            }};
}

Callback TWUserDataManager::ForThisRecord(void (TWUserDataManager::*handler)(), void (TWUserDataManager::*stale)()) {
    return {this, [this, handler, stale, asked = Weak<TWUserData>(record)] {
                if (record && asked.Get() == record.Get()) {
                    (this->*handler)();
                } else if (stale) {
                    (this->*stale)();
                }
            }};
}

void TWUserDataManager::SaveModifiedUserData() {
    if (!record || !record->IsInitialised()) return;
    EngineDictionary* changes = record->GetModifiedTWUserDataDictionary();
    if (blobVersionUnsaved) changes->Set(TWUserData::kBlobVersionKey, Baseline()->Get(TWUserData::kBlobVersionKey));
    SaveUserDataToServer(changes);
}

void TWUserDataManager::SaveUserDataToServer(EngineDictionary* data) {
    if (tree::Count(data) == 0) return;
    if (!fullSaveDone) {
        SetPlatform(data);
        SetVersion(data);
        SetDeviceModel(data);
        SetNetworkInfo(data);
        SetDeviceInfo(data);
    }
    if (data->Contains(TWUserData::kBlobVersionKey)) blobVersionUnsaved = true;
    Call("User.setData", {blobId, EncodeSave(data)}, ForThisRecord(&TWUserDataManager::SaveUserDataToServerSuccess),
         {this, &TWUserDataManager::SaveUserDataToServerFailed});
}

void TWUserDataManager::SaveUserDataToServerSuccess(EngineDictionary* reply) {
    // A reply without the saved record confirms nothing: taken for a success, it ended the entries of the first save
    // and told the game that a save which the server may never have seen was done.
    if (!tree::Dictionary(reply, "data")) return SaveUserDataToServerFailed();
    fullSaveDone = true;
    const EngineDictionary* saved = TWDynamoDBParser::decodeWithValue(tree::Dictionary(reply, "data"));
    if (saved->Contains(TWUserData::kBlobVersionKey)) blobVersionUnsaved = false;
    record->UpdateParameterDict(saved);
    record->OnSaveUpdateCompleted();
    PostOutcome(kFullSaveCompleted, true);
}

void TWUserDataManager::SaveUserDataToServerFailed() {
    velisto::ReportError("Save User Data Failed", "Save User Data Failed for userID : " + blobId);
    PostOutcome(kFullSaveCompleted, false);
}

void TWUserDataManager::SaveOffsetUserData() {
    if (record && record->IsInitialised()) SaveOffsetUserDataToServer(record->GetOffsetTWUserDataDictionary());
}

void TWUserDataManager::SaveOffsetUserDataToServer(EngineDictionary* offsets) {
    offsetSaveCalled = false;
    if (!refreshesFetching.empty()) {
        deltaHeldForRefresh = true;
        return;
    }
    if (offsetServerCallInProgress || baselineFetchInProgress) {
        // The offsets hold a delta in flight until its reply moves the baseline, so the next one is computed after it;
        // behind a delta in flight, a completion is still to come.
        deltaHeldForReply = true;
        offsetSaveCalled = offsetServerCallInProgress;
        return;
    }
    if (baselineInDoubt) {
        SettleDeltaInDoubt();
        return;
    }
    if (tree::Count(offsets) == 0) return;
    SendDelta(EncodeSave(offsets), GetCurrentServerTime());
}

void TWUserDataManager::SendDelta(const std::string& text, std::int64_t signedAt) {
    unconfirmedDelta = text;
    unconfirmedDeltaSignedAt = signedAt;
    offsetSaveCalled = offsetServerCallInProgress = true;
    CallSignedAt(signedAt, kDeltaSaveMethod, {blobId, text},
                 ForThisRecord(&TWUserDataManager::SaveOffsetUserDataToServerSuccess,
                               &TWUserDataManager::ForgetDeltaForReplacedRecord),
                 ForThisRecord(&TWUserDataManager::SaveOffsetUserDataToServerFailed,
                               &TWUserDataManager::ForgetDeltaForReplacedRecord));
}

// Whether the server holds a delta whose reply was lost cannot be read from its balance, which may also hold rewards
// that it booked meanwhile. The server answers a repeat as it answered the first, so the same request settles it.
void TWUserDataManager::SettleDeltaInDoubt() {
    if (!unconfirmedDelta.empty() && MayGoAgain(unconfirmedDeltaSignedAt, GetCurrentServerTime())) {
        SendDelta(unconfirmedDelta, unconfirmedDeltaSignedAt);
    } else {
        UserDataParameterDictRefresh();
    }
}

void TWUserDataManager::SendHeldDelta() {
    if (std::exchange(deltaHeldForReply, false)) SaveOffsetUserData();
}

void TWUserDataManager::SaveOffsetUserDataToServerSuccess(EngineDictionary* reply) {
    // A reply that confirms nothing leaves it open whether the delta was applied.
    const EngineDictionary* confirmed = TWDynamoDBParser::decodeWithValue(reply);
    if (tree::Text(reply, "status") == "failed" || confirmed->IsEmpty()) {
        SaveOffsetUserDataToServerFailed();
        return;
    }
    record->UpdateOffsetUserDataDictionary(confirmed);
    record->OnSaveUpdateCompleted();
    unconfirmedDelta.clear();
    PostOutcome(kDeltaSaveCompleted, true);
    offsetServerCallInProgress = false;
    // The delta in doubt is settled; the baseline then takes what else the server has booked.
    if (baselineInDoubt) return UserDataParameterDictRefresh();
    SendHeldDelta();
    SendRefreshWhenSettled();
}

void TWUserDataManager::SaveOffsetUserDataToServerFailed() {
    velisto::ReportError("Save Offset Data Failed", "Save Offset Data Failed for userID : " + blobId);
    KeepDeltaOnDevice();
    PostOutcome(kDeltaSaveCompleted, false);
    baselineInDoubt = true;
    offsetServerCallInProgress = deltaHeldForReply = false;
    // Whether the server holds the delta stays open until it is sent again; the refresh does not guess.
    EndRefreshes(refreshesWaiting, false);
}

void TWUserDataManager::UserDataParameterDictRefresh() {
    baselineFetchInProgress = true;
    Call("User.getData|refreshDict", {blobId},
         ForThisRecord(&TWUserDataManager::UserDataParameterDictRefreshSuccess,
                       &TWUserDataManager::ForgetFetchForReplacedRecord),
         ForThisRecord(&TWUserDataManager::UserDataParameterDictRefreshFailed,
                       &TWUserDataManager::ForgetFetchForReplacedRecord));
}

void TWUserDataManager::ForgetDeltaForReplacedRecord() {
    offsetServerCallInProgress = deltaHeldForReply = false;
    // Whatever the new record has changed meanwhile goes now.
    SaveOffsetUserData();
    SendRefreshWhenSettled();
}

void TWUserDataManager::ForgetFetchForReplacedRecord() {
    baselineFetchInProgress = false;
    SendHeldDelta();
    SendRefreshWhenSettled();
}

void TWUserDataManager::UserDataParameterDictRefreshSuccess(EngineDictionary* reply) {
    baselineFetchInProgress = false;
    const EngineDictionary* stored = TWDynamoDBParser::decode(tree::Dictionary(reply, "data"));
    if (!stored->IsEmpty()) {
        // Once the delta in doubt is settled, the balances keep what is still unsent on top of the server's figures;
        // one that could not be sent again is taken as the server's balance shows it.
        if (unconfirmedDelta.empty()) {
            record->AdoptServerBalances(stored);
        } else {
            record->UpdateParameterDict(stored);
        }
        unconfirmedDelta.clear();
        deltaHeldForReply = false;
        if (std::exchange(baselineInDoubt, false)) {
            ForgetDeltaOnDevice();
            SaveOffsetUserData();
        }
    }
    if (baselineInDoubt) {
        UserDataParameterDictRefreshFailed();
    } else {
        SendHeldDelta();
        SendRefreshWhenSettled();
    }
}

// Kept only in memory, a delta that no retry got confirmed was lost with its run: the next start fetched a balance
// without it, and the coins that the player had been shown were gone. The device keeps it, as signed, with what was
// not confirmed then and the baseline of each figure, and the next start takes the doubt up where this run left it.
void TWUserDataManager::KeepDeltaOnDevice() {
    EngineDictionary* kept = EngineDictionary::Create();
    EngineDictionary* offsets = record->GetOffsetTWUserDataDictionary()->DeepCopy();
    EngineDictionary* agreed = EngineDictionary::Create();
    for (const auto& [key, value] : *offsets) tree::Set(agreed, key, tree::Int64(Baseline(), key));
    tree::Set(kept, "blobId", blobId);
    tree::Set(kept, "delta", unconfirmedDelta);
    tree::Set(kept, "signedAt", unconfirmedDeltaSignedAt);
    kept->Set("offsets", offsets);
    kept->Set("agreed", agreed);
    velisto::UserDefaults().setEngineObject(kept, kDeltaOnDeviceKey);
    velisto::UserDefaults().synchronize();
}

void TWUserDataManager::ResumeDeltaOfEarlierRun() {
    const Ref<EngineDictionary> kept = tree::Dictionary(velisto::UserDefaults().getEngineObject(kDeltaOnDeviceKey));
    if (tree::Count(kept) == 0 || !record || !record->IsInitialised()) return;
    // A delta of this run in doubt already holds what the device kept; another player's waits for that player.
    if (baselineInDoubt || offsetServerCallInProgress || tree::Text(kept, "blobId") != blobId) return;
    const EngineDictionary* offsets = tree::Dictionary(kept, "offsets");
    const std::string delta = tree::Text(kept, "delta");
    const std::int64_t signedAt = tree::Int64(kept, "signedAt");
    if (!delta.empty() && MayGoAgain(signedAt, GetCurrentServerTime())) {
        // The delta leaves the balances and their baselines until its confirmation brings the baselines back: the
        // balances count it once, whether the server booked it before or books it now.
        record->ResumeUnsentOffsets(offsets, Negated(DecodeSave(delta)), true);
        unconfirmedDelta = delta;
        unconfirmedDeltaSignedAt = signedAt;
        baselineInDoubt = true;
    } else {
        // As in the run that sent it, the server's balance shows whether it holds a delta that cannot go again: the
        // balances are those of that run.
        EngineDictionary* sinceThen = EngineDictionary::Create();
        for (const auto& [key, value] : tree::Entries(tree::Dictionary(kept, "agreed"))) {
            tree::Set(sinceThen, key, SaturatingSubtract(tree::Int64(value), tree::Int64(Baseline(), key)));
        }
        record->ResumeUnsentOffsets(offsets, sinceThen, false);
        ForgetDeltaOnDevice();
    }
    SaveOffsetUserData();
}

void TWUserDataManager::UserDataParameterDictRefreshFailed() {
    baselineFetchInProgress = deltaHeldForReply = false;
    EndRefreshes(refreshesWaiting, false);
}

void TWUserDataManager::SaveUserDataToLocal() {
    if (!record || !record->IsInitialised()) return;
    EngineDictionary* whole = EngineDictionary::Create();
    record->SetTWUserDataDictionary(whole);
    velisto::UserDefaults().setEngineObject(whole, "USER_LOCAL_DATA_KEY");
    StoreRewardPointsOffset();
}

void TWUserDataManager::SetPlatform(EngineDictionary* data) const {
    constexpr const char* kKey = "applicationPlatforms";
    tree::Set(data, "currentPlatform", Platform());
    auto* platforms = CopyOrCreate<EngineArray>(Baseline(), kKey);
    const std::vector<std::string> names = tree::Texts(platforms);
    if (std::find(names.begin(), names.end(), Platform()) != names.end()) return;
    tree::Add(platforms, Platform());
    data->Set(kKey, platforms);
}

void TWUserDataManager::SetVersion(EngineDictionary* data) const {
    constexpr const char* kKey = "platformVersions";
    const std::string version = TWGenericUtils::GetVersionName();
    tree::Set(data, "currentVersion", version);
    auto* versions = CopyOrCreate<EngineDictionary>(Baseline(), kKey);
    if (versions->Contains(Platform()) && versions->GetText(Platform()) == version) return;
    tree::Set(versions, Platform(), version);
    data->Set(kKey, versions);
}

void TWUserDataManager::SetDeviceModel(EngineDictionary* data) {
    if (!cachedDeviceModel.empty()) return;
    cachedDeviceModel = TWGenericUtils::GetDeviceModel();
    tree::Set(data, "deviceModel", cachedDeviceModel);
    tree::Set(data, "deviceOS", OS());
}

void TWUserDataManager::SetNetworkInfo(EngineDictionary* data) {
    if (!cachedNetwork.empty()) return;
    cachedNetwork = TWGenericUtils::GetCurrentNetworkInfo();
    tree::Set(data, "currentNetwork", cachedNetwork);
}

void TWUserDataManager::SetDeviceInfo(EngineDictionary* data) {
    constexpr const char* kKey = "deviceInfo";
    auto* devices = CopyOrCreate<EngineDictionary>(Baseline(), kKey);
    if (!devices->Contains(platformId) && devices->Count() >= kMostDevices) return;

    auto* device = CopyOrCreate<EngineDictionary>(devices, platformId.c_str());
    tree::Set(device, "currentNetwork", cachedNetwork);
    tree::Set(device, "deviceModel", cachedDeviceModel);
    tree::Set(device, "deviceOS", OS());
    tree::Set(device, "TotalMemory", TWGenericUtils::GetTotalMemory());
    tree::Set(device, "FreeMemory", TWGenericUtils::GetFreeMemory());
    const velisto::ApplicationPlatform store = TWGenericUtils::GetApplicationPlatform();
    if (store == velisto::kPlatformGooglePlay || store == velisto::kPlatformAmazon) {
        tree::Set(device, "isRooted", TWGenericUtils::GetIsRooted());
    }
    devices->Set(platformId, device);
    data->Set(kKey, devices);
}

} // namespace tarnwick
