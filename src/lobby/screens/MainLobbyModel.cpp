/*
 * Swaps the main lobby's default layout, music and animation file for those in the downloaded
 * pack. Each is checked separately, so one that the pack lacks leaves the current value as it was.
 */
#include "lobby/screens/MainLobbyModel.h"

#include "casino/WLUtility.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "net/assets/CustomAssetsManager.h"

namespace whitelabel {

namespace {

constexpr const char* kLobbyAssets = "commonLobbyAsset";

/// The file's path in the downloaded lobby pack, or empty when the pack has no such file.
std::string PackedFile(const std::string& name) {
    const std::string path = CustomAssetsManager::GetAssetFullPath(name, kLobbyAssets);
    return velisto::VLSFileSaverAdapter::FileExistAtPath(path) ? path : std::string();
}

} // namespace

bool MainLobbyModel::LoadCustomAssets() {
    CustomAssetsManager* assets = CustomAssetsManager::GetInstance();
    // A disabled pack leaves the model untouched, and the caller sees the same false as for a pack
    // without a layout.
    if (!assets->IsAssetEnabled(kLobbyAssets)) return false;
    const std::string layout = assets->CheckAndReturnAssetPath(kLobbyAssets, "CustomMainLobby");
    if (!layout.empty())
        AddLayout(layout, static_cast<int>(WLUtility::GetInstance()->GetTextureCountForLayout(layout)));
    if (const std::string music = PackedFile("CustomLobby_BGM.mp3"); !music.empty()) {
        mainLobbyBgMusic = music;
        customLobbyBGMEnabled = true;
    }
    if (const std::string animations = PackedFile("CustomMainLobbyAnimV2.json"); !animations.empty())
        mainLobbyAnimJSON = animations;
    // False can still mean that the music or the animations were taken above.
    return !layout.empty();
}

} // namespace whitelabel
