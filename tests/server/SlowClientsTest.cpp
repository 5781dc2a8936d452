#include "server/HttpMessages.h"
#include "server/Store.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"
#include "tests/support/SlowCallers.h"

#include <gmock/gmock.h>

#include <fstream>
#include <future>
#include <set>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;
using test::SlowKind;

constexpr std::chrono::milliseconds kRequestTimeout(2000);
/// More than the server has threads for its handlers.
constexpr int kSlowCallers = 40;
constexpr std::chrono::milliseconds kPace(100);
/// Far longer than a call takes on a loaded machine, far shorter than a slow caller may hold the server.
constexpr char kGenerousDeadline[] = "--max-time 4";

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

/// The loopback ports on which this process listens.
std::set<int> ListeningPorts() {
    std::set<std::string> ownSockets;
    for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(descriptor, error).string();
        if (target.starts_with("socket:[")) ownSockets.insert(target.substr(8, target.size() - 9));
    }
    std::set<int> ports;
    std::ifstream table("/proc/net/tcp");
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >> timeout >> inode;
        if (state == "0A" && ownSockets.contains(inode))
            ports.insert(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
    }
    return ports;
}

class SlowClients : public test::ServerTest {
protected:
    SlowClients() {
        options.requestTimeout = kRequestTimeout;
        Restart();
    }

    /// Whether an ordinary call, through the proxy as the game makes it, is answered within the generous deadline.
    bool AnswersACall() const {
        const std::string body = R"({"id":2,"jsonrpc":"2.0","method":"User.getServerTime","params":[null]})";
        return Get(kRpcPath, std::string(kGenerousDeadline) + " --data-binary '" + body + "'").find("hashKey") !=
               std::string::npos;
    }

    int ProxyPort() const { return PortOf(running->GetProxyUrl()); }
};

TEST_F(SlowClients, ACallerThatSendsItsRequestSlowlyHoldsUpNobodyAndIsCutAtTheDeadline) {
    struct Row {
        const char* name;
        SlowKind kind;
        bool throughProxy;
    };
    const Row rows[] = {
        {"one byte of a handshake", SlowKind::OneByte, false},
        {"a handshake a byte at a time", SlowKind::DribbledHandshake, false},
        {"a body a byte at a time", SlowKind::DribbledBody, false},
        {"through the proxy, one byte of a handshake", SlowKind::OneByte, true},
        {"through the proxy, a body a byte at a time", SlowKind::DribbledBody, true},
    };
    ASSERT_TRUE(AnswersACall());
    for (const Row& row : rows) {
        const auto opened = Clock::now();
        const int port = row.throughProxy ? ProxyPort() : running->GetPort();
        const test::SlowCallers callers(row.kind, port, kSlowCallers, kPace, row.throughProxy);
        ASSERT_EQ(callers.CountConnected(), kSlowCallers) << row.name;

        EXPECT_TRUE(AnswersACall()) << row.name;
        EXPECT_EQ(callers.WaitUntilClosed(opened + kRequestTimeout + std::chrono::seconds(4)), kSlowCallers)
            << row.name << ": each is cut at its deadline, however often it sends a byte";
    }
    EXPECT_TRUE(AnswersACall());
}

TEST_F(SlowClients, AConnectionKeptAliveIsAnsweredEachTimeAndHoldsNoHandler) {
    const test::SlowCallers keptAlive(SlowKind::KeptAlive, running->GetPort(), kSlowCallers, kPace);
    ASSERT_EQ(keptAlive.CountConnected(), kSlowCallers);
    EXPECT_TRUE(AnswersACall());
    EXPECT_EQ(keptAlive.WaitUntilClosed(Clock::now() + std::chrono::seconds(5)), kSlowCallers)
        << "idle after their answer, they are closed at the deadline too";
    EXPECT_EQ(keptAlive.CountReplies(), kSlowCallers);
}

TEST_F(SlowClients, NothingButTheHttpsPortAndTheProxyListens) {
    EXPECT_EQ(ListeningPorts(), (std::set<int>{running->GetPort(), ProxyPort()}));
}

TEST_F(SlowClients, AFileIsServedWhileAHandlerWorks) {
    test::WriteFile(options.downloads / "art/a.txt", "picture");
    std::promise<void> started;
    std::promise<void> finish;
    running->Answer("Slow.work", [&, finishing = finish.get_future().share()](const server::RpcCall&) {
        started.set_value();
        finishing.wait_for(std::chrono::seconds(10));
        return server::MakeObject({{"status", "done"}});
    });
    std::thread call([&] { Call("Slow.work", test::Params({})); });
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);

    const std::string file = Get("/art/a.txt", kGenerousDeadline);
    finish.set_value();
    call.join();
    EXPECT_EQ(file, "picture") << "the file came while the handler was still at work";
}

TEST_F(SlowClients, ARecordThatWouldPassTheSizeBoundIsRefusedAndKeptAsItWas) {
    const std::string player = NewPlayer();
    const auto save = [&](const std::string& name, std::size_t bytes) {
        Json::Value attributes;
        attributes["sessionId"] = "s1";
        attributes[name]["Value"]["S"] = std::string(bytes, 'x');
        return Result("User.setData", test::Params({player, attributes}));
    };
    const std::size_t half = server::Store::kLargestDocument / 2 + 1000;
    EXPECT_FALSE(save("first", half).isNull());
    EXPECT_TRUE(save("second", half).isNull()) << "two saves that make one record past the bound";
    EXPECT_TRUE(save("whole", server::Store::kLargestDocument).isNull());
    test::WriteFile(folder.Path() / "large", std::string(server::kLargestBody + 1, ' '));
    EXPECT_EQ(Get(kRpcPath, "-w ' %{http_code}' --data-binary @" + (folder.Path() / "large").string()), " 413")
        << "a body past its bound";

    Json::Value record;
    running->WithWorld([&](server::World& world) { record = world.store.Get(server::kPlayers, player); });
    EXPECT_EQ(record["first"]["S"].asString().size(), half);
    EXPECT_FALSE(record.isMember("second"));
    EXPECT_FALSE(save("third", 100).isNull()) << "a save within the bound";
}

} // namespace
