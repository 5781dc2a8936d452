// A normal player beside slow callers, and two hundred players at once: each call's time against the player alone.

#include "bench/Limits.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "tests/support/SlowCallers.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kHeldOfEachKind = 200;
constexpr int kPlayersAtOnce = 200;
/// The player alone, and the player beside the slow callers, plays this many times in a row.
constexpr int kRounds = 5;
constexpr std::chrono::milliseconds kPace(100);
constexpr double kLongestCallMs = 1000;

std::size_t Keep(char* bytes, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

/// Plays the way the game does, through the proxy, in eight calls: a new device asks for its player, then reads, saves
/// and asks the time. Each call's time goes into `times`, in milliseconds; a call that gets no signed answer counts as
/// failed.
class Player {
public:
    Player(const std::string& proxyUrl, bool freshConnections)
        : curl(curl_easy_init(), curl_easy_cleanup), proxy(proxyUrl) {
        static const std::string authority = server::Options().certificates / "cacert.pem";
        curl_easy_setopt(curl.get(), CURLOPT_URL, "https://player.sunnycove.test/jsonrpc/v5/");
        curl_easy_setopt(curl.get(), CURLOPT_PROXY, proxy.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_CAINFO, authority.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_ACCEPT_ENCODING, "gzip");
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Keep);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
        curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_FRESH_CONNECT, freshConnections ? 1L : 0L);
        curl_easy_setopt(curl.get(), CURLOPT_FORBID_REUSE, freshConnections ? 1L : 0L);
    }

    /// An untimed call, for what a device does once and not for each call: its handle loads the authority's
    /// certificate, which it then keeps.
    void Prepare(std::atomic<int>& failed) {
        std::vector<double> untimed;
        Call("User.getServerTime", "null", untimed, failed);
    }

    void Play(std::vector<double>& times, std::atomic<int>& failed) {
        static std::atomic<int> devices = 0;
        const std::string device = "bench-device-" + std::to_string(++devices);
        const std::string init =
            Call("Game.getInitConfig", R"(null,null,"",{"vendorId":")" + device + R"("})", times, failed);
        const Json::Value config =
            server::ParseJson(server::ParseJson(init).value_or(Json::Value())["result"].asString())
                .value_or(Json::Value());
        const std::string key = config["gameIdObject"]["data"]["blob_id"].asString();
        const std::string save = R"(")" + key + R"(",{"sessionId":"s1","firstName":{"Value":{"S":"Ann"}}})";
        for (int round = 0; round < 2; ++round) {
            Call("User.getData", R"(")" + key + R"(")", times, failed);
            Call("User.setData", save, times, failed);
            Call("User.getServerTime", "null", times, failed);
        }
        Call("User.getData", R"(")" + key + R"(")", times, failed);
    }

private:
    std::string Call(const std::string& method, const std::string& params, std::vector<double>& times,
                     std::atomic<int>& failed) {
        const std::string body =
            R"({"id":2,"jsonrpc":"2.0","method":")" + method + R"(","params":[)" + params + ",null]}";
        reply.clear();
        curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        const auto start = Clock::now();
        const bool answered = curl_easy_perform(curl.get()) == CURLE_OK && reply.find("hashKey") != std::string::npos;
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        failed += !answered;
        return reply;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> curl;
    std::string proxy;
    std::string reply;
};

/// The slowest call of one player who plays `kRounds` times, each on a new device.
double SlowestAlone(const server::DevServer& server, bool freshConnections, std::atomic<int>& failed) {
    Player player(server.GetProxyUrl(), freshConnections);
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) player.Play(times, failed);
    return *std::max_element(times.begin(), times.end());
}

/// Every call of `kPlayersAtOnce` players who start together, each on fresh connections, sorted.
std::vector<double> Crowd(const std::string& proxyUrl, int& failed) {
    std::atomic<int> failedCalls = 0;
    std::vector<std::vector<double>> times(kPlayersAtOnce);
    std::latch ready(kPlayersAtOnce);
    std::vector<std::thread> players;
    for (int index = 0; index < kPlayersAtOnce; ++index) {
        players.emplace_back([&, index] {
            Player player(proxyUrl, true);
            player.Prepare(failedCalls);
            ready.arrive_and_wait();
            player.Play(times[index], failedCalls);
        });
    }
    for (std::thread& player : players) player.join();
    std::vector<double> all;
    for (const std::vector<double>& own : times) all.insert(all.end(), own.begin(), own.end());
    std::sort(all.begin(), all.end());
    failed = failedCalls;
    return all;
}

/// The crowd's players in a process of their own, as a server's players are: on the same cores, but with a heap, and
/// a TLS library's state, apart from the server's. It is forked before the server starts, while the benchmark's
/// thread is the process's only busy one, and plays once it is told the proxy's address.
class CrowdProcess {
public:
    CrowdProcess() {
        if (pipe(toCrowd) != 0 || pipe(fromCrowd) != 0) throw std::runtime_error("no pipe for the crowd");
        child = fork();
        if (child < 0) throw std::runtime_error("cannot fork the crowd");
        if (child == 0) {
            close(toCrowd[1]);
            close(fromCrowd[0]);
            Serve(toCrowd[0], fromCrowd[1]);
            _exit(0);
        }
        close(toCrowd[0]);
        close(fromCrowd[1]);
    }
    CrowdProcess(const CrowdProcess&) = delete;
    CrowdProcess& operator=(const CrowdProcess&) = delete;
    ~CrowdProcess() {
        close(toCrowd[1]);
        close(fromCrowd[0]);
        waitpid(child, nullptr, 0);
    }

    /// Every call's time, sorted; the failed calls are added to `failed`.
    std::vector<double> Play(const std::string& proxyUrl, std::atomic<int>& failed) {
        WriteAll(toCrowd[1], proxyUrl + "\n");
        int failedCalls = 0;
        std::size_t count = 0;
        ReadAll(fromCrowd[0], &failedCalls, sizeof failedCalls);
        ReadAll(fromCrowd[0], &count, sizeof count);
        std::vector<double> times(count);
        ReadAll(fromCrowd[0], times.data(), count * sizeof(double));
        failed += failedCalls;
        return times;
    }

private:
    /// Plays each time it is told the address, until the benchmark closes the pipe.
    static void Serve(int from, int to) {
        for (std::string proxyUrl; ReadLine(from, proxyUrl);) {
            int failed = 0;
            const std::vector<double> times = Crowd(proxyUrl, failed);
            const std::size_t count = times.size();
            WriteAll(to, std::string(reinterpret_cast<const char*>(&failed), sizeof failed));
            WriteAll(to, std::string(reinterpret_cast<const char*>(&count), sizeof count));
            WriteAll(to, std::string(reinterpret_cast<const char*>(times.data()), count * sizeof(double)));
        }
    }

    static bool ReadLine(int from, std::string& line) {
        line.clear();
        for (char byte = 0; read(from, &byte, 1) == 1;) {
            if (byte == '\n') return true;
            line += byte;
        }
        return false;
    }

    static void WriteAll(int to, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            const ssize_t written = write(to, bytes.data() + sent, bytes.size() - sent);
            if (written <= 0) throw std::runtime_error("the crowd's pipe is closed");
            sent += static_cast<std::size_t>(written);
        }
    }

    static void ReadAll(int from, void* into, std::size_t size) {
        for (std::size_t got = 0; got < size;) {
            const ssize_t length = read(from, static_cast<char*>(into) + got, size - got);
            if (length <= 0) throw std::runtime_error("the crowd ended without its figures");
            got += static_cast<std::size_t>(length);
        }
    }

    int toCrowd[2] = {-1, -1};
    int fromCrowd[2] = {-1, -1};
    pid_t child = -1;
};

/// The slow callers, of every kind, straight to the HTTPS port and through the proxy; those that shake hands first,
/// so that the quick ones to open have as long as they may before their deadline.
std::vector<std::unique_ptr<test::SlowCallers>> HoldSlowCallers(const server::DevServer& server) {
    const int proxyPort = std::stoi(server.GetProxyUrl().substr(server.GetProxyUrl().rfind(':') + 1));
    std::vector<std::unique_ptr<test::SlowCallers>> held;
    for (const test::SlowKind kind :
         {test::SlowKind::KeptAlive, test::SlowKind::DribbledBody, test::SlowKind::DribbledHandshake,
          test::SlowKind::OneByte, test::SlowKind::Silent}) {
        for (const bool throughProxy : {false, true}) {
            held.push_back(std::make_unique<test::SlowCallers>(kind, throughProxy ? proxyPort : server.GetPort(),
                                                               kHeldOfEachKind, kPace, throughProxy));
        }
    }
    return held;
}

/// Under 1 s for a player's slowest call beside the slow callers, and for every call of the players at once.
void SlowClientsBesideAPlayer(benchmark::State& state) {
    CrowdProcess crowdProcess;
    server::Options options;
    options.routeClients = false;
    const server::DevServer server(options);
    std::atomic<int> failed = 0;
    for (auto _ : state) {
        // A first round opens what the server keeps (its sheets, its database) and is not counted.
        SlowestAlone(server, false, failed);
        const double alone = SlowestAlone(server, false, failed);
        const double aloneFresh = SlowestAlone(server, true, failed);

        double held = 0;
        int stillOpen = 0;
        int connected = 0;
        {
            const auto slowCallers = HoldSlowCallers(server);
            held = SlowestAlone(server, false, failed);
            for (const auto& callers : slowCallers) {
                connected += callers->CountConnected();
                stillOpen += callers->Count() - callers->WaitUntilClosed(Clock::now());
            }
        }
        const std::vector<double> crowd = crowdProcess.Play(server.GetProxyUrl(), failed);
        const double crowdSlowest = crowd.back();

        state.counters["alone_slowest_ms"] = alone;
        bench::SetFigure(state, "held_slowest_ms", held, kLongestCallMs);
        state.counters["held_ratio"] = held / alone;
        state.counters["held_connected"] = connected;
        state.counters["held_open_after"] = stillOpen;
        state.counters["alone_fresh_slowest_ms"] = aloneFresh;
        state.counters["crowd_median_ms"] = crowd[crowd.size() / 2];
        state.counters["crowd_p99_ms"] = crowd[crowd.size() * 99 / 100];
        bench::SetFigure(state, "crowd_slowest_ms", crowdSlowest, kLongestCallMs);
        state.counters["crowd_ratio"] = crowdSlowest / aloneFresh;
        bench::SetFigure(state, "failed_calls", failed.load(), 0);
        state.SetLabel(bench::LimitsLabel(state));
    }
}

BENCHMARK(SlowClientsBesideAPlayer)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
