/*
 * Installs the bundled connector pages in the Documents directory when the stored version is older
 * than the one asked for. SetHTMLDir makes the folders, replaces the archive, unpacks it and only
 * then records the version, so the order of these steps matters.
 */
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUserDefaults.h"
#include "games/web/SpinGameManager.h"

namespace dorodavir {
namespace {

constexpr const char* kWebGamesFolder = "DORODAVIR";
constexpr const char* kConnectorFolder = "DORODAVIR/TWHTML";
constexpr const char* kConnectorArchive = "TWHTML.zip";
constexpr const char* kConnectorVersionKey = "TW_CONNECTOR_VERSION";

using velisto::VLSFileSaverAdapter;

void CreateFolderInDocuments(const std::string& name) {
    const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(name);
    if (!VLSFileSaverAdapter::FileExistAtPath(path)) VLSFileSaverAdapter::CreateFolderInPath(path);
}

} // namespace

void SpinGameManager::SetHTMLDir(int version) {
    CreateFolderInDocuments(kWebGamesFolder);
    velisto::VLSUserDefaults* defaults = velisto::VLSUserDefaults::standardUserDefaults();
    // With 3 stored, a call with 3 stops here and a call with 4 installs. Nothing stored reads as
    // 0, so a version must be at least 1 to install anything.
    if (defaults->getInt(kConnectorVersionKey, 0) >= version) return;

    CreateFolderInDocuments(kConnectorFolder);
    // A leftover archive goes first, so that the extraction below cannot unpack an older one.
    if (VLSFileSaverAdapter::FileExistAtPath(VLSFileSaverAdapter::GetFilePathInDocuments(kConnectorArchive))) {
        VLSFileSaverAdapter::RemoveFileInDocuments(kConnectorArchive);
    }
    VLSFileSaverAdapter::CopyFromAssets(kConnectorArchive);
    // Stored only once the pages are in place, so that a failed installation is tried again at the next start.
    if (!VLSFileSaverAdapter::ExtractFilesIn(VLSFileSaverAdapter::GetFilePathInDocuments(kConnectorArchive),
                                             VLSFileSaverAdapter::GetFilePathInDocuments(kConnectorFolder))) {
        return;
    }
    defaults->setInt(version, kConnectorVersionKey);
    defaults->synchronize();
}

} // namespace dorodavir
