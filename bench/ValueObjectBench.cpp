#include "bench/Steady.h"
#include "data/config/TWLevelVO.h"
#include "engine/base/AutoreleasePool.h"
#include "foundation/TreeBuilders.h"

#include <benchmark/benchmark.h>

#include <vector>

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

/// The same rows in ten sheets of a tenth each, one array per sheet.
std::vector<const EngineArray*> TenthsOf(const EngineArray* rows) {
    const int tenth = rows->Count() / 10;
    std::vector<const EngineArray*> sheets;
    for (int first = 0; first < rows->Count(); first += tenth) {
        EngineArray* sheet = EngineArray::Create();
        for (int row = first; row < first + tenth; ++row) sheet->Add(rows->At(row));
        sheets.push_back(sheet);
    }
    return sheets;
}

/// Records built from a sheet of ten times the rows should cost a row no more than records built from each tenth of
/// it: the figure is the CPU time of the whole sheet against that of its ten tenths, one after another. Both sides
/// build the same records from the same rows and release them all at the end, so the memory they walk is the same,
/// and only the index differs (one of ten times the count, or ten small ones). Records whose cost per row grows with
/// the logarithm of their count read 1.33 from 1,000 rows and 1.25 from 10,000; linear ones read about 1, and 1.08
/// from 10,000, where the large index no longer fits the processor's own cache (the limit there is 1.15, from 1,000
/// rows 1.1).
/// (A ratio of the time of 10,000 rows to that of 1,000 moved with the rows' placement in memory and with other
/// processes' use of the shared cache, by as much as that logarithm.) The median of the rounds' ratios, as the
/// larger side's rounds can still meet a spell of the machine's load.
void BuildSheetRecordsScaling(benchmark::State& state) {
    constexpr int kRounds = 101;
    const engine::AutoreleasePool pool;
    const EngineArray* whole = LevelRows(state.range() * 10);
    const std::vector<const EngineArray*> tenths = TenthsOf(whole);
    for (auto _ : state) {
        const bench::Comparison comparison = bench::Compare(
            [&tenths] {
                const engine::AutoreleasePool records;
                for (const EngineArray* tenth : tenths) {
                    benchmark::DoNotOptimize(tarnwick::TWBasicVO::GetVODictionary<tarnwick::TWLevelVO>(tenth, "id"));
                }
            },
            [whole] { BuildRecords(whole); }, kRounds, bench::Timing::kThreadCpu);
        bench::ReportRoundRatio(state, comparison, state.range() < kManyRows ? 1.1 : 1.15);
    }
}

BENCHMARK(BuildSheetRecords)->Arg(kFewRows)->Arg(kManyRows)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildSheetRecordsScaling)->Arg(kFewRows)->Arg(kManyRows)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
