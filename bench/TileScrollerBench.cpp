#include "bench/Casino.h"
#include "bench/Steady.h"
#include "tests/support/SampleTiles.h"
#include "tests/support/UiTest.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

namespace {

/// A long horizontal list under a finger that drags it to and fro.
class ScrollingList : public test::UiTest {
public:
    ScrollingList(int tileCount, bool loadEveryTile)
        : scroller(stage->AddTouchableWidget(test::MakeSampleScroller(velisto::TileScrollerType::Horizontal))) {
        for (int number = 0; number < tileCount; ++number) {
            scroller->AddTileToscroller(velisto::MakeOwned<test::SampleTile>(number, "Big"));
        }
        if (loadEveryTile) {
            for (velisto::TWWidgetView* holder : scroller->GetWidgets()) {
                for (velisto::TWWidgetView* page : holder->GetWidgets()) page->LazyLoad();
            }
        }
        scroller->SetScrollProgression(0.5f);
        for (int frame = 0; frame < 30; ++frame) RunFrame();
        Press(kLeft, kRow);
    }

    void DragOneFrame() {
        MoveTo(kLeft + 10 * std::abs(step++ % 40 - 20), kRow);
        RunFrame();
    }

private:
    static constexpr int kLeft = 150;
    static constexpr int kRow = 100;

    void TestBody() override {}
    /// Until its pixels are there, as a swap would wait for them.
    void RunFrame() {
        scroller->UpdateWidgets();
        Host().RunFrame(true);
        glFinish();
    }

    velisto::TWTileScroller* scroller;
    int step = 20;
};

void TileScrollerFrame(benchmark::State& state) {
    ScrollingList list(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) list.DragOneFrame();
}

double MedianFrameTime(int tileCount, bool loadEveryTile) {
    ScrollingList list(tileCount, loadEveryTile);
    return bench::MedianTime([&] { list.DragOneFrame(); });
}

/// A frame of a thousand tiles should cost at most 1.5 times one of fifty. The lists cannot live side by side, so
/// each is timed on its own, with the drawing kept on one thread so that the machine's load weighs less.
void TileScrollerScaling(benchmark::State& state) {
    const bool loadEveryTile = state.range(0) != 0;
    const std::string name = "TileScrollerScaling/allLoaded:" + std::to_string(state.range(0));
    if (bench::RanInItsOwnProcess(state, name, bench::Rasteriser::kOneThread)) return;
    for (auto _ : state) {
        const double few = MedianFrameTime(50, loadEveryTile);
        const double many = MedianFrameTime(1000, loadEveryTile);
        bench::Report(state, {few, many}, 1.5);
    }
}

BENCHMARK(TileScrollerFrame)->ArgsProduct({{50, 1000}, {0, 1}})->ArgNames({"tiles", "allLoaded"})->UseRealTime();
BENCHMARK(TileScrollerScaling)->Arg(0)->Arg(1)->ArgName("allLoaded")->Iterations(1)->UseRealTime();

} // namespace
