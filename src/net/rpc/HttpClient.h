#pragma once

#include "net/rpc/Client.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace Json::Rpc {

/// The blocking transport of one JSON-RPC request. Its time limit adapts: it is extended while data keeps arriving,
/// and later requests get longer after one that timed out in silence.
class HttpClient final : public Client {
public:
    static constexpr std::int64_t kUsualTimeLimit = 45;

    /// The time limit of the next transfer, in seconds.
    static inline std::atomic<std::int64_t> timeoutTimer = kUsualTimeLimit;
    /// The transfers of this run that timed out without any data.
    static inline std::atomic<int> timeOutCountInASession = 0;

    explicit HttpClient(std::string address) : Client(std::move(address), 0) {}

    /// Each transfer opens its own connection: there is nothing to open ahead, only an address to need.
    bool Connect() override { return !GetAddress().empty(); }
    void Close() override {}

    /// 0 on success; otherwise a libcurl code, an HTTP status, or -1 without an address.
    long Send(const std::string& body);
    /// Takes the oldest received chunk and returns its length; 0 when none is waiting. Any thread.
    ssize_t Recv(std::string& chunk) override;
    /// The same, waiting up to `limit` for a `Send` on another thread to receive one.
    std::size_t WaitRecv(std::string& chunk, std::chrono::seconds limit = std::chrono::days(365));

    /// How many chunks are kept before the oldest is dropped; -1 keeps all.
    int GetRecvListSize() const { return chunkLimit; }
    void SetRecvListSize(int limit) { chunkLimit = limit < 0 ? -1 : limit; }
    void ChangeAddress(std::string newAddress) { SetAddress(std::move(newAddress)); }
    /// 0 leaves the port to the address.
    void ChangePort(std::uint16_t newPort) { SetPort(newPort); }

    /// For a result of `Send`.
    static std::string GetErrorMessage(long code);
    /// Where the last transfer connected to.
    const std::string& GetIPAddress() const { return ipAddress; }

private:
    void StoreRecv(std::string_view chunk);
    /// With the mutex held.
    std::size_t TakeChunk(std::string& chunk);

    std::string ipAddress;
    int chunkLimit = -1;

    std::mutex mutex;
    std::condition_variable chunkArrived;
    std::deque<std::string> chunks;
};

} // namespace Json::Rpc
