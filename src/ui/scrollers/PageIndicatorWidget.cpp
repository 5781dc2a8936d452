/*
 * Lays out a centred row of page dots and moves a spot along it. The layout entries must have been
 * read before `SetTotalPages`, which makes the dots from the holder entry; `UpdateCurrentPage`
 * then places the spot by the same position formula.
 */
#include "ui/scrollers/PageIndicatorWidget.h"

#include "engine/base/Log.h"

namespace velisto {

namespace {

void LogMissingHolder() { engine::Log("Holder layout Data hasn't been defined!"); }

} // namespace

VLSDrawable* PageIndicatorWidget::CreateEntry(const LayoutEntry& entry) {
    if (entry.Is("PageIndicator", "Holder")) {
        // Kept as a template: its box gives the centre and spacing of the row, and `SetTotalPages`
        // makes the dots from it.
        holder = entry;
    } else if (entry.Is("PageIndicator", "CurrentPageSpot")) {
        currentPageSpot = entry.Make<VLSBasicObject>();
        currentPageSpot->SetVisible(false);
    }
    return nullptr;
}

std::pair<int, int> PageIndicatorWidget::GetPosForHolder(int index) const {
    if (!holder) {
        LogMissingHolder();
        return {0, 0};
    }
    const auto totalLength = static_cast<int>(static_cast<float>(totalPages) * holder->w);
    engine::Log("totalLength : %d", totalLength);
    const int halfLength = totalLength / 2;
    // With the holder at x 100, 20 wide, and 3 pages, the length is 60 and the start 100 - 30 + 10
    // = 80, so the centres are 80, 100 and 120.
    const auto start = static_cast<int>(holder->x - static_cast<float>(halfLength) + holder->w / 2);
    engine::Log("startPos : %d", start);
    return {static_cast<int>(static_cast<float>(start) + static_cast<float>(index) * holder->w),
            static_cast<int>(holder->y)};
}

void PageIndicatorWidget::PlaceAtPage(VLSBasicObject& sprite, int page) const {
    const auto [x, y] = GetPosForHolder(page);
    sprite.SetCenter(static_cast<float>(x), static_cast<float>(y));
}

void PageIndicatorWidget::SetTotalPages(int count) {
    if (!holder) return LogMissingHolder();
    // Must be set before the loop, since `GetPosForHolder` centres the row by it.
    totalPages = count;
    for (auto index = static_cast<int>(dots.size()); index < count; ++index) {
        PlaceAtPage(*dots.emplace_back(holder->Make<VLSBasicObject>()), index);
    }
    UpdateCurrentPage(0);
}

void PageIndicatorWidget::UpdateCurrentPage(int page) {
    if (!currentPageSpot) return LogMissingHolder();
    currentPageSpot->SetVisible(true);
    PlaceAtPage(*currentPageSpot, page);
}

void PageIndicatorWidget::OnViewUnload() {
    dots.clear();
    currentPageSpot = nullptr;
}

void PageIndicatorWidget::Draw() {
    for (const auto& dot : dots) dot->Draw();
    if (!dots.empty() && currentPageSpot) currentPageSpot->Draw();
}

} // namespace velisto
