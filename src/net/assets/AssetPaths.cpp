/*
 * Maps names to full paths in the documents folder and vets names and paths that come from
 * outside. PrepareDownload and InstallDownload are the two ends of one transfer: the first turns
 * an "Assets" path into its twin under "Download", the second moves the finished file back. Both
 * go through RelativeTo, so a path outside the expected folder yields an empty string, which
 * callers must check.
 */
#include "net/assets/AssetPaths.h"

#include "data/config/TWGameDataManager.h"
#include "foundation/TextSafety.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSString.h"

using velisto::VLSFileSaverAdapter;
using velisto::VLSString;

namespace asset_paths {
namespace {

/// Empty for a path that is not inside that folder of the documents folder.
std::string RelativeTo(const std::string& folder, const std::string& path) {
    // For "Assets/", the full path of "Assets/maps/a.png" gives "maps/a.png". The folder's own
    // path leaves nothing after the prefix and so comes back empty, like a foreign path.
    const std::string prefix = InDocuments(folder);
    const std::string name = path.starts_with(prefix) ? path.substr(prefix.size()) : "";
    return IsSafe(name) ? name : "";
}

} // namespace

std::string InDocuments(const std::string& name) { return VLSFileSaverAdapter::GetFilePathInDocuments(name); }

std::string OnContentServer(const std::string& relativeUrl) {
    const auto* gameData = tarnwick::TWGameDataManager::GetInstance();
    // The two parts are joined as they are, with no slash added. Without game data the relative
    // address is returned unchanged.
    return gameData ? gameData->GetConfig().cdnURL + relativeUrl : relativeUrl;
}

bool IsSafe(const std::string& name) {
    const std::vector<std::string> components = VLSString::Split(name, "/");
    return velisto::IsSafeRelativePath(name) &&
           std::any_of(components.begin(), components.end(), velisto::IsSafePathComponent);
}

std::string FileNameOf(const std::string& url) {
    const std::string name = VLSString::getLastPathComponent(url);
    return velisto::IsSafePathComponent(name) ? name : "";
}

// The match is case-sensitive, so "a.ZIP" does not count.
bool IsZip(const std::string& path) { return path.ends_with(".zip"); }

void CreateTopFolders() {
    for (const char* folder : {"Assets", "Download"}) VLSFileSaverAdapter::CreateFolderInPath(InDocuments(folder));
}

std::string PrepareDownload(const std::string& assetPath) {
    const std::string name = RelativeTo(kAssetsFolder, assetPath);
    if (name.empty()) return {};
    const std::string downloadPath = InDocuments(kDownloadFolder + name);
    // The subfolder has to exist before the downloader writes there: for "maps/a.png" this makes
    // "Download/maps".
    VLSFileSaverAdapter::CreateFolderInPath(VLSString::getStringByRemovingLastPathComponent(downloadPath));
    return downloadPath;
}

std::string InstallDownload(const std::string& downloadPath) {
    const std::string name = RelativeTo(kDownloadFolder, downloadPath);
    if (name.empty() || !VLSFileSaverAdapter::SaveFileToDocumentsFromDownloads(name)) return {};
    return InDocuments(kAssetsFolder + name);
}

} // namespace asset_paths
