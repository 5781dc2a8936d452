#pragma once

#include "engine/base/EngineArray.h"

#include <string>

class EngineDictionary;

namespace tarnwick {

class BundledAssetResponseObject;

inline constexpr const char* TW_BUNDLED_ASSET_RETRY_DOWNLOAD = "TW_BUNDLED_ASSET_RETRY_DOWNLOAD";
inline constexpr const char* TW_BUNDLED_ASSET_DATA_FETCH_FAILED = "TW_BUNDLED_ASSET_DATA_FETCH_FAILED";
inline constexpr const char* TW_BUNDLED_ASSET_HANDSHAKE_FAILED = "TW_BUNDLED_ASSET_HANDSHAKE_FAILED";
inline constexpr const char* TW_BUNDLED_ASSET_RESOURCE_NOT_FOUND = "TW_BUNDLED_ASSET_RESOURCE_NOT_FOUND";
inline constexpr const char* TW_BUNDLED_ASSET_RESOURCE_FOUND = "TW_BUNDLED_ASSET_RESOURCE_FOUND";
inline constexpr const char* TW_BUNDLED_ASSET_DOWNLOAD_FAILED_FOR_RESPONCE_OBJ =
    "TW_BUNDLED_ASSET_DOWNLOAD_FAILED_FOR_RESPONCE_OBJ";
inline constexpr const char* TW_BUNDLED_ASSET_DOWNLOAD_COMPLETED = "TW_BUNDLED_ASSET_DOWNLOAD_COMPLETED";

class TWBundledAssetManagerDelegate : public virtual CallbackTarget {
public:
    virtual void InitializingManager() = 0;
    /// From 0 to 100.
    virtual void GetDownloadProgression(float percent) = 0;
    virtual void AllBundledAssetDownloadCompleted() = 0;
};

/// Asks the player service which asset packs suit the device's screen size, and has each install itself.
class TWBundledAssetManager : public EngineObject {
public:
    static TWBundledAssetManager* GetInstance();
    /// The next `GetInstance` knows no packs and has asked for none. A pack still under way runs on and tells nobody.
    static void Purge();

    /// Requests the list of packs, at most three times.
    void InitManager();
    void FetchBundledAssetData();
    /// The mean over the packs that are still working, from 0 to 100.
    float GetDownloadProgression() const;
    /// Call once a frame. The end is told only once.
    void NotifyManagerStatus(TWBundledAssetManagerDelegate* delegate);

    EngineArray* getBundledAssetObjects() const { return bundledAssetObjects; }
    void setBundledAssetObjects(EngineArray* records) { bundledAssetObjects = records; }
    const std::string& getDisplayMessage() const { return displayMessage; }
    bool getUseDownloadedAsset() const { return useDownloadedAsset; }
    /// Of the last pack in the list.
    bool getDownloadNotRequired() const { return downloadNotRequired; }

private:
    enum class Status { NotInitialized, Initializing, Downloading, Finished, Told };

    void FetchBundledAssetDataSuccess(EngineDictionary* reply);
    void FetchBundledAssetDataFailed(EngineObject* failure);
    void StartPacks(const EngineDictionary* data);
    void DownloadCompletionObserver(BundledAssetResponseObject* record);

    Status status = Status::NotInitialized;
    Ref<EngineArray> bundledAssetObjects;
    std::string displayMessage;
    int failedRequests = 0;
    bool useDownloadedAsset = false;
    bool downloadNotRequired = false;
};

} // namespace tarnwick
