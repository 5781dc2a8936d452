#include "net/http/Transfer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

/// What the server does with one request, by its number in the run, counting from 1.
enum class Treatment {
    kAnswer,
    /// Answers, then closes the connection, as a server does with an idle one.
    kAnswerAndClose,
    /// Reads the request whole and closes the connection without a byte of reply, as a server that acted on it and
    /// then fell over would.
    kDropAfterReading,
};

/// Plain HTTP/1.1 on a loopback port, each connection kept open between requests and served on a thread of its own,
/// answering each request with its number; a request whose body is "late N" is answered after N milliseconds. It
/// counts the connections and the requests that arrive whole.
class KeptAliveServer {
public:
    explicit KeptAliveServer(std::function<Treatment(int request)> treatment)
        : treatment(std::move(treatment)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(listen(listener, 8), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { Accept(); });
    }

    ~KeptAliveServer() {
        shutdown(listener, SHUT_RDWR);
        acceptor.join();
        // The client keeps its connections open.
        for (const int client : clients) shutdown(client, SHUT_RDWR);
        for (std::thread& server : servers) server.join();
        for (const int client : clients) close(client);
        close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/call"; }
    int Connections() const { return connections; }
    int Requests() const { return requests; }
    /// The request line and header lines of the latest request.
    std::string LastHead() const {
        const std::scoped_lock lock(headMutex);
        return lastHead;
    }

private:
    void Accept() {
        for (;;) {
            const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            ++connections;
            clients.push_back(client);
            servers.emplace_back([this, client] { Serve(client); });
        }
    }

    void Serve(int client) {
        std::string received;
        for (;;) {
            const std::size_t end = received.find("\r\n\r\n");
            if (end != std::string::npos) {
                const std::size_t length = BodyLength(received.substr(0, end));
                if (received.size() >= end + 4 + length) {
                    const std::string body = received.substr(end + 4, length);
                    {
                        const std::scoped_lock lock(headMutex);
                        lastHead = received.substr(0, end);
                    }
                    received.erase(0, end + 4 + length);
                    if (body.starts_with("late "))
                        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(body.substr(5))));
                    if (!Answer(client, ++requests)) return;
                    continue;
                }
            }
            char bytes[4096];
            const ssize_t count = recv(client, bytes, sizeof bytes, 0);
            if (count <= 0) return;
            received.append(bytes, count);
        }
    }

    /// False when the connection is to close.
    bool Answer(int client, int request) {
        const Treatment what = treatment(request);
        if (what == Treatment::kDropAfterReading) {
            shutdown(client, SHUT_RDWR);
            return false;
        }
        const std::string body = std::to_string(request);
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                  (what == Treatment::kAnswerAndClose ? "\r\nConnection: close" : "") + "\r\n\r\n" +
                                  body;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        if (what == Treatment::kAnswer) return true;
        shutdown(client, SHUT_RDWR);
        return false;
    }

    static std::size_t BodyLength(const std::string& head) {
        const std::string field = "Content-Length: ";
        const std::size_t at = head.find(field);
        return at == std::string::npos ? 0 : std::stoul(head.substr(at + field.size()));
    }

    std::function<Treatment(int)> treatment;
    int listener;
    int port = 0;
    std::atomic<int> connections = 0;
    std::atomic<int> requests = 0;
    mutable std::mutex headMutex;
    std::string lastHead;
    // Only the acceptor touches these until it has ended.
    std::vector<int> clients;
    std::vector<std::thread> servers;
    std::thread acceptor;
};

struct Outcome {
    CURLcode result;
    std::string reply;
};

Outcome Post(const std::string& url, const std::string& body) {
    net::Transfer transfer(url);
    transfer.SetPostBody(body);
    transfer.SetTimeLimit(std::chrono::seconds(20));
    Outcome outcome{CURLE_OK, ""};
    outcome.result = transfer.PerformInto(outcome.reply);
    return outcome;
}

} // namespace

TEST(Transfer, CallsToOneHostGoOutOnOneConnection) {
    const KeptAliveServer server([](int) { return Treatment::kAnswer; });
    // Larger than one read of the server's, so that the body is sent in pieces.
    const std::string body(100'000, 'x');
    for (const char* expected : {"1", "2", "3"}) {
        const Outcome outcome = Post(server.Url(), body);
        EXPECT_EQ(outcome.result, CURLE_OK);
        EXPECT_EQ(outcome.reply, expected);
    }
    EXPECT_EQ(server.Connections(), 1);
}

// Transfers reuse the handles of finished ones: nothing of a transfer's own may reach the next one.
TEST(Transfer, ATransferKeepsNothingOfTheOneBeforeIt) {
    const KeptAliveServer server([](int) { return Treatment::kAnswer; });
    {
        net::Transfer first(server.Url());
        first.SetHeaders({"X-First: yes"});
        first.SetUserAgent("first-agent");
        first.SetPostBody("first");
        std::string reply;
        ASSERT_EQ(first.PerformInto(reply), CURLE_OK);
        ASSERT_EQ(first.GetStatus(), 200);
        ASSERT_NE(server.LastHead().find("X-First: yes"), std::string::npos);
    }
    EXPECT_EQ(Post(server.Url(), "second").reply, "2");
    EXPECT_EQ(server.LastHead().find("X-First"), std::string::npos);
    EXPECT_EQ(server.LastHead().find("first-agent"), std::string::npos);
    EXPECT_EQ(server.Connections(), 1);

    // Nothing listens on the port that a closed socket had.
    const int closed = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), length), 0);
    getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length);
    close(closed);
    net::Transfer refused("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/call");
    std::string reply;
    EXPECT_EQ(refused.PerformInto(reply), CURLE_COULDNT_CONNECT);
    EXPECT_EQ(refused.GetStatus(), 0);
}

TEST(Transfer, CallsOnSeveralThreadsAtOnceAllArrive) {
    const KeptAliveServer server([](int) { return Treatment::kAnswer; });
    std::atomic<int> succeeded = 0;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 6; ++caller) {
        callers.emplace_back([&] { succeeded += Post(server.Url(), "body").result == CURLE_OK; });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(succeeded, 6);
    EXPECT_EQ(server.Requests(), 6);
}

// A burst of transfers to one host shares two connections, each counted once under the host's name, however many
// transfers wait for them.
TEST(Transfer, ABurstToOneHostOpensTwoConnectionsAndCountsThem) {
    const KeptAliveServer server([](int) { return Treatment::kAnswer; });
    const long before = net::CountOpenedConnections()["127.0.0.1"];
    std::atomic<int> succeeded = 0;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 6; ++caller) {
        callers.emplace_back([&] { succeeded += Post(server.Url(), "late 100").result == CURLE_OK; });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(succeeded, 6);
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(net::CountOpenedConnections()["127.0.0.1"] - before, 2);
    // Kept, not closed, for the next.
    EXPECT_EQ(Post(server.Url(), "after").result, CURLE_OK);
    EXPECT_EQ(server.Connections(), 2);
}

// The transfers of several callers run side by side, carried by one of them at a time; each ends when its own reply
// has come, whether it comes before or after those of the others, and the last one carries itself to its end.
TEST(Transfer, OverlappingTransfersEachEndWithTheirOwnReply) {
    const KeptAliveServer server([](int) { return Treatment::kAnswer; });
    // Started in this order, a little apart: the first ends while the third still waits, the second before both.
    const char* const bodies[] = {"late 400", "late 0", "late 1000"};
    std::vector<Outcome> outcomes(std::size(bodies));
    std::vector<std::thread> callers;
    for (std::size_t caller = 0; caller < std::size(bodies); ++caller) {
        callers.emplace_back([&, caller] { outcomes[caller] = Post(server.Url(), bodies[caller]); });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (std::thread& caller : callers) caller.join();
    std::vector<std::string> replies;
    for (const Outcome& outcome : outcomes) {
        EXPECT_EQ(outcome.result, CURLE_OK);
        replies.push_back(outcome.reply);
    }
    std::sort(replies.begin(), replies.end());
    EXPECT_EQ(replies, (std::vector<std::string>{"1", "2", "3"}));
    // Later calls still find a caller to carry them.
    EXPECT_EQ(Post(server.Url(), "after").reply, "4");
}

TEST(Transfer, AConnectionThatTheServerClosedIsNotUsedAgain) {
    const KeptAliveServer server([](int) { return Treatment::kAnswerAndClose; });
    EXPECT_EQ(Post(server.Url(), "first").reply, "1");
    const Outcome second = Post(server.Url(), "second");
    EXPECT_EQ(second.result, CURLE_OK);
    EXPECT_EQ(second.reply, "2");
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(server.Requests(), 2);
}

// The server may have acted on a request that it received whole, so sending it again could book it twice.
TEST(Transfer, ARequestWhoseKeptConnectionDiesUnderItFailsAndIsNotSentAgain) {
    const KeptAliveServer server(
        [](int request) { return request == 2 ? Treatment::kDropAfterReading : Treatment::kAnswer; });
    EXPECT_EQ(Post(server.Url(), "first").reply, "1");
    const Outcome second = Post(server.Url(), "second");
    EXPECT_NE(second.result, CURLE_OK);
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_EQ(Post(server.Url(), "third").reply, "3");
}
