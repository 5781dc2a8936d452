#pragma once

#include "server/DevServer.h"
#include "server/Json.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <optional>

namespace test {

/// A development server on a database of its own, reached through the curl command so that nothing of the game's own
/// client is involved.
class ServerTest : public testing::Test {
protected:
    static constexpr char kRpcPath[] = "/jsonrpc/v5/";

    ServerTest();

    /// Starts the server anew on the same database.
    virtual void Restart();

    /// The body, or "curl failed".
    std::string Run(const std::string& arguments) const;
    std::string Get(const std::string& path, const std::string& arguments = "") const;
    std::string Post(const std::string& path, const std::string& body, const std::string& header = "X-None:") const;

    /// Sends a JSON-RPC call with these parameters and the closing null, as the client does; returns the whole reply.
    /// The client names its player in the query too ("blob_id"), which only a few methods read.
    Json::Value Call(const std::string& method, const Json::Value& params, const std::string& blobId = "") const;
    /// The result of a call, parsed; null when the server refused it.
    Json::Value Result(const std::string& method, const Json::Value& params, const std::string& blobId = "") const;
    /// The parameter as the client signs it with the time, which is the server's own by default.
    std::string Sign(const Json::Value& payload, std::optional<std::int64_t> time = {}) const;
    /// The app secret, which signs the client's parameters and digests.
    std::string Secret() const;
    /// The key that a new player gets when the game first starts on a device.
    std::string NewPlayer() const;
    std::int64_t Coins(const std::string& playerKey) const { return running->GetCoins(playerKey); }
    std::int64_t Now() const;
    /// What the server has logged since it started or forgot its records.
    std::vector<std::string> Log() const;

    TemporaryDirectory folder;
    server::Options options;
    // Reading the world takes its lock, which a reading helper may do too.
    mutable std::optional<server::DevServer> running;
};

/// An array of the values, for `Call`.
Json::Value Params(std::initializer_list<Json::Value> values);

} // namespace test
