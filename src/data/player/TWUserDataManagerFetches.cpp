// Reading the player record: once while loading, and again whenever a feature wants the server's values.

#include "core/TWGame.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/PlayerRequests.h"
#include "data/player/TWUserData.h"
#include "data/player/TWUserDataManager.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "services/analytics/TarnwickAnalyticsManager.h"

namespace tarnwick {

using namespace requests;

namespace {

constexpr const char* kFetchMethod = "User.getData";
constexpr const char* kResyncRequestedKey = "requestedForFBReSync";

EngineDictionary* DecodeRecord(const EngineDictionary* reply) {
    return TWDynamoDBParser::decode(tree::Dictionary(reply, "data"));
}

} // namespace

/// A record without a version stands for a new player, whose defaults would wipe out a live one.
bool TWUserDataManager::CanApplyRecord(const EngineDictionary* fetched) const {
    return record && (!record->IsInitialised() || tree::Int(fetched, TWUserData::kBlobVersionKey) != 0);
}

bool TWUserDataManager::GetUserDataFromServerSuccess(EngineDictionary* reply) {
    EngineDictionary* fetched = DecodeRecord(reply);
    // The server has no version for the live record while no save of its whole has reached it. Refused for that, every
    // refresh failed until one did, and a screen that waits for its refresh asked again for good; the record is the
    // live one, at the version that its save carries.
    EngineObject* liveVersion = record ? Baseline()->Get(TWUserData::kBlobVersionKey) : nullptr;
    if (reply && blobVersionUnsaved && liveVersion && record->IsInitialised() &&
        !tree::Has(fetched, TWUserData::kBlobVersionKey)) {
        fetched->Set(TWUserData::kBlobVersionKey, liveVersion);
    }
    if (!reply || !CanApplyRecord(fetched)) {
        GetUserDataFromServerFailed(reply);
        return false;
    }
    record->InitWithDictionary(fetched);

    const std::string lastUser = tree::Text(Baseline(), "lastFbUser");
    if (!lastUser.empty() && !velisto::UserDefaults().getBool(kResyncRequestedKey)) {
        velisto::UserDefaults().setBool(true, kResyncRequestedKey);
        lastFacebookUser = lastUser;
    }
    if (tree::Count(tree::Dictionary(Baseline(), "emailConnect")) > 0) emailConnected = true;
    return true;
}

void TWUserDataManager::GetUserDataFromServerFailed(EngineObject* failure) {
    ReportFailure("User Data Read Failed", failure);
}

void TWUserDataManager::GetUserDataFromServer() {
    Call(kFetchMethod, {blobId}, {this, &TWUserDataManager::GetUserDataFromServerSuccess},
         {this, &TWUserDataManager::GetUserDataFromServerFailed});
}

void TWUserDataManager::GetUserDataFromServerInLoading() {
    if (!IsLoadingComplete()) TarnwickAnalyticsManager::GetInstance()->TrackUserDataLoadingStart();
    Call("User.getData|inloading", {blobId}, {this, &TWUserDataManager::GetUserDataFromServerInloadingSuccess},
         {this, &TWUserDataManager::GetUserDataFromServerInloadingFailed});
    PostLoadingProgress(kFetchMethod);
}

void TWUserDataManager::GetUserDataFromServerInloadingSuccess(EngineDictionary* reply) {
    if (!reply) {
        GetUserDataFromServerInloadingFailed(nullptr);
        return;
    }
    TWGame::GetInstance()->HandleEvent("USER DATA FETCH COMPLETED");
    PostLoadingProgress(kFetchMethod);
    if (!IsLoadingComplete()) TarnwickAnalyticsManager::GetInstance()->TrackUserDataLoading();
    GetUserDataFromServerSuccess(reply);
    velisto::TWSequenceController::ProcessCompleted(TWGameLoader::LoadingUserData);
}

void TWUserDataManager::GetUserDataFromServerInloadingFailed(EngineObject* failure) {
    ReportFailure("User Data Read Failed In loading", failure);
    velisto::TWSequenceController::ProcessFailed(TWGameLoader::LoadingUserData);
}

void TWUserDataManager::UserDataRefreshServer(const std::string& tag, Delegate* delegate) {
    AddUIRefreshDelegate(tag, delegate);
    if (record) record->MarkRefreshPending();
    refreshesWaiting.push_back(tag);
    SendRefreshWhenSettled();
}

// The server may run a fetch before a delta sent earlier, so a fetched record is known to hold a delta only once the
// delta's reply is in. Offsets not sent yet go out first, the fetch follows the reply, and no delta goes out while
// the fetch is in flight: the record then keeps what is still unsent on top of the fetched figures.
void TWUserDataManager::SendRefreshWhenSettled() {
    if (refreshesWaiting.empty() || !refreshesFetching.empty()) return;
    if (offsetServerCallInProgress || baselineFetchInProgress) return;
    if (record && record->IsInitialised() && (baselineInDoubt || !record->GetOffsetTWUserDataDictionary()->IsEmpty())) {
        SaveOffsetUserData();
        if (offsetServerCallInProgress || baselineFetchInProgress) return;
    }
    FetchForRefresh();
}

void TWUserDataManager::FetchForRefresh() {
    refreshesFetching.swap(refreshesWaiting);
    Call("User.getData|refresh" + refreshesFetching.front(), {blobId},
         {this,
          [this](EngineDictionary* reply) { EndRefreshes(refreshesFetching, GetUserDataFromServerSuccess(reply)); }},
         {this, [this](EngineObject* failure) {
              GetUserDataFromServerFailed(failure);
              EndRefreshes(refreshesFetching, false);
          }});
}

void TWUserDataManager::EndRefreshes(std::vector<std::string>& tags, bool success) {
    const std::vector<std::string> told = std::exchange(tags, {});
    for (const std::string& tag : told) FinishRefresh(tag, success);
    if (std::exchange(deltaHeldForRefresh, false)) SaveOffsetUserData();
    SendRefreshWhenSettled();
}

void TWUserDataManager::FinishRefresh(const std::string& tag, bool success) {
    PostOutcome(RefreshUserDataSucess, success);
    if (!tag.empty()) TriggerUIRefreshDelegate(tag, success, nullptr);
}

} // namespace tarnwick
