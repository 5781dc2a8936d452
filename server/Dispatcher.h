#pragma once

#include "server/DevServer.h"
#include "server/Envelope.h"
#include "server/KeptTexts.h"
#include "server/Registry.h"

#include <condition_variable>
#include <memory>
#include <mutex>

namespace server {

/// Takes each request to its handler, applying the faults and answers that have been set up. The handlers, which read
/// and change the world, run one at a time on the world's own thread, each in a transaction of the store, so that every
/// booking is made once; files, and the faults' waits, go on beside them.
class Dispatcher {
public:
    struct PlannedFault {
        Fault fault;
        std::string name;
        int count;
        /// The requests that it has struck so far.
        int met = 0;
    };

    explicit Dispatcher(const Options& options);
    ~Dispatcher();

    /// Nothing drops the connection. Locks each mutex in turn.
    std::optional<Reply> Handle(Request request);
    /// Lets go of the replies that are held or delayed now, and with `forGood` of all later ones. Locks.
    void Release(bool forGood);

    /// Guards `world`, and is held while a handler runs.
    std::mutex worldMutex;
    World world;

    /// Guards everything else public, and is never held while a handler runs.
    std::mutex mutex;
    bool online = true;
    std::vector<PlannedFault> faults;
    /// By name; these come before the registry's handlers.
    std::map<std::string, Registry::Route> answers;
    /// The latest requests of that name that have been dealt with, oldest first; "*" gives all.
    std::vector<Request> Recorded(const std::string& name) const;
    void ForgetRequests() { requests.Clear(); }
    /// Replies being held back or delayed on purpose right now.
    int heldReplies = 0;

private:
    /// What a handler leaves: a whole reply, or a method's result with what its reply carries of the world, which is
    /// written and signed once the world has been let go, so that the next handler need not wait for it.
    struct Outcome {
        Outcome(Reply reply) : reply(std::move(reply)) {}
        Outcome(Json::Value result, const World& world) : result(std::move(result)), frame(world) {}

        Reply Finish() &&;

        std::optional<Reply> reply;
        Json::Value result;
        std::optional<ReplyFrame> frame;
    };

    std::optional<Fault> TakeFault(const std::string& name);
    /// These three run with the world's lock held.
    std::optional<Outcome> Respond(const Request& request, std::optional<Fault> fault, const Registry::Route* answer);
    Outcome CarryOut(const Request& request, const Registry::Route* answer);
    Outcome Route(const Request& request, const Registry::Route* answer);
    /// Whether the request asks for a file of the downloads' folder.
    bool IsFile(const Request& request) const;
    Reply Refuse(const Request& request, ErrorCode code, const std::string& detail = {}) const;

    /// The latest requests, each packed into one text.
    KeptTexts requests;
    Registry registry;
    std::filesystem::path downloads;
    std::condition_variable released;
    int releaseCount = 0;
    bool stopping = false;
    /// Runs the handlers. Last, so that it ends first.
    class WorldThread;
    std::unique_ptr<WorldThread> worldThread;
};

/// Whether a name that may be "*" covers a request's.
inline bool Covers(std::string_view pattern, std::string_view name) { return pattern == "*" || pattern == name; }

} // namespace server
