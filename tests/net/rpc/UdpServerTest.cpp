/*
 * Runs one UDP server and two clients in a single thread over loopback, in both framings. Both
 * requests are sent before the server reads, and each wait handles one datagram, so the test shows
 * that an answer goes to the socket its request came from.
 */
#include "net/rpc/UdpServer.h"

#include "net/rpc/CallbackMethod.h"
#include "net/rpc/UdpClient.h"

#include <gmock/gmock.h>

using Json::Rpc::EncapsulatedFormat;
using Json::Rpc::RpcMethod;
using Json::Rpc::UdpClient;
using Json::Rpc::UdpServer;

namespace {

// Long enough for a loaded machine; a wait ends as soon as the socket is ready.
constexpr std::uint32_t kUdpPatience = 5000;

struct Echo {
    // Returning the parameters unchanged lets the text "one" or "two" identify whose request was
    // answered.
    void Say(const Json::Value& params, Json::Value& response) { response["result"] = params; }
};

} // namespace

TEST(UdpServer, AnswersEachDatagramToItsSender) {
    for (const EncapsulatedFormat format : {EncapsulatedFormat::Raw, EncapsulatedFormat::Netstring}) {
        Echo echo;
        // Port 0 has the system choose a free port, so the clients are created after Bind, when
        // GetPort knows it.
        UdpServer server("127.0.0.1", 0);
        server.AddMethod(std::make_unique<RpcMethod<Echo>>(echo, &Echo::Say, "say"));
        server.SetEncapsulatedFormat(format);
        ASSERT_TRUE(server.Bind());

        UdpClient first("127.0.0.1", server.GetPort());
        UdpClient second("127.0.0.1", server.GetPort());
        for (UdpClient* client : {&first, &second}) {
            client->SetEncapsulatedFormat(format);
            ASSERT_TRUE(client->Connect());
        }
        ASSERT_GT(first.Send(R"({"jsonrpc":"2.0","id":1,"method":"say","params":"one"})"), 0);
        ASSERT_GT(second.Send(R"({"jsonrpc":"2.0","id":2,"method":"say","params":"two"})"), 0);
        server.WaitMessage(kUdpPatience);
        server.WaitMessage(kUdpPatience);

        std::string answer;
        // The answers are read in the reverse order of sending. Had they gone to the wrong client,
        // both the id and the text would differ.
        EXPECT_GT(second.Recv(answer), 0);
        EXPECT_EQ(answer, R"({"id":2,"jsonrpc":"2.0","result":"two"})");
        EXPECT_GT(first.Recv(answer), 0);
        EXPECT_EQ(answer, R"({"id":1,"jsonrpc":"2.0","result":"one"})");
    }
}
