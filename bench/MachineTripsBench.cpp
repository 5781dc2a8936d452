// Memory after many trips from the slots room into a machine and back: after 200 it should be within 2% of what it
// was after 20.

#include "bench/Casino.h"
#include "host/Host.h"
#include "server/DevServer.h"
#include "tests/support/Paths.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kEarlyTrips = 20;
constexpr int kTrips = 200;
constexpr double kMostGrowth = 0.02;
constexpr int kWindow = 10;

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

struct Memory {
    std::vector<double> heap;
    std::vector<double> resident;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Memory comes and goes within a trip (pictures are decoded, replies parsed), so each figure is the median of the
/// last ten trips up to it, each taken back in the room once the driver has finished its work, with the free memory
/// given back to the system.
void Measure(benchmark::State& state) {
    const test::TemporaryDirectory data;
    bench::Casino casino(data.Path());
    casino.Play(kToTheSlotsRoom);
    Memory early;
    Memory late;
    for (int trip = 1; trip <= kTrips; ++trip) {
        casino.Play(kTrip);
        Memory* window = trip > kEarlyTrips - kWindow && trip <= kEarlyTrips ? &early
                         : trip > kTrips - kWindow                           ? &late
                                                                             : nullptr;
        if (!window) continue;
        // The development server keeps every request and tracked event for tests to read; a real server keeps
        // them elsewhere. The driver frees what the frames no longer use once their work is done.
        casino.Host().GetServer().ForgetRecords();
        glFinish();
        malloc_trim(0);
        window->heap.push_back(static_cast<double>(bench::HeapInUse()) / (1 << 20));
        window->resident.push_back(static_cast<double>(bench::ResidentBytes()) / (1 << 20));
    }
    const double heapGrowth = Median(late.heap) / Median(early.heap) - 1;
    const double residentGrowth = Median(late.resident) / Median(early.resident) - 1;
    state.counters["heap_MB_after_20"] = Median(early.heap);
    state.counters["heap_MB_after_200"] = Median(late.heap);
    state.counters["heap_growth_%"] = heapGrowth * 100;
    state.counters["resident_MB_after_20"] = Median(early.resident);
    state.counters["resident_MB_after_200"] = Median(late.resident);
    state.counters["resident_growth_%"] = residentGrowth * 100;
    state.SetLabel(std::max(heapGrowth, residentGrowth) <= kMostGrowth ? "within the limit" : "above the limit");
}

void MachineTrips(benchmark::State& state) { bench::MeasureAlone(state, "MachineTrips", &Measure); }

BENCHMARK(MachineTrips)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
