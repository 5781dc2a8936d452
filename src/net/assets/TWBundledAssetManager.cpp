/*
 * Fetches the list of asset packs for the window's size, starts each pack and follows them until
 * none is left. `InitManager` begins the request, the reply leads to `StartPacks`, and each pack
 * then reports through a notification that takes it off the list. The outcome of the request goes
 * out as notifications, while progress and the end wait in `status` until a delegate polls
 * `NotifyManagerStatus`.
 */
#include "net/assets/TWBundledAssetManager.h"

#include "engine/app/EngineDirector.h"
#include "engine/base/Log.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/BundledAssetResponseObject.h"
#include "net/rpc/JSONRPCClient.h"
#include "services/device/TWGenericUtils.h"

using velisto::Post;
using velisto::TWGenericUtils;

namespace tarnwick {
namespace {

constexpr int kMaxRequests = 3;

Ref<TWBundledAssetManager>& BundledAssetManagerInstance() {
    // The holder is never deleted, so no destructor runs for it at exit; `Purge` only empties it.
    static auto* instance = new Ref<TWBundledAssetManager>;
    return *instance;
}

void LogNotInitialized() {
    const std::string rule(42, '*');
    engine::Log("%s", rule.c_str());
    engine::Log("* BUNDLED ASSET MANAGER NOT INITIALIZED  *");
    engine::Log("%s", rule.c_str());
}

} // namespace

TWBundledAssetManager* TWBundledAssetManager::GetInstance() {
    if (!BundledAssetManagerInstance()) BundledAssetManagerInstance() = MakeRef<TWBundledAssetManager>();
    return BundledAssetManagerInstance();
}

void TWBundledAssetManager::Purge() { BundledAssetManagerInstance() = nullptr; }

void TWBundledAssetManager::InitManager() {
    // A failed request is repeated by posting this notification, so without the observer the retry
    // would not reach `FetchBundledAssetData`.
    velisto::Observe(TW_BUNDLED_ASSET_RETRY_DOWNLOAD, this, &TWBundledAssetManager::FetchBundledAssetData);
    status = Status::Initializing;
    failedRequests = 0;
    FetchBundledAssetData();
}

void TWBundledAssetManager::FetchBundledAssetData() {
    // Being offline does not count as a failed request and leaves `failedRequests` as it was.
    if (!TWGenericUtils::IsConnectedToNetwork()) return Post(TW_BUNDLED_ASSET_HANDSHAKE_FAILED);
    const EngineSize window = EngineDirector::Shared().GetWindowSize();
    // Fractions are cut off: a window of 1136 by 640 is sent as "1136X640".
    const std::string screenSize =
        engine::Format("%dX%d", static_cast<int>(window.width), static_cast<int>(window.height));
    velisto::JSONRPCClient::CallServerMethodWithParams(
        {this, &TWBundledAssetManager::FetchBundledAssetDataSuccess},
        {this, &TWBundledAssetManager::FetchBundledAssetDataFailed}, "Game.getBundleAssets",
        {TWGenericUtils::GetPlatform(), TWGenericUtils::GetBundleVersion(), screenSize});
    TWGenericUtils::GetInstance()->ShowLoader();
}

void TWBundledAssetManager::FetchBundledAssetDataSuccess(EngineDictionary* reply) {
    TWGenericUtils::GetInstance()->HideLoader();
    if (!reply) return;
    if (tree::Text(reply, "status") == "404") return Post(TW_BUNDLED_ASSET_RESOURCE_NOT_FOUND);
    engine::Log("FetchBundledAssetDataSuccess : %s", velisto::VLSJSONParser::GetJsonString(reply).c_str());
    if (const EngineDictionary* data = tree::Dictionary(reply, "data")) StartPacks(data);
}

void TWBundledAssetManager::FetchBundledAssetDataFailed(EngineObject* failure) {
    if (!failure) return;
    TWGenericUtils::GetInstance()->HideLoader();
    // The count rises before it is compared: the first and second failures ask for a retry, and
    // the third gives up.
    Post(++failedRequests < kMaxRequests ? TW_BUNDLED_ASSET_RETRY_DOWNLOAD : TW_BUNDLED_ASSET_DATA_FETCH_FAILED);
}

void TWBundledAssetManager::StartPacks(const EngineDictionary* data) {
    displayMessage = tree::Text(data, "message");
    bundledAssetObjects = TWBasicVO::GetVOArray<BundledAssetResponseObject>(tree::Array(data, "assetObjects"));
    // Observed before the packs start, so that one which finishes early is still heard.
    velisto::Observe(BundledAssetResponseObject::kProcessCompleted, this,
                     &TWBundledAssetManager::DownloadCompletionObserver);
    downloadNotRequired = false;
    for (BundledAssetResponseObject* record : tree::Each<BundledAssetResponseObject>(bundledAssetObjects)) {
        record->InitiateObject(asset_paths::InDocuments("BundledAssets"));
        downloadNotRequired = record->getDownloadNotRequired();
    }
    // Read after the loop, so an empty list goes straight to `Finished` and the next poll tells
    // the end.
    status = bundledAssetObjects->IsEmpty() ? Status::Finished : Status::Downloading;
    useDownloadedAsset = true;
    Post(TW_BUNDLED_ASSET_RESOURCE_FOUND);
}

// A pack that failed is announced but leaves the list like any other, so it cannot hold up the end
// for the rest.
void TWBundledAssetManager::DownloadCompletionObserver(BundledAssetResponseObject* record) {
    if (!record || !bundledAssetObjects) return;
    if (!record->getDownloadCompleted()) Post(TW_BUNDLED_ASSET_DOWNLOAD_FAILED_FOR_RESPONCE_OBJ);
    bundledAssetObjects->Remove(record);
    if (bundledAssetObjects->IsEmpty()) status = Status::Finished;
}

// Finished packs no longer count, so the value can fall: packs at 100 and 20 give 60, and 20 once
// the first has left. The divisor is at least 1, which makes an empty list give 0.
float TWBundledAssetManager::GetDownloadProgression() const {
    float sum = 0;
    for (const BundledAssetResponseObject* record : tree::Each<BundledAssetResponseObject>(bundledAssetObjects)) {
        sum += record->GetDownloadProgression();
    }
    return sum / static_cast<float>(std::max(tree::Count(bundledAssetObjects), 1));
}

void TWBundledAssetManager::NotifyManagerStatus(TWBundledAssetManagerDelegate* delegate) {
    if (!delegate) return;
    switch (status) {
    case Status::NotInitialized: return LogNotInitialized();
    case Status::Initializing: return delegate->InitializingManager();
    case Status::Downloading: return delegate->GetDownloadProgression(GetDownloadProgression());
    // The status changes before the call, so a poll made from inside the delegate does not tell
    // the end again. Only the delegate that polls first hears it.
    case Status::Finished: status = Status::Told; return delegate->AllBundledAssetDownloadCompleted();
    case Status::Told: return;
    }
}

} // namespace tarnwick
