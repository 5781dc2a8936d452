#pragma once

#include <string>

/// Where downloads come from and where they go. A file that belongs under "Assets" in the documents folder is first
/// written to the same place under "Download".
namespace asset_paths {

inline const std::string kAssetsFolder = "Assets/";
inline const std::string kDownloadFolder = "Download/";

std::string InDocuments(const std::string& name);
/// The address of a file on the content server that the init config names.
std::string OnContentServer(const std::string& relativeUrl);

/// Whether a name from outside means something strictly inside the folder that it is appended to.
bool IsSafe(const std::string& name);
/// The last component of an address; empty when that cannot be a file's name.
std::string FileNameOf(const std::string& url);
bool IsZip(const std::string& path);

void CreateTopFolders();
/// The full path under "Download" for a full path under "Assets", with its folder made. Empty for any other path.
std::string PrepareDownload(const std::string& assetPath);
/// Moves a finished download under "Assets" and returns its new full path; empty when it could not be moved.
std::string InstallDownload(const std::string& downloadPath);

} // namespace asset_paths
