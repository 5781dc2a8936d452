// What a label's layout costs: a row's text set again and again in the package's own bitmap font, as a list that
// scrolls through its rows does. Latin text, which the font's pages hold, and names in other scripts, which are
// shaped and drawn from the TrueType fonts behind it.

#include "engine/app/EngineDirector.h"
#include "engine/app/EngineView.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/graphics/OffscreenContext.h"
#include "engine/text/EngineBitmapLabel.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

class LabelStage {
public:
    LabelStage() : context(engine::OffscreenContext::Create(kSide, kSide)) {
        engine::SetLogSink({});
        engine::files::SetPackagePath(test::BuildDirectory() / "package.zip");
        EngineView::Shared().SetFrameSize(kSide, kSide);
        EngineDirector::Shared().SetView(&EngineView::Shared());
        label = EngineBitmapLabel::Create("", "assets/Body_24-hd.fnt", 420);
    }

    EngineBitmapLabel* Label() const { return label.Get(); }

private:
    static constexpr int kSide = 64;
    std::unique_ptr<engine::OffscreenContext> context;
    Ref<EngineBitmapLabel> label;
};

void LayOutTexts(benchmark::State& state, const std::array<std::string, 2>& texts) {
    const LabelStage stage;
    if (!stage.Label()) {
        state.SkipWithError("the package's Body_24 font is missing");
        return;
    }
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state) {
        stage.Label()->SetText(texts[next ^= 1]);
        benchmark::DoNotOptimize(stage.Label()->GetContentSize());
    }
}

void LatinLabelLayout(benchmark::State& state) {
    LayOutTexts(state, {"Send Annabelle Lee 100 free coins", "Send Jonathan Smith 100 free coins"});
}

void NamesInOtherScriptsLabelLayout(benchmark::State& state) {
    LayOutTexts(state, {"Send \u738b\u5c0f\u660e 100 free coins",
                        "Send \u0645\u062d\u0645\u062f \u0639\u0644\u064a 100 free coins"});
}

BENCHMARK(LatinLabelLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(NamesInOtherScriptsLabelLayout)->Unit(benchmark::kMicrosecond);

} // namespace
