/*
 * Runs a TCP server and client in one thread over loopback, with matching and mismatched framing.
 * The server makes progress only inside WaitMessage, so the test calls it once for each event it
 * expects: the connection, the request and the close. The client sends before the server has
 * accepted, which works because the listening socket queues the connection.
 */
#include "net/rpc/TcpServer.h"

#include "net/rpc/CallbackMethod.h"
#include "net/rpc/TcpClient.h"

#include <gmock/gmock.h>

using Json::Rpc::EncapsulatedFormat;
using Json::Rpc::RpcMethod;
using Json::Rpc::TcpClient;
using Json::Rpc::TcpServer;

namespace {

// Long enough for a loaded machine; a wait ends as soon as the socket is ready.
constexpr std::uint32_t kPatience = 5000;
constexpr const char* kCall = R"({"jsonrpc":"2.0","id":1,"method":"add","params":[2,3]})";
constexpr const char* kSum = R"({"id":1,"jsonrpc":"2.0","result":5})";
constexpr const char* kUnreadable = R"({"error":{"code":-32700,"message":"Parse error."},"id":null,"jsonrpc":"2.0"})";

struct Adder {
    void Add(const Json::Value& params, Json::Value& response) {
        response["result"] = params[0].asInt() + params[1].asInt();
    }
};

} // namespace

TEST(TcpServer, AnswersAClientOnLoopbackInEitherFraming) {
    struct Row {
        EncapsulatedFormat server;
        EncapsulatedFormat client;
        std::string answer;
        std::string error;
        ssize_t received;
    };
    // The received sizes follow from the texts. The sum is 35 characters, so "35:", the text and a
    // comma make 39 bytes, and the 76 characters of the parse error make 80 in the same way.
    const Row kRows[] = {
        {EncapsulatedFormat::Raw, EncapsulatedFormat::Raw, kSum, "", 35},
        {EncapsulatedFormat::Netstring, EncapsulatedFormat::Netstring, kSum, "", 39},
        // Read raw, the answer shows its frame; sent raw, the request is unreadable to a server that wants frames.
        {EncapsulatedFormat::Netstring, EncapsulatedFormat::Raw, "76:" + std::string(kUnreadable) + ",",
         "netstring: missing ',' character\n", 80},
    };
    for (const Row& row : kRows) {
        // The method keeps using this object, so it is declared before the server and outlives it.
        Adder adder;
        // Port 0 lets the system choose a free port, which GetPort reports after Bind.
        TcpServer server("127.0.0.1", 0);
        server.AddMethod(std::make_unique<RpcMethod<Adder>>(adder, &Adder::Add, "add"));
        server.SetEncapsulatedFormat(row.server);
        ASSERT_TRUE(server.Bind());
        ASSERT_TRUE(server.Listen());
        ASSERT_NE(server.GetPort(), 0);

        TcpClient client("127.0.0.1", server.GetPort());
        client.SetEncapsulatedFormat(row.client);
        ASSERT_TRUE(client.Connect());
        ASSERT_GT(client.Send(kCall), 0);
        testing::internal::CaptureStderr();
        // The first wait accepts the connection, and the second reads the request and answers it.
        server.WaitMessage(kPatience);
        EXPECT_EQ(server.GetClients().size(), 1U);
        server.WaitMessage(kPatience);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), row.error);

        std::string answer;
        EXPECT_EQ(client.Recv(answer), row.received);
        EXPECT_EQ(answer, row.answer);

        client.Close();
        // A third wait lets the server notice the close and drop the client from its list.
        server.WaitMessage(kPatience);
        EXPECT_TRUE(server.GetClients().empty());
    }
}
