#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace test {

/// What a slow caller does with its connection.
enum class SlowKind {
    /// Connects and says nothing.
    Silent,
    /// Sends the first byte of a TLS handshake, then nothing.
    OneByte,
    /// Sends its TLS handshake a byte at a time.
    DribbledHandshake,
    /// Shakes hands, sends the head of a request, then its body a byte at a time.
    DribbledBody,
    /// Shakes hands and sends a whole request every `kKeptAlivePeriod` on the same connection, reading each reply.
    KeptAlive,
};

/// Connections of one kind to a loopback port, each driven a step every `pace` by one thread of their own, which ends
/// with them and after `kLongestRun` at the latest. Through the proxy, each first asks for a tunnel to the HTTPS port.
class SlowCallers {
public:
    static constexpr std::chrono::seconds kKeptAlivePeriod{4};
    static constexpr std::chrono::seconds kLongestRun{120};

    /// Connects them all before it returns.
    SlowCallers(SlowKind kind, int port, int count, std::chrono::milliseconds pace, bool throughProxy = false);
    SlowCallers(const SlowCallers&) = delete;
    SlowCallers& operator=(const SlowCallers&) = delete;
    ~SlowCallers();

    int Count() const { return count; }
    /// Those that the server took, and which did all they were to do as they connected.
    int CountConnected() const { return connected; }
    /// How many the server has closed, looking until all are or the deadline passes.
    int WaitUntilClosed(std::chrono::steady_clock::time_point deadline) const;
    /// The replies that kept-alive callers have had.
    int CountReplies() const { return replies; }

private:
    struct Caller;

    void Run(std::chrono::milliseconds pace);

    const SlowKind kind;
    const int count;
    int connected = 0;
    std::vector<std::unique_ptr<Caller>> callers;
    std::atomic<int> closed = 0;
    std::atomic<int> replies = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

} // namespace test
