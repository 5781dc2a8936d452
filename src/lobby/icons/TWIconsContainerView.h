#pragma once

#include "lobby/catalogue/TWIconContainerVO.h"
#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetView.h"

#include <map>

namespace velisto {
class TWTileScroller;
}

namespace tarnwick {

class TWGenericIconView;
class TWScrollBarWidgetView;
class TWMachineVO;

/// A scroller with one machine icon for each entry of its `TWIconsContainerModel`. Its layout has a "Rect" named
/// "TouchArea", and a "Holder" named after "Big" or "Small" for each row of icons of that size.
class TWIconsContainerView : public velisto::TWWidgetView, public velisto::TWTileScrollerPageDelegate {
public:
    using Text = const std::string&;

    /// With `deferCreation`, only the first page of icons is made before `setLobbyScreenRevealed`.
    TWIconsContainerView(std::string widgetId, velisto::TileScrollerType scrollerType, int autoScrollDelay,
                         bool centerAlignment, bool deferCreation);
    ~TWIconsContainerView() override;

    // To be set before the view gets its model.
    void SetCustomLayoutForIcon(Text layout) { customIconLayout = layout; }
    void SetCustomVIPLayoutForIcon(Text layout) { customVipLayout = layout; }
    void SetCustomFontForIcon(Text file, Text folder = {});
    void SetCustomFontForContainer(Text file, Text folder = {}) {
        if (!file.empty()) LoadFontConfig(file, folder);
    }
    void SetCustomPrefixForUnlock(Text prefix) { unlockPrefix = prefix; }
    void SetCustomPrefixForUnlockInfo(Text prefix) { unlockInfoPrefix = prefix; }
    void SetCustomPrefixForMinBet(Text prefix) { minBetPrefix = prefix; }
    Text getBetSheetName() const { return betSheetName; }
    void setBetSheetName(Text sheet) { betSheetName = sheet; }
    bool getLazyLoadContents() const { return lazyLoadContents; }
    void setLazyLoadContents(bool lazy) { lazyLoadContents = lazy; }
    /// Pans to that machine's small icon once it is made. An empty id is ignored.
    void SetLastEnteredMachineIdentifier(Text machineId, int duration);
    void SetHighlightMachine(bool highlight) { highlightMachine = highlight; }
    /// A room's row of tiles, which on a frame wider than its layout's design runs on to the right as far as the room
    /// was moved to stand centred there, and over the letterbox band, so that it keeps the design's distance from the
    /// frame's right edge: its touch area, and so its scroll range, and its clip alike. Before the layout is loaded.
    void RunRowOnToTheRight() { runsOnToTheRight = true; }
    /// A room's row with no tab column beside it, which on such a frame also runs on to the left by as much, over the
    /// room's margin that the move opened there and the letterbox band, so that a row scrolled on shows its tiles as
    /// far towards the frame's left edge as the design does. Its clip alone: the touch area, where the first tile rests
    /// and whose width is the scroll range, stays the layout's. Before the layout is loaded.
    void RunRowOnToTheLeft() { runsOnToTheLeft = true; }

    void ModifyScrollerParams(float damping, float speedDivisor);
    void SetElasticity(bool elastic);
    void SetClippingRect(const EngineRect& rect);
    // Durations and delays are in updates.
    void PanMaxToMin(Text ease, int duration, int delay);
    void PanPageToMin(Text ease, int duration, int page, int delay);

    /// Has every icon work out its machine's state again.
    void UpdateContainerWidgets();
    void RefreshLimitedTimeMachines() { UpdateContainerWidgets(); }
    void UpdateJackpotWidgets();
    /// In the order of the list.
    std::vector<TWGenericIconView*> GetChildIcons() const;

    bool getLobbyScreenRevealed() const { return lobbyScreenRevealed; }
    void setLobbyScreenRevealed(bool revealed) { lobbyScreenRevealed = revealed; }
    velisto::TWBMFontLabel* getTimerLabel() const { return timerLabel; }
    void setTimerLabel(velisto::TWBMFontLabel* label) { timerLabel = label; }

    /// Reaches the icons too.
    void SetVisibility(bool visible);
    void SetVisible(bool visible) override { SetVisibility(visible); }

    void OnInitcompleted() override { ConfigureScroller(); }
    void OnViewUpdate() override;
    void OnNotifyUIUpdate(Text) override { UpdateContainerWidgets(); }
    void OnReloadingView() override;
    void OnReloadView() override;
    void OnViewUnload() override { childIcons.clear(); }
    void AddedNewPageInScroller() override;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override;

private:
    enum class Deferral { Off, FillingFirstPage, WaitingForLobby, Done };

    void CreateScroller();
    /// How far a horizontal row that runs on to the right reaches past its layout's boxes, in points.
    float RowReach() const;
    void PlaceScroller(const velisto::LayoutEntry& layoutEntry);
    void ClipScroller(const velisto::LayoutEntry& entry);
    void AddHolder(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddTimerLabel(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddCustomWidget(const velisto::LayoutEntry& entry);
    velisto::VLSDrawable* AddScrollBar(const velisto::LayoutEntry& entry);

    void ConfigureScroller();
    void AddIcon(Text key, const TWIconContainerVO& entry, TWMachineVO& machine, bool hidden, Text minimumBet);
    std::string MinimumBet(const TWIconContainerVO& entry, const TWMachineVO& machine,
                           const EngineDictionary* betRow) const;
    void UpdatePreviewCountdown();

    velisto::TileScrollerType scrollerType;
    int autoScrollDelay;
    bool centerAlignment;
    bool runsOnToTheRight = false;
    bool runsOnToTheLeft = false;
    /// Owns the scroller until the layout has placed it.
    velisto::Owned<velisto::TWTileScroller> unplacedScroller;
    Weak<velisto::TWTileScroller> scroller;
    EngineRect touchArea;
    /// The first holder of each tile type.
    std::map<std::string, velisto::layoutData> holderLayouts;
    Weak<velisto::TWBMFontLabel> timerLabel;
    Weak<TWScrollBarWidgetView> scrollBar;
    std::vector<Weak<TWGenericIconView>> childIcons;

    std::string customIconLayout;
    std::string customVipLayout;
    std::string iconFontConfig;
    std::string iconFontPath;
    std::string unlockPrefix;
    std::string unlockInfoPrefix;
    std::string minBetPrefix;
    std::string betSheetName;
    bool lazyLoadContents = true;

    std::string lastEnteredMachineId;
    int panDuration = 0;
    bool panDone = true;
    bool highlightMachine = false;

    Deferral deferredState;
    bool lobbyScreenRevealed = false;
    /// How many entries of the list have been dealt with, whether they got an icon or not.
    int handledEntries = 0;
};

} // namespace tarnwick
