/*
 * Splits scrolling content into pages and passes each scroll step, draw and touch move on to them.
 * New tiles go to the last page, whose end follows the content until another page is opened; the
 * earlier ends then stay fixed. A scroll step moves the holder itself, gives the pages the negated
 * position as their offset, and then rebuilds the list that drawing and touch moves use.
 */
#include "ui/scrollers/TWTilePageHolder.h"

#include <algorithm>
#include <cstdlib>

namespace velisto {

namespace {

using Pages = std::vector<TWTilePage*>;

// The weak entries turn null when a page is destroyed during the walk, so callers test each one
// before using it.
std::vector<Weak<TWTilePage>> Snapshot(const Pages& pages) { return {pages.begin(), pages.end()}; }

} // namespace

TWTilePageHolder::TWTilePageHolder(std::string id) : TWWidgetView(std::move(id)) {
    // There has to be a page from the start, because GetCurrentPage() takes the last one without
    // checking for an empty list.
    OpenPage(0);
    ListPagesInSight();
}

TWTilePage* TWTilePageHolder::OpenPage(int start) {
    auto page = MakeOwned<TWTilePage>("TilePage" + std::to_string(pages.size()), start);
    page->LazyInitWithModel(nullptr);
    return pages.emplace_back(AddTouchableWidget(std::move(page)));
}

void TWTilePageHolder::AddTile(Owned<TWWidgetView> tile, bool tracked) {
    TWTilePage* page = GetCurrentPage();
    if (tracked) {
        page->hasTrackedTiles = true;
        overDrawPages.push_back(page);
    }
    page->AddTile(std::move(tile));
    if (tracked) ListPagesInSight();
}

bool TWTilePageHolder::AddNewPage(TileScrollerType type, int position, int start, int low, int high) {
    // Compares the current page's length with the view. A page that starts at 600 in content of
    // 1000 is 400 long, so with a view of 480 it stays open. The content's extent must be set
    // before this call.
    if (std::abs(scrollMax) - std::abs(GetCurrentPage()->GetScrollMinLimit()) < std::abs(high)) return false;
    TWTilePage* page = OpenPage(start);
    if (type == TileScrollerType::Horizontal) {
        page->SetOrigin(start, 0);
        page->UpdateOffsetX(-position, low, high);
    } else {
        page->SetOrigin(0, start);
        page->UpdateOffsetY(-position, low, high);
    }
    ListPagesInSight();
    return true;
}

void TWTilePageHolder::UpdateOffsetX(int position, int low, int high) {
    SetOrigin(position, 0);
    for (TWTilePage* page : pages) page->UpdateOffsetX(-position, low, high);
    ListPagesInSight();
}

void TWTilePageHolder::UpdateOffsetY(int position, int low, int high) {
    SetOrigin(0, position);
    for (TWTilePage* page : pages) page->UpdateOffsetY(-position, low, high);
    ListPagesInSight();
}

void TWTilePageHolder::ListPagesInSight() {
    pagesInSight.clear();
    for (TWTilePage* page : pages) {
        // A page with tracked tiles stays listed so that it is still offered touch moves; its own
        // Draw() returns early while it is out of sight.
        if (!page->IsOutOfSight() || page->hasTrackedTiles) pagesInSight.push_back(page);
    }
}

// Tiles may add tiles, or remove the whole scroller, from their hooks: these three walk a copy.
// Every page is updated, in sight or not, so that what a tile counts down goes on while it is scrolled away.
void TWTilePageHolder::UpdateWidgets() {
    for (const Weak<TWTilePage>& page : Snapshot(pages)) {
        if (page) page->UpdateWidgets();
    }
}

void TWTilePageHolder::DrawChildren() {
    for (const Weak<TWTilePage>& page : Snapshot(pagesInSight)) {
        if (page) page->Draw();
    }
}

bool TWTilePageHolder::HandleTouchMoveAtX(int x, int y) {
    const auto offered = Snapshot(pagesInSight);
    const auto takes = [x = x - originX, y = y - originY](const Weak<TWTilePage>& page) {
        return page && page->HandleTouchMoveAtX(x, y);
    };
    // Later pages are asked first, and the first one that takes the move ends the search.
    return touchEnabled && std::any_of(offered.rbegin(), offered.rend(), takes);
}

void TWTilePageHolder::SetScrollMax(int extent) {
    GetCurrentPage()->SetScrollMaxLimit(extent);
    scrollMax = extent;
}

int TWTilePageHolder::GetPageScrollMaxLimit(int page) const {
    // Stops at the last page but one: with three pages, asking for page 5 gives the end of page 1.
    // With a single page the result is 0.
    const int last = std::min(page, static_cast<int>(pages.size()) - 2);
    return last < 0 ? 0 : pages[static_cast<std::size_t>(last)]->GetScrollMaxLimit();
}

void TWTilePageHolder::OverDraw() {
    for (TWTilePage* page : overDrawPages) page->OverDraw();
}

void TWTilePageHolder::RefreshChildUI() {
    for (TWTilePage* page : pages) page->RefreshChildUI();
}

} // namespace velisto
