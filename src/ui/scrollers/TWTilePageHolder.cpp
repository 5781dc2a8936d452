#include "ui/scrollers/TWTilePageHolder.h"

#include <algorithm>
#include <cstdlib>

namespace velisto {

TWTilePageHolder::TWTilePageHolder(std::string id) : TWWidgetView(std::move(id)) { OpenPage(0); }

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
    return true;
}

void TWTilePageHolder::UpdateOffsetX(int position, int low, int high) {
    SetOrigin(position, 0);
    for (TWTilePage* page : pages) page->UpdateOffsetX(-position, low, high);
}

void TWTilePageHolder::UpdateOffsetY(int position, int low, int high) {
    SetOrigin(0, position);
    for (TWTilePage* page : pages) page->UpdateOffsetY(-position, low, high);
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
