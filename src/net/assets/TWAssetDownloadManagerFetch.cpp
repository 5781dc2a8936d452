/*
 * Asks the platform for its list of event assets in two loading steps, first without a user id and
 * then with one, and turns the entries into records. Both steps go through `RequestAssetList` and
 * differ in the body and in their callbacks. A reply goes to `TakeAssetList`, which adds the
 * records, starts the automatic queue and tells the sequence controller that the step is over. A
 * failed request is reported to the same controller under the name of its step.
 */
#include "core/TWPlatformEventServiceAPI.h"
#include "core/loading/TWGameLoader.h"
#include "core/loading/TWSequenceController.h"
#include "data/player/TWUserDataManager.h"
#include "engine/base/Log.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/TWAssetDownloadManager.h"
#include "net/http/TWCommunicationManager.h"

using velisto::TWSequenceController;
using velisto::VLSJSONParser;

namespace tarnwick {
namespace {

// Registering and sending have to use the same pair of names, and both loading steps share this
// one.
constexpr const char* kService = "v2";
constexpr const char* kMethod = "getCustomAssets";

void RequestAssetList(const EngineDictionary* body, Callback onSuccess, Callback onFailure) {
    const std::string url = velisto::GetSettings().platformBaseUrl + "/api/v2/getCustomAssets";
    TWCommunicationManager* rest = TWCommunicationManager::GetManager();
    rest->RegisterService(kService, kMethod,
                          MakeRef<TWPlatformEventServiceAPI>(url, std::move(onSuccess), std::move(onFailure), ""));
    rest->SendDataLite(kService, kMethod, VLSJSONParser::GetEscapedJsonString(body));
}

void LogReply(const char* heading, const EngineDictionary* reply) {
    engine::Log("Inside Response %s = %s", heading, VLSJSONParser::GetJsonString(reply).c_str());
}

// The remaining time is relative, so it is added to the server's clock: 500 left at 10000 gives
// 10500. A sum that does not fit becomes the largest value if time was left, and 0 otherwise.
long long ExpiryOf(const EngineDictionary* entry) {
    long long expiry = 0;
    const long long remaining = tree::Int64(entry, "remainingTime");
    if (!__builtin_add_overflow(remaining, tree::Int64(entry, "currentServerTime"), &expiry)) return expiry;
    return remaining > 0 ? INT64_MAX : 0;
}

// The event id serves both as the record's id and as the name of its folder, while the local id
// comes from `type`, so two events of one type share a local id.
EngineDictionary* RowOf(const EngineDictionary* entry, const EngineObject* file) {
    const std::string eventId = tree::Text(entry, "eventId");
    return tree::MakeDictionary({
        {"isActive", tree::Child(entry, "status")},
        {"localID", tree::Text(entry, "type")},
        {"id", eventId},
        {"autoRemove", true},
        {"autoRemoveTimestamp", ExpiryOf(entry)},
        {"useAbsolutePath", true},
        {"assetURL", tree::Text(file, "assetLink")},
        {"checksum", tree::Text(file, "checksum")},
        {"assetStatus", AssetStatus::kAutomatic},
        {"fileDestination", asset_paths::kAssetsFolder + eventId},
    });
}

} // namespace

void TWAssetDownloadManager::FetchAssetWithoutUserID() {
    RequestAssetList(tree::MakeDictionary(), {this, &TWAssetDownloadManager::FetchAssetWithoutUserIDSuccess},
                     {this, &TWAssetDownloadManager::FetchAssetWithoutUserIDFailed});
}

void TWAssetDownloadManager::FetchAssetWithUserID() {
    RequestAssetList(tree::MakeDictionary({{"user_id", TWUserDataManager::GetInstance()->GetUserIdWithPrefix()}}),
                     {this, &TWAssetDownloadManager::FetchAssetWithUserIDSuccess},
                     {this, &TWAssetDownloadManager::FetchAssetWithUserIDFailed});
}

void TWAssetDownloadManager::FetchAssetWithoutUserIDSuccess(EngineDictionary* reply) {
    LogReply("dict FetchAssetWithoutUserIDSuccess", reply);
    // Clearing comes first, before this reply's records are added. The step with a user id does
    // not clear, so its records join these.
    RemoveAllLocalAsset();
    TakeAssetList(reply, TWGameLoader::FetchAssetWithoutUserId);
}

void TWAssetDownloadManager::FetchAssetWithUserIDSuccess(EngineDictionary* reply) {
    LogReply("dict FetchAssetWithUserIDSuccess", reply);
    TakeAssetList(reply, TWGameLoader::FetchAssetWithUserId);
}

void TWAssetDownloadManager::FetchAssetWithoutUserIDFailed(EngineDictionary* reply) {
    LogReply("dict FetchAssetWithoutUserIDFailed", reply);
    TWSequenceController::ProcessFailed(TWGameLoader::FetchAssetWithoutUserId);
}

void TWAssetDownloadManager::FetchAssetWithUserIDFailed(EngineDictionary* reply) {
    LogReply("FetchAssetWithUserIDFailed", reply);
    TWSequenceController::ProcessFailed(TWGameLoader::FetchAssetWithUserId);
}

void TWAssetDownloadManager::TakeAssetList(const EngineDictionary* reply, const char* step) {
    if (tree::Bool(reply, "status")) {
        CheckAndAddAssetToQueue(reply);
        StartAutoDownload();
    }
    // A reply whose status is not true adds no records but still completes the step, so loading
    // goes on.
    TWSequenceController::ProcessCompleted(step);
}

void TWAssetDownloadManager::CheckAndAddAssetToQueue(const EngineDictionary* reply) {
    for (const EngineDictionary* entry : tree::Each<EngineDictionary>(tree::Array(reply, "data"))) {
        const EngineObject* file = tree::At(tree::Array(entry, "files"), 0);
        // The id becomes part of a folder path in `RowOf`, so an entry is dropped here if its id
        // is refused or if it has no file. Of several files the first is used.
        if (!file || !asset_paths::IsSafe(tree::Text(entry, "eventId"))) continue;
        // An entry without a positive time leaves the clock alone; among several, the last one
        // sets it.
        if (const std::int64_t now = tree::Int64(entry, "currentServerTime"); now > 0)
            TWUserDataManager::GetInstance()->SetServerTime(now);
        AddRecord(RowOf(entry, file));
    }
}

} // namespace tarnwick
