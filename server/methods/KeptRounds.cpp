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
constexpr char kKeptRounds[] = "keptRounds";
constexpr char kTakenRounds[] = "takenRounds";
constexpr char kKeptRoundRequest[] = "a kept round";
constexpr char kTakenRoundRequest[] = "a round taken back";
/// The page names each round and each taking itself; a name this long is no page's.
constexpr std::size_t kLongestKeptName = 64;
/// A round's reels, a face each, as the page draws them.
constexpr Json::ArrayIndex kMostKeptReels = 5;
constexpr std::int64_t kMostKeptFaces = 16;

std::string KeptName(const Json::Value& body, const char* member, const std::string& what, bool mayBeEmpty = false) {
    const std::string name = PageText(body, member, what);
    if ((name.empty() && !mayBeEmpty) || name.size() > kLongestKeptName) {
        throw Refusal(what + " without a fitting " + member);
    }
    return name;
}

std::string KeptKey(const Json::Value& body, const std::string& what) {
    return body["userID"].asString() + "|" + PageText(body, "machineName", what);
}

/// A round kept under its name, which a page sent again after a lost answer is answered as. A page keeps one round at
/// a time and takes back what was kept before it plays again: one kept before under another name is a round that its
/// page gave up as its answer never came, which never started, and goes.
Reply KeepRound(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, kKeptRoundRequest);
    const std::string round = KeptName(body, "round", kKeptRoundRequest);
    const std::int64_t wager = ReadCount(body["wager"], "the round's wager");
    const std::int64_t win = ReadCount(body["win"], "the round's win");
    if (wager < 1) throw Refusal("a kept round without a wager");
    const Json::Value& reels = body["reels"];
    if (!reels.isArray() || reels.size() > kMostKeptReels) throw Refusal("a kept round without its reels");
    Json::Value faces(Json::arrayValue);
    for (const Json::Value& face : reels) {
        const std::int64_t index = ReadCount(face, "a reel's face");
        if (index >= kMostKeptFaces) throw Refusal("a kept round with a face past the reels'");
        faces.append(static_cast<Json::Int64>(index));
    }
    const std::string key = KeptKey(body, kKeptRoundRequest);
    const Json::Value kept = world.store.Get(kKeptRounds, key);
    if (!kept.isNull() && kept["round"].asString() == round) {
        if (kept["wager"].asInt64() != wager || kept["win"].asInt64() != win) {
            throw Refusal("a kept round sent again with another outcome");
        }
        return {WriteJson(kept)};
    }
    const Json::Value answer = MakeObject({{"round", round}, {"wager", wager}, {"win", win}, {"reels", faces}});
    world.store.Put(kKeptRounds, key, answer);
    return {WriteJson(answer)};
}

/// Takes back the round kept under the name asked for, or, for no name, whatever is kept: the one taking has it, and
/// no later taking finds it, so that it is paid once. A taking is named by the page, and one sent again after a lost
/// answer is answered as it was; one that finds nothing is answered with no round.
Reply TakeRound(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, kTakenRoundRequest);
    const std::string claim = KeptName(body, "claim", kTakenRoundRequest);
    const std::string round = KeptName(body, "round", kTakenRoundRequest, true);
    const std::string key = KeptKey(body, kTakenRoundRequest);
    const Json::Value last = world.store.Get(kTakenRounds, key);
    if (!last.isNull() && last["claim"].asString() == claim) return {WriteJson(last)};
    const Json::Value kept = world.store.Get(kKeptRounds, key);
    Json::Value answer = MakeObject({{"claim", claim}, {"round", ""}});
    if (!kept.isNull() && (round.empty() || kept["round"].asString() == round)) {
        answer = kept;
        answer["claim"] = claim;
        world.store.Remove(kKeptRounds, key);
    }
    world.store.Put(kTakenRounds, key, answer);
    return {WriteJson(answer)};
}

} // namespace

void KeepPageRound(World& world, const std::string& player, const std::string& machine, const Json::Value& round) {
    world.store.Put(kKeptRounds, player + "|" + machine, round);
}

void RegisterKeptRounds(Registry& registry) {
    registry.AddRoute("/rounds/keep", KeepRound);
    registry.AddRoute("/rounds/take", TakeRound);
}

} // namespace server
