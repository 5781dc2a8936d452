#include "bench/Steady.h"
#include "foundation/Settings.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"
#include "host/Host.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/RequestBody.h"
#include "server/DevServer.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace velisto;

namespace {

constexpr char kMethod[] = "Bench.echo";

struct Service {
    Service() { host.GetServer().Answer(kMethod, R"({"coins":5})"); }

    test::TemporaryDirectory folder;
    host::Host host{{folder.Path(), test::BuildDirectory(), "package.zip", {}}};
};

// One for the process, as the core remembers its documents folder.
void StartService() { static const Service service; }

std::size_t Discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

/// One POST of the same request (address and query, body, headers, compressed reply) through one handle kept for the
/// process, which keeps its connection open. The query is the one that the client gives a call without a player: the
/// server takes its fields into the request, which costs it as much on either side.
bool PostWithBareCurlOnce(const std::string& body) {
    static const std::string authority = server::Options().certificates / "cacert.pem";
    static const std::string address =
        GetSettings().playerServiceUrl + "?twcall=" + GetMethodName(kMethod) + "&appPlatform=mobile";
    static CURL* const curl = curl_easy_init();
    static curl_slist* const headers = curl_slist_append(
        curl_slist_append(nullptr, "Content-Type: application/json-rpc"), "Accept: application/json-rpc");
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "gzip");
    curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Discard);
    return curl_easy_perform(curl) == CURLE_OK;
}

/// One call through the client, until its answer has reached the main loop. The loop keeps running, as an app's
/// frame loop does, and takes the answer at its next pass: nothing has to wake it, as nothing wakes the bare post's
/// caller, which is the thread that waits on the socket.
bool CallPlayerServiceOnce() {
    bool succeeded = false;
    JSONRPCClient::CallServerMethodWithParams(Callback::Unowned([&] { succeeded = true; }), nullptr, kMethod, {"7"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!succeeded && std::chrono::steady_clock::now() < deadline) {
        VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        std::this_thread::yield();
    }
    return succeeded;
}

/// One hand-over of a job to a kept worker and back, taken by the main loop as a call's answer is: the part of a call
/// that its own worker adds, as the bare post runs on its caller's thread. Most of it is the wake of the sleeping
/// worker, which costs far more on an idle core of a virtual machine than on a busy one.
bool HandOverToWorkerOnce() {
    std::atomic<bool> done = false;
    if (!system_util::RunDetached([&] { done.store(true, std::memory_order_release); })) return false;
    while (!done.load(std::memory_order_acquire)) std::this_thread::yield();
    return true;
}

/// The bare post, carried the way a call is: on a kept worker, its end taken by the running main loop. What it costs
/// beside the bare post on its caller's thread is what the worker alone adds, with none of the client's code.
bool PostOnWorkerOnce(const std::string& body) {
    std::atomic<int> result = 0;
    if (!system_util::RunDetached([&] {
            const bool posted = PostWithBareCurlOnce(body);
            system_util::OfferThisWorker();
            result.store(posted ? 1 : -1, std::memory_order_release);
        })) {
        return false;
    }
    while (result.load(std::memory_order_acquire) == 0) std::this_thread::yield();
    return result.load() > 0;
}

/// The times per call that a thread of the process, the server's among them, waited for another: each is a hand-over
/// between threads, and on a busy machine a wait for a core. Unlike the time, the count does not grow with the load.
double WaitsPerCall(const std::function<void()>& call) {
    constexpr int kCalls = 200;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    for (int count = 0; count < kCalls; ++count) call();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    return static_cast<double>(after.ru_nvcsw - before.ru_nvcsw) / kCalls;
}

void StartClient() {
    StartService();
    JSONRPCClient::SetURL(GetSettings().playerServiceUrl);
    JSONRPCClient::SetPackageName(server::Options().packageName);
}

void PostWithBareCurl(benchmark::State& state) {
    StartService();
    const std::string body = MakeRequestBody(kMethod, {"7"});
    for (auto _ : state) {
        if (!PostWithBareCurlOnce(body)) return state.SkipWithError("the transfer failed");
    }
}

void CallPlayerService(benchmark::State& state) {
    StartClient();
    for (auto _ : state) {
        if (!CallPlayerServiceOnce()) return state.SkipWithError("the call failed");
    }
}

/// Rounds of the comparison, each of a few milliseconds of calls on either side: about a second of either. A call's
/// time on a virtual machine moves by tens of microseconds with the cores its threads land on, for a while at a time,
/// so that the medians of a few rounds differ from run to run by more than the margin of the limit.
constexpr int kComparedRounds = 101;

/// Should take at most 1.2 times as long as the bare post: the call reuses a connection as the bare handle does, and
/// adds only its worker, its signing and checking, and the hand-over to the main loop. Beside the times, the waits of
/// each side's threads per call, and what a hand-over to a worker and back costs alone.
void CallPlayerServiceAgainstBareCurl(benchmark::State& state) {
    StartClient();
    const std::string body = MakeRequestBody(kMethod, {"7"});
    bool failed = false;
    for (auto _ : state) {
        const auto post = [&] { failed |= !PostWithBareCurlOnce(body); };
        const auto call = [&] { failed |= !CallPlayerServiceOnce(); };
        const bench::Comparison comparison = bench::Compare(post, call, kComparedRounds);
        const bench::Comparison carried = bench::Compare(
            post, [&] { failed |= !PostOnWorkerOnce(body); }, kComparedRounds);
        state.counters["post_on_worker_ratio"] = carried.Ratio();
        state.counters["handover_us"] = bench::MedianTime([&] { failed |= !HandOverToWorkerOnce(); }) * 1e6;
        state.counters["baseline_waits"] = WaitsPerCall(post);
        state.counters["measured_waits"] = WaitsPerCall(call);
        if (failed) return state.SkipWithError("a transfer failed");
        bench::Report(state, comparison, 1.2);
    }
}

} // namespace

BENCHMARK(PostWithBareCurl)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CallPlayerService)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CallPlayerServiceAgainstBareCurl)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
