// Memory after many trips from a room into a machine and back, a machine of each category in turn: after 200 it
// should be within 2% of what it was after 20.

#include "bench/Casino.h"
#include "bench/Limits.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "server/DevServer.h"
#include "tests/support/Paths.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kEarlyTrips = 20;
constexpr int kTrips = 200;
constexpr double kMostTripGrowth = 0.02;
constexpr int kWindow = 10;
/// Some machines take a second tap of the HUD's back button before they let the player go.
constexpr int kMostBackTaps = 4;
constexpr int kMostOpenings = 10;

struct Trip {
    const char* room;
    const char* machine;
    /// A bingo room hides the HUD: the back key asks its page, which answers with its way out.
    bool hidesHud = false;
    /// The page's word that it has loaded: an in-house page's, stamped and signed, or an outside studio's as it stands.
    const char* loaded = "page send {\"event\":\"machine_loaded\"}";
};

/// One machine of each category that a new player may open, each from its own room. The trips take them in turn, so
/// that each window of measured trips holds every category.
constexpr Trip kMachines[] = {
    {"slots_lobby", "S_CoralQueen"},
    {"poker_lobby", "P_CP_JacksontheJetty"},
    {"blackjack_lobby", "BJ_BlackjackBay"},
    {"roulette_lobby", "R_RivieraRoulette"},
    {"keno_lobby", "K_KenoCove"},
    {"scratcher_lobby", "L_ScratchSplash"},
    {"slots_lobby", "S_SeafoamStars", false, "page raw {\"action\":\"gameLoadingEnded\"}"},
    {"kenobingo_lobby", "B_BoardwalkBingo", true},
};
static_assert(kWindow >= std::size(kMachines));

bool IsOn(const std::string& screen) {
    const std::vector<std::string> names = host::probe::ScreenNames();
    return std::find(names.begin(), names.end(), screen) != names.end();
}

/// From the main lobby into the room, into the machine once its page has loaded, out by the HUD's back button (by the
/// back key where there is no HUD), and back to the main lobby, where every trip ends with the same pictures in use.
/// Each machine's files are fetched by its first trip and kept from then on.
void Travel(bench::Casino& casino, const Trip& trip) {
    const std::string room = trip.room;
    const std::string machine = trip.machine;
    casino.Play("open screen " + room + "\nwait screen " + room + "\nwait frames 60\n");
    // A refresh of the catalogue may be under way: the machine is listed again once it has been read.
    for (int attempt = 1; !host::probe::OpenMachine(machine); ++attempt) {
        if (attempt == kMostOpenings) throw std::runtime_error("no category lists " + machine);
        casino.Play("wait frames 60\n");
    }
    casino.Play("wait screen " + machine + "\nwait frames 300\n" + trip.loaded + "\nwait frames 30\n");
    if (trip.hidesHud) {
        casino.Play("wait page.shown true\nback\nwait page.got post_message\npage send {\"event\":\"exit_machine\"}\n"
                    "wait frames 120\n");
    }
    for (int tap = 0; tap < kMostBackTaps && IsOn(machine); ++tap)
        casino.Play("tap hud_back_button\nwait frames 120\n");
    if (IsOn(machine)) throw std::runtime_error(machine + " would not let the player go");
    casino.Play("open screen main_lobby\nwait screen main_lobby\nwait frames 60\n");
}

struct TripMemory {
    std::vector<double> heap;
    std::vector<double> resident;
};

double TripMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Memory comes and goes within a trip (pictures are decoded, replies parsed), so each figure is the median of the
/// last ten trips up to it, one or more of each category, each taken in the main lobby once the driver has finished
/// its work, with the free memory given back to the system.
void MeasureTrips(benchmark::State& state) {
    const test::TemporaryDirectory data;
    bench::Casino casino(data.Path());
    casino.Play("wait screen main_lobby\ndismiss\nwait frames 120\n");
    TripMemory early;
    TripMemory late;
    for (int trip = 1; trip <= kTrips; ++trip) {
        Travel(casino, kMachines[(trip - 1) % std::size(kMachines)]);
        TripMemory* window = trip > kEarlyTrips - kWindow && trip <= kEarlyTrips ? &early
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
    const double heapGrowth = TripMedian(late.heap) / TripMedian(early.heap) - 1;
    const double residentGrowth = TripMedian(late.resident) / TripMedian(early.resident) - 1;
    state.counters["heap_MB_after_20"] = TripMedian(early.heap);
    state.counters["heap_MB_after_200"] = TripMedian(late.heap);
    bench::SetFigure(state, "heap_growth_%", heapGrowth * 100, kMostTripGrowth * 100);
    state.counters["resident_MB_after_20"] = TripMedian(early.resident);
    state.counters["resident_MB_after_200"] = TripMedian(late.resident);
    bench::SetFigure(state, "resident_growth_%", residentGrowth * 100, kMostTripGrowth * 100);
    state.SetLabel(bench::LimitsLabel(state));
}

void MachineTrips(benchmark::State& state) { bench::MeasureAlone(state, "MachineTrips", &MeasureTrips); }

BENCHMARK(MachineTrips)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
