#include "bench/Steady.h"
#include "data/config/TWLevelVO.h"
#include "engine/base/AutoreleasePool.h"
#include "foundation/TreeBuilders.h"

#include <benchmark/benchmark.h>

namespace {

constexpr long kFewRows = 1000;
constexpr long kManyRows = 10 * kFewRows;

EngineArray* LevelRows(long count) {
    EngineArray* rows = EngineArray::Create();
    for (long level = 1; level <= count; ++level) {
        rows->Add(tree::MakeDictionary(
            {{"id", level}, {"xp", level * 900}, {"reward", level * 250}, {"biHourlyBonus", 5000}}));
    }
    return rows;
}

void BuildRecords(const EngineArray* rows) {
    const engine::AutoreleasePool records;
    benchmark::DoNotOptimize(tarnwick::TWBasicVO::GetVODictionary<tarnwick::TWLevelVO>(rows, "id"));
}

void BuildSheetRecords(benchmark::State& state) {
    const engine::AutoreleasePool pool;
    const EngineArray* rows = LevelRows(state.range(0));
    for (auto _ : state) BuildRecords(rows);
}

/// Ten times the rows should take at most twelve times as long.
void BuildSheetRecordsScaling(benchmark::State& state) {
    const engine::AutoreleasePool pool;
    const EngineArray* few = LevelRows(kFewRows);
    const EngineArray* many = LevelRows(kManyRows);
    for (auto _ : state) {
        bench::Report(state, bench::Compare([few] { BuildRecords(few); }, [many] { BuildRecords(many); }), 12);
    }
}

BENCHMARK(BuildSheetRecords)->Arg(kFewRows)->Arg(kManyRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildSheetRecordsScaling)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
