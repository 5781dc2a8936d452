#include "engine/base/EngineArray.h"
#include "engine/base/Log.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"

#include <benchmark/benchmark.h>
#include <json/reader.h>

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

void ParseSheetWithBareJsoncpp(benchmark::State& state) {
    const std::string text = MakeSheet(kRowsInAMegabyte);
    for (auto _ : state) {
        Json::Value root;
        benchmark::DoNotOptimize(Json::Reader().parse(text, root));
    }
}

// Should take at most twice as long as the bare parse.
void ParseSheetIntoTree(benchmark::State& state) {
    const std::string text = MakeSheet(kRowsInAMegabyte);
    for (auto _ : state) benchmark::DoNotOptimize(VLSJSONParser::ParseDataWithoutAutorelease(text).Get());
}

// In both of these, ten times the work should take at most twelve times as long.
void WriteSheet(benchmark::State& state) {
    const auto sheet = VLSJSONParser::ParseDataWithoutAutorelease(MakeSheet(static_cast<int>(state.range())));
    for (auto _ : state) benchmark::DoNotOptimize(VLSJSONParser::GetJsonString(sheet));
}

void PostAndDrainNotifications(benchmark::State& state) {
    const CallbackTarget observer;
    velisto::Observe("Tick", &observer, [] { benchmark::ClobberMemory(); });
    for (auto _ : state) {
        for (int post = 0; post < state.range(); ++post) velisto::Post("Tick");
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    }
}

} // namespace

BENCHMARK(ParseSheetWithBareJsoncpp)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseSheetIntoTree)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteSheet)->Arg(100)->Arg(1000);
BENCHMARK(PostAndDrainNotifications)->Arg(100)->Arg(1000);
