/*
 * Takes each request from its caller's thread to a reply and back. Handle settles under `mutex`
 * which fault, preset answer or file applies, then lets go of it and has WorldThread run Respond,
 * CarryOut and Route under `worldMutex`, inside one store transaction. Back on the caller's thread
 * the reply is written out, the request is packed into the record, and a held or delayed reply
 * waits for Release. Handle and WorldThread do not hold the two mutexes together, so a slow
 * handler keeps nobody from planning faults or reading the record.
 */
#include "server/Dispatcher.h"

#include "server/Envelope.h"
#include "server/FileHost.h"
#include "server/ForgottenPlayers.h"

#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <thread>

namespace server {
namespace {

constexpr std::size_t kMostRecordedRequests = 10'000;
// Well-formed JSON, so that a reader gets past the parser and stumbles only over the shape.
constexpr char kJunk[] = R"([7,"junk",[],{"data":[true]}])";
/// The routes by which a page keeps its rounds and takes them back.
constexpr std::string_view kRoundRoutes = "/rounds/";

/// Every player's coins together: a page's request names its player by an id of the page's, not by the record's key.
std::int64_t AllCoins(Store& store) {
    // Only the difference between two of these sums is used: with 500 and 200 coins before a route
    // and 500 and 260 after it, the route brought 60, whichever player it was.
    std::int64_t coins = 0;
    for (const std::string& key : store.Keys(kPlayers)) {
        coins += ToInt64(Json::Path(".coins.N").resolve(store.Get(kPlayers, key)));
    }
    return coins;
}

// `coins` is the change that the route made, negative when it took coins. The row is written in
// the route's own transaction.
void AddToRoundLedger(Store& store, const Request& request, const Reply& reply, std::int64_t coins) {
    const std::optional<Json::Value> sent = ParseJson(request.body);
    const std::optional<Json::Value> answer = ParseJson(reply.body);
    if (!sent || !sent->isObject() || !answer || !answer->isObject()) return;
    // A taking that asks for whatever is kept learns the round's name from the answer.
    const std::string round =
        (*sent)["round"].asString().empty() ? (*answer)["round"].asString() : (*sent)["round"].asString();
    // Both values are const, so a missing member reads as null and is not added: it gives an empty
    // text or a zero here.
    store.Put(kRoundLedger, std::to_string(store.NextNumber(kRoundLedger)),
              MakeObject({{"route", request.path},
                          {"machine", (*sent)["machineName"].asString()},
                          {"round", round},
                          {"wager", (*answer)["wager"].asInt64()},
                          {"win", (*answer)["win"].asInt64()},
                          {"coins", coins}}));
}

// Spoils a finished reply. Changing the first digit keeps the digest's length but makes it wrong:
// "7f..." becomes "0f...", and "0a..." becomes "1a...". A "hashKey" inside the result text is not
// found by mistake, because its quotes are escaped there.
Reply Corrupt(Reply reply) {
    constexpr std::string_view kDigestMember = R"("hashKey":")";
    if (const std::size_t member = reply.body.find(kDigestMember); member != std::string::npos) {
        char& digit = reply.body[member + kDigestMember.size()];
        digit = digit == '0' ? '1' : '0';
    } else {
        // Without a digest the whole body is inverted: '{', 0x7B, becomes 0x84, which no longer
        // parses as JSON.
        for (char& byte : reply.body) byte = static_cast<char>(~byte);
    }
    return reply;
}

// Four bytes in the machine's own order, which Unpacker::Number copies back the same way. The
// number has to be below 2^32.
void PackNumber(std::string& packed, std::size_t number) {
    const auto value = static_cast<std::uint32_t>(number);
    packed.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length in front lets a text hold any byte, with no separator to escape: "abc" takes seven
// bytes, and an empty text four.
void PackText(std::string& packed, std::string_view text) {
    PackNumber(packed, text.size());
    packed.append(text);
}

void PackMap(std::string& packed, const std::map<std::string, std::string>& map) {
    PackNumber(packed, map.size());
    for (const auto& [key, value] : map) {
        PackText(packed, key);
        PackText(packed, value);
    }
}

/// A request as one text: its fields in turn, each text after its length and each map after its number of entries.
std::string Pack(const Request& request) {
    // Recorded reads the fields in this same order, so a change here needs one there. The name
    // comes first so that Recorded can pass over a request without unpacking the rest.
    std::string packed;
    PackText(packed, request.name);
    PackText(packed, request.path);
    PackText(packed, request.target);
    PackMap(packed, request.query);
    PackMap(packed, request.headers);
    PackText(packed, request.body);
    return packed;
}

// Reads back what Pack wrote. It checks no bounds, so the calls must follow the order of packing
// exactly, and the views that it gives last only as long as the packed text.
class Unpacker {
public:
    explicit Unpacker(std::string_view packed) : rest(packed) {}

    std::size_t Number() {
        std::uint32_t value = 0;
        // Copied rather than read through a pointer, as a number may start at any address after a
        // text of odd length.
        std::memcpy(&value, rest.data(), sizeof value);
        rest.remove_prefix(sizeof value);
        return value;
    }

    std::string_view Text() {
        const std::size_t length = Number();
        const std::string_view text = rest.substr(0, length);
        rest.remove_prefix(length);
        return text;
    }

    std::map<std::string, std::string> Map() {
        std::map<std::string, std::string> map;
        for (std::size_t entries = Number(); entries > 0; --entries) {
            std::string key(Text());
            // The key is read in a statement of its own: the order in which a call's arguments are
            // evaluated is not fixed, and key and value could change places.
            map.emplace(std::move(key), Text());
        }
        return map;
    }

private:
    std::string_view rest;
};

} // namespace

/// One thread that runs every handler in turn, with the world's lock held for each. Where the handler threads took
/// turns on the lock, a busy world handed it to a sleeping thread for every request, and the store's memory was spread
/// over the heaps of sixteen threads, each busy compressing, whose locks the handler then waited for.
class Dispatcher::WorldThread {
public:
    explicit WorldThread(std::mutex& worldMutex) : worldMutex(worldMutex), thread(&WorldThread::Serve, this) {}
    WorldThread(const WorldThread&) = delete;
    WorldThread& operator=(const WorldThread&) = delete;
    /// Runs what it has been given first.
    ~WorldThread() {
        {
            const std::scoped_lock lock(mutex);
            // Set under the mutex, so that Serve cannot miss it between testing its condition and
            // going to sleep.
            stopping = true;
        }
        woken.notify_one();
        thread.join();
    }

    /// Runs the work on the world's thread and waits for it; what it throws is thrown here.
    void Run(const std::function<void()>& work) {
        // The turn lives on this stack and only its address is queued. That holds because Run does
        // not return before Serve has marked it done.
        Turn turn;
        turn.work = &work;
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(&turn);
        }
        woken.notify_one();
        std::unique_lock lock(mutex);
        turn.finished.wait(lock, [&] { return turn.done; });
        if (turn.error) std::rethrow_exception(turn.error);
    }

private:
    // `error` and `done` change only under `mutex`. Each turn has its own condition, so finishing
    // one wakes just the caller who waits for it.
    struct Turn {
        const std::function<void()>* work = nullptr;
        std::exception_ptr error;
        bool done = false;
        std::condition_variable finished;
    };

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            woken.wait(lock, [this] { return stopping || !waiting.empty(); });
            // Awake with nothing waiting means stopping; turns still in the queue are run before
            // the thread ends.
            if (waiting.empty()) return;
            Turn& turn = *waiting.front();
            waiting.pop_front();
            // Let go while the work runs, so that other callers can queue up meanwhile.
            lock.unlock();
            std::exception_ptr error;
            try {
                const std::scoped_lock worldLock(worldMutex);
                (*turn.work)();
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            turn.error = error;
            turn.done = true;
            // Notified with the mutex still held: once it is free, Run may return and destroy the
            // turn together with this condition.
            turn.finished.notify_one();
        }
    }

    std::mutex& worldMutex;
    std::mutex mutex;
    std::condition_variable woken;
    std::deque<Turn*> waiting;
    bool stopping = false;
    // Last, because it starts Serve at once, which needs the members above to be built.
    std::thread thread;
};

Dispatcher::Dispatcher(const Options& options)
    : world(options), requests(kMostRecordedRequests), downloads(options.downloads),
      worldThread(std::make_unique<WorldThread>(worldMutex)) {
    // The world's thread already waits by now, but it looks into the registry only for work that
    // Handle gives it later.
    RegisterFamilies(registry);
}

// Defined here, where WorldThread is a complete type, as the unique_ptr needs to delete it.
Dispatcher::~Dispatcher() = default;

std::optional<Reply> Dispatcher::Handle(Request request) {
    // Read first, since faults and preset answers are looked up by this name.
    if (IsRpcPath(request.path)) request.name = ReadMethodName(request.body);

    std::unique_lock lock(mutex);
    // An offline request uses up no fault and is not recorded.
    if (!online) return std::nullopt;
    const std::optional<Fault> fault = TakeFault(request.name);
    const auto answered = answers.find(request.name);
    // A copy, because `answers` may change as soon as the mutex is let go.
    const std::optional<Registry::Route> answer =
        answered == answers.end() ? std::nullopt : std::optional<Registry::Route>(answered->second);
    // A file with a planned fault goes to the world's thread like any handler, so that Respond can
    // apply the fault.
    const bool isFile = !answer && !fault && IsFile(request);
    lock.unlock();

    std::optional<Reply> reply;
    if (isFile) {
        // The folder changes only between runs, so a file, large as it may be, holds up nobody.
        reply = ServeFile(downloads, request.path);
    } else {
        std::optional<Outcome> outcome;
        worldThread->Run([&] { outcome = Respond(request, fault, answer ? &*answer : nullptr); });
        // The outcome is empty only for Fault::Lose; the caller then gets no reply.
        if (outcome) reply = std::move(*outcome).Finish();
        if (reply && fault == Fault::Corrupt) reply = Corrupt(std::move(*reply));
    }

    lock.lock();
    // Recorded before any wait, so that a request whose reply is held can already be seen, and
    // also when its reply is lost.
    requests.Add(Pack(request));
    // Remembers the count of this moment, so that only a later Release frees the reply: one that
    // starts waiting at 3 goes on at 4. A flag would have to be reset, and could miss a waiter.
    const auto isReleased = [this, before = releaseCount] { return stopping || releaseCount != before; };
    if (fault == Fault::Hold || fault == Fault::Delay) {
        ++heldReplies;
        if (fault == Fault::Hold) released.wait(lock, isReleased);
        if (fault == Fault::Delay) released.wait_for(lock, kFaultDelay, isReleased);
        --heldReplies;
    }
    return reply;
}

// Takes no lock, while Handle adds to the record under `mutex`: the caller has to hold it.
std::vector<Request> Dispatcher::Recorded(const std::string& name) const {
    std::vector<Request> matches;
    requests.ForEach([&](std::string_view packed) {
        Unpacker fields(packed);
        const std::string_view recordedName = fields.Text();
        if (!Covers(name, recordedName)) return;
        Request request{.name = std::string(recordedName)};
        request.path = fields.Text();
        request.target = fields.Text();
        request.query = fields.Map();
        request.headers = fields.Map();
        request.body = fields.Text();
        matches.push_back(std::move(request));
    });
    return matches;
}

void Dispatcher::Release(bool forGood) {
    const std::scoped_lock lock(mutex);
    stopping |= forGood;
    ++releaseCount;
    released.notify_all();
}

// Needs `mutex` held. The first plan that covers the name and has strikes left wins: with "*" once
// before "login" twice, the first login meets the "*" plan and the next two the other. A spent
// plan stays in the list, with its `met` still readable.
std::optional<Fault> Dispatcher::TakeFault(const std::string& name) {
    for (PlannedFault& planned : faults) {
        if (planned.count == 0 || !Covers(planned.name, name)) continue;
        if (planned.count != DevServer::kAlways) --planned.count;
        ++planned.met;
        return planned.fault;
    }
    return std::nullopt;
}

Reply Dispatcher::Outcome::Finish() && {
    return reply ? std::move(*reply) : MakeResultReply(WriteJson(result), *frame);
}

std::optional<Dispatcher::Outcome> Dispatcher::Respond(const Request& request, std::optional<Fault> fault,
                                                       const Registry::Route* answer) {
    // Fail, Refuse and WrongShape answer without running the handler, so they book nothing.
    if (fault == Fault::Fail) return Reply{"<h1>Internal server error</h1>", 500, "text/html"};
    if (fault == Fault::Refuse) return Refuse(request, ErrorCode::Refused);
    if (fault == Fault::WrongShape) return IsRpcPath(request.path) ? MakeResultReply(kJunk, world) : Reply{kJunk};

    Outcome outcome = CarryOut(request, answer);
    // Dropped only after the handler has run and its transaction has ended, so a retry meets a
    // world that has already dealt with the request.
    if (fault == Fault::Lose) return std::nullopt;
    return outcome;
}

Dispatcher::Outcome Dispatcher::CarryOut(const Request& request, const Registry::Route* answer) {
    try {
        // Outcome has no default constructor, so an optional waits for the lambda to fill it.
        std::optional<Outcome> outcome;
        world.store.InTransaction([&] { outcome = Route(request, answer); });
        return std::move(*outcome);
    } catch (const Refusal& refusal) {
        world.Log(request.name + " refused: " + refusal.what());
        return Refuse(request, refusal.code, refusal.detail);
    } catch (const std::exception& error) {
        // The text of an unexpected error goes to the log only; the client hears just the code,
        // while a Refusal also passes on its detail.
        world.Log(request.name + " failed: " + error.what());
        return Refuse(request, ErrorCode::Internal);
    }
}

bool Dispatcher::IsFile(const Request& request) const {
    return !IsRpcPath(request.path) && !registry.FindRoute(request.path);
}

Dispatcher::Outcome Dispatcher::Route(const Request& request, const Registry::Route* answer) {
    // Run before anything else, so that preset answers and handlers alike see a world brought up
    // to date.
    for (const auto& step : registry.timedSteps) step(world);
    // A preset answer gets the request as it came: OpenCall's checks and the one for forgotten
    // players are skipped.
    if (answer) return (*answer)(request, world);
    if (IsRpcPath(request.path)) {
        const RpcCall call = OpenCall(request, world);
        if (!registry.methods.contains(request.name)) throw Refusal("no such method", ErrorCode::UnknownMethod);
        if (!registry.mayNameForgottenPlayers.contains(request.name)) RefuseForgottenPlayers(world, call.params);
        // The method runs first and the frame is taken after it, so the reply carries the world as
        // the method left it.
        return {registry.methods.at(request.name)(call), world};
    }
    if (const Registry::Route* route = registry.FindRoute(request.path)) {
        if (!request.path.starts_with(kRoundRoutes)) return (*route)(request, world);
        // Measured after the timed steps, and handlers run one at a time, so the difference is
        // this route's alone.
        const std::int64_t before = AllCoins(world.store);
        Outcome outcome = (*route)(request, world);
        if (outcome.reply) AddToRoundLedger(world.store, request, *outcome.reply, AllCoins(world.store) - before);
        return outcome;
    }
    // Reached only for a file with a planned fault; Handle serves the others itself.
    return ServeFile(downloads, request.path);
}

Reply Dispatcher::Refuse(const Request& request, ErrorCode code, const std::string& detail) const {
    if (IsRpcPath(request.path)) return MakeErrorReply(code, world, detail);
    return {WriteJson(MakeObject({{"error", ErrorMessage(code)}})), code == ErrorCode::Internal ? 500 : 400};
}

} // namespace server
