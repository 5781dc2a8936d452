#include "bench/Allocations.h"
#include "bench/Limits.h"
#include "bench/Steady.h"
#include "engine/base/EngineArray.h"
#include "engine/base/Log.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSJson.h"
#include "foundation/VLSJsonPrinter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSTimer.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

#include <sstream>

using velisto::VLSJSONParser;

namespace {

constexpr int kRowsInAMegabyte = 9000;

std::string MakeSheet(int rowCount) {
    std::string text = "[";
    for (int row = 0; row < rowCount; ++row) {
        text += engine::Format(R"({"id":%d,"name":"Machine number %d","unlocked":true,"multiplier":1.25,)"
                               R"("jackpot":5000000000,"bets":[100,500,2500]},)",
                               row, row);
    }
    text.back() = ']';
    return text;
}

void ParseWithBareJsoncpp(const std::string& text) {
    Json::Value root;
    benchmark::DoNotOptimize(Json::Reader().parse(text, root));
}

void ParseIntoTree(const std::string& text) {
    benchmark::DoNotOptimize(VLSJSONParser::ParseDataWithoutAutorelease(text).Get());
}

void ParseSheetWithBareJsoncpp(benchmark::State& state) {
    const std::string text = MakeSheet(kRowsInAMegabyte);
    for (auto _ : state) ParseWithBareJsoncpp(text);
}

void ParseSheetIntoTree(benchmark::State& state) {
    const std::string text = MakeSheet(kRowsInAMegabyte);
    for (auto _ : state) ParseIntoTree(text);
}

Ref<EngineObject> ParsedSheet(int rowCount) { return VLSJSONParser::ParseDataWithoutAutorelease(MakeSheet(rowCount)); }

void WriteJson(const EngineObject* tree) { benchmark::DoNotOptimize(VLSJSONParser::GetJsonString(tree)); }

void PostAndDrain(int count) {
    for (int post = 0; post < count; ++post) velisto::Post("Tick");
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
}

// The work of these runs on this thread, so its CPU time is what compares: the time that passes on a shared machine
// stretches with the load of others.
constexpr bench::Timing kOnThisThread = bench::Timing::kThreadCpu;

/// Should take at most twice as long as the bare parse.
void ParseSheetAgainstBareJsoncpp(benchmark::State& state) {
    const std::string text = MakeSheet(kRowsInAMegabyte);
    for (auto _ : state) {
        bench::Report(
            state, bench::Compare([&] { ParseWithBareJsoncpp(text); }, [&] { ParseIntoTree(text); }, 21, kOnThisThread),
            2);
    }
}

void WriteSheet(benchmark::State& state) {
    const Ref<EngineObject> sheet = ParsedSheet(static_cast<int>(state.range()));
    for (auto _ : state) WriteJson(sheet);
}

/// Ten times the rows should take at most twelve times as long.
void WriteSheetScaling(benchmark::State& state) {
    const Ref<EngineObject> small = ParsedSheet(static_cast<int>(state.range()));
    const Ref<EngineObject> large = ParsedSheet(static_cast<int>(state.range() * 10));
    for (auto _ : state) {
        bench::Report(state, bench::Compare([&] { WriteJson(small); }, [&] { WriteJson(large); }, 21, kOnThisThread),
                      12);
    }
}

std::unique_ptr<VLSJson::Root> DocumentOfNumbers(int count) {
    auto document = std::make_unique<VLSJson::Root>();
    auto* list = document->linkValue(new VLSJson::Array)->toArray();
    for (int element = 0; element < count; ++element)
        list->linkValueInt(new VLSJson::Number(element), 0, VLSJson::Array::kAppend);
    return document;
}

void PrintDocument(const VLSJson::Root& document) {
    std::ostringstream stream;
    VLSJson::Printer printer(stream, false);
    document.traverse(printer);
    benchmark::DoNotOptimize(stream.str().size());
}

/// Ten times the elements should take at most twelve times as long to print.
void PrintDocumentScaling(benchmark::State& state) {
    const auto small = DocumentOfNumbers(static_cast<int>(state.range()));
    const auto large = DocumentOfNumbers(static_cast<int>(state.range() * 10));
    for (auto _ : state) {
        bench::Report(state,
                      bench::Compare([&] { PrintDocument(*small); }, [&] { PrintDocument(*large); }, 21, kOnThisThread),
                      12);
    }
}

void PostAndDrainNotifications(benchmark::State& state) {
    const CallbackTarget observer;
    velisto::Observe("Tick", &observer, [] { benchmark::ClobberMemory(); });
    for (auto _ : state) PostAndDrain(static_cast<int>(state.range()));
}

/// Ten times the notifications should take at most twelve times as long.
void PostAndDrainScaling(benchmark::State& state) {
    const CallbackTarget observer;
    velisto::Observe("Tick", &observer, [] { benchmark::ClobberMemory(); });
    for (auto _ : state)
        bench::Report(state, bench::Compare([] { PostAndDrain(100); }, [] { PostAndDrain(1000); }, 21, kOnThisThread),
                      12);
}

/// A main-thread timer that fires in every frame, as a lobby's countdowns do once a second: once warm, its firing and
/// delivery through the notification centre should allocate nothing.
void FireMainThreadTimer(benchmark::State& state) {
    const CallbackTarget target;
    int fired = 0;
    Ref<velisto::VLSTimer> timer =
        velisto::VLSTimer::setTimerWithDurationInMainThread(0, Callback(&target, [&fired] { ++fired; }), true);
    const auto frame = [] {
        velisto::VLSTimer::UpdateTimer();
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    };
    // Warm: the notification centre's two queues take turns, so each has been filled once.
    frame();
    frame();
    long allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const bench::CountedAllocations counted;
        frame();
        allocations += counted.Count();
    }
    timer->invalidate();
    state.counters["fired"] = fired;
    if (!bench::CountedAllocations::AreCounted()) return;
    bench::SetFigure(state, "allocations", static_cast<double>(allocations), 0);
    state.SetLabel(bench::LimitsLabel(state));
}

} // namespace

BENCHMARK(FireMainThreadTimer)->Iterations(1000);
BENCHMARK(ParseSheetWithBareJsoncpp)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSheetIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSheet)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Arg(30000)->Arg(100000);
BENCHMARK(PostAndDrainNotifications)->Arg(100)->Arg(1000);
BENCHMARK(ParseSheetAgainstBareJsoncpp)->Iterations(1)->Unit(benchmark::kMillisecond);
// Between 3,000 and 10,000 rows a row costs twice as much, as the tree no longer fits the processor's cache and each
// node is a wait for the memory; past that it costs the same again.
BENCHMARK(WriteSheetScaling)->Arg(100)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintDocumentScaling)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PostAndDrainScaling)->Iterations(1)->Unit(benchmark::kMillisecond);
