// Memory over a long play: a seeded monkey plays a new player's game for 200,000 frames, and the memory after 20,000
// frames is compared with that after 60,000 and 200,000, each taken in the main lobby. The app's own memory should
// grow by at most 10%: what the process holds resident with the development server's records for tests dropped, less
// the loaded pictures, which a phone keeps on its GPU. The heap less those pictures is given beside it.

#include "bench/Casino.h"
#include "bench/Limits.h"
#include "engine/base/Log.h"
#include "engine/graphics/EngineTextureCache.h"
#include "host/Host.h"
#include "server/DevServer.h"
#include "tests/support/Paths.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr double kMostGrowth = 0.10;
constexpr int kMarks[] = {20'000, 60'000, 200'000};
/// Each stretch of play between two marks starts the monkey again with a seed of its own.
constexpr int kFramesPerStretch = 10'000;

struct Memory {
    double heapWithRecords = 0;
    double heap = 0;
    double resident = 0;
    double records = 0;
    double textures = 0;
    /// Where the resident memory lies: the main heap's segment, the other anonymous mappings (other arenas, large
    /// blocks, the GL driver's buffers) and mapped files (code).
    double heapSegment = 0;
    double anonymous = 0;
    double files = 0;
};

/// Adds the resident kibibytes of each mapping of this process to its kind.
void AddResidentByKind(Memory& memory) {
    std::ifstream maps("/proc/self/smaps");
    double* kind = &memory.anonymous;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Rss:") {
            double kibibytes = 0;
            fields >> kibibytes;
            *kind += kibibytes / 1024;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string permissions, offset, device, inode, path;
            fields >> permissions >> offset >> device >> inode >> path;
            kind = path == "[heap]" ? &memory.heapSegment : path.starts_with("/") ? &memory.files : &memory.anonymous;
        }
    }
}

/// The pixels of the loaded pictures, in megabytes, as the texture cache reports them.
double TextureMegabytes() {
    double kibibytes = 0;
    const engine::LogSink previous = engine::SetLogSink([&](const std::string& line) {
        std::sscanf(line.c_str(), "Texture cache: %*d textures, %lf KiB", &kibibytes);
    });
    EngineTextureCache::Shared().LogContents();
    engine::SetLogSink(previous);
    return kibibytes / 1024;
}

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

/// In the main lobby with no popup, wherever the monkey left the game, so that each mark holds the same screen's
/// pictures and objects; once the frames' work is done and the free memory given back, as the machine trips measure
/// it.
Memory Measure(bench::Casino& casino) {
    casino.Play("open screen main_lobby\nwait screen main_lobby\ndismiss\nwait frames 120\n");
    server::DevServer& server = casino.Host().GetServer();
    glFinish();
    malloc_trim(0);
    Memory memory;
    memory.heapWithRecords = Megabytes(bench::HeapInUse());
    memory.records = static_cast<double>(server.GetRequests().size());
    server.ForgetRecords();
    malloc_trim(0);
    memory.heap = Megabytes(bench::HeapInUse());
    memory.resident = Megabytes(bench::ResidentBytes());
    memory.textures = TextureMegabytes();
    AddResidentByKind(memory);
    return memory;
}

void Play(benchmark::State& state) {
    const test::TemporaryDirectory data;
    bench::Casino casino(data.Path());
    casino.Play("wait screen main_lobby\n");
    int played = 0;
    unsigned seed = 1;
    std::vector<Memory> memories;
    for (const int mark : kMarks) {
        for (; played < mark; played += kFramesPerStretch) {
            casino.Play("monkey " + std::to_string(seed++) + " " + std::to_string(kFramesPerStretch) + "\n");
        }
        memories.push_back(Measure(casino));
    }
    for (std::size_t index = 0; index < memories.size(); ++index) {
        const std::string after = "_after_" + std::to_string(kMarks[index] / 1000) + "k";
        state.counters["heap_MB" + after] = memories[index].heap;
        state.counters["heap_with_records_MB" + after] = memories[index].heapWithRecords;
        state.counters["resident_MB" + after] = memories[index].resident;
        state.counters["records" + after] = memories[index].records;
        state.counters["textures_MB" + after] = memories[index].textures;
        state.counters["resident_heap_segment_MB" + after] = memories[index].heapSegment;
        state.counters["resident_anonymous_MB" + after] = memories[index].anonymous;
        state.counters["resident_files_MB" + after] = memories[index].files;
    }
    const auto ownHeap = [](const Memory& memory) { return memory.heap - memory.textures; };
    const auto ownResident = [](const Memory& memory) { return memory.resident - memory.textures; };
    const double ownGrowth = ownResident(memories.back()) / ownResident(memories.front()) - 1;
    state.counters["own_resident_MB_after_20k"] = ownResident(memories.front());
    state.counters["own_resident_MB_after_200k"] = ownResident(memories.back());
    bench::SetFigure(state, "own_resident_growth_%", ownGrowth * 100, kMostGrowth * 100);
    state.counters["own_heap_MB_after_20k"] = ownHeap(memories.front());
    state.counters["own_heap_MB_after_200k"] = ownHeap(memories.back());
    state.counters["own_heap_growth_%"] = (ownHeap(memories.back()) / ownHeap(memories.front()) - 1) * 100;
    state.counters["resident_growth_%"] = (memories.back().resident / memories.front().resident - 1) * 100;
    state.SetLabel(bench::LimitsLabel(state));
}

/// Takes several minutes.
void LongPlayMemory(benchmark::State& state) { bench::MeasureAlone(state, "LongPlayMemory", &Play); }

BENCHMARK(LongPlayMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
