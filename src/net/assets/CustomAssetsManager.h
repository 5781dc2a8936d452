#pragma once

#include "engine/base/EngineDictionary.h"
#include "net/assets/SerialDownloadQueue.h"

namespace whitelabel {

class CustomAssetsVO;

/// One pack waiting to be downloaded.
class AssetDownloadHolder : public tarnwick::TWDownloadHolder {
public:
    AssetDownloadHolder(std::string url, std::string downloadPath, float version, std::string packID,
                        std::string checksum)
        : TWDownloadHolder(std::move(url), std::move(downloadPath)), version(version), packID(std::move(packID)),
          checksum(std::move(checksum)) {}

    /// Deletes a file that fails. An empty checksum passes.
    bool IsMD5HashCheckSuccess(const std::string& path) const;

    const float version;
    const std::string packID;
    const std::string checksum;
    int mismatches = 0;
};

/// Keeps versioned asset packs for single screens in the documents folder. A screen asks for a pack's files, and uses
/// its packaged ones when the answer is empty.
class CustomAssetsManager : public tarnwick::SerialDownloadQueue {
public:
    /// Carries the path of a pack file that has passed its check.
    static constexpr const char* kDownloadCompleted = "CustomAssetsManager::DownloadCompleted";
    static constexpr const char* kDownloadFailed = "CustomAssetsManager::DownloadFailed";
    static constexpr const char* kNoMoreFilesToDownload = "CustomAssetsManager::NoMoreFilesToDownload";

    static CustomAssetsManager* GetInstance();

    /// Reads the list of packs, and downloads those that are enabled and newer than the saved ones.
    void InitAssetDownload();
    static void CreateNeccessaryFolders();
    static bool CheckAndCreateFolder(const std::string& path);
    static bool IsNewVersionAvailable(const std::string& packId, float version);
    void AddFilesToDownload(const std::string& url, const std::string& destinationPath, const std::string& packId,
                            const std::string& checksum, float version);
    void DownloadFailed(const std::string& path) override;

    /// Enabled in both lists, and not waiting for a download or for the next start.
    bool IsAssetEnabled(const std::string& packId) const;
    static std::string GetAssetFullPath(const std::string& fileName, const std::string& packId);
    bool IsReadyToLoad(const std::string& packId, const std::string& layoutName) const;
    /// A layout name for the layouter.
    std::string CheckAndReturnAssetPath(const std::string& packId, const std::string& layoutName) const;
    /// The same, whether the pack is enabled or not.
    static std::string ReturnAssetPath(const std::string& packId, const std::string& layoutName);
    /// The name of the texture's first sheet.
    std::string CheckAndReturnTexturePath(const std::string& packId, const std::string& textureName) const;

    EngineArray* getCustomAssetsVOArray() const { return customAssetsVOArray; }
    void setCustomAssetsVOArray(EngineArray* packs) { customAssetsVOArray = packs; }
    EngineArray* getAssetsToDownload() const { return holders; }
    void setAssetsToDownload(EngineArray* downloads) { holders = downloads; }
    EngineDictionary* getCurrentDownloadedAssets() const { return currentDownloadedAssets; }
    void setCurrentDownloadedAssets(EngineDictionary* packs) { currentDownloadedAssets = packs; }

private:
    CustomAssetsManager();

    void QueueIfOutdated(const CustomAssetsVO& pack);
    bool IsQueued(const std::string& packId) const;
    void StartFile(tarnwick::TWDownloadHolder& first) override;
    void OnFileArrived(tarnwick::TWDownloadHolder& first, const std::string& path) override;
    bool Unpack(const AssetDownloadHolder& pack, const std::string& archive);

    Ref<EngineArray> customAssetsVOArray = MakeRef<EngineArray>();
    /// The packs unpacked during this run.
    Ref<EngineDictionary> currentDownloadedAssets = MakeRef<EngineDictionary>();
};

} // namespace whitelabel
