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

/// Ten times the rows should take at most twelve times the CPU time, from 1,000 rows and from 10,000. (The time that
/// passes grows faster on a busy machine, where the larger index of the records is pushed out of the shared cache.)
/// The figure is the median of the rounds' ratios: a spell of other processes' use of that cache falls on a few rounds
/// of the larger side, and moved its median past the limit.
void BuildSheetRecordsScaling(benchmark::State& state) {
    constexpr int kRounds = 101;
    const engine::AutoreleasePool pool;
    const long rows = state.range();
    const EngineArray* few = LevelRows(rows);
    const EngineArray* many = LevelRows(rows * 10);
    for (auto _ : state) {
        const bench::Comparison comparison = bench::Compare(
            [few] { BuildRecords(few); }, [many] { BuildRecords(many); }, kRounds, bench::Timing::kThreadCpu);
        bench::ReportRoundRatio(state, comparison, 12);
    }
}

BENCHMARK(BuildSheetRecords)->Arg(kFewRows)->Arg(kManyRows)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildSheetRecordsScaling)->Arg(kFewRows)->Arg(kManyRows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
