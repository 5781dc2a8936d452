#pragma once

#include "net/assets/AssetTransfer.h"
#include "net/assets/DownloadedPicture.h"
#include "ui/widgets/TWWidgetView.h"

namespace tarnwick {

class RemoteImageWidgetDelegate : public virtual CallbackTarget {
public:
    virtual void OnImageTapped(const std::string& imageName) = 0;
    virtual void OnImageUpdated(const std::string& /*imageName*/) {}
};

/// Shows one picture from an address, cached under "Assets" by a name that the caller chooses. The picture fills the
/// widget's width. Callers show a placeholder until the status is `kShown`.
class RemoteImageWidget : public velisto::TWWidgetView, public TWRemoteDownloaderResponse {
public:
    enum ImageStatus { kEmpty = 0, kDownloading = 1, kFileReady = 2, kShown = 3 };

    RemoteImageWidget(std::string widgetId, bool masked) : TWWidgetView(std::move(widgetId)), masked(masked) {}

    /// The name may hold sub-folders. A cached picture is shown at once; a failed download is not tried again.
    void Initialize(const std::string& name, const std::string& url, float newWidth, float newHeight);
    void InitializeWithLocalImage(const std::string& name, const std::string& localPath, float newWidth,
                                  float newHeight);
    /// A picture that ships with the app, such as an icon, under its name and extension.
    void InitializeWithPackagedImage(const std::string& name, const std::string& extension, float newWidth,
                                     float newHeight);

    /// Null keeps the present delegate.
    void SetWidgetDelegate(RemoteImageWidgetDelegate* newDelegate);
    /// In pixels.
    void SetImageRectOffset(const EngineRect& offset) { imageRectOffset = offset; }

    void UpdateImage();
    void UpdateLocalAssetDownloadStatus();
    ImageStatus GetImageStatus() const { return imageStatus; }
    /// The cached picture's full path, without suffix and extension.
    std::string GetResourcePath() const;
    void OnImageTapped();

    void OnViewUpdate() override;
    void DownloadCompleted(const std::string& /*path*/) override { imageStatus = kFileReady; }
    void DownloadFailed(const std::string& /*path*/) override { imageStatus = kEmpty; }

    TWRemoteDownloader* getRemoteDownloader() const { return transfer.GetDownloader(); }
    void setRemoteDownloader(TWRemoteDownloader* downloader) { transfer.SetDownloader(downloader); }
    const std::string& getResourceExtention() const { return resourceExtension; }
    void setResourceExtention(const std::string& extension) { resourceExtension = extension; }
    const std::string& getMaskImageName() const { return maskImageName; }
    void setMaskImageName(const std::string& name) { maskImageName = name; }

private:
    void Prepare(const std::string& name, const std::string& localPath, EngineSize size);
    bool ShowIfPresent(const std::string& path);

    ImageStatus imageStatus = kEmpty;
    std::string imageName;
    EngineSize imageArea;
    std::string localImagePath;
    EngineRect imageRectOffset;
    bool masked;
    Weak<RemoteImageWidgetDelegate> delegate;
    AssetTransfer transfer;
    std::string resourceExtension = "png";
    std::string maskImageName = kProfileMask;
    DownloadedPicture file;
    Weak<velisto::VLSBasicObject> picture;
};

} // namespace tarnwick
