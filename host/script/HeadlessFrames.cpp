#include "host/script/HeadlessFrames.h"

#include "engine/base/Clock.h"
#include "host/Host.h"
#include "host/script/CoreProbe.h"

#include <thread>

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrameTime = 16'667us;
// A reply may be held back on purpose, so the wait for workers has an end.
constexpr auto kLongestWaitForWorkers = 30ms;

void WaitForWorkers() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWaitForWorkers;
    while (probe::AreWorkersBusy() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(200us);
}

} // namespace

HeadlessFrames::HeadlessFrames(Host& host) : host(host) { engine::Clock::SetFrozen(true); }

void HeadlessFrames::NextFrame() {
    WaitForWorkers();
    engine::Clock::Advance(kFrameTime);
    host.RunFrame(false);
}

} // namespace host
