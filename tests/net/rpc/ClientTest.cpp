/*
 * Checks on loopback that the RPC clients give up their sockets when closed, reconnected or
 * destroyed, and hold none after a failed connect.
 */
#include "net/rpc/TcpClient.h"
#include "net/rpc/TcpServer.h"
#include "net/rpc/UdpClient.h"

#include <fcntl.h>
#include <gmock/gmock.h>

using Json::Rpc::TcpClient;
using Json::Rpc::TcpServer;
using Json::Rpc::UdpClient;

namespace {

// F_GETFD fails on a number that is not an open descriptor, so a socket can be probed after its
// client is gone.
bool IsOpen(int descriptor) { return fcntl(descriptor, F_GETFD) != -1; }

} // namespace

TEST(Client, ClosesItsSocketWhenClosedOrDestroyed) {
    // Port 0 lets the system choose a free port, which GetPort then reports.
    TcpServer server("127.0.0.1", 0);
    ASSERT_TRUE(server.Bind());
    ASSERT_TRUE(server.Listen());

    int descriptor = -1;
    {
        TcpClient client("127.0.0.1", server.GetPort());
        ASSERT_TRUE(client.Connect());
        descriptor = client.GetSocket();
        EXPECT_TRUE(IsOpen(descriptor));
    }
    EXPECT_FALSE(IsOpen(descriptor));

    UdpClient client("127.0.0.1", server.GetPort());
    ASSERT_TRUE(client.Connect());
    descriptor = client.GetSocket();
    // Connecting again replaces the socket rather than leaking it: the old number is closed, or taken by the new one.
    ASSERT_TRUE(client.Connect());
    EXPECT_TRUE(!IsOpen(descriptor) || descriptor == client.GetSocket());
    descriptor = client.GetSocket();
    client.Close();
    EXPECT_EQ(client.GetSocket(), -1);
    EXPECT_FALSE(IsOpen(descriptor));
}

TEST(Client, ConnectsToNothingWithoutAnAddressAPortOrAListener) {
    // Bound but never listening, so its port is real and yet refuses TCP connections.
    TcpServer silent("127.0.0.1", 0);
    ASSERT_TRUE(silent.Bind());
    const std::pair<std::string, std::uint16_t> kPeers[] = {
        {"", 80}, {"127.0.0.1", 0}, {"127.0.0.1", silent.GetPort()}};
    for (const auto& [address, port] : kPeers) {
        TcpClient client(address, port);
        EXPECT_FALSE(client.Connect()) << address << ':' << port;
        EXPECT_EQ(client.GetSocket(), -1);
    }
}
