// Memory after many trips from the slots room into a machine and back: after 200 it should be within 2% of what it
// was after 20.

#include "bench/Casino.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEarlyTrips = 20;
constexpr int kTrips = 200;
constexpr double kMostGrowth = 0.02;

const char* const kToTheSlotsRoom = R"(wait screen main_lobby
dismiss
wait frames 120
tap SlotsButton
wait screen slots_lobby
wait frames 90
tap 300 220
wait frames 300
)";

// The machine's files are fetched by the first trip and kept from then on.
const char* const kTrip = R"(tap 300 220
wait screen S_CoralQueen
wait frames 300
page send {"event":"machine_loaded"}
wait frames 30
tap hud_back_button
wait screen slots_lobby
wait frames 60
)";

void Measure(benchmark::State& state) {
    const test::TemporaryDirectory data;
    bench::Casino casino(data.Path());
    casino.Play(kToTheSlotsRoom);
    std::size_t earlyHeap = 0;
    std::size_t earlyResident = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        casino.Play(kTrip);
        if (trip != kEarlyTrips) continue;
        earlyHeap = bench::HeapInUse();
        earlyResident = bench::ResidentBytes();
    }
    const double heapGrowth = static_cast<double>(bench::HeapInUse()) / static_cast<double>(earlyHeap) - 1;
    const double residentGrowth = static_cast<double>(bench::ResidentBytes()) / static_cast<double>(earlyResident) - 1;
    state.counters["heap_MB_after_20"] = static_cast<double>(earlyHeap) / (1 << 20);
    state.counters["heap_growth_%"] = heapGrowth * 100;
    state.counters["resident_MB_after_20"] = static_cast<double>(earlyResident) / (1 << 20);
    state.counters["resident_growth_%"] = residentGrowth * 100;
    state.SetLabel(std::max(heapGrowth, residentGrowth) <= kMostGrowth ? "within the limit" : "above the limit");
}

void MachineTrips(benchmark::State& state) {
    if (bench::RanInItsOwnProcess(state, "MachineTrips")) return;
    for ([[maybe_unused]] auto iteration : state) {
        try {
            Measure(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    }
}

BENCHMARK(MachineTrips)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
