#include "server/DevServer.h"
#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"

#include <gmock/gmock.h>

using namespace server;

namespace {

constexpr char kKeeper[] = "player7";
constexpr char kKenoCove[] = "K_KenoCove";

/// The in-house pages' game server, asked as a page asks it through the page server: signed as the pages sign.
class KeptRounds : public testing::Test {
protected:
    KeptRounds() : world(options) {
        RegisterFamilies(registry);
        CreatePlayer(world, kKeeper);
        PlayerRecord record(world, kKeeper);
        record.SetNumber("coins", 5000);
        record.Save();
    }

    std::string Signed(Json::Value body, const std::string& machine = kKenoCove, std::string salt = {}) {
        body["userID"] = kKeeper;
        body["machineName"] = machine;
        if (salt.empty()) salt = world.Setting("webMessageSalt");
        const std::string text = WriteJson(body);
        const std::string digest = Md5(machine + "|" + text + "|" + kKeeper + salt);
        return text.substr(0, text.size() - 1) + R"(,"hashValue":")" + digest + R"("})";
    }

    /// The reply, or an "error" member with the refusal.
    Json::Value Ask(const std::string& path, const std::string& body) {
        const Request request{.name = path, .path = path, .body = body};
        try {
            Reply reply;
            world.store.InTransaction([&] { reply = registry.routes.at(path)(request, world); });
            return *ParseJson(reply.body);
        } catch (const Refusal& refusal) {
            return MakeObject({{"error", refusal.what()}});
        }
    }

    Json::Value Keep(const Json::Value& round, const Json::Value& wager, const Json::Value& win,
                     const std::string& machine = kKenoCove) {
        Json::Value reels(Json::arrayValue);
        for (int face : {1, 1, 3}) reels.append(face);
        return Ask("/rounds/keep",
                   Signed(MakeObject({{"round", round}, {"wager", wager}, {"win", win}, {"reels", reels}}), machine));
    }

    Json::Value Take(const std::string& claim, const std::string& round, const std::string& machine = kKenoCove) {
        return Ask("/rounds/take", Signed(MakeObject({{"claim", claim}, {"round", round}}), machine));
    }

    /// A round kept by a page that has its game server book it, as the pages of today do.
    Json::Value KeepBooked(const std::string& round, std::int64_t wager, std::int64_t win) {
        Json::Value reels(Json::arrayValue);
        for (int face : {2, 2, 0}) reels.append(face);
        return Ask(
            "/rounds/keep",
            Signed(MakeObject({{"round", round}, {"wager", wager}, {"win", win}, {"reels", reels}, {"book", true}})));
    }

    Json::Value Withdraw(const std::string& claim, const std::string& round) {
        return Ask("/rounds/take", Signed(MakeObject({{"claim", claim}, {"round", round}, {"withdraw", true}})));
    }

    /// "STAKED PAID told|untold[ withdrawn]", as the server's books hold the round.
    std::string Books(const std::string& round) {
        const Json::Value books =
            world.store.Get("keptRoundBooks", std::string(kKeeper) + "|" + kKenoCove + "|" + round);
        if (books.isNull()) return "none";
        return std::to_string(books["staked"].asInt64()) + " " + std::to_string(books["paid"].asInt64()) +
               (books["told"].asBool() ? " told" : " untold") + (books["withdrawn"].asBool() ? " withdrawn" : "");
    }

    std::int64_t Coins() { return PlayerRecord(world, kKeeper).Number("coins"); }

    Options options;
    World world;
    Registry registry;
};

// A round kept before its stake goes is handed to one taking only: the next opening's, or the page's own before it
// pays the win. A keep or a taking sent again after a lost answer is answered as it was; nothing changes coins.
TEST_F(KeptRounds, HandsEachKeptRoundToOneTakingWhateverIsRepeated) {
    const Json::Value kept = Keep("r1", 500, 750);
    ASSERT_EQ(kept["round"], "r1") << WriteJson(kept);
    EXPECT_EQ(Keep("r1", 500, 750), kept);

    const Json::Value taken = Take("c1", "");
    EXPECT_EQ(taken["claim"], "c1");
    EXPECT_EQ(taken["round"], "r1");
    EXPECT_EQ(taken["wager"], 500);
    EXPECT_EQ(taken["win"], 750);
    EXPECT_EQ(taken["reels"].size(), 3U);
    EXPECT_EQ(Take("c1", ""), taken);
    EXPECT_EQ(Take("c2", "")["round"], "");
    EXPECT_EQ(Take("c2", "r1")["round"], "");

    // Taken back by its page under its name; a taking of another round, or of another machine's, leaves it kept.
    Keep("r2", 1000, 0);
    EXPECT_EQ(Take("c3", "r9")["round"], "");
    EXPECT_EQ(Take("c4", "", "D_DriftwoodDollars")["round"], "");
    EXPECT_EQ(Take("c5", "r2")["round"], "r2");
    EXPECT_EQ(Take("c6", "")["round"], "");

    // A round kept in place of one whose answer never came, which never started, replaces it.
    Keep("r3", 500, 0);
    Keep("r4", 200, 100);
    EXPECT_EQ(Take("c7", "")["round"], "r4");
    EXPECT_EQ(Take("c8", "")["round"], "");
    EXPECT_EQ(Coins(), 5000);
}

// A page of today has its round's stake taken and its win paid as the round is kept, once, however often the keep
// is sent: a round cut off at any moment after it has left the balance as the round left it. A round given up before
// it started, withdrawn by its page or replaced by its next, gives back what it booked, once; a round taken to be told
// can no longer be.
TEST_F(KeptRounds, BooksTheStakeAndTheWinOfARoundOnceAsItIsKept) {
    ASSERT_EQ(KeepBooked("r1", 500, 750)["booked"], true);
    EXPECT_EQ(Coins(), 5000 - 500 + 750);
    EXPECT_EQ(KeepBooked("r1", 500, 750)["round"], "r1");
    EXPECT_EQ(Coins(), 5250);
    EXPECT_EQ(Books("r1"), "500 750 untold");
    EXPECT_EQ(Take("c1", "")["booked"], true);
    EXPECT_EQ(Books("r1"), "500 750 told");
    // Sent again after it was taken, or withdrawn once told, it books nothing more.
    EXPECT_TRUE(KeepBooked("r1", 500, 750).isMember("error"));
    EXPECT_EQ(Withdraw("c2", "r1")["round"], "");
    EXPECT_EQ(Coins(), 5250);

    KeepBooked("r2", 1000, 0);
    EXPECT_EQ(Coins(), 4250);
    // r2's answer never came: the page kept r3 in its place, and then gave r3 up too.
    KeepBooked("r3", 200, 100);
    EXPECT_EQ(Coins(), 5250 - 200 + 100);
    EXPECT_EQ(Books("r2"), "0 0 untold withdrawn");
    EXPECT_EQ(Withdraw("c3", "r3")["withdrawn"], true);
    EXPECT_EQ(Withdraw("c3", "r3")["withdrawn"], true);
    EXPECT_EQ(Withdraw("c4", "r3")["round"], "");
    EXPECT_EQ(Coins(), 5250);
    EXPECT_EQ(Books("r3"), "0 0 untold withdrawn");
    EXPECT_EQ(Take("c5", "")["round"], "");

    // A stake that the balance cannot pay keeps no round; a page of an earlier make has its round kept unbooked.
    EXPECT_TRUE(KeepBooked("r4", 5251, 0).isMember("error"));
    EXPECT_EQ(Books("r4"), "none");
    Keep("r5", 500, 1000);
    EXPECT_EQ(Books("r5"), "0 0 untold");
    EXPECT_EQ(Take("c6", "").isMember("booked"), false);
    EXPECT_TRUE(Ask("/rounds/take", Signed(MakeObject({{"claim", "c7"}, {"round", ""}, {"withdraw", true}})))
                    .isMember("error"));
    EXPECT_EQ(Coins(), 5250);
}

TEST_F(KeptRounds, RefusesWhatNoPageOfThePlayersSends) {
    Keep("r1", 500, 750);
    const Json::Value reels = Json::arrayValue;
    Json::Value faceNinetyNine(Json::arrayValue);
    faceNinetyNine.append(99);
    const struct {
        const char* why;
        std::string path;
        std::string body;
    } forgeries[] = {
        {"another outcome under a kept name", "/rounds/keep",
         Signed(MakeObject({{"round", "r1"}, {"wager", 500}, {"win", 5000}, {"reels", reels}}))},
        {"no wager", "/rounds/keep", Signed(MakeObject({{"round", "r2"}, {"wager", 0}, {"win", 0}, {"reels", reels}}))},
        {"a win below zero", "/rounds/keep",
         Signed(MakeObject({{"round", "r2"}, {"wager", 500}, {"win", -1}, {"reels", reels}}))},
        {"a fraction", "/rounds/keep",
         Signed(MakeObject({{"round", "r2"}, {"wager", 2.5}, {"win", 0}, {"reels", reels}}))},
        {"no name", "/rounds/keep", Signed(MakeObject({{"round", ""}, {"wager", 500}, {"win", 0}, {"reels", reels}}))},
        {"a face past the reels", "/rounds/keep",
         Signed(MakeObject({{"round", "r2"}, {"wager", 500}, {"win", 0}, {"reels", faceNinetyNine}}))},
        {"the wrong salt", "/rounds/take", Signed(MakeObject({{"claim", "c1"}, {"round", ""}}), kKenoCove, "not it")},
        {"no claim", "/rounds/take", Signed(MakeObject({{"claim", ""}, {"round", ""}}))},
        {"unsigned", "/rounds/take", R"({"userID":"player7","machineName":"K_KenoCove","claim":"c1","round":""})"},
    };
    for (const auto& forgery : forgeries) {
        EXPECT_TRUE(Ask(forgery.path, forgery.body).isMember("error")) << forgery.why;
    }
    EXPECT_EQ(Take("c1", "")["win"], 750);
}

// A bingo room's buy-in keeps its card with its cost, which the room's next opening takes back.
TEST_F(KeptRounds, KeepsTheCardOfABingoBuyIn) {
    const std::string buyIn = Signed(MakeObject({{"buyIn", 1}, {"cost", 1000}, {"room", "B_BoardwalkBingo"}}), "BINGO");
    ASSERT_EQ(Ask("/bingo/buyin", buyIn)["cost"], 1000);
    EXPECT_EQ(Coins(), 4000);
    const Json::Value taken = Take("c1", "", "BINGO");
    EXPECT_EQ(taken["round"], "buyin-1");
    EXPECT_EQ(taken["bingo"], true);
    EXPECT_EQ(taken["paid"], 1000);
    // The buy-in sent again after a lost answer keeps nothing more.
    Ask("/bingo/buyin", buyIn);
    EXPECT_EQ(Take("c2", "", "BINGO")["round"], "");
    EXPECT_EQ(Coins(), 4000);
}

} // namespace
