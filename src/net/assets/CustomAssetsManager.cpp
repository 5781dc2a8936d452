#include "net/assets/CustomAssetsManager.h"

#include "data/config/TWGameDataManager.h"
#include "engine/base/Log.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "foundation/VLSUtils.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/CustomAssetsVO.h"

using asset_paths::InDocuments;
using tarnwick::TWGameDataManager;
using velisto::VLSFileSaverAdapter;
using velisto::VLSString;

namespace whitelabel {
namespace {

constexpr const char* kPacksFolder = "Assets/CustomResource/";
constexpr long kNoVersion = -1;
constexpr int kMaxMismatches = 3;

void SaveVersion(const std::string& packId, float version) {
    constexpr float kLargest = 1e18F;
    velisto::UserDefaults().setLong(static_cast<long>(std::clamp(version, -kLargest, kLargest)), packId);
    velisto::UserDefaults().synchronize();
}

bool IsSwitchedOn(const std::string& packId) {
    const auto rows = TWGameDataManager::GetInstance()->GetVOVector<EnableScreenAssetsVO>("enableScreenAssets");
    return std::any_of(rows.begin(), rows.end(),
                       [&](const EnableScreenAssetsVO* row) { return row->id == packId && row->isEnabled; });
}

} // namespace

bool AssetDownloadHolder::IsMD5HashCheckSuccess(const std::string& path) const {
    const std::string digest = velisto::VLSUtils::digestFile(path);
    engine::Log("hashkey %s", digest.c_str());
    if (checksum.empty() || digest == checksum) return true;
    VLSFileSaverAdapter::RemoveFileInDocuments(path);
    return false;
}

CustomAssetsManager* CustomAssetsManager::GetInstance() {
    static auto* instance = new CustomAssetsManager;
    return instance;
}

CustomAssetsManager::CustomAssetsManager()
    : SerialDownloadQueue({"CustomAssetsManager::DownloadComplete", "CustomAssetsManager::DownloadFail",
                           kDownloadFailed, kNoMoreFilesToDownload}) {}

void CustomAssetsManager::InitAssetDownload() {
    if (const EngineArray* rows = tree::Array(TWGameDataManager::GetInstance()->getMachineData(), "customAssets")) {
        customAssetsVOArray = tarnwick::TWBasicVO::GetVOArray<CustomAssetsVO>(rows);
    }
    CreateNeccessaryFolders();
    for (const CustomAssetsVO* pack : tree::Each<CustomAssetsVO>(customAssetsVOArray)) {
        if (pack->isEnabled) QueueIfOutdated(*pack);
    }
    InitDownLoad();
}

void CustomAssetsManager::CreateNeccessaryFolders() {
    CheckAndCreateFolder(InDocuments("Download"));
    CheckAndCreateFolder(InDocuments("Assets"));
}

bool CustomAssetsManager::CheckAndCreateFolder(const std::string& path) {
    if (VLSFileSaverAdapter::FileExistAtPath(path)) {
        engine::Log("%s Folder exists...", path.c_str());
        return true;
    }
    engine::Log("Craeting %s folder!", path.c_str());
    VLSFileSaverAdapter::CreateFolderInPath(path);
    return VLSFileSaverAdapter::FileExistAtPath(path);
}

void CustomAssetsManager::QueueIfOutdated(const CustomAssetsVO& pack) {
    const std::string fileName = asset_paths::FileNameOf(pack.url);
    if (!asset_paths::IsSafe(pack.id) || fileName.empty()) return;

    const std::string folder = InDocuments(kPacksFolder + pack.id);
    if (!VLSFileSaverAdapter::FileExistAtPath(folder)) SaveVersion(pack.id, kNoVersion);
    if (!IsNewVersionAvailable(pack.id, pack.version)) return;

    VLSFileSaverAdapter::RemoveFileInDocuments(folder);
    VLSFileSaverAdapter::CreateFolderInPath(folder);
    AddFilesToDownload(asset_paths::OnContentServer(pack.url), folder + "/" + fileName, pack.id, pack.checksum,
                       pack.version);
}

bool CustomAssetsManager::IsNewVersionAvailable(const std::string& packId, float version) {
    return static_cast<float>(velisto::UserDefaults().getLong(packId, kNoVersion)) < version;
}

void CustomAssetsManager::AddFilesToDownload(const std::string& url, const std::string& destinationPath,
                                             const std::string& packId, const std::string& checksum, float version) {
    const std::string downloadPath = asset_paths::PrepareDownload(destinationPath);
    if (!downloadPath.empty()) holders->Add(MakeRef<AssetDownloadHolder>(url, downloadPath, version, packId, checksum));
}

void CustomAssetsManager::StartFile(tarnwick::TWDownloadHolder& first) {
    const auto& pack = static_cast<AssetDownloadHolder&>(first);
    // A pack that was queued twice has been installed by now.
    IsNewVersionAvailable(pack.packID, pack.version) ? first.StartDownload(this) : StartNext();
}

void CustomAssetsManager::DownloadFailed(const std::string& path) {
    engine::Log("customAsset failed : %s", path.c_str());
    SerialDownloadQueue::DownloadFailed(path);
}

void CustomAssetsManager::OnFileArrived(tarnwick::TWDownloadHolder& first, const std::string& path) {
    auto& pack = static_cast<AssetDownloadHolder&>(first);
    if (!pack.IsMD5HashCheckSuccess(path)) return ++pack.mismatches < kMaxMismatches ? StartDownload() : StartNext();
    if (asset_paths::IsZip(path) && !Unpack(pack, path)) return FailAttempt(VLSString::createWithString(path));
    velisto::Post(kDownloadCompleted, VLSString::createWithString(path));
    StartNext();
}

bool CustomAssetsManager::Unpack(const AssetDownloadHolder& pack, const std::string& archive) {
    const std::string folder = VLSString::getStringByRemovingLastPathComponent(archive);
    if (!VLSFileSaverAdapter::ExtractFilesIn(archive, folder)) {
        // No screen may find half a pack.
        VLSFileSaverAdapter::RemoveAllFiles(folder, false);
        return false;
    }
    VLSFileSaverAdapter::RemoveFileInDocuments(archive);
    SaveVersion(pack.packID, pack.version);
    engine::Log("CustomAssetsManager::ExtractFiles Completed");
    tree::Set(currentDownloadedAssets, pack.packID, "true");
    return true;
}

bool CustomAssetsManager::IsQueued(const std::string& packId) const {
    const auto queued = tree::Each<AssetDownloadHolder>(holders);
    return std::any_of(queued.begin(), queued.end(),
                       [&](const AssetDownloadHolder* pack) { return pack->packID == packId; });
}

bool CustomAssetsManager::IsAssetEnabled(const std::string& packId) const {
    for (const CustomAssetsVO* pack : tree::Each<CustomAssetsVO>(customAssetsVOArray)) {
        if (pack->id != packId || !pack->isEnabled || !IsSwitchedOn(packId)) continue;
        return !IsQueued(packId) && !(pack->skipInDownloadSession && tree::Has(currentDownloadedAssets, packId));
    }
    return false;
}

std::string CustomAssetsManager::GetAssetFullPath(const std::string& fileName, const std::string& packId) {
    return InDocuments(kPacksFolder + packId + "/" + fileName);
}

bool CustomAssetsManager::IsReadyToLoad(const std::string& packId, const std::string& layoutName) const {
    return !CheckAndReturnAssetPath(packId, layoutName).empty();
}

std::string CustomAssetsManager::CheckAndReturnAssetPath(const std::string& packId,
                                                         const std::string& layoutName) const {
    return IsAssetEnabled(packId) ? ReturnAssetPath(packId, layoutName) : "";
}

std::string CustomAssetsManager::ReturnAssetPath(const std::string& packId, const std::string& layoutName) {
    const std::string path = GetAssetFullPath(layoutName, packId);
    const bool complete = VLSFileSaverAdapter::FileExistAtPath(path + "_layout_iPhone5.json") &&
                          VLSFileSaverAdapter::FileExistAtPath(path + "_layout_iPad.json");
    return complete ? path : "";
}

std::string CustomAssetsManager::CheckAndReturnTexturePath(const std::string& packId,
                                                           const std::string& textureName) const {
    const std::string sheet = GetAssetFullPath(textureName, packId) + "_00";
    return IsAssetEnabled(packId) && VLSFileSaverAdapter::FileExistAtPath(sheet + "-hd.json") ? sheet : "";
}

} // namespace whitelabel
