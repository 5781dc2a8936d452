#pragma once

#include "net/assets/DownloadedPicture.h"

class EngineString;

namespace tarnwick {

/// A default avatar from a layout that gives way to a player's picture once that is on the device. The picture follows
/// the loader's place, scale and colour.
class TWProfilePicLoader : public velisto::VLSBasicObject {
public:
    /// `path` is a full path under "Assets". An empty mask name means the round profile mask.
    void Init(const std::string& url, const std::string& path, bool mask, const std::string& maskName = {});
    void CheckAndSetImage();
    void CheckAndDownload();
    void DownloadImage();
    void SetImage();
    /// Back to the default avatar, ready for another player.
    void ResetProfilePic();
    /// Shows the default avatar until the next `SetImage`.
    void HideProfilePic();
    /// Whether the picture is fitted to the loader's width, or takes the loader's scale.
    void SetDefaultScaleStatus(bool fit) { fitWidth = fit; }
    bool IsShowingPicture() const { return picture && picture->IsVisible(); }
    /// The scale that the picture is drawn at: the loader's own, times what fits the picture to the loader.
    float GetPictureScale() const { return picture ? picture->GetScaleFromCenter() : 0.0f; }

    void Draw() override;
    void SetCenter(float x, float y) override;
    void SetColor(float newRed, float newGreen, float newBlue, float newAlpha) override;
    void SetAlpha(float newAlpha) override;
    void SetScalingFactor(float scale) override;
    void SetScaleX(float scale) override;
    void SetScaleY(float scale) override;
    void SetScaleFromCenter(float scale) override;
    float GetScaleFromCenter() const override;

private:
    void ImageDownloadComplete(EngineString* path);

    bool downloading = false;
    std::string pictureURL;
    std::string localPath;
    DownloadedPicture file;
    velisto::Owned<velisto::VLSBasicObject> picture;
    bool masked = false;
    std::string maskImageName;
    bool fitWidth = true;
    /// What the picture's scale is multiplied by to fit the loader, so that a pop or a tween of the loader's scale
    /// scales the fitted picture rather than drawing it at the size of its file.
    float pictureFit = 1.0f;
};

} // namespace tarnwick
