/*
 * Reconciles a server row with the saved entry for the same id, and so decides whether the asset
 * is installed, expired or due for download. SetVOVariables drives this: server fields first, then
 * the saved checksum and status, then expiry, then the checksum comparison, and last the automatic
 * queue. The download manager holds the saved entries and the folder registrations that these
 * steps update.
 */
#include "net/assets/AssetsVO.h"

#include "data/player/TWUserDataManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUtils.h"
#include "net/assets/AssetPaths.h"
#include "net/assets/TWAssetDownloadManager.h"

using velisto::VLSFileSaverAdapter;

namespace tarnwick {

// Both names end up in file paths: fileDestination is deleted on expiry, and the last part of
// assetURL becomes part of the download path.
bool AssetsVO::IsUsableRow(const EngineDictionary* row) {
    return asset_paths::IsSafe(tree::Text(row, "fileDestination")) &&
           !asset_paths::FileNameOf(tree::Text(row, "assetURL")).empty();
}

void AssetsVO::MapFields(VOFields& fields) {
    fields.Bind("id", id);
    fields.BindOrKeep("md5Local", md5Local);
    fields.BindOrKeep("assetStatusLocal", assetStatusLocal);
    fields.Read("checksum", checksum);
    fields.Read("assetURL", assetURL);
    fields.Read("assetStatus", assetStatus);
    fields.Read("fileDestination", fileDestination);
    fields.Read("autoRemove", autoRemove);
    fields.Read("autoRemoveTimestamp", autoRemoveTimestamp);
    fields.Read("localID", localID);
    fields.Read("isActive", isActive, true);
    fields.Read("useAbsolutePath", useAbsolutePath);
}

void AssetsVO::SetVOVariables() {
    TWAssetDownloadManager* manager = TWAssetDownloadManager::GetInstance();
    isActive = true;
    TWBasicVO::SetVOVariables();

    // Of the saved entry only these two reach the fields; the others keep what the server has just said.
    UpdateParameters(tree::Dictionary(manager->getAssetLocalData(), id));
    SetVOVariable(md5Local, "md5Local", true);
    SetVOVariable(assetStatusLocal, "assetStatusLocal", true);

    // Expiry runs before the comparison because it may clear md5Local, which skips the comparison
    // and leaves the server's status in force. The queue test comes last, as both steps can change
    // assetStatus.
    if (autoRemove) ApplyExpiry();
    if (!md5Local.empty()) CompareWithLocalCopy();
    if (assetStatus == AssetStatus::kAutomatic) manager->AddToAutoDownloadQueue(this);
}

void AssetsVO::ApplyExpiry() {
    // An asset whose timestamp equals the server time has not expired yet.
    const bool expired = autoRemoveTimestamp < TWUserDataManager::GetInstance()->GetCurrentServerTime();
    if (expired && assetStatusLocal == AssetStatus::kInstalled) {
        if (asset_paths::IsSafe(fileDestination)) VLSFileSaverAdapter::RemoveFileInDocuments(fileDestination);
        assetStatus = assetStatusLocal = AssetStatus::kExpired;
        TWAssetDownloadManager::GetInstance()->RemoveLocalAsset(localID);
        Save();
        // The next start must not take the deleted folder for an installed one.
        TWAssetDownloadManager::GetInstance()->SaveToLocal();
    } else if (!expired && assetStatusLocal == AssetStatus::kExpired) {
        // The server has moved the expiry date of a removed asset. With no local checksum the
        // saved kExpired is not copied over assetStatus, so a server status of kAutomatic gets the
        // asset queued again.
        md5Local.clear();
    }
}

void AssetsVO::CompareWithLocalCopy() {
    if (checksum == md5Local) {
        // The same version is already known here, so the saved status wins: with kAutomatic from
        // the server and kInstalled saved, assetStatus becomes kInstalled and nothing is queued.
        assetStatus = assetStatusLocal;
        if (assetStatus == AssetStatus::kInstalled) RegisterFolder();
        return;
    }
    // The version has changed, so the saved status no longer applies and the server's replaces it.
    // md5Local keeps the old checksum until ExtractionCompleted.
    assetStatusLocal = assetStatus;
    Save();
    // The path depends on the id and file name, not on the checksum, so a file left from the old
    // version can lie where the new one will go. A file that a running transfer is writing is left
    // alone.
    const std::string staleFile = GetDownloadPath();
    const bool beingWritten = TWAssetDownloadManager::GetInstance()->IsTransferring(id);
    if (!beingWritten && VLSFileSaverAdapter::FileExistAtPath(staleFile))
        VLSFileSaverAdapter::RemoveFileInDocuments(staleFile);
}

void AssetsVO::RegisterFolder() const {
    if (!localID.empty() && isActive) TWAssetDownloadManager::GetInstance()->SaveLocalAsset(fileDestination, localID);
}

void AssetsVO::Save() { TWAssetDownloadManager::GetInstance()->getAssetLocalData()->Set(id, GetAsDictionary()); }

// The caller must set assetStatus to its final value first, since it is copied here as the local
// status. Save changes only the manager's memory; writing to disk takes a separate SaveToLocal.
void AssetsVO::ExtractionCompleted() {
    md5Local = checksum;
    assetStatusLocal = assetStatus;
    RegisterFolder();
    Save();
}

std::string AssetsVO::GetDownloadURL() const {
    return useAbsolutePath ? assetURL : asset_paths::OnContentServer(assetURL);
}

std::string AssetsVO::GetDownloadPath() const {
    return asset_paths::InDocuments(TWAssetDownloadManager::_downloadFolder + velisto::VLSUtils::digestString(id) +
                                    "_" + asset_paths::FileNameOf(assetURL));
}

} // namespace tarnwick
