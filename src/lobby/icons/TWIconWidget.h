#pragma once

#include "ui/widgets/TWWidgetView.h"

class EngineDictionary;

namespace tarnwick {
class TWButton;
class TWMeterObject;
} // namespace tarnwick

namespace velisto {

/// Tells an icon tile how far its machine's download has come.
class TWIconWidgetModelDelegate : public virtual CallbackTarget {
public:
    /// 0 needs a download, 1 is downloading, 2 is downloaded; anything else changes nothing.
    virtual int GetIconState() = 0;
    /// In percent.
    virtual float GetDownloadProgress() = 0;
};

/// Told of the taps on an icon tile.
class TWIconHolderDelegate : public virtual CallbackTarget {
public:
    virtual void OnIconTapped(std::string name, int machineType) = 0;
};

/// The few fields of a machine row that an icon tile shows.
class TWIconWidgetModel : public TWWidgetModel {
public:
    TWIconWidgetModel() = default;
    /// Reads "machine_type", "machine_identifier", "machine_largeIcon" and "machine_featured".
    explicit TWIconWidgetModel(const EngineDictionary* machineRow);

    void SetTWIconWidgetModelDelegate(TWIconWidgetModelDelegate* source) { stateSource = source; }
    TWIconWidgetModelDelegate* GetTWIconWidgetModelDelegate() const { return stateSource; }

    int machineType = 0;
    std::string machineIdentifier;
    /// An image file name ending in ".png".
    std::string largeIcon;
    bool featured = false;
    /// The folder of the downloaded icons; empty until the preview widget gives it.
    std::string iconFolderPath;
    std::string gameWord = "slots";

private:
    Weak<TWIconWidgetModelDelegate> stateSource;
};

/// One machine tile of the preview widget: a background button, the large icon once its file is downloaded, a
/// loading animation until then, and a download indicator driven by the model's state source.
class TWIconWidgetView : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;
    ~TWIconWidgetView() override;

    /// Null keeps the current one.
    void SetDelegate(TWIconHolderDelegate* delegate) {
        if (delegate) holderDelegate = delegate;
    }
    TWIconWidgetModel* GetModel() const { return TWWidgetView::GetModel<TWIconWidgetModel>(); }
    /// The file without its "-hd.png", or "" while it is missing.
    std::string GetDownloadedMachineIcon() const;
    void ConfigForProgressLevel();
    void IconTouched();

    void OnInitcompleted() override;
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void Draw() override;
    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;

    int GetDownloadState() const { return downloadState; }
    bool IsIconShown() const;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void ReadState();
    /// True when the picture could be shown.
    bool ShowIcon(float centreX, float centreY, float width, float height);

    Weak<tarnwick::TWButton> backgroundButton;
    Weak<VLSBasicObject> iconImage;
    Weak<VLSBasicObject> loadingAnimation;
    std::string _downloadedIconPath;
    Weak<TWIconHolderDelegate> holderDelegate;
    float downloadProgress = 0;
    Weak<VLSBasicObject> downloadBase;
    Weak<tarnwick::TWMeterObject> downloadMeter;
    Weak<VLSBasicObject> downloadIcon;
    int downloadState = 3;
};

} // namespace velisto
