// A new player's start, from the first frame to the main lobby: how many TLS handshakes it takes the development
// server, for how many requests to how many hosts, and what the start costs the client's CPU.

#include "bench/Casino.h"
#include "host/Host.h"
#include "server/DevServer.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <set>

namespace {

/// The client opens up to four connections to a host for transfers side by side, and closes the idle ones beyond
/// eight; one closed too soon costs a resumed handshake when it is needed again.
constexpr int kMostHandshakesPerHost = 6;

void Measure(benchmark::State& state) {
    const test::TemporaryDirectory data;
    const double cpuAtStart = bench::ProcessCpuSeconds();
    bench::Casino casino(data.Path());
    casino.Play("wait screen main_lobby\n");
    const double serverCpu = casino.ServerCpuSeconds();
    const double processCpu = bench::ProcessCpuSeconds() - cpuAtStart;

    server::DevServer& server = casino.Host().GetServer();
    const auto [handshakes, resumed] = server.CountHandshakes();
    const std::vector<server::Request> requests = server.GetRequests();
    std::set<std::string> hosts;
    for (const server::Request& request : requests) hosts.insert(request.Header("host"));

    state.counters["requests"] = static_cast<double>(requests.size());
    state.counters["hosts"] = static_cast<double>(hosts.size());
    state.counters["full_handshakes"] = static_cast<double>(handshakes);
    state.counters["resumed_handshakes"] = static_cast<double>(resumed);
    state.counters["client_cpu_s"] = processCpu - serverCpu;
    state.counters["server_cpu_s"] = serverCpu;
    const bool within = handshakes + resumed <= kMostHandshakesPerHost * static_cast<long>(hosts.size());
    state.SetLabel(within ? "within the limit" : "above the limit");
}

/// At most six handshakes, resumed ones included, for each host.
void NewPlayerConnections(benchmark::State& state) {
    bench::MeasureAlone(state, "NewPlayerConnections", &Measure, bench::Rasteriser::kOneThread);
}

BENCHMARK(NewPlayerConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
