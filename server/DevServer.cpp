/*
 * Gives a test or host program control over a running server: faults, canned answers, recorded
 * requests, the clock and the stored data. The listener passes each request to the dispatcher, and
 * the methods here reach the same dispatcher from outside under one of two locks. Locked guards
 * faults, answers, request records and the online flag; WorldLocked guards the world with its
 * store, trackers and log. Changes made through WithWorld also renew the data's stamps.
 */
#include "server/DevServer.h"

#include "server/Dispatcher.h"
#include "server/Envelope.h"
#include "server/Listener.h"

#include <algorithm>
#include <cstdlib>

namespace server {

struct DevServer::Parts {
    // The handler captures this, so a Parts must stay at one address; DevServer keeps it behind a
    // unique_ptr.
    explicit Parts(const Options& options)
        : dispatcher(options), listener(options.certificates, options.port, options.requestTimeout,
                                        [this](Request request) { return dispatcher.Handle(std::move(request)); }) {}

    /// Runs the action with the dispatcher's faults, answers and records to itself.
    template <class Action>
    auto Locked(Action action) {
        const std::scoped_lock lock(dispatcher.mutex);
        // The plain auto return type yields a value, never a reference, so a getter's result is a
        // copy that stays usable after the lock is released. WorldLocked works the same way.
        return action(dispatcher);
    }

    /// Runs the action with the world to itself, between handlers.
    template <class Action>
    auto WorldLocked(Action action) {
        const std::scoped_lock lock(dispatcher.worldMutex);
        return action(dispatcher.world);
    }

    void SetAnswer(const std::string& name, Registry::Route answer) {
        // There is one answer per name: a new one replaces the old, whether it came from Answer or
        // AnswerRaw.
        Locked([&](Dispatcher& locked) { locked.answers[name] = std::move(answer); });
    }

    // Must stay declared before the listener. Members are destroyed in reverse order, so the
    // listener, whose handler calls the dispatcher, goes first.
    Dispatcher dispatcher;
    Listener listener;
};

DevServer::DevServer(const Options& options) : parts(std::make_unique<Parts>(options)) {
    if (!options.routeClients) return;
    // Set only after Parts exists, because with port 0 the real port is known only once the
    // listener is up. An existing value is overwritten.
    setenv("https_proxy", GetProxyUrl().c_str(), 1);
    setenv("no_proxy", "127.0.0.1,localhost", 1);
}

// Releases held replies while the dispatcher and the listener both still exist; the members are
// destroyed after this body.
DevServer::~DevServer() { parts->dispatcher.Release(true); }

int DevServer::GetPort() const { return parts->listener.GetPort(); }

std::string DevServer::GetUrl() const { return "https://127.0.0.1:" + std::to_string(GetPort()); }

std::string DevServer::GetProxyUrl() const {
    return "http://127.0.0.1:" + std::to_string(parts->listener.GetProxyPort());
}

void DevServer::AddFault(Fault fault, const std::string& name, int count) {
    parts->Locked([&](Dispatcher& dispatcher) { dispatcher.faults.push_back({fault, name, count}); });
}

int DevServer::CountFaultedRequests(const std::string& name) const {
    return parts->Locked([&](const Dispatcher& dispatcher) {
        int met = 0;
        for (const Dispatcher::PlannedFault& planned : dispatcher.faults) {
            // The counts live in the planned faults themselves, so ClearFaults drops them too;
            // read them first. Faults added under "*" are counted only when "*" is asked for, not
            // under the names they struck.
            if (planned.name == name) met += planned.met;
        }
        return met;
    });
}

void DevServer::ClearFaults() {
    parts->Locked([](Dispatcher& dispatcher) { dispatcher.faults.clear(); });
}

void DevServer::ReleaseHeldReplies() { parts->dispatcher.Release(false); }

bool DevServer::IsHoldingReplies() const {
    return parts->Locked([](const Dispatcher& dispatcher) { return dispatcher.heldReplies > 0; });
}

void DevServer::SetOnline(bool online) {
    parts->listener.SetProxyOpen(online);
    parts->Locked([&](Dispatcher& dispatcher) { dispatcher.online = online; });
}

void DevServer::Answer(const std::string& method, const std::string& resultJson) {
    parts->SetAnswer(method, [resultJson](const Request& request, World& world) {
        // The opened call is not used, but a request on which OpenCall throws does not get the
        // canned result.
        OpenCall(request, world);
        return MakeResultReply(resultJson, world);
    });
}

void DevServer::Answer(const std::string& method, std::function<Json::Value(const RpcCall&)> handler) {
    parts->SetAnswer(method, [handler = std::move(handler)](const Request& request, World& world) {
        return MakeResultReply(WriteJson(handler(OpenCall(request, world))), world);
    });
}

void DevServer::AnswerRaw(const std::string& name, Reply reply) {
    // Sends a copy of the reply each time, without opening the call or going through
    // MakeResultReply.
    parts->SetAnswer(name, [reply = std::move(reply)](const Request&, World&) { return reply; });
}

void DevServer::ClearAnswer(const std::string& name) {
    parts->Locked([&](Dispatcher& dispatcher) { dispatcher.answers.erase(name); });
}

std::vector<Request> DevServer::GetRequests(const std::string& name) const {
    return parts->Locked([&](const Dispatcher& dispatcher) { return dispatcher.Recorded(name); });
}

// Copies all matching requests just to count them, so it costs as much as GetRequests.
int DevServer::CountRequests(const std::string& name) const { return static_cast<int>(GetRequests(name).size()); }

std::vector<std::string> DevServer::GetTracked(const std::string& tracker) const {
    return parts->WorldLocked([&](const World& world) {
        const auto kept = world.tracked.find(tracker);
        return kept == world.tracked.end() ? std::vector<std::string>() : kept->second.All();
    });
}

void DevServer::ForgetRecords() {
    // The two locks are taken one after the other and never together, so no locking order between
    // them arises here.
    parts->Locked([](Dispatcher& dispatcher) { dispatcher.ForgetRequests(); });
    parts->WorldLocked([](World& world) {
        world.tracked.clear();
        world.log.clear();
    });
}

std::pair<long, long> DevServer::CountHandshakes() const {
    const Listener::Handshakes handshakes = parts->listener.CountHandshakes();
    return {handshakes.full, handshakes.resumed};
}

std::int64_t DevServer::GetCoins(const std::string& playerKey) {
    return parts->WorldLocked([&](World& world) {
        Store& store = world.store;
        const std::vector<std::string> keys = store.Keys(kPlayers);
        // Without a key the last one listed is taken. If there are no players, the empty key is
        // looked up and the path finds no coins.
        const Json::Value record = store.Get(kPlayers, playerKey.empty() && !keys.empty() ? keys.back() : playerKey);
        return ToInt64(Json::Path(".coins.N").resolve(record));
    });
}

int DevServer::CountBookings(const std::string& family) {
    return parts->WorldLocked([&](World& world) {
        // The prefix is built as KeyOf builds it. With the line break included, "Shop" does not
        // count the bookings of "ShopV2".
        const std::string prefix = family + "\n";
        const std::vector<std::string> keys = world.store.Keys(kBookings);
        return static_cast<int>(
            std::count_if(keys.begin(), keys.end(), [&](const std::string& key) { return key.starts_with(prefix); }));
    });
}

std::vector<std::string> DevServer::GetDocuments(const std::string& collection) {
    return parts->WorldLocked([&](World& world) {
        std::vector<std::string> documents;
        for (const std::string& key : world.store.Keys(collection)) {
            documents.push_back(WriteJson(world.store.Get(collection, key)));
        }
        return documents;
    });
}

std::vector<DevServer::RoundBooking> DevServer::GetRoundLedger() {
    return parts->WorldLocked([](World& world) {
        std::vector<std::pair<std::int64_t, RoundBooking>> numbered;
        for (const std::string& key : world.store.Keys(kRoundLedger)) {
            const Json::Value entry = world.store.Get(kRoundLedger, key);
            numbered.push_back({std::stoll(key),
                                {entry["route"].asString(), entry["machine"].asString(), entry["round"].asString(),
                                 entry["wager"].asInt64(), entry["win"].asInt64(), entry["coins"].asInt64()}});
        }
        // Keys are numbers kept as text, and as text "10" sorts before "9". Sorting by the parsed
        // number restores the order of booking; the numbers are then dropped.
        std::sort(numbered.begin(), numbered.end(),
                  [](const auto& one, const auto& other) { return one.first < other.first; });
        std::vector<RoundBooking> ledger;
        for (auto& [number, booking] : numbered) ledger.push_back(std::move(booking));
        return ledger;
    });
}

void DevServer::AdvanceClock(std::chrono::seconds span) {
    // Spans add up: advancing by 60 and then by 30 seconds leaves the offset 90 higher.
    WithWorld([&](World& world) { world.clockOffset += span.count(); });
}

void DevServer::SetClockSource(std::function<std::int64_t()> source) {
    WithWorld([&](World& world) { world.clockSource = std::move(source); });
}

void DevServer::SetPackageName(const std::string& packageName) {
    WithWorld([&](World& world) { world.packageName = packageName; });
}

void DevServer::WithWorld(const std::function<void(World&)>& action) {
    parts->WorldLocked([&](World& world) {
        action(world);
        // Done under the same lock as the action, so no other holder of the world's lock sees
        // changed data with old stamps. A method that changes what clients fetch should go through
        // here and not call WorldLocked directly.
        world.data.ForgetStamps();
    });
}

} // namespace server
