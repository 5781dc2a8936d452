#include "bench/Limits.h"
#include "bench/Steady.h"
#include "engine/base/Log.h"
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
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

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

double CpuSeconds(clockid_t clock) {
    timespec time{};
    if (clock_gettime(clock, &time) != 0) return -1;
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double ThisThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

/// The CPU time of another thread of this process, by its id, on the kernel's clock of that thread (made from the id
/// as the C library makes it for a thread's handle); negative once the thread has gone.
double ThreadCpuSeconds(pid_t thread) {
    constexpr unsigned kThreadSchedulerClock = 6;
    return CpuSeconds(static_cast<clockid_t>((~static_cast<unsigned>(thread) << 3) | kThreadSchedulerClock));
}

std::unordered_set<pid_t> ThreadsOfThisProcess() {
    std::unordered_set<pid_t> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        threads.insert(static_cast<pid_t>(std::stol(entry.path().filename().string())));
    }
    return threads;
}

/// The threads that the client makes for its calls, its workers: every thread that was not there when this was made,
/// once the workers of earlier jobs had ended. The server's threads, and the host's, were there before.
class ClientThreads {
public:
    ClientThreads() : before(LeftOnceTheWorkersEnd()) {}

    /// Finds the threads made since the last look. It reads the process's folder, so not while a call is timed.
    void Look() {
        threads.clear();
        for (const pid_t thread : ThreadsOfThisProcess()) {
            if (!before.contains(thread)) threads.push_back(thread);
        }
    }

    /// The CPU time of each thread found at the last look.
    std::vector<double> Readings() const {
        std::vector<double> readings;
        readings.reserve(threads.size());
        for (const pid_t thread : threads) readings.push_back(ThreadCpuSeconds(thread));
        return readings;
    }

    /// What the threads spent since those readings; a thread that has gone since counts for nothing. With `ended`,
    /// that thread's spending ends at its own reading `endedAt`, which it took itself.
    double SpentSince(const std::vector<double>& readings, pid_t ended = 0, double endedAt = 0) const {
        double spent = 0;
        for (std::size_t index = 0; index < threads.size() && index < readings.size(); ++index) {
            const double now = threads[index] == ended ? endedAt : ThreadCpuSeconds(threads[index]);
            if (readings[index] >= 0 && now >= readings[index]) spent += now - readings[index];
        }
        return spent;
    }

private:
    static std::unordered_set<pid_t> LeftOnceTheWorkersEnd() {
        system_util::WaitForWorkers(std::chrono::seconds(10));
        system_util::EndIdleWorkers();
        return ThreadsOfThisProcess();
    }

    const std::unordered_set<pid_t> before;
    std::vector<pid_t> threads;
};

double CpuOfThisThread(const std::function<void()>& part) {
    const double start = ThisThreadCpuSeconds();
    part();
    return ThisThreadCpuSeconds() - start;
}

/// Runs the main loop's passes until `done` holds after one, and returns that pass's CPU time (negative when a minute
/// passed first). A call and the bare post end here alike. The loop polls without giving up its core, whose next
/// thread and the wake back are the scheduler's and the machine's: a worker's clock must be read once its job is done
/// and before its look for the next one has gone on for long, and a loop that waits for the scheduler reads it later
/// on one machine than on another.
double RunMainLoopUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        const double pass =
            CpuOfThisThread([] { VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications(); });
        if (done()) return pass;
    }
    return -1;
}

/// Waits, polling, until the job has returned and freed what it left, and its worker has begun to look for the next
/// one: what the job does after its answer or end is seen (the client frees its transfer and the reply) is its own
/// cost, while the look is the same for every job. False when a second passed first.
bool WaitUntilTheJobIsDone() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!system_util::WaitForWorkers(std::chrono::milliseconds(0))) {
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

/// One call through the client, until its answer has reached the main loop. The loop keeps running, as an app's
/// frame loop does, and takes the answer at its next pass: nothing has to wake it, as nothing wakes the bare post's
/// caller, which is the thread that waits on the socket.
///
/// With `workers`, `cpuSeconds` is what the call cost on the CPU: on the main thread, making the call and the pass that
/// took the answer (not the passes that found nothing, which a frame loop makes whether a call is under way or not),
/// and on the client's workers until the call's job is done, what it frees after its answer included. Its worker's
/// look for a next job, which lasts until the main loop starts one, is not counted.
bool CallPlayerServiceOnce(const ClientThreads* workers = nullptr, double* cpuSeconds = nullptr) {
    bool succeeded = false;
    const std::vector<double> workersAtStart = workers ? workers->Readings() : std::vector<double>{};
    double mainThread = CpuOfThisThread([&] {
        JSONRPCClient::CallServerMethodWithParams(Callback::Unowned([&] { succeeded = true; }), nullptr, kMethod,
                                                  {"7"});
    });
    const double answer = RunMainLoopUntil([&] { return succeeded; });
    if (answer < 0) return false;
    mainThread += answer;
    if (!workers) return true;
    const bool done = WaitUntilTheJobIsDone();
    if (cpuSeconds) *cpuSeconds = workers->SpentSince(workersAtStart) + mainThread;
    return done;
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
/// beside the bare post on its caller's thread is what the worker alone adds, with none of the client's code. With
/// `workers`, `cpuSeconds` is what it cost on the CPU, counted as a call's is: its end is taken by the same loop, the
/// pass that finds it counted, and its worker's part ends with the job, which reads its own clock last.
bool PostOnWorkerOnce(const std::string& body, const ClientThreads* workers = nullptr, double* cpuSeconds = nullptr) {
    std::atomic<int> result = 0;
    pid_t worker = 0;
    double workerAtEnd = 0;
    const std::vector<double> workersAtStart = workers ? workers->Readings() : std::vector<double>{};
    bool started = false;
    double mainThread = CpuOfThisThread([&] {
        started = system_util::RunDetached([&] {
            const bool posted = PostWithBareCurlOnce(body);
            system_util::OfferThisWorker();
            worker = gettid();
            workerAtEnd = ThisThreadCpuSeconds();
            result.store(posted ? 1 : -1, std::memory_order_release);
        });
    });
    if (!started) return false;
    const double end = RunMainLoopUntil([&] { return result.load(std::memory_order_acquire) != 0; });
    if (end < 0) return false;
    mainThread += end;
    if (workers && cpuSeconds) *cpuSeconds = workers->SpentSince(workersAtStart, worker, workerAtEnd) + mainThread;
    return result.load() > 0;
}

/// Moves the calling thread between its cores, and gives it back all of them when this goes, with the idle workers
/// ended, so that later work makes them anew on any core: a thread starts on the cores of the thread that makes it.
class CoresOfThisThread {
public:
    CoresOfThisThread() { sched_getaffinity(0, sizeof allowed, &allowed); }
    CoresOfThisThread(const CoresOfThisThread&) = delete;
    CoresOfThisThread& operator=(const CoresOfThisThread&) = delete;
    ~CoresOfThisThread() {
        sched_setaffinity(0, sizeof allowed, &allowed);
        system_util::WaitForWorkers(std::chrono::seconds(10));
        system_util::EndIdleWorkers();
    }

    /// The next of its cores after that one (the same, where it has one alone).
    int NextCore(int current) const {
        for (int step = 1; step < CPU_SETSIZE; ++step) {
            const int next = (current + step) % CPU_SETSIZE;
            if (CPU_ISSET(next, &allowed)) return next;
        }
        return current;
    }

    /// Runs on that core alone.
    void Keep(int core) const {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(core, &one);
        sched_setaffinity(0, sizeof one, &one);
    }

    /// Runs on any of its cores but that one, where it has another.
    void Leave(int core) const {
        cpu_set_t others = allowed;
        CPU_CLR(core, &others);
        if (CPU_COUNT(&others) > 0) sched_setaffinity(0, sizeof others, &others);
    }

private:
    cpu_set_t allowed{};
};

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

/// While it lasts, the client's log lines are made and go nowhere. The client logs two lines a call; written to
/// standard error, each is a system call, and where that is a pipe, also the wake of the program that reads it, so
/// that the call's CPU time would depend on where the benchmark's output goes (a tenth more through a pipe than into
/// a file), not on the client.
class LinesMadeAndDropped {
public:
    LinesMadeAndDropped() : previous(engine::SetLogSink([](const std::string&) {})) {}
    LinesMadeAndDropped(const LinesMadeAndDropped&) = delete;
    LinesMadeAndDropped& operator=(const LinesMadeAndDropped&) = delete;
    ~LinesMadeAndDropped() { engine::SetLogSink(std::move(previous)); }

private:
    engine::LogSink previous;
};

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
    const LinesMadeAndDropped lines;
    for (auto _ : state) {
        if (!CallPlayerServiceOnce()) return state.SkipWithError("the call failed");
    }
}

/// Rounds of the comparisons of time, in turns of either side: about a second of either.
constexpr int kComparedRounds = 101;
/// Rounds of the comparison of CPU time, in turns, each of this many calls on either side: some 3 ms of either. They
/// are shared among up to this many cores of the worker's in turn.
constexpr int kCpuRounds = 200;
constexpr int kWorkerCores = 8;
constexpr int kCallsPerRound = 16;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// The CPU time of single calls against that of single bare posts carried on a worker, each counted from its start
/// until its end was taken (above). Both sides run on one worker, kept on a core of its own while the main loop runs
/// on the others: a core of a virtual machine runs the same work faster or slower for a while at a time, by up to a
/// half, with what the host runs beside it, and with both sides on the one core, in turns of a few milliseconds, a
/// slow spell falls on both alike. The main loop's part of a call runs on another core, so the worker moves to each
/// of several cores in turn, and no one pair of cores makes the figure. It is the median over the rounds of each
/// round's ratio of the two sides' medians, which the odd call that costs more (its worker looked for the next job
/// while the main loop waited for a core) does not move.
struct CpuPerCall {
    /// The medians of every single post and call.
    bench::Comparison medians;
    double ratio = 0;
};

CpuPerCall CompareCpuPerCall(const std::string& body, bool& failed) {
    const CoresOfThisThread cores;
    std::vector<double> posts;
    std::vector<double> calls;
    std::vector<double> ratios;
    int workerCore = sched_getcpu();
    for (int visit = 0; visit < kWorkerCores; ++visit) {
        workerCore = cores.NextCore(workerCore);
        ClientThreads workers;
        cores.Keep(workerCore);
        failed |= !HandOverToWorkerOnce();
        cores.Leave(workerCore);
        for (int round = -1; round < kCpuRounds / kWorkerCores; ++round) {
            workers.Look();
            std::vector<double> roundPosts;
            std::vector<double> roundCalls;
            for (int post = 0; post < kCallsPerRound; ++post) {
                double spent = 0;
                failed |= !PostOnWorkerOnce(body, &workers, &spent);
                roundPosts.push_back(spent);
            }
            for (int call = 0; call < kCallsPerRound; ++call) {
                double spent = 0;
                failed |= !CallPlayerServiceOnce(&workers, &spent);
                roundCalls.push_back(spent);
            }
            // The first round warms both sides and is not counted.
            if (round < 0) continue;
            posts.insert(posts.end(), roundPosts.begin(), roundPosts.end());
            calls.insert(calls.end(), roundCalls.begin(), roundCalls.end());
            const double roundPost = Median(roundPosts);
            if (roundPost > 0) ratios.push_back(Median(roundCalls) / roundPost);
        }
    }
    return {{Median(posts), Median(calls)}, Median(ratios)};
}

/// A call's CPU time until its answer is taken should stay within these times the bare post's, neither counting the
/// server's: about 1.25 to 1.3 times on this kind of machine, quiet or loaded, so that a call that costs a fifth more
/// (1.53 times) is past it. The time that passes was held to 1.2 times, and moved from run to run by more than that
/// margin: a call's time on a virtual machine moves by tens of microseconds with the cores its threads land on and how
/// soon each is woken, for a while at a time.
constexpr double kCpuRatioLimit = 1.4;

/// A call's CPU time (its part on the main thread, and its worker's: the request, the transfer, the reply's checks and
/// its delivery) against the bare post's, which sends the same request on a handle that keeps its connection as the
/// client does. Beside it the time from each call to its answer against the bare post's on its caller's thread, the
/// waits of each side's threads per call, what a hand-over to a worker and back costs alone, and the bare post carried
/// the way a call is, against itself on its caller's thread.
void CallPlayerServiceAgainstBareCurl(benchmark::State& state) {
    StartClient();
    const LinesMadeAndDropped lines;
    const std::string body = MakeRequestBody(kMethod, {"7"});
    bool failed = false;
    for (auto _ : state) {
        const auto post = [&] { failed |= !PostWithBareCurlOnce(body); };
        const auto call = [&] { failed |= !CallPlayerServiceOnce(); };
        const CpuPerCall cpu = CompareCpuPerCall(body, failed);
        const bench::Comparison wall = bench::Compare(post, call, kComparedRounds);
        state.counters["wall_baseline_us"] = wall.baseline * 1e6;
        state.counters["wall_measured_us"] = wall.measured * 1e6;
        state.counters["wall_ratio"] = wall.Ratio();
        const bench::Comparison carried = bench::Compare(
            post, [&] { failed |= !PostOnWorkerOnce(body); }, kComparedRounds);
        state.counters["post_on_worker_ratio"] = carried.Ratio();
        state.counters["handover_us"] = bench::MedianTime([&] { failed |= !HandOverToWorkerOnce(); }) * 1e6;
        state.counters["baseline_waits"] = WaitsPerCall(post);
        state.counters["measured_waits"] = WaitsPerCall(call);
        if (failed) return state.SkipWithError("a transfer failed");
        bench::Report(state, cpu.medians);
        bench::SetFigure(state, "ratio", cpu.ratio, kCpuRatioLimit);
        state.SetLabel(bench::LimitsLabel(state));
    }
}

} // namespace

BENCHMARK(PostWithBareCurl)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CallPlayerService)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CallPlayerServiceAgainstBareCurl)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
