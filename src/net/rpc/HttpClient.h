#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>

namespace Json::Rpc {

/// The blocking transport of one JSON-RPC request. Its time limit adapts: it is extended while data keeps arriving,
/// and later requests get longer after one that timed out in silence.
class HttpClient {
public:
    static constexpr std::int64_t kUsualTimeLimit = 45;

    /// The time limit of the next transfer, in seconds.
    static inline std::atomic<std::int64_t> timeoutTimer = kUsualTimeLimit;
    /// The transfers of this run that timed out without any data.
    static inline std::atomic<int> timeOutCountInASession = 0;

    explicit HttpClient(std::string address) : address(std::move(address)) {}

    /// 0 on success; otherwise a libcurl code, an HTTP status, or -1 without an address.
    long Send(const std::string& body);
    /// Hands over what has been received so far.
    std::string Recv() { return std::exchange(received, {}); }

    /// For a result of `Send`.
    static std::string GetErrorMessage(long code);
    /// Where the last transfer connected to.
    const std::string& GetIPAddress() const { return ipAddress; }

private:
    std::string address;
    std::string received;
    std::string ipAddress;
};

} // namespace Json::Rpc
