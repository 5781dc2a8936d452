/*
 * Lays tiles out in columns (or rows) along the scroll axis and moves them past the view by
 * shifting one page holder. Layout entries declare the slots first; each added tile then takes the
 * next slot of its type, extends the content and may complete a column, which can open a new page.
 * After each tile the scroll range is worked out again. Lengths are counted as positive numbers
 * and multiplied by Growth() where a signed content coordinate is needed. Pans start a tween on
 * the holder, while `position` is kept separately.
 */
#include "ui/scrollers/TWTileScroller.h"

#include "engine/base/Log.h"
#include "ui/scrollers/TWTilePageHolder.h"
#include "ui/widgets/TWInteractiveRectangle.h"

#include <algorithm>
#include <cmath>

namespace velisto {

namespace {

constexpr std::string_view kSlotMark = "SType";

} // namespace

TWTileScroller::TWTileScroller(std::string id, TileScrollerType type)
    : TWWidgetPanel(std::move(id)), scrollerType(type),
      unattachedHolder(MakeOwned<TWTilePageHolder>(GetWidgetId() + "page")), pageHolder(unattachedHolder.get()) {}

TWTileScroller::~TWTileScroller() = default;

VLSDrawable* TWTileScroller::CreateEntry(const LayoutEntry& entry) {
    // The tile type is what remains once the mark is cut out, so "STypeNews" declares a slot for
    // "News". Entries handled here yield no drawable, only slots or the touch area.
    if (entry.TypeContains(kSlotMark)) {
        AddOffsets(std::string(entry.type).erase(entry.type.find(kSlotMark), kSlotMark.size()), entry);
    } else if (entry.TypeContains("Rect") && entry.NameContains("TouchRect")) {
        SetValidTouchArea(entry.Box());
    }
    return nullptr;
}

void TWTileScroller::AddOffsets(const std::string& tileTypeName, const layoutData& entry) {
    const EngineRect box = BoxOf(entry);
    tileTypes[tileTypeName].AddOffset(static_cast<int>(IsHorizontal() ? box.MinY() : box.MinX()),
                                      static_cast<int>(box.size.width), static_cast<int>(box.size.height));
}

void TWTileScroller::OnReloadingView() {
    // The pages went with the draw list.
    unattachedHolder = MakeOwned<TWTilePageHolder>(GetWidgetId() + "page");
    // Has to follow the new holder before OnViewLoad() reads the limit through it. Attaching later
    // moves only the ownership, so this pointer stays valid.
    pageHolder = unattachedHolder.get();
    tileTypes.clear();
    autoScrollStops.clear();
    contentLength = pageStartLength = nearEnd = latestIconPosition = autoScrollIndex = 0;
    position = 0;
    OnViewLoad();
}

void TWTileScroller::OnViewLoad() {
    AddTouchableWidget(std::move(unattachedHolder));
    // An owner may fill the scroller before attaching it; the range that the tiles gave it then stands.
    if (Limit() == 0) farReference = Growth() * ViewLength();
}

int TWTileScroller::ViewLength() const {
    return static_cast<int>(IsHorizontal() ? clipRect.size.width : clipRect.size.height);
}

int TWTileScroller::Limit() const { return pageHolder->GetScrollMaxLimit(); }

TWWidgetView* TWTileScroller::AddTileToscroller(Owned<TWWidgetView> newTile, bool tracked,
                                                TWTileScrollerPageDelegate* delegate) {
    TWWidgetView* widget = newTile.get();
    auto* tile = dynamic_cast<TWTile*>(widget);
    const auto declared = tile ? tileTypes.find(tile->Type()) : tileTypes.end();
    if (declared == tileTypes.end()) {
        engine::Log("[TWTileScroller] : %s has no slot for a tile", GetWidgetId().c_str());
        return nullptr;
    }

    TWTileType& type = declared->second;
    // The tile joins its page before it is placed, because placing a tracked tile runs an offset
    // update that looks for it among the page's children.
    pageHolder->AddTile(std::move(newTile), tracked);
    PlaceTile(*widget, *tile, type, tracked);
    const int extent = IsHorizontal() ? tile->CalculateWidth(type) : tile->CalculateHeight(type);
    // An unfinished column already counts towards the limit. With two slots and tiles of 100, the
    // limits after three tiles are 100, 100 and 200, while contentLength goes 0, 100, 100.
    // CompleteColumn() needs this limit to judge the page's length.
    pageHolder->SetScrollMax(Growth() * (contentLength + extent));
    if (type.AdvanceStatus()) CompleteColumn(extent, delegate);
    UpdateRange();
    return widget;
}

void TWTileScroller::PlaceTile(TWWidgetView& widget, TWTile& tile, TWTileType& type, bool tracked) {
    const int intoPage = contentLength - pageStartLength;
    // Positions are relative to the page. GenerateOffset() must run just once for each tile, since
    // it advances the slot and sets the status that decides whether the column is complete.
    const int x = IsHorizontal() ? intoPage : type.GenerateOffset();
    // Vertical content hangs from the top of the view: with a view of 480, tiles of 100 go to 380,
    // then 280.
    const int y = IsHorizontal() ? type.GenerateOffset() : ViewLength() - tile.CalculateHeight(type) - intoPage;
    widget.SetOrigin(x, y);
    if (!tracked) return;

    if (IsHorizontal()) {
        tile.SetActualPosition(x, y, clipRect.MinY(), clipRect.MinY() + clipRect.size.width, tile.CalculateWidth(type));
    } else {
        tile.SetActualPosition(x, y, clipRect.size.height, 0, tile.CalculateHeight(type));
        // Parks the tile at once if its natural place is outside the view.
        Apply(position);
    }
    // A page loads its tiles only when drawn in sight, but tracked tiles are drawn over the others
    // even when their page is not.
    widget.LazyLoadInUpdate();
}

void TWTileScroller::CompleteColumn(int extent, TWTileScrollerPageDelegate* delegate) {
    // Recorded before the length grows, so a stop is the start of its column.
    if (autoScrolling) autoScrollStops.push_back(contentLength);
    contentLength += extent;
    const int view = Growth() * ShownLength();
    // With columns of 200 and a shown length of 480, the page stays open at 200 and 400, and a new
    // one starts at 600.
    if (!pageHolder->AddNewPage(scrollerType, static_cast<int>(position), Growth() * contentLength, -view, view))
        return;
    // From here on tiles are placed from the new page's start, so this changes only when a page
    // was really opened.
    pageStartLength = contentLength;
    if (delegate) delegate->AddedNewPageInScroller();
}

void TWTileScroller::UpdateRange() {
    // Growth() makes the limit positive in both directions. Content exactly as long as the view
    // leaves 0 and still counts as fitting.
    const int room = ViewLength() - Growth() * Limit();
    const bool didFit = std::exchange(contentFits, room >= 0);
    if (contentFits) {
        // Half the free room goes before the content: a view of 480 with 200 of content leaves
        // 280, so horizontal content starts at 140 and ends at 340.
        nearEnd = centerAlignment ? Growth() * room / 2 : 0;
        farReference = Limit() + nearEnd;
        if (centerAlignment) Apply(position = static_cast<float>(nearEnd));
        return;
    }

    const EngineSize reach = validTouchArea ? validTouchArea->ToRect().size : clipRect.size;
    nearEnd = 0;
    farReference = static_cast<int>(IsHorizontal() ? reach.width : -reach.height);
    position = 0;
    // The first overflow takes back the shift that centring may have applied.
    if (didFit) Apply(position);
}

void TWTileScroller::AddPageBackgroundToscroller(Owned<TWWidgetView> background) {
    // Bypasses the slots and the content length. It lands on the page open at the time, so the
    // delegate's new-page call is the moment to add one for that page.
    pageHolder->GetCurrentPage()->AddWidget(std::move(background));
}

void TWTileScroller::RefreshChildUI() { pageHolder->RefreshChildUI(); }

int TWTileScroller::ShownLength() const {
    const float shown = IsHorizontal() ? GetClipRectOnScreen().size.width : clipRect.size.height;
    // The margin is never less than the view's own length, even if less of the clip rectangle is
    // on screen.
    return std::max(ViewLength(), static_cast<int>(shown));
}

void TWTileScroller::Apply(float newPosition) {
    if (IsHorizontal()) {
        pageHolder->UpdateOffsetX(static_cast<int>(newPosition), -ShownLength(), ShownLength());
    } else {
        pageHolder->UpdateOffsetY(static_cast<int>(newPosition), ViewLength(), -ViewLength());
    }
}

float TWTileScroller::HolderPosition() const {
    return IsHorizontal() ? pageHolder->GetOrigin().x : pageHolder->GetOrigin().y;
}

float TWTileScroller::GetScrollProgression() const {
    if (std::abs(Limit()) <= std::abs(farReference)) return kNothingToScroll;
    // Returns before the division when the content does not reach past the far reference.
    const float travelled = static_cast<float>(-Growth()) * (position - static_cast<float>(nearEnd));
    return std::clamp(travelled / static_cast<float>(std::abs(FarEnd() - nearEnd)), 0.0f, 1.0f);
}

void TWTileScroller::SetScrollProgression(float progression) {
    // The reverse of GetScrollProgression(): horizontally, with nearEnd 0 and FarEnd() -1000, 0.25
    // gives -250. The progression is not clamped, and only the target is stored here.
    const auto range = static_cast<float>(-Growth() * std::abs(FarEnd() - nearEnd));
    targetPosition = static_cast<float>(nearEnd) + progression * range;
    movingToTarget = true;
}

void TWTileScroller::TweenHolder(const std::string& ease, int duration, float from, float to) {
    const EnginePoint axis = IsHorizontal() ? EnginePoint{1, 0} : EnginePoint{0, 1};
    pageHolder->TweenWidgetViewTo(ease, duration, axis * from, axis * to);
}

void TWTileScroller::Pan(const std::string& ease, int duration, int from, int to) {
    // Puts the holder and the pages' sight flags at the start before the tween begins. `position`
    // is left alone, so callers that need it changed set it themselves.
    Apply(static_cast<float>(from));
    TweenHolder(ease, duration, static_cast<float>(from), static_cast<float>(to));
    touchLocked = false;
}

void TWTileScroller::PanMaxToMin(const std::string& ease, int duration) { Pan(ease, duration, FarEnd(), nearEnd); }

void TWTileScroller::PanMinToMax(const std::string& ease, int duration) {
    position = static_cast<float>(FarEnd());
    Pan(ease, duration, nearEnd, FarEnd());
}

void TWTileScroller::PanPageToMin(const std::string& ease, int duration, int page) {
    Pan(ease, duration, farReference - pageHolder->GetPageScrollMaxLimit(page), nearEnd);
}

void TWTileScroller::PanFromOuterMaxToMin(const std::string& ease, int duration) {
    // Starts one view length outside, so the content slides in to where `position` already is.
    Pan(ease, duration, Growth() * ViewLength(), static_cast<int>(position));
}

void TWTileScroller::PanFromMinToOuterMax(const std::string& ease, int duration) {
    Pan(ease, duration, 0, Growth() * ViewLength());
    // Must come after Pan(), which clears the lock.
    touchLocked = true;
}

// Marks the end of the present content, so tiles added later lie beyond it. Zero means no mark,
// which is also what an empty scroller gives.
void TWTileScroller::SetLatestIconPosForPan() { latestIconPosition = Limit(); }

void TWTileScroller::PanToLatestIconPos(const std::string& ease, int duration) {
    // Brings the mark to the far edge of the view. For horizontal content with a reference of 480,
    // a mark at 1000 gives -520; a mark at 300 gives 180, which is past the near end, so nothing
    // moves.
    int goal = farReference - latestIconPosition;
    if (latestIconPosition == 0 || (IsHorizontal() && nearEnd < goal)) return;

    const int halfView = farReference / 2;
    const bool moreThanAViewFollows = latestIconPosition < Limit() - farReference;
    // With more than a view of content after it, the mark is brought to the middle instead: -520
    // becomes -760, which shows 1000 at 240.
    if (IsHorizontal() && moreThanAViewFollows) goal -= halfView;
    position = static_cast<float>(goal);
    Pan(ease, duration, goal + halfView, goal);
    if (IsHorizontal()) Apply(position);
}

void TWTileScroller::TweenCompleteHandle() {
    if (latestIconPosition == 0) return;
    const int halfView = farReference / 2;
    position = static_cast<float>(farReference - latestIconPosition - (IsHorizontal() ? halfView : 0));
    Apply(position + static_cast<float>(IsHorizontal() ? 0 : halfView));
}

void TWTileScroller::Draw() {
    TWWidgetPanel::Draw();
    TWWidgetPanel::PostDraw();
}

// Reaches tracked tiles through the holder's own list, so they are drawn whether or not their page
// is in sight.
void TWTileScroller::OnPostDraw() { pageHolder->OverDraw(); }

} // namespace velisto
