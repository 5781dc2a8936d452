/*
 * Makes sure, whenever a tile model is constructed, that both picture folders exist under the
 * documents directory.
 */
#include "data/config/SweepStakesLeaderboardTileModel.h"

#include "foundation/VLSFileSaverAdapter.h"

namespace tarnwick {

namespace {

constexpr const char* kPictureFolders[] = {"Download/SweepStakesPreviousWinners", "Assets/SweepStakesPreviousWinners"};

} // namespace

SweepStakesLeaderboardTileModel::SweepStakesLeaderboardTileModel() {
    using velisto::VLSFileSaverAdapter;
    for (const char* folder : kPictureFolders) {
        const std::string path = VLSFileSaverAdapter::GetFilePathInDocuments(folder);
        // Runs for each instance, so folders that an earlier tile made are found and left alone.
        if (!VLSFileSaverAdapter::FileExistAtPath(path)) VLSFileSaverAdapter::CreateFolderInPath(path);
    }
}

} // namespace tarnwick
