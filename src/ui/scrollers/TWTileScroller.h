#pragma once

#include "ui/scrollers/TWTile.h"
#include "ui/widgets/TWWidgetPanel.h"

#include <map>
#include <vector>

namespace velisto {

class TWTilePageHolder;

/// The scrolling list: it lays tiles out in columns (horizontal) or rows (vertical), and scrolls them by touch, with
/// momentum and snap-back, or by itself. Its layout declares the slots of each tile type (entries of the type
/// "<TileType>SType") and the area that takes touches (a "Rect" named "TouchRect").
///
/// A position is the page holder's origin along the axis. It falls from the near end to the far end when horizontal,
/// and rises when vertical.
class TWTileScroller : public TWWidgetPanel {
public:
    TWTileScroller(std::string id, TileScrollerType type);
    ~TWTileScroller() override;

    /// Declares one more slot of a tile type.
    void AddOffsets(const std::string& tileTypeName, const layoutData& entry);
    /// The widget must also be a `TWTile` of a declared type; any other is destroyed, and the result is null. A tracked
    /// tile loads at once and, in a vertical scroller, parks at the edge of the view instead of leaving it.
    TWWidgetView* AddTileToscroller(Owned<TWWidgetView> tile, bool tracked = false,
                                    TWTileScrollerPageDelegate* delegate = nullptr);
    void AddPageBackgroundToscroller(Owned<TWWidgetView> background);
    /// Tiles stay for the scroller's whole life.
    void RemoveTileFromScroller(TWWidgetView* /*tile*/) {}
    void RefreshChildUI();

    /// Steps back and forth over the columns instead of following drags. Call it before adding tiles.
    void EnableAutoScrollingWithDelay(int updates);
    /// Lets a horizontal drag stretch past the ends.
    void SetMinMaxTweeningState(bool elastic) { elasticEdges = elastic; }
    /// Centres content that is shorter than the view, from the next tile on.
    void EnableCenterAlignment() { centerAlignment = true; }
    void ModifyTheScrollingParameters(float newDeceleration, float newSpeedDivisor);

    TileScrollerType GetScrollerType() const { return scrollerType; }
    static constexpr float kNothingToScroll = -1;
    /// From 0 at the near end to 1 at the far end, or `kNothingToScroll`.
    float GetScrollProgression() const;
    void SetScrollProgression(float progression);

    void PanMaxToMin(const std::string& ease, int duration);
    void PanMinToMax(const std::string& ease, int duration);
    void PanPageToMin(const std::string& ease, int duration, int page);
    void PanFromOuterMaxToMin(const std::string& ease, int duration);
    /// Leaves the content out of view, and refuses touches until another pan.
    void PanFromMinToOuterMax(const std::string& ease, int duration);
    /// Remembers the tile added last, for `PanToLatestIconPos`.
    void SetLatestIconPosForPan();
    int GetLatestIconPosForPan() const { return latestIconPosition; }
    void PanToLatestIconPos(const std::string& ease, int duration);
    /// Goes to the remembered tile without a tween.
    void TweenCompleteHandle();

    bool HandleTouchAtX(int x, int y) override;
    bool HandleTouchMoveAtX(int x, int y) override;
    bool HandleTouchEndAtX(int x, int y) override;
    void OnViewLoad() override;
    void OnReloadingView() override;
    void OnViewUpdate() override;
    void Draw() override;
    void OnPostDraw() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    bool IsHorizontal() const { return scrollerType == TileScrollerType::Horizontal; }
    /// The sign of content extents.
    int Growth() const { return IsHorizontal() ? 1 : -1; }
    float AlongAxis(int x, int y) const { return static_cast<float>(IsHorizontal() ? x : y); }
    int ViewLength() const;
    /// What is drawn of the content, which is more than the view when the clip is open to the right: pages and
    /// tiles stay shown that far.
    int ShownLength() const;
    int Limit() const;
    int FarEnd() const { return farReference - Limit(); }
    /// The end that a position lies beyond, or the position itself.
    float Confine(float candidate) const;
    bool IsScrollingByItself() const { return autoScrolling || movingToTarget; }
    void Apply(float newPosition);
    float HolderPosition() const;
    void TweenHolder(const std::string& ease, int duration, float from, float to);
    void Pan(const std::string& ease, int duration, int from, int to);

    void PlaceTile(TWWidgetView& widget, TWTile& tile, TWTileType& type, bool tracked);
    void CompleteColumn(int extent, TWTileScrollerPageDelegate* delegate);
    void UpdateRange();

    void DragTo(float coordinate);
    void UpdateAutoScrolling();
    void ApproachTarget();
    bool Coast();
    bool SnapBack(bool moved);

    TileScrollerType scrollerType;
    /// Owns the holder until the view loads and makes it a child.
    Owned<TWTilePageHolder> unattachedHolder;
    TWTilePageHolder* pageHolder;
    std::map<std::string, TWTileType> tileTypes;
    bool contentFits = false;
    bool centerAlignment = false;
    int contentLength = 0;
    int pageStartLength = 0;
    int nearEnd = 0;
    int farReference = 0;
    int latestIconPosition = 0;
    float position = 0;

    bool touchLocked = false;
    bool elasticEdges = false;
    bool dragged = false;
    int edgeHold = 0;
    float lastTouch = 0;
    float dragVelocity = 0;
    float releaseVelocity = 0;
    float deceleration = 15;
    float speedDivisor = 5;

    bool movingToTarget = false;
    float targetPosition = 0;

    bool autoScrolling = false;
    std::vector<int> autoScrollStops;
    int autoScrollIndex = 0;
    int autoScrollDirection = 1;
    int autoScrollCounter = 0;
    int autoScrollDelay = 120;
};

} // namespace velisto
