#include "data/config/TWLevelVO.h"
#include "engine/base/AutoreleasePool.h"
#include "foundation/TreeBuilders.h"

#include <benchmark/benchmark.h>

namespace {

/// Ten times the rows should take at most twelve times as long.
void BuildSheetRecords(benchmark::State& state) {
    const engine::AutoreleasePool pool;
    EngineArray* rows = EngineArray::Create();
    for (long level = 1; level <= state.range(0); ++level) {
        rows->Add(tree::MakeDictionary(
            {{"id", level}, {"xp", level * 900}, {"reward", level * 250}, {"biHourlyBonus", 5000}}));
    }
    for (auto _ : state) {
        const engine::AutoreleasePool records;
        benchmark::DoNotOptimize(tarnwick::TWBasicVO::GetVODictionary<tarnwick::TWLevelVO>(rows, "id"));
    }
}

BENCHMARK(BuildSheetRecords)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
