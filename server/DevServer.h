#pragma once

#include "server/Request.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Json {
class Value;
}

namespace server {

struct RpcCall;
struct World;

/// The defaults are the checkout's and the build's own folders.
struct Options {
    Options();

    /// Empty keeps the players in memory.
    std::filesystem::path database;
    /// Holds "settings.json" and the game data under "data/".
    std::filesystem::path assets;
    /// What the file host serves.
    std::filesystem::path downloads;
    /// Holds "server.pem" and "server.key".
    std::filesystem::path certificates;
    /// Of the HTTPS listener; 0 picks a free one.
    int port = 0;
    /// How long a connection to the HTTPS port or the proxy has to send each request whole, head and body (and before
    /// its first, the proxy's CONNECT and the TLS handshake), from when it begins to wait for it; and how long a reply
    /// may wait for the client to take more of it. A connection that misses either is closed.
    std::chrono::milliseconds requestTimeout{10'000};
    /// Points this process's `https_proxy` at the server, so that libcurl reaches it under every host name. Start the
    /// server before any thread that reads the environment.
    bool routeClients = true;
    /// The app's package id, from which the key of reply digests is derived.
    std::string packageName = "com.sunnycove.casino";
};

enum class Fault {
    /// HTTP 500; the request is not carried out.
    Fail,
    /// The request is carried out, then the connection drops.
    Lose,
    /// The request is carried out, then its digest (or, without one, its body) is damaged.
    Corrupt,
    /// The reply comes `kFaultDelay` late.
    Delay,
    /// The request is carried out, and the reply waits for `ReleaseHeldReplies`.
    Hold,
    /// The request is not carried out; the reply is well signed, but its result is an array of junk.
    WrongShape,
    /// The request is not carried out; the reply has an "error" member.
    Refuse,
};

inline constexpr std::chrono::milliseconds kFaultDelay(1500);

/// All of the game's servers in one, over HTTPS on loopback. Every operation is safe on any thread.
///
/// A *name* is a JSON-RPC method ("User.getData") or, for any other request, a path ("/token").
class DevServer {
public:
    static constexpr int kAlways = -1;

    /// Starts serving on threads of its own. Throws `std::runtime_error` with one clear line when it cannot.
    explicit DevServer(const Options& options = {});
    ~DevServer();

    int GetPort() const;
    /// "https://127.0.0.1:PORT".
    std::string GetUrl() const;
    /// The value for `https_proxy`. Any host under "sunnycove.test" leads here through it, and no other leads anywhere.
    std::string GetProxyUrl() const;

    /// Applies to the next `count` requests of that name; "*" matches every name.
    void AddFault(Fault fault, const std::string& name, int count = 1);
    /// The requests that the faults added for exactly that name have struck: a fault that struck none tested nothing.
    int CountFaultedRequests(const std::string& name) const;
    void ClearFaults();
    void ReleaseHeldReplies();
    /// Whether a reply is being held back or delayed on purpose right now.
    bool IsHoldingReplies() const;
    /// While offline, connections through the proxy are refused and all others dropped.
    void SetOnline(bool online);

    /// Answers a method with this JSON text as its result, well signed, until further notice.
    void Answer(const std::string& method, const std::string& resultJson);
    void Answer(const std::string& method, std::function<Json::Value(const RpcCall&)> handler);
    /// Answers a name with exactly this HTTP reply.
    void AnswerRaw(const std::string& name, Reply reply);
    void ClearAnswer(const std::string& name);

    /// The requests of that name that have been dealt with, oldest first; "*" gives all.
    std::vector<Request> GetRequests(const std::string& name = "*") const;
    int CountRequests(const std::string& name) const;
    /// The JSON text of everything that a tracker ("analytics", "sales" or "errors") has accepted, item by item.
    std::vector<std::string> GetTracked(const std::string& tracker) const;
    /// Drops the requests, tracked items and log lines kept so far, which only tests read. The latest ten thousand of
    /// each kind are kept at most.
    void ForgetRecords();
    /// The TLS handshakes that the server has completed: in full, and those that resumed an earlier session.
    std::pair<long, long> CountHandshakes() const;

    /// Of the player with that key or, without one, of the player saved last. 0 for an unknown player.
    std::int64_t GetCoins(const std::string& playerKey = {});

    /// What a page's request to keep a round or to take one back did: the round as the answer told it, and how far it
    /// moved the coins of all players together.
    struct RoundBooking {
        std::string route;
        std::string machine;
        std::string round;
        std::int64_t wager = 0;
        std::int64_t win = 0;
        std::int64_t coins = 0;
    };
    /// How many bookings the method, or the family of methods, has made on this database: for the store's purchases,
    /// "InappPurchaseV2", whose validations of packs and of sales share their keys.
    int CountBookings(const std::string& family);
    /// The JSON text of each document of the collection, as the store keeps it, in the order of their keys.
    std::vector<std::string> GetDocuments(const std::string& collection);
    /// Every such request that the server has carried out on this database, oldest first, across restarts.
    std::vector<RoundBooking> GetRoundLedger();

    void AdvanceClock(std::chrono::seconds span);
    /// Replaces the system clock as the source of Unix seconds.
    void SetClockSource(std::function<std::int64_t()> source);
    void SetPackageName(const std::string& packageName);
    /// Reads or changes the players, the game data and the rest between requests. The data's stamps are taken again
    /// afterwards, so that clients fetch what the action changed.
    void WithWorld(const std::function<void(World&)>& action);

private:
    struct Parts;

    std::unique_ptr<Parts> parts;
};

} // namespace server
