// The dictionary's lookups should stay within 1.5 times the standard hash map's, measured side by side in one run.
// Replacing in a small one cannot: its two atomic count changes alone take longer than the map's whole assignment, so
// that ratio is given with no limit.

#include "bench/Steady.h"
#include "engine/base/EngineDictionary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

struct StandardMap {
    void* Get(const std::string& key) const { return map.find(key)->second; }
    void Set(const std::string& key, EngineObject* object) { map[key] = object; }

    std::unordered_map<std::string, void*> map;
};

/// Returns the keys in another order than they went in.
template <class Map>
std::vector<std::string> Fill(Map& map, std::int64_t count, EngineObject* value) {
    std::vector<std::string> keys;
    for (std::int64_t index = 0; index < count; ++index) {
        keys.push_back("machine_" + std::to_string(index));
        map.Set(keys.back(), value);
    }
    std::shuffle(keys.begin(), keys.end(), std::mt19937());
    return keys;
}

template <class Map>
void DictionaryLookup(benchmark::State& state) {
    Map map;
    const auto keys = Fill(map, state.range(0), MakeRef<EngineObject>());
    while (state.KeepRunningBatch(state.range(0))) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(map.Get(key));
    }
}

/// Every call stores another object than the key had, so that it pays for a retain and a release.
template <class Map>
void DictionaryReplace(benchmark::State& state) {
    Ref<EngineObject> stored = MakeRef<EngineObject>();
    Ref<EngineObject> next = MakeRef<EngineObject>();
    Map map;
    const auto keys = Fill(map, state.range(0), stored);
    while (state.KeepRunningBatch(state.range(0))) {
        for (const std::string& key : keys) map.Set(key, next);
        std::swap(stored, next);
        benchmark::ClobberMemory();
    }
}

/// A map of `count` keys, and its keys in another order than they went in.
template <class Map>
struct Filled {
    Filled(std::int64_t count, EngineObject* value) : keys(Fill(map, count, value)) {}

    Map map;
    std::vector<std::string> keys;
};

void DictionaryLookupAgainstStandardMap(benchmark::State& state) {
    const Ref<EngineObject> value = MakeRef<EngineObject>();
    const Filled<StandardMap> standard(state.range(0), value);
    const Filled<EngineDictionary> own(state.range(0), value);
    const auto lookUp = [](const auto& filled) {
        for (const std::string& key : filled.keys) benchmark::DoNotOptimize(filled.map.Get(key));
    };
    for ([[maybe_unused]] auto iteration : state) {
        bench::Report(
            state, bench::Compare([&] { lookUp(standard); }, [&] { lookUp(own); }, 21, bench::Timing::kThreadCpu), 1.5);
    }
}

/// Each pass stores the other object under every key, on both sides, so that the dictionary pays for a retain and a
/// release of each.
void DictionaryReplaceAgainstStandardMap(benchmark::State& state) {
    Ref<EngineObject> stored = MakeRef<EngineObject>();
    Ref<EngineObject> next = MakeRef<EngineObject>();
    Filled<StandardMap> standard(state.range(0), stored);
    Filled<EngineDictionary> own(state.range(0), stored);
    const auto replace = [&](auto& filled) {
        for (const std::string& key : filled.keys) filled.map.Set(key, next);
        benchmark::ClobberMemory();
    };
    for ([[maybe_unused]] auto iteration : state) {
        bench::Report(state, bench::Compare([&] { replace(standard); },
                                            [&] {
                                                replace(own);
                                                std::swap(stored, next);
                                            },
                                            21, bench::Timing::kThreadCpu));
    }
}

BENCHMARK(DictionaryLookup<StandardMap>)->Arg(10)->Arg(10000);
BENCHMARK(DictionaryLookup<EngineDictionary>)->Arg(10)->Arg(10000);
BENCHMARK(DictionaryReplace<StandardMap>)->Arg(10)->Arg(10000);
BENCHMARK(DictionaryReplace<EngineDictionary>)->Arg(10)->Arg(10000);
BENCHMARK(DictionaryLookupAgainstStandardMap)->Arg(10)->Arg(10000)->Iterations(1);
BENCHMARK(DictionaryReplaceAgainstStandardMap)->Arg(10)->Arg(10000)->Iterations(1);

} // namespace
