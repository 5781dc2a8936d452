#include "net/assets/GameAssetVersionController.h"

#include "display/sprites/VLSSpriteFrameCache.h"
#include "foundation/Thread.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/assets/AssetPaths.h"

namespace velisto {
namespace {

constexpr const char* kVersionList = "ResourceVersionList.json";

/// Null when the file is missing or holds no object.
EngineDictionary* ReadList(const std::string& path) {
    return tree::Dictionary(VLSJSONParser::ParseData(VLSFileSaverAdapter::GetFileFileContent(path)));
}

EngineDictionary* ReadInstalledList() { return ReadList(asset_paths::InDocuments(kVersionList)); }

std::string BaseName(const std::string& fileName) { return VLSString::getStringByDeletingPathExtension(fileName); }

AssetWrapper ReadSheet(const EngineObject* row) {
    return {tree::Text(row, "textureName"), tree::Text(row, "texturePath"),    tree::Text(row, "jsonName"),
            tree::Text(row, "jsonPath"),    tree::Real(row, "textureVersion"), tree::Real(row, "jsonVersion")};
}

} // namespace

void AssetLoader::Start(std::vector<AssetWrapper> sheets) {
    system_util::RunDetached([sheets = std::move(sheets)] { AssetLoadingThread(sheets); });
}

void AssetLoader::AssetLoadingThread(const std::vector<AssetWrapper>& sheets) {
    EngineDictionary* list = ReadInstalledList();
    for (const AssetWrapper& sheet : sheets) {
        VLSFileSaverAdapter::SaveFileContentFromURL(sheet.jsonPath, sheet.jsonName);
        VLSFileSaverAdapter::SaveFileContentFromURL(sheet.texturePath, sheet.textureName);
        EngineDictionary* entry = tree::Dictionary(list, BaseName(sheet.textureName));
        tree::Set(entry, "textureVersion", sheet.textureVersion);
        tree::Set(entry, "jsonVersion", sheet.jsonVersion);
        Post(kAssetDownloadCompleted, VLSString::createWithString(sheet.textureName));
    }
    if (list) VLSFileSaverAdapter::SaveFileContentToDocuments(kVersionList, VLSJSONParser::GetEscapedJsonString(list));
    Post(kAssetDownloadCompleted, VLSString::createWithString(kAllAssetDownloaded));
}

GameAssetVersionController* GameAssetVersionController::sharedGameAssetVersionController() {
    static auto* instance = new GameAssetVersionController;
    return instance;
}

GameAssetVersionController::GameAssetVersionController() {
    const EngineDictionary* installed = ReadInstalledList();
    const EngineDictionary* packaged = ReadList(kVersionList);
    const bool outdated = installed && packaged && tree::Real(installed, "Version") < tree::Real(packaged, "Version");
    if (outdated) VLSFileSaverAdapter::RemoveFileInDocuments("Assets");
    if (outdated || !installed) LoadAssetVersionListFromBundle();
    Observe(AssetLoader::kAssetDownloadCompleted, this, &GameAssetVersionController::DownloadCompletedResponse);
}

void GameAssetVersionController::LoadAssetVersionListFromBundle() {
    const std::string packaged = VLSFileSaverAdapter::GetFileFileContent(kVersionList);
    VLSFileSaverAdapter::SaveFileContentToDocuments(kVersionList, packaged.empty() ? R"({"Version":0.0})" : packaged);
}

void GameAssetVersionController::CheckVersion(const std::string& serverListText) {
    const EngineDictionary* installed = ReadInstalledList();
    std::vector<AssetWrapper> newer;
    for (const EngineObject* row : tree::Children(tree::Array(VLSJSONParser::ParseData(serverListText), "result"))) {
        AssetWrapper sheet = ReadSheet(row);
        if (!asset_paths::IsSafe(sheet.textureName) || !asset_paths::IsSafe(sheet.jsonName)) continue;
        const EngineDictionary* entry = tree::Dictionary(installed, BaseName(sheet.textureName));
        if (entry && sheet.textureVersion > tree::Real(entry, "textureVersion")) newer.push_back(std::move(sheet));
    }
    if (!newer.empty()) AssetLoader::Start(std::move(newer));
}

void GameAssetVersionController::LoadAssetFromDownloadToAssets(const std::string& name) {
    if (!asset_paths::IsSafe(name) || !VLSFileSaverAdapter::SaveFileToDocumentsFromDownloads(name)) return;
    VLSSpriteFrameCache::GetInstance()->RemoveSpriteAnimationByName(BaseName(name));
    VLSFileSaverAdapter::SaveFileToDocumentsFromDownloads(BaseName(name) + ".json");
}

} // namespace velisto
