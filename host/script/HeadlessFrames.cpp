#include "host/script/HeadlessFrames.h"

#include "engine/base/Clock.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"
#include "net/http/Transfer.h"
#include "server/DevServer.h"

#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 16'667us;
// However loaded the machine, a reply that is on its way comes before the next frame, so that the clock never runs
// ahead of the network. A reply that the server holds back on purpose still lets the frames go on after a moment, as
// much shorter as a test has made the network's time limits, so that the app's clock passes about as many seconds
// before it gives up on the reply.
constexpr auto kLongestWaitForReplies = 20s;
constexpr auto kLongestWaitWhileHeld = 30ms;
constexpr std::time_t kSecondsPerHour = 60 * 60;
constexpr std::time_t kSecondsPerDay = 24 * kSecondsPerHour;
/// A run that comes back the next day moves the clock on by a day and an hour, up to five times (the day's bonus of the
/// fifth day and the one after it): starting earlier than this, it ends each of those days on the day it meant.
constexpr std::time_t kLatestStartOfTheDay = kSecondsPerDay - 6 * kSecondsPerHour;
/// A run starts between these seconds of an hour: after the last tournament ended, and nine minutes before the next is
/// announced.
constexpr std::time_t kQuietFrom = 11 * 60;
constexpr std::time_t kQuietUntil = 40 * 60;

} // namespace

std::time_t FirstHeadlessSecond(std::time_t now) {
    std::time_t timeOfDay = (now + 1) % kSecondsPerDay;
    const std::time_t intoTheHour = timeOfDay % kSecondsPerHour;
    if (intoTheHour < kQuietFrom) timeOfDay += kQuietFrom - intoTheHour;
    if (intoTheHour >= kQuietUntil) timeOfDay += kSecondsPerHour - intoTheHour + kQuietFrom;
    return kHeadlessDayStart + (timeOfDay < kLatestStartOfTheDay ? timeOfDay : kQuietFrom);
}

HeadlessFrames::HeadlessFrames(Host& host, std::optional<std::time_t> goOnFrom) : host(host) {
    // Frames start half-way through a second, so that a count of whole seconds turns over at the same frame on
    // every run, wherever the system clock happened to be.
    engine::Clock::SetFrozen(true);
    engine::Clock::SetSeconds(goOnFrom ? *goOnFrom + 1 : FirstHeadlessSecond(engine::Clock::Seconds()));
    engine::Clock::Advance(500ms);
}

void HeadlessFrames::WaitForWorkers() {
    const auto start = std::chrono::steady_clock::now();
    while (probe::AreWorkersBusy() || host.IsAnyComponentBusy()) {
        const auto waited = std::chrono::steady_clock::now() - start;
        if (waited >= kLongestWaitWhileHeld / net::TimeLimitDivisor() &&
            (stuckWorkers || host.GetServer().IsHoldingReplies())) {
            return;
        }
        if (waited >= kLongestWaitForReplies) {
            // Something other than the server keeps a worker: the frames after this one wait no longer than for
            // a held reply, until the workers are done.
            stuckWorkers = true;
            return;
        }
        std::this_thread::sleep_for(200us);
    }
    stuckWorkers = false;
}

void HeadlessFrames::NextFrame() {
    WaitForWorkers();
    engine::Clock::Advance(kFrameTime);
    host.RunFrame(false);
}

} // namespace host
