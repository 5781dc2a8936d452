/*
 * Shows one picture, taken from a local file, the download cache or a new transfer. The
 * initialisers pass through Prepare, then ShowIfPresent loads a file that already exists.
 * Otherwise a transfer starts, and its completion only sets the status, which OnViewUpdate turns
 * into a load.
 */
#include "net/assets/RemoteImageWidget.h"

#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSUtils.h"
#include "net/assets/AssetPaths.h"

namespace tarnwick {

void RemoteImageWidget::Initialize(const std::string& name, const std::string& url, float newWidth, float newHeight) {
    Prepare(name, "", {newWidth, newHeight});
    asset_paths::CreateTopFolders();
    // A refused name leaves the tap area set but starts no transfer and leaves the status as it
    // was.
    if (!asset_paths::IsSafe(name)) return;

    const std::string fileName = velisto::VLSUtils::AppendSuffix(name, resourceExtension);
    const std::string cachedPath = asset_paths::InDocuments(asset_paths::kAssetsFolder + fileName);
    if (ShowIfPresent(cachedPath)) return;
    transfer.Start(this, url, asset_paths::PrepareDownload(cachedPath), fileName);
    imageStatus = kDownloading;
}

void RemoteImageWidget::InitializeWithLocalImage(const std::string& name, const std::string& localPath, float newWidth,
                                                 float newHeight) {
    Prepare(name, localPath, {newWidth, newHeight});
    ShowIfPresent(localPath);
}

void RemoteImageWidget::InitializeWithPackagedImage(const std::string& name, const std::string& extension,
                                                    float newWidth, float newHeight) {
    // Must come first: the call below may load the picture at once, and UpdateImage passes this
    // extension on.
    resourceExtension = extension;
    InitializeWithLocalImage(name, velisto::VLSFileSaverAdapter::GetFilePathInBundle(name, extension), newWidth,
                             newHeight);
}

void RemoteImageWidget::Prepare(const std::string& name, const std::string& localPath, EngineSize size) {
    transfer.SetDownloader(nullptr);
    imageName = name;
    localImagePath = localPath;
    imageArea = size;
    SetValidTouchArea({{0, 0}, size}, {this, &RemoteImageWidget::OnImageTapped});
}

bool RemoteImageWidget::ShowIfPresent(const std::string& path) {
    if (!velisto::VLSFileSaverAdapter::FileExistAtPath(path)) return false;
    imageStatus = kFileReady;
    UpdateImage();
    return true;
}

void RemoteImageWidget::SetWidgetDelegate(RemoteImageWidgetDelegate* newDelegate) {
    if (newDelegate) delegate = newDelegate;
}

void RemoteImageWidget::UpdateImage() {
    const bool isLocal = !localImagePath.empty();
    auto sprite = file.Load(isLocal ? localImagePath : GetResourcePath(), resourceExtension, isLocal,
                            masked ? maskImageName : "", imageRectOffset);
    // The earlier picture stays, and a status of kFileReady makes the next view update try again.
    if (!sprite) return;
    // Only the width sets the scale: a 400 pixel wide file in a 200 wide area gets 0.5. The height
    // serves just to centre the sprite.
    sprite->SetScalingFactor(imageArea.width / file.GetWidth());
    sprite->SetCenter(imageArea.width / 2, imageArea.height / 2);
    if (picture) removeAndDestroyDisplayChild(picture);
    picture = addDisplayChild(std::move(sprite));
    imageStatus = kShown;

    // Applies the widget's present colour again now that the new sprite is a child.
    const EngineColor4F tint = GetColor();
    SetColor(tint.r, tint.g, tint.b, tint.a);
    if (delegate) delegate->OnImageUpdated(imageName);
}

void RemoteImageWidget::UpdateLocalAssetDownloadStatus() {
    // A picture already shown is not loaded again; from any other status the next view update
    // loads it.
    if (imageStatus != kShown) imageStatus = kFileReady;
}

std::string RemoteImageWidget::GetResourcePath() const {
    return asset_paths::InDocuments(asset_paths::kAssetsFolder + imageName);
}

void RemoteImageWidget::OnImageTapped() {
    if (delegate) delegate->OnImageTapped(imageName);
}

void RemoteImageWidget::OnViewUpdate() {
    if (imageStatus == kFileReady) UpdateImage();
}

} // namespace tarnwick
