// A new player's start, from the first frame to the main lobby, in this process: the connections that the game opened
// to each host, beside the TLS handshakes that the development server completed for them, for how many requests, and
// what the start costs the client's CPU. The program's own starts count their connections too (`NewPlayerStarts`).

#include "bench/Casino.h"
#include "bench/Limits.h"
#include "host/Host.h"
#include "net/http/Transfer.h"
#include "server/DevServer.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>

namespace {

/// Two transfers to a host run side by side, and no idle connection is closed while the start needs it again.
constexpr double kMostConnectionsToAHost = 2;

void Measure(benchmark::State& state) {
    const test::TemporaryDirectory data;
    const double cpuAtStart = bench::ProcessCpuSeconds();
    bench::Casino casino(data.Path());
    casino.Play("wait screen main_lobby\n");
    const double serverCpu = casino.ServerCpuSeconds();
    const double processCpu = bench::ProcessCpuSeconds() - cpuAtStart;

    server::DevServer& server = casino.Host().GetServer();
    // Each connection's handshake, whether it resumed an earlier session or not.
    const auto [handshakes, resumed] = server.CountHandshakes();
    const std::vector<server::Request> requests = server.GetRequests();
    std::set<std::string> hosts;
    for (const server::Request& request : requests) hosts.insert(request.Header("host"));
    long connections = 0;
    long most = 0;
    for (const auto& [host, count] : net::CountOpenedConnections()) {
        connections += count;
        most = std::max(most, count);
    }

    state.counters["requests"] = static_cast<double>(requests.size());
    state.counters["hosts"] = static_cast<double>(hosts.size());
    state.counters["connections"] = static_cast<double>(connections);
    bench::SetFigure(state, "most_connections_to_a_host", static_cast<double>(most), kMostConnectionsToAHost);
    state.counters["handshakes"] = static_cast<double>(handshakes);
    state.counters["resumed_handshakes"] = static_cast<double>(resumed);
    state.counters["client_cpu_s"] = processCpu - serverCpu;
    state.counters["server_cpu_s"] = serverCpu;
    state.SetLabel(bench::LimitsLabel(state));
}

void NewPlayerConnections(benchmark::State& state) {
    bench::MeasureAlone(state, "NewPlayerConnections", &Measure, bench::Rasteriser::kOneThread);
}

BENCHMARK(NewPlayerConnections)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
