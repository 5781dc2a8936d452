// The in-house pages' rounds, kept by their game server from before their stake goes until their win is paid, so that
// a round cut off by the page's close or the game's end is settled, once, at the machine's next opening. The page
// decides the round's outcome with its bet and keeps it here (`/rounds/keep`) before it tells the app of the stake;
// it takes the round back (`/rounds/take`) just before it tells the app of the win, or at its next opening, where it
// asks for whatever is kept. Neither route changes coins: the app books the stake and the win that the page tells it.
// A bingo room's buy-in keeps its card here as it takes the card's cost (`Bingo.cpp`).

#include "server/Bookings.h"
#include "server/PageRequests.h"
#include "server/World.h"

namespace server {
namespace {

/// The round that each player's page of each machine has kept, and what each took last.
constexpr char kKept[] = "keptRounds";
constexpr char kTaken[] = "takenRounds";
constexpr char kKeepRequest[] = "a kept round";
constexpr char kTakeRequest[] = "a round taken back";
/// The page names each round and each taking itself; a name this long is no page's.
constexpr std::size_t kLongestName = 64;
/// A round's reels, a face each, as the page draws them.
constexpr Json::ArrayIndex kMostReels = 5;
constexpr std::int64_t kMostFaces = 16;

std::string Name(const Json::Value& body, const char* member, const std::string& what, bool mayBeEmpty = false) {
    const std::string name = PageText(body, member, what);
    if ((name.empty() && !mayBeEmpty) || name.size() > kLongestName) {
        throw Refusal(what + " without a fitting " + member);
    }
    return name;
}

std::string KeyOf(const Json::Value& body, const std::string& what) {
    return body["userID"].asString() + "|" + PageText(body, "machineName", what);
}

/// A round kept under its name, which a page sent again after a lost answer is answered as. A page keeps one round at
/// a time and takes back what was kept before it plays again: one kept before under another name is a round that its
/// page gave up as its answer never came, which never started, and goes.
Reply Keep(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, kKeepRequest);
    const std::string round = Name(body, "round", kKeepRequest);
    const std::int64_t wager = ReadCount(body["wager"], "the round's wager");
    const std::int64_t win = ReadCount(body["win"], "the round's win");
    if (wager < 1) throw Refusal("a kept round without a wager");
    const Json::Value& reels = body["reels"];
    if (!reels.isArray() || reels.size() > kMostReels) throw Refusal("a kept round without its reels");
    Json::Value faces(Json::arrayValue);
    for (const Json::Value& face : reels) {
        const std::int64_t index = ReadCount(face, "a reel's face");
        if (index >= kMostFaces) throw Refusal("a kept round with a face past the reels'");
        faces.append(static_cast<Json::Int64>(index));
    }
    const std::string key = KeyOf(body, kKeepRequest);
    const Json::Value kept = world.store.Get(kKept, key);
    if (!kept.isNull() && kept["round"].asString() == round) {
        if (kept["wager"].asInt64() != wager || kept["win"].asInt64() != win) {
            throw Refusal("a kept round sent again with another outcome");
        }
        return {WriteJson(kept)};
    }
    const Json::Value answer = MakeObject({{"round", round}, {"wager", wager}, {"win", win}, {"reels", faces}});
    world.store.Put(kKept, key, answer);
    return {WriteJson(answer)};
}

/// Takes back the round kept under the name asked for, or, for no name, whatever is kept: the one taking has it, and
/// no later taking finds it, so that it is paid once. A taking is named by the page, and one sent again after a lost
/// answer is answered as it was; one that finds nothing is answered with no round.
Reply Take(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, kTakeRequest);
    const std::string claim = Name(body, "claim", kTakeRequest);
    const std::string round = Name(body, "round", kTakeRequest, true);
    const std::string key = KeyOf(body, kTakeRequest);
    const Json::Value last = world.store.Get(kTaken, key);
    if (!last.isNull() && last["claim"].asString() == claim) return {WriteJson(last)};
    const Json::Value kept = world.store.Get(kKept, key);
    Json::Value answer = MakeObject({{"claim", claim}, {"round", ""}});
    if (!kept.isNull() && (round.empty() || kept["round"].asString() == round)) {
        answer = kept;
        answer["claim"] = claim;
        world.store.Remove(kKept, key);
    }
    world.store.Put(kTaken, key, answer);
    return {WriteJson(answer)};
}

} // namespace

void KeepPageRound(World& world, const std::string& player, const std::string& machine, const Json::Value& round) {
    world.store.Put(kKept, player + "|" + machine, round);
}

void RegisterKeptRounds(Registry& registry) {
    registry.AddRoute("/rounds/keep", Keep);
    registry.AddRoute("/rounds/take", Take);
}

} // namespace server
