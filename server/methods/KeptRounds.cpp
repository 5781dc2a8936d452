// The in-house pages' rounds, kept by their game server from before their stake goes until their win is paid, so that
// a round cut off by the page's close or the game's end is settled, once, at the machine's next opening. The page
// decides the round's outcome with its bet and keeps it here (`/rounds/keep`) before it tells the app of the stake;
// it takes the round back (`/rounds/take`) just before it tells the app of the win, or at its next opening, where it
// asks for whatever is kept. A page that asks for it ("book") has its round's stake taken and its win paid here, once,
// as the round is kept, so that a round cut off at any moment, even one whose machine is never opened again, leaves
// the balance as the round left it; the app then only shows what the page tells. A page of an earlier make asks for
// nothing of the kind, as the app books its stake and win itself: its rounds change no coins here. A bingo room's
// buy-in keeps its card here as it takes the card's cost (`Bingo.cpp`).
//
// Every round kept is written down under "keptRoundBooks", keyed "player|machine|round": its "wager" and "win", the
// coins that its keeping took ("staked") and paid ("paid"), whether a page has taken it back to tell it ("told"), and
// whether it was withdrawn as one that never started ("withdrawn"), which gave back what its keeping booked.

#include "server/Bookings.h"
#include "server/PageRequests.h"
#include "server/PlayerRecord.h"
#include "server/World.h"

namespace server {
namespace {

/// The round that each player's page of each machine has kept, and what each took last.
constexpr char kKeptRounds[] = "keptRounds";
constexpr char kTakenRounds[] = "takenRounds";
constexpr char kKeptRoundRequest[] = "a kept round";
constexpr char kTakenRoundRequest[] = "a round taken back";
constexpr char kRoundBooks[] = "keptRoundBooks";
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

std::string BookKey(const std::string& keptKey, const std::string& round) { return keptKey + "|" + round; }

/// Takes the round's stake and pays its win, in the one transaction that keeps it.
void BookRound(World& world, const std::string& player, std::int64_t wager, std::int64_t win) {
    PlayerRecord record(world, player);
    if (record.Number("coins") < wager) throw Refusal("a kept round that the balance cannot pay");
    record.Add("coins", win - wager);
    record.Save();
}

/// Gives back what the round's keeping booked, once: a round that never started, which its page gave up.
void WithdrawRound(World& world, const std::string& player, const std::string& keptKey, const Json::Value& kept) {
    Json::Value books = world.store.Get(kRoundBooks, BookKey(keptKey, kept["round"].asString()));
    if (books.isNull() || books["withdrawn"].asBool() || books["told"].asBool()) return;
    PlayerRecord record(world, player);
    record.Add("coins", books["staked"].asInt64() - books["paid"].asInt64());
    record.Save();
    books["staked"] = 0;
    books["paid"] = 0;
    books["withdrawn"] = true;
    world.store.Put(kRoundBooks, BookKey(keptKey, kept["round"].asString()), books);
}

void MarkTold(World& world, const std::string& keptKey, const std::string& round) {
    Json::Value books = world.store.Get(kRoundBooks, BookKey(keptKey, round));
    if (books.isNull()) return;
    books["told"] = true;
    world.store.Put(kRoundBooks, BookKey(keptKey, round), books);
}

/// A round kept under its name, which a page sent again after a lost answer is answered as. A page keeps one round at
/// a time and takes back what was kept before it plays again: one kept before under another name is a round that its
/// page gave up as its answer never came, which never started, and goes, giving back what its keeping booked. A
/// round kept to be booked is refused when the balance cannot pay its stake, and then books nothing.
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
    const bool book = body["book"].isBool() && body["book"].asBool();
    const std::string player = body["userID"].asString();
    const std::string key = KeptKey(body, kKeptRoundRequest);
    const Json::Value kept = world.store.Get(kKeptRounds, key);
    if (!kept.isNull() && kept["round"].asString() == round) {
        if (kept["wager"].asInt64() != wager || kept["win"].asInt64() != win || kept["booked"].asBool() != book) {
            throw Refusal("a kept round sent again with another outcome");
        }
        return {WriteJson(kept)};
    }
    // A name kept before, taken back or withdrawn since, is that round sent again: it is booked once.
    if (!world.store.Get(kRoundBooks, BookKey(key, round)).isNull()) throw Refusal("a kept round sent again late");
    if (!kept.isNull()) WithdrawRound(world, player, key, kept);
    if (book) BookRound(world, player, wager, win);
    Json::Value answer = MakeObject({{"round", round}, {"wager", wager}, {"win", win}, {"reels", faces}});
    if (book) answer["booked"] = true;
    world.store.Put(kKeptRounds, key, answer);
    world.store.Put(kRoundBooks, BookKey(key, round),
                    MakeObject({{"player", player},
                                {"machineName", body["machineName"]},
                                {"round", round},
                                {"wager", wager},
                                {"win", win},
                                {"staked", book ? wager : 0},
                                {"paid", book ? win : 0},
                                {"told", false},
                                {"withdrawn", false}}));
    return {WriteJson(answer)};
}

/// Takes back the round kept under the name asked for, or, for no name, whatever is kept: the one taking has it, and
/// no later taking finds it, so that it is paid once. A taking is named by the page, and one sent again after a lost
/// answer is answered as it was; one that finds nothing is answered with no round. A page whose keeping was never
/// answered withdraws ("withdraw") the round under its name, which never started: what its keeping booked is given
/// back. A round taken to be told cannot be withdrawn any more.
Reply TakeRound(const Request& request, World& world) {
    const Json::Value body = OpenPageRequest(request, world, kTakenRoundRequest);
    const std::string claim = KeptName(body, "claim", kTakenRoundRequest);
    const std::string round = KeptName(body, "round", kTakenRoundRequest, true);
    const std::string key = KeptKey(body, kTakenRoundRequest);
    const Json::Value last = world.store.Get(kTakenRounds, key);
    if (!last.isNull() && last["claim"].asString() == claim) return {WriteJson(last)};
    const Json::Value kept = world.store.Get(kKeptRounds, key);
    Json::Value answer = MakeObject({{"claim", claim}, {"round", ""}});
    const bool withdraw = body["withdraw"].isBool() && body["withdraw"].asBool();
    if (withdraw && round.empty()) throw Refusal("a round withdrawn without its name");
    if (!kept.isNull() && (round.empty() || kept["round"].asString() == round)) {
        answer = kept;
        answer["claim"] = claim;
        world.store.Remove(kKeptRounds, key);
        if (withdraw) {
            WithdrawRound(world, body["userID"].asString(), key, kept);
            answer["withdrawn"] = true;
        } else {
            MarkTold(world, key, kept["round"].asString());
        }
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
