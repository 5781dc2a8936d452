#pragma once

#include "engine/base/EngineObject.h"

#include <string>
#include <vector>

namespace velisto {

/// A newer version of one sprite sheet. The names are files in the documents folder; the paths are addresses.
struct AssetWrapper {
    std::string textureName;
    std::string texturePath;
    std::string jsonName;
    std::string jsonPath;
    double textureVersion = 0;
    double jsonVersion = 0;
};

/// Fetches sprite sheets on a worker, and records their versions.
class AssetLoader {
public:
    /// Carries the name of each texture in turn, and at the end `kAllAssetDownloaded`.
    static constexpr const char* kAssetDownloadCompleted = "kAssetDownloadCompleted";
    static constexpr const char* kAllAssetDownloaded = "kAllAssetDownloaded";

    static void Start(std::vector<AssetWrapper> sheets);

private:
    static void AssetLoadingThread(const std::vector<AssetWrapper>& sheets);
};

/// Updates packaged sprite sheets in place, by a list of their versions in the documents folder.
class GameAssetVersionController : public EngineObject {
public:
    static GameAssetVersionController* sharedGameAssetVersionController();

    /// A package with a newer list than the documents folder's discards everything under "Assets".
    GameAssetVersionController();

    static void LoadAssetVersionListFromBundle();
    /// Fetches the sheets that the server has a newer texture of. One that is not in the local list is left alone.
    static void CheckVersion(const std::string& serverListText);
    static void CheckAndSetNewAssetAvailable(const std::string& name) { LoadAssetFromDownloadToAssets(name); }
    static void LoadAssetFromDownloadToAssets(const std::string& name);

private:
    void DownloadCompletedResponse() {}
};

} // namespace velisto
