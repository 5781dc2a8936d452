#include "ui/scrollers/TWTilePageHolder.h"

#include <algorithm>
#include <cstdlib>

namespace velisto {

namespace {

using Pages = std::vector<TWTilePage*>;

int StartOf(const TWTilePage* page) { return std::abs(page->GetScrollMinLimit()); }

Pages::const_iterator FirstPageFrom(const Pages& pages, int distance) {
    return std::partition_point(pages.begin(), pages.end(),
                                [distance](const TWTilePage* page) { return StartOf(page) < distance; });
}

std::vector<Weak<TWTilePage>> Snapshot(const Pages& pages) { return {pages.begin(), pages.end()}; }

} // namespace

TWTilePageHolder::TWTilePageHolder(std::string id) : TWWidgetView(std::move(id)) { OpenPage(0); }

TWTilePage* TWTilePageHolder::OpenPage(int start) {
    auto page = MakeOwned<TWTilePage>("TilePage" + std::to_string(pages.size()), start);
    page->LazyInitWithModel(nullptr);
    activePages.push_back(page.get());
    return pages.emplace_back(AddTouchableWidget(std::move(page)));
}

void TWTilePageHolder::AddTile(Owned<TWWidgetView> tile, bool tracked) {
    TWTilePage* page = GetCurrentPage();
    if (tracked) {
        page->hasTrackedTiles = true;
        overDrawPages.push_back(page);
        Activate(page);
    }
    page->AddTile(std::move(tile));
}

bool TWTilePageHolder::AddNewPage(TileScrollerType type, int position, int start, int low, int high) {
    if (std::abs(scrollMax) - std::abs(GetCurrentPage()->GetScrollMinLimit()) < std::abs(high)) return false;
    TWTilePage* page = OpenPage(start);
    if (type == TileScrollerType::Horizontal) {
        page->SetOrigin(start, 0);
        page->UpdateOffsetX(-position, low, high);
    } else {
        page->SetOrigin(0, start);
        page->UpdateOffsetY(-position, low, high);
    }
    RestPagesOutOfSight();
    return true;
}

void TWTilePageHolder::UpdateOffsetX(int position, int low, int high) {
    SetOrigin(position, 0);
    ActivatePagesNear(-position, high);
    for (TWTilePage* page : activePages) page->UpdateOffsetX(-position, low, high);
    RestPagesOutOfSight();
}

void TWTilePageHolder::UpdateOffsetY(int position, int low, int high) {
    SetOrigin(0, position);
    ActivatePagesNear(position, low);
    for (TWTilePage* page : activePages) page->UpdateOffsetY(-position, low, high);
    RestPagesOutOfSight();
}

void TWTilePageHolder::Activate(TWTilePage* page) {
    if (std::find(activePages.begin(), activePages.end(), page) != activePages.end()) return;
    activePages.insert(FirstPageFrom(activePages, StartOf(page) + 1), page);
}

void TWTilePageHolder::ActivatePagesNear(int distance, int viewLength) {
    auto first = FirstPageFrom(pages, distance - viewLength);
    if (first != pages.begin()) --first;
    const auto last = FirstPageFrom(pages, distance + viewLength + 1);
    for (auto page = first; page < last; ++page) Activate(*page);
}

void TWTilePageHolder::RestPagesOutOfSight() {
    std::erase_if(activePages, [](const TWTilePage* page) { return page->IsOutOfSight() && !page->hasTrackedTiles; });
}

// Tiles may add tiles, or remove the whole scroller, from their hooks: these three walk a copy.
void TWTilePageHolder::UpdateWidgets() {
    for (const Weak<TWTilePage>& page : Snapshot(activePages)) {
        if (page) page->UpdateWidgets();
    }
}

void TWTilePageHolder::DrawChildren() {
    for (const Weak<TWTilePage>& page : Snapshot(activePages)) {
        if (page) page->Draw();
    }
}

bool TWTilePageHolder::HandleTouchMoveAtX(int x, int y) {
    const auto offered = Snapshot(activePages);
    const auto takes = [x = x - originX, y = y - originY](const Weak<TWTilePage>& page) {
        return page && page->HandleTouchMoveAtX(x, y);
    };
    return touchEnabled && std::any_of(offered.rbegin(), offered.rend(), takes);
}

void TWTilePageHolder::SetScrollMax(int extent) {
    GetCurrentPage()->SetScrollMaxLimit(extent);
    scrollMax = extent;
}

int TWTilePageHolder::GetPageScrollMaxLimit(int page) const {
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
