/*
 * Posts one request body over HTTP and queues the reply's bytes as chunks that another thread may
 * take while the transfer still runs. Send fills the queue through StoreRecv; Recv and WaitRecv
 * drain it under the same mutex. The time limit and the count of silent time-outs are shared by
 * all clients of the process.
 */
#include "net/rpc/HttpClient.h"

#include "net/http/Transfer.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Json::Rpc {
namespace {

using std::chrono::seconds;
using Stopwatch = std::chrono::steady_clock;

constexpr std::int64_t kPatientTimeLimit = 60;
constexpr seconds kLongestTransfer(180);
/// After more silent time-outs than this, the run stays patient.
constexpr int kForgivenTimeOuts = 2;
constexpr long kStatusOk = 200;

} // namespace

long HttpClient::Send(const std::string& body) {
    if (GetAddress().empty()) return -1;
    const seconds timeLimit(timeoutTimer.load());
    net::Transfer transfer(GetAddress());
    static const std::vector<std::string> kHeaders = {"Content-Type: application/json-rpc",
                                                      "Accept: application/json-rpc"};
    transfer.SetHeaders(kHeaders);
    transfer.Set(CURLOPT_ACCEPT_ENCODING, "gzip");
    transfer.Set(CURLOPT_PORT, static_cast<long>(GetPort()));
    transfer.SetPostBody(body);
    transfer.SetTimeLimit(timeLimit);

    const Stopwatch::time_point start = Stopwatch::now();
    bool gotData = false;
    const CURLcode result = transfer.Perform([&](std::string_view bytes) {
        // In the limit's own seconds, which a test may have made shorter than the clock's.
        const auto elapsed = std::chrono::duration_cast<seconds>(Stopwatch::now() - start) * net::TimeLimitDivisor();
        // Each arrival moves the deadline: with a limit of 45 s and a divisor of 1, data after 30
        // s extends it to 75 s, and data after 150 s stops at 180 s rather than 195.
        transfer.SetTimeLimit(std::min(elapsed + timeLimit, kLongestTransfer));
        if (timeOutCountInASession <= kForgivenTimeOuts) timeoutTimer = kUsualTimeLimit;
        gotData = true;
        StoreRecv(bytes);
        return true;
    });
    ipAddress = transfer.GetPeerAddress();

    if (result == CURLE_OPERATION_TIMEDOUT && !gotData) {
        // The first two silent time-outs raise the limit to 60 s only until data next arrives;
        // from the third on, the count exceeds 2 and arriving data no longer lowers it.
        timeoutTimer = kPatientTimeLimit;
        ++timeOutCountInASession;
    }
    if (result != CURLE_OK) return result;
    return transfer.GetStatus() == kStatusOk ? 0 : transfer.GetStatus();
}

// Without waiting: even a wait of no time asks the system to sleep, and the reply is read this way chunk by chunk.
ssize_t HttpClient::Recv(std::string& chunk) {
    const std::scoped_lock lock(mutex);
    return static_cast<ssize_t>(TakeChunk(chunk));
}

std::size_t HttpClient::WaitRecv(std::string& chunk, seconds limit) {
    std::unique_lock lock(mutex);
    if (!chunkArrived.wait_for(lock, limit, [this] { return !chunks.empty(); })) return 0;
    return TakeChunk(chunk);
}

std::size_t HttpClient::TakeChunk(std::string& chunk) {
    if (chunks.empty()) return 0;
    chunk = std::move(chunks.front());
    chunks.pop_front();
    return chunk.size();
}

void HttpClient::StoreRecv(std::string_view chunk) {
    // An empty chunk in the queue would read as none waiting, since both give length 0.
    if (chunk.empty()) return;
    const std::scoped_lock lock(mutex);
    chunks.emplace_back(chunk);
    if (chunkLimit > 0 && std::ssize(chunks) > chunkLimit) chunks.pop_front();
    chunkArrived.notify_one();
}

std::string HttpClient::GetErrorMessage(long code) {
    // -1 and HTTP statuses such as 404 fall outside libcurl's codes.
    return code >= 0 && code < CURL_LAST ? curl_easy_strerror(static_cast<CURLcode>(code)) : "Unknown error";
}

} // namespace Json::Rpc
