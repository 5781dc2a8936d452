#pragma once

#include "ui/scrollers/TWTileScroller.h"

namespace test {

/// A lazily loaded tile of 100 x 100 points with one button, which counts its taps.
class SampleTile : public velisto::TWWidgetView, public velisto::TWTile {
public:
    SampleTile(int number, std::string tileType)
        : TWWidgetView("Tile" + std::to_string(number)), TWTile(std::move(tileType)) {
        LazyInitWithModel(velisto::MakeModel("KitTile_layout_widget"));
    }

    void OnViewUpdate() override { ++updates; }
    void OverDraw() override { ++overDraws; }
    void Draw() override {
        ++draws;
        TWWidgetView::Draw();
    }

    int taps = 0;
    int updates = 0;
    int draws = 0;
    int overDraws = 0;
    Weak<tarnwick::TWButton> face;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override {
        return Build(entry, {{"Button", "Face", AsButton({this, [this] { ++taps; }}).Into(face)}});
    }
};

/// A scroller at (100, 50) whose view is 300 points long, with the tile types "Big" (one slot of 100 points) and
/// "Small" (two of 50).
inline velisto::Owned<velisto::TWTileScroller> MakeSampleScroller(velisto::TileScrollerType type) {
    const EngineSize view = type == velisto::TileScrollerType::Horizontal ? EngineSize{300, 100} : EngineSize{100, 300};
    auto scroller =
        velisto::MakeWidget<velisto::TWTileScroller>(velisto::MakeModel("KitScroller_layout_widget"), "List", type);
    scroller->SetOrigin(100, 50);
    scroller->UpdateDefaultClipRect({{}, view});
    scroller->SetValidTouchArea({{}, view});
    scroller->OnViewLoad();
    return scroller;
}

} // namespace test
