/*
 * Swaps a layout's default avatar for a picture file, fetching that file first when it is not on
 * disk. Init leads to CheckAndSetImage, which either loads the file or has the download manager
 * fetch it and waits for the completion notification, which leads back to the same check. Once a
 * picture is loaded, the setters for place, scale and colour pass each change on to it as well as
 * to the loader. ResetProfilePic has to come before Init when the loader is reused for another
 * player.
 */
#include "net/assets/TWProfilePicLoader.h"

#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "net/assets/TWDownloadManager.h"

using velisto::VLSString;

namespace tarnwick {
namespace {

/// The texture cache adds the device's suffix and the extension itself.
std::string TextureNameOf(const std::string& path) {
    // The folder part stays as it is, so a "-hd" in a folder name survives: "pics/face-hd.png"
    // becomes "pics/face".
    const std::string fileName = VLSString::getLastPathComponent(path);
    return path.substr(0, path.size() - fileName.size()) +
           VLSString::replaceString(VLSString::getStringByDeletingPathExtension(fileName), "-hd", "");
}

} // namespace

void TWProfilePicLoader::Init(const std::string& url, const std::string& path, bool mask, const std::string& maskName) {
    masked = mask;
    maskImageName = maskName.empty() ? kProfileMask : maskName;
    pictureURL = url;
    localPath = path;
    CheckAndSetImage();
}

void TWProfilePicLoader::CheckAndSetImage() {
    if (localPath.empty()) return;
    velisto::VLSFileSaverAdapter::FileExistAtPath(localPath) ? SetImage() : CheckAndDownload();
}

void TWProfilePicLoader::CheckAndDownload() {
    // Once DownloadImage has set the flag, only ResetProfilePic clears it, so repeated checks do
    // not queue the same file again.
    if (!localPath.empty() && !downloading && !pictureURL.empty()) DownloadImage();
}

void TWProfilePicLoader::DownloadImage() {
    // Observing comes before the request, so that a completion cannot be posted while nobody
    // listens.
    velisto::Observe(TWDownloadManagerEvent::TWDownloadCompleted(), this, &TWProfilePicLoader::ImageDownloadComplete);
    TWDownloadManager::GetInstance()->AddFilesToDownload(pictureURL, localPath, false);
    TWDownloadManager::GetInstance()->InitDownLoad();
    downloading = true;
}

void TWProfilePicLoader::ImageDownloadComplete(EngineString* path) {
    // Completions of other files arrive here too, hence the comparison with the loader's own path.
    if (tree::Text(path) != localPath) return;
    CheckAndSetImage();
    velisto::StopObserving(TWDownloadManagerEvent::TWDownloadCompleted(), this);
}

void TWProfilePicLoader::SetImage() {
    // A picture that is already loaded is only shown again, which undoes HideProfilePic without
    // reading the file.
    if (picture) return picture->SetVisible(true);
    const float ownScale = GetScaleFromCenter();
    picture = file.Load(TextureNameOf(localPath), VLSString::getFileExtensionFromPath(localPath), false,
                        masked ? maskImageName : "");
    if (!picture) return;
    // With a loader 100 wide and a file 200 wide the fit is 0.5, and a later SetScalingFactor(1.2)
    // draws the picture at 0.6. A width of zero on either side falls back to 1, which avoids a
    // division by zero and a picture scaled to nothing.
    const float fit = fitWidth && file.GetWidth() > 0 ? GetWidth() / file.GetWidth() : 1.0f;
    pictureFit = fit > 0 ? fit : 1.0f;
    fitWidth ? picture->SetScalingFactor(pictureFit) : picture->SetScaleFromCenter(ownScale);
    picture->SetCenter(GetCenterX(), GetCenterY());
}

void TWProfilePicLoader::ResetProfilePic() {
    downloading = false;
    picture = nullptr;
    file.Unload();
    masked = false;
    localPath.clear();
    // Fitting is the default again, so SetDefaultScaleStatus(false) must be repeated after a reset
    // and before the next picture loads.
    fitWidth = true;
    pictureFit = 1.0f;
}

void TWProfilePicLoader::HideProfilePic() {
    if (picture) picture->SetVisible(false);
}

void TWProfilePicLoader::Draw() {
    if (!IsVisible()) return;
    IsShowingPicture() ? picture->Draw() : VLSBasicObject::Draw();
}

void TWProfilePicLoader::SetCenter(float x, float y) {
    VLSBasicObject::SetCenter(x, y);
    if (picture) picture->SetCenter(x, y);
}

void TWProfilePicLoader::SetColor(float newRed, float newGreen, float newBlue, float newAlpha) {
    VLSBasicObject::SetColor(newRed, newGreen, newBlue, newAlpha);
    if (picture) picture->SetColor(newRed, newGreen, newBlue, newAlpha);
}

void TWProfilePicLoader::SetAlpha(float newAlpha) {
    VLSBasicObject::SetAlpha(newAlpha);
    if (picture) picture->SetAlpha(newAlpha);
}

void TWProfilePicLoader::SetScalingFactor(float scale) {
    VLSBasicObject::SetScalingFactor(scale);
    if (picture) picture->SetScalingFactor(scale * pictureFit);
}

void TWProfilePicLoader::SetScaleX(float scale) {
    VLSBasicObject::SetScaleX(scale);
    if (picture) picture->SetScaleX(scale);
}

void TWProfilePicLoader::SetScaleY(float scale) {
    VLSBasicObject::SetScaleY(scale);
    if (picture) picture->SetScaleY(scale);
}

void TWProfilePicLoader::SetScaleFromCenter(float scale) {
    VLSBasicObject::SetScaleFromCenter(scale);
    if (picture) picture->SetScaleFromCenter(scale * pictureFit);
}

float TWProfilePicLoader::GetScaleFromCenter() const { return VLSBasicObject::GetScaleFromCenter(); }

} // namespace tarnwick
