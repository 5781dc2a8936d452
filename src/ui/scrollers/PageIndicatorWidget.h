#pragma once

#include "ui/widgets/TWWidgetView.h"

#include <optional>
#include <vector>

namespace velisto {

/// A row of page dots with a spot on the current page, from the "PageIndicator" entries "Holder" and
/// "CurrentPageSpot". It draws nothing else, and draws in its parent's coordinates.
class PageIndicatorWidget : public TWWidgetView {
public:
    using TWWidgetView::TWWidgetView;

    /// Only ever adds dots; those that exist stay where they are.
    void SetTotalPages(int count);
    void UpdateCurrentPage(int page);
    std::pair<int, int> GetPosForHolder(int index) const;

    void OnViewUnload() override;
    void Draw() override;

protected:
    VLSDrawable* CreateEntry(const LayoutEntry& entry) override;

private:
    void PlaceAtPage(VLSBasicObject& sprite, int page) const;

    int totalPages = 0;
    std::optional<LayoutEntry> holder;
    std::vector<Owned<VLSBasicObject>> dots;
    Owned<VLSBasicObject> currentPageSpot;
};

} // namespace velisto
