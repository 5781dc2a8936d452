#pragma once

#include "lobby/icons/TWIconWidget.h"
#include "ui/widgets/TWWidgetController.h"

#include <cstdint>
#include <map>

namespace velisto {

class ScrollerWidget;
class VLSBMFontLabel;

enum class PreviewMode { Default = 0 };

/// What the owner of a preview widget answers.
class PreviewWidgetControllerDelegate : public virtual CallbackTarget {
public:
    virtual void OnPreviewIconTapped(std::string name, std::string source, int machineType) = 0;
    /// The state source of the tile of that machine.
    virtual TWIconWidgetModelDelegate* GetIconModelDelegate(std::string gameWord, int machineType) = 0;
    virtual void OnPreviewTimedOut() = 0;
};

/// The machines of a sneak preview and the featured machines, as tile models.
class PreviewWidgetModel : public TWWidgetModel {
public:
    using IconModels = std::vector<std::unique_ptr<TWIconWidgetModel>>;

    explicit PreviewWidgetModel(std::string iconLocalPath) : iconLocalPath(std::move(iconLocalPath)) {}

    // A model can be in both lists; each list keeps a copy. Null is ignored.
    void AddPreviewIconModel(const TWIconWidgetModel* model);
    void AddFeaturedIconModel(const TWIconWidgetModel* model);
    const IconModels& GetPreviewIconList() const { return previewList; }
    const IconModels& GetFeaturedIconList() const { return featuredList; }
    /// Sorts the models into the lists, in the order given, by the events "slotsPreview" and "slotsFeatured".
    void ConfigureModelWithMachineList(const std::vector<const TWIconWidgetModel*>& models);

    void OnModelUnload() override;
    const std::string& getIconLocalPath() const { return iconLocalPath; }
    void setIconLocalPath(const std::string& path) { iconLocalPath = path; }

private:
    IconModels featuredList;
    IconModels previewList;
    std::string iconLocalPath;
};

/// A strip of slot tiles, one a page, turning by itself: the machines of a running sneak preview under its heading
/// and countdown, then, when it ends or when none runs, the featured machines.
class PreviewWidgetView : public TWWidgetView {
public:
    static constexpr const char* TIMER_FONT = "timerFont";
    static constexpr const char* TIMER_FONT_SIZE = "timerFontSize";
    static constexpr const char* ICON_LAYOUT_FULL_PATH = "iconLayoutFullPath";

    using TWWidgetView::TWWidgetView;

    void OnInitcompleted() override { PreviewRemainingTimeHandler(); }
    void OnViewUnload() override;
    void OnViewUpdate() override;
    void OnSetCenterUpdate() override;
    void Draw() override;

    void ConfigurePreviewScroller(const EngineRect& clip, const std::string& tileLayout);
    void ConfigureFeaturedMachinesScroller(const EngineRect& clip, const std::string& tileLayout);
    void PreviewRemainingTimeHandler();
    /// "" below a second, HH:MM:SS below a day, "24:00:00" at one day, then whole days rounded up and " Days".
    static std::string FormatTimeForDisplay(long long seconds);

    PreviewMode getPreviewMode() const { return previewMode; }
    void setPreviewMode(PreviewMode mode) { previewMode = mode; }
    /// Nothing in the widget writes it.
    std::map<std::string, std::string>& Settings() { return settings; }
    bool IsPreviewRunning() const { return previewRunning; }
    ScrollerWidget* GetPreviewScroller() const { return previewScroller; }
    ScrollerWidget* GetFeaturedScroller() const { return featuredScroller; }

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    std::string Setting(const char* key, const char* fallback) const;
    std::string TileLayout() const { return Setting(ICON_LAYOUT_FULL_PATH, "WidgetIcon"); }
    void BuildScrollers(const LayoutEntry& holder);
    ScrollerWidget* MakeScroller(const std::string& name, const EngineRect& clip);
    void AddTiles(ScrollerWidget& scroller, const PreviewWidgetModel::IconModels& models, const std::string& layout);
    void EndPreview();

    int frameCounter = 0;
    EnginePoint clipOffset;
    EnginePoint holderOrigin;
    bool previewRunning = false;
    long long _previewEndTime = 0;
    Weak<VLSBasicObject> previewHeading;
    Weak<VLSBasicObject> featuredHeading;
    Weak<VLSBMFontLabel> timerLabel;
    EngineRect clipRect;
    Weak<ScrollerWidget> previewScroller;
    Weak<ScrollerWidget> featuredScroller;
    PreviewMode previewMode = PreviewMode::Default;
    std::map<std::string, std::string> settings;
};

/// Hands the tiles' taps and the end of the preview to the owner.
class PreviewWidgetController : public TWWidgetController, public TWIconHolderDelegate {
public:
    PreviewWidgetController(PreviewWidgetModel* model, PreviewWidgetView* view,
                            PreviewWidgetControllerDelegate* delegate, std::string name)
        : TWWidgetController(model, view, std::move(name)), delegate(delegate) {}

    PreviewWidgetControllerDelegate* GetPreviewWidgetControllerDelegate() const { return delegate; }
    void OnIconTapped(std::string name, int machineType) override;
    void OnPreviewTimedOut();

private:
    Weak<PreviewWidgetControllerDelegate> delegate;
};

} // namespace velisto
