/*
 * Opens hundreds of loopback connections that send nothing, to the server's own port and to its
 * proxy, and checks that they cost other callers nothing. While they are open, ordinary calls must
 * still be answered within a second and the process must have no more threads than before. Then
 * the same connections must all be closed by the other end once the idle timeout has passed. The
 * order matters: the thread count is taken before the callers arrive, and the check for early
 * closing must run before the timeout is up.
 */
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;

// The count is for each of the two ports, so the test holds 600 client descriptors at once.
constexpr int kIdleCallers = 300;
// It leaves room for the two calls made between opening and the first count: at under a second
// each, they end before the three seconds do.
constexpr std::chrono::milliseconds kIdleTimeout(3000);

/// Connections that say nothing.
class QuietCallers {
public:
    QuietCallers(int port, int count) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
        for (int made = 0; made < count; ++made) {
            const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // EXPECT rather than ASSERT, because ASSERT returns from its function and cannot be
            // used in a constructor.
            EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            descriptors.push_back(descriptor);
        }
    }
    // A copy would close the same descriptors a second time.
    QuietCallers(const QuietCallers&) = delete;
    QuietCallers& operator=(const QuietCallers&) = delete;
    ~QuietCallers() {
        for (const int descriptor : descriptors) close(descriptor);
    }

    /// How many the other end has closed, looking until all are or the deadline passes, and at least once.
    int CountClosed(Clock::time_point deadline) const {
        std::vector<bool> closed(descriptors.size(), false);
        int count = 0;
        // The first flag buys one full look even when the deadline is already past, so
        // CountClosed(Clock::now()) works as a snapshot.
        for (bool first = true; first || (count < std::ssize(descriptors) && Clock::now() < deadline); first = false) {
            for (std::size_t index = 0; index < descriptors.size(); ++index) {
                pollfd watched{descriptors[index], POLLIN, 0};
                char byte = 0;
                // The sockets block, so recv runs only once poll reports something to read. It
                // gives 0 after an orderly close and -1 after a reset, and both count as closed; a
                // byte that arrives is dropped and the connection stays open.
                if (closed[index] || poll(&watched, 1, 0) != 1 || recv(descriptors[index], &byte, 1, 0) > 0) continue;
                closed[index] = true;
                ++count;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return count;
    }

private:
    std::vector<int> descriptors;
};

int CountThreads() {
    // Linux lists one entry here for each thread of the calling process.
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

class IdleConnections : public test::ServerTest {
protected:
    IdleConnections() {
        options.requestTimeout = kIdleTimeout;
        Restart();
    }

    /// Whether an ordinary call, straight to the port or through the proxy, is answered within a second.
    bool AnswersPromptly(bool throughProxy) const {
        const auto start = Clock::now();
        const std::string body = R"({"id":2,"jsonrpc":"2.0","method":"User.getServerTime","params":[null]})";
        const std::string reply = throughProxy
                                      ? Post(kRpcPath, body)
                                      : Run("--noproxy '*' --cacert " + (options.certificates / "cacert.pem").string() +
                                            " --data-binary '" + body + "' " + running->GetUrl() + kRpcPath);
        // A wrong reply fails here, whatever its speed; the returned value judges the time alone.
        EXPECT_THAT(reply, testing::HasSubstr("hashKey")) << (throughProxy ? "through the proxy" : "straight");
        return Clock::now() - start < std::chrono::seconds(1);
    }
};

TEST_F(IdleConnections, HundredsOfQuietCallersStallNoOneHoldNoThreadAndAreClosedInTime) {
    // After a first call, by which the server has made all of its threads.
    EXPECT_TRUE(AnswersPromptly(false));
    const int threadsBefore = CountThreads();
    const auto opened = Clock::now();
    const QuietCallers straight(running->GetPort(), kIdleCallers);
    // The port is what follows the last colon, which passes over the one after the scheme.
    const int proxyPort = std::stoi(running->GetProxyUrl().substr(running->GetProxyUrl().rfind(':') + 1));
    const QuietCallers proxied(proxyPort, kIdleCallers);

    EXPECT_TRUE(AnswersPromptly(false));
    EXPECT_TRUE(AnswersPromptly(true));
    EXPECT_LE(CountThreads(), threadsBefore) << "no thread for a quiet caller";
    EXPECT_EQ(straight.CountClosed(Clock::now()) + proxied.CountClosed(Clock::now()), 0) << "closed too soon";

    // Both counts share this deadline, six seconds after opening. If the first uses it up, the
    // second still looks once.
    const auto deadline = opened + kIdleTimeout + std::chrono::seconds(3);
    EXPECT_EQ(straight.CountClosed(deadline), kIdleCallers);
    EXPECT_EQ(proxied.CountClosed(deadline), kIdleCallers);
    EXPECT_TRUE(AnswersPromptly(true));
}

} // namespace
