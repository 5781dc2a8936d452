/*
 * Checks that a player's save cannot overwrite what the server decides, by trying to be paid from
 * the overwritten value. Each row gets a new player and, unless it tests the first save itself, a
 * first save; then come the optional booking, the row's save and the call whose outcome is
 * compared. A second test looks at the reply to a save, which must carry the server's own value of
 * such an attribute. The helpers that call the server act for the fixture's current player, so a
 * test has to set that before using them.
 */
#include "server/Digests.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

#include <functional>

using namespace server;
using test::Params;

namespace {

/// Sunday, 27 December 2026, an hour after midnight UTC: the week's sweepstakes take entries.
constexpr std::int64_t kKeptSundayMorning = 1'798'329'600 + 3600;

/// A save carries the player's play, and nothing of what the server decides and pays from: each row books something
/// honestly, then writes over what the server keeps of it by a save, and asks to be paid again.
class ServerKept : public test::ServerTest {
protected:
    // Rows() fills this by designated initialisers, which C++ accepts in declaration order only,
    // so moving a member here means moving it in the rows as well.
    struct Row {
        std::string what;
        /// What the server books before the save. May be empty.
        std::function<void(ServerKept&)> before;
        /// The attributes that the save writes, typed, by name.
        Json::Value save;
        /// Sent as a signed delta save, not as a full one.
        bool delta = false;
        /// The record's first full save, which sets its balances.
        bool first = false;
        /// The call that would pay from what the save wrote, and what it comes to.
        std::function<Json::Value(ServerKept&)> then;
        // A Json::Value, so that a row can expect coins moved or a word such as "duplicateId".
        // Equality looks at the type too, which is why the amounts are returned as Json::Int64, a
        // signed integer like the literals they are compared with.
        Json::Value expected;
    };

    ServerKept() {
        // With the time fixed, a second collect falls in the same hour, day and week as the first,
        // so a bonus cannot fall due again merely because time has passed.
        running->SetClockSource([] { return kKeptSundayMorning; });
    }

    static std::vector<Row> Rows();

    static Json::Value Number(const std::string& figure) { return MakeObject({{"N", figure}}); }
    static Json::Value Text(const std::string& text) { return MakeObject({{"S", text}}); }

    // Wraps each typed attribute for the wire: coins with Number("0") becomes "coins": {"Value":
    // {"N": "0"}}. A delta is signed and goes to a different method, while a full save is sent as
    // plain JSON.
    Json::Value Save(const Json::Value& attributes, bool delta = false) const {
        Json::Value save = MakeObject({{"sessionId", "s1"}});
        for (const std::string& name : attributes.getMemberNames()) save[name]["Value"] = attributes[name];
        if (delta) return Call("User.setOffsetDataWithHashing", Params({player, Sign(save)}));
        return Call("User.setData", Params({player, save}));
    }

    /// How far the call moves the player's coins.
    std::int64_t CoinsMovedBy(const std::function<void()>& call) const {
        const std::int64_t before = Coins(player);
        call();
        return Coins(player) - before;
    }

    // The "5000" sent and the one hashed must stay the same text, or the hash no longer matches.
    Json::Value CollectHourly() const {
        return Call("User.getHourlyBonusStatus",
                    Params({player, "android", "1.0", "true", "5000", Md5("5000|" + Secret()), "0"}));
    }

    /// The daily wheel, asked for its wedge and then collected, its share for the tier as a percentage.
    Json::Value CollectDaily() const {
        // The flag enters the hash as 1 or 0, not as the word that is sent: collecting wedge "3"
        // hashes "3|1|0|" and the secret. Its first letter decides which.
        const auto ask = [&](const char* collect, const std::string& wedge) {
            return Result("User.getDailyBonusStatusV2",
                          Params({player, "android", "1.0", collect, wedge, "1", "0",
                                  Md5(wedge + "|" + (collect[0] == 't' ? "1" : "0") + "|0|" + Secret())}));
        };
        // The inner call runs first and only asks; the wedge index it returns is then sent back,
        // and hashed, by the outer call that collects.
        return ask("true", ask("false", "0")["data"]["dailyBonusWedgeIndex"].asString());
    }

    Json::Value CollectWelcome() const {
        // The amount comes from the server's own sheet, so a second collect cannot fail merely for
        // naming a wrong figure.
        std::string amount;
        running->WithWorld(
            [&](World& world) { amount = world.data.Sheet("welcomeBonus")[0]["primaryCurrency"].asString(); });
        return Call("User.collectWelcomeBonusV1", Params({player, MakeObject({{"primary", amount}})}));
    }

    Json::Value EnterSweepstakes(const std::string& email) const {
        const Json::Value form = MakeObject({{"firstName", "Ann"}, {"lastName", "Lee"}, {"email", email}});
        return Result("User.getSweeptakesStatus", Params({player, Sign(form), "true", "android", "1.0"}))["message"];
    }

    /// The daily wheel pays its one wedge's 1,000 coins, by the level's multiplier, raised by the tier's share.
    void PlainDailyWheel() const {
        // The sheets belong to the server and not to the player, so these changes last for the
        // rows that follow. The row that uses them is the last one; a daily row placed after it
        // would run on them too.
        running->WithWorld([](World& world) {
            Json::Value& sheets = world.data.Sheets();
            sheets["dailyBonusSpinWheel"] = Params({MakeObject({{"type", 0}, {"payout", 1000}})});
            // The second multiplier is there to expose a wrong level: the first leaves the 1,000
            // as it is, the second would make it 7,000 before any share for the tier.
            sheets["dailyBonusLevelMultiplier"] =
                Params({MakeObject({{"multiplier", 1}}), MakeObject({{"multiplier", 7}})});
            sheets["RetentionBonusData"] = Params({MakeObject({{"coins", 0}})});
        });
    }

    std::string player;
};

std::vector<ServerKept::Row> ServerKept::Rows() {
    using Self = ServerKept;
    // Makes a row's call out of one of the collect methods. The member pointer is captured by
    // value because the returned lambda is run long after this one has returned.
    const auto movedBy = [](Json::Value (Self::*call)() const) {
        return [call](Self& self) { return Json::Int64{self.CoinsMovedBy([&] { (self.*call)(); })}; };
    };
    // Only a record's first save sets its balances, so this later one must move nothing. If an
    // emptied blobVersion made the record look unsaved, the 117,452,777 would show up as coins.
    const auto fullSaveOfCoins = [](Self& self) {
        return Json::Int64{self.CoinsMovedBy([&] { self.Save(MakeObject({{"coins", Number("117452777")}})); })};
    };
    const auto reimburse = [](Self& self) {
        return Json::Int64{self.CoinsMovedBy([&] { self.Call("User.addReimbursement", Params({self.player})); })};
    };
    // Built to be collectable at once if the server believed it: the first day is the fixed
    // clock's own, 1,798,333,200 / 86,400 = 20,814 with the hour cut off, and no day has been
    // collected.
    const Json::Value subscription = MakeObject({{"packName", "gold"},
                                                 {"firstDay", kKeptSundayMorning / 86400},
                                                 {"period", 30},
                                                 {"dailyCoins", Json::Int64{1'000'000'000'000}},
                                                 {"collectedDays", Json::arrayValue}});
    return {
        {.what = "an emptied blobVersion makes the next save no first save",
         .save = MakeObject({{"blobVersion", Number("")}}),
         .then = fullSaveOfCoins,
         .expected = 0},
        {.what = "a delta that empties blobVersion",
         .save = MakeObject({{"blobVersion", Number("")}}),
         .delta = true,
         .then = fullSaveOfCoins,
         .expected = 0},
        {.what = "a reimbursement is the server's to grant",
         .save = MakeObject({{"reimbursement", Number("5000000")}}),
         .then = reimburse,
         .expected = 0},
        {.what = "a reimbursement by the record's first save",
         .save = MakeObject({{"blobVersion", Number("10")}, {"reimbursement", Number("5000000")}}),
         .first = true,
         .then = reimburse,
         .expected = 0},
        {.what = "a reimbursement by delta",
         .save = MakeObject({{"reimbursement", Number("5000000")}}),
         .delta = true,
         .then = reimburse,
         .expected = 0},
        {.what = "a subscription comes from a validated purchase",
         .save = MakeObject({{"subscription_", Text(WriteJson(subscription))}}),
         .then =
             [](Self& self) {
                 return Json::Int64{self.CoinsMovedBy([&] {
                     self.Call("User.collectSubscriptionSale", Params({self.player, "gold", "1", "android", "1.0"}));
                 })};
             },
         .expected = 0},
        {.what = "the hourly bonus's collect time",
         .before = [](Self& self) { self.CollectHourly(); },
         .save = MakeObject({{"hourlyBonusCollectedTime", Number("0")}}),
         .then = movedBy(&Self::CollectHourly),
         .expected = 0},
        {.what = "the daily bonus's last day",
         .before = [](Self& self) { self.CollectDaily(); },
         .save = MakeObject({{"dailyBonusLastDay", Number("0")}, {"dailyBonusStreak", Number("0")}}),
         .then = movedBy(&Self::CollectDaily),
         .expected = 0},
        {.what = "the welcome bonus's flag",
         .before = [](Self& self) { self.CollectWelcome(); },
         .save = MakeObject({{"isCommonWelcomeBonusAwarded_", Text("false")}}),
         .then = movedBy(&Self::CollectWelcome),
         .expected = 0},
        {.what = "the week's sweepstakes entry",
         .before = [](Self& self) { self.EnterSweepstakes("ann@example.com"); },
         .save = MakeObject({{"sweepstakesEntry_", Text("{}")}}),
         .then = [](Self& self) { return self.EnterSweepstakes("ann.lee@example.com"); },
         .expected = "duplicateId"},
        {.what = "mall points are earned by play",
         .save = MakeObject({{"rewardPoints", Number("1000000")}}),
         .then =
             [](Self& self) {
                 // The order's price of 500 lies well within the 1,000,000 points that the save
                 // claims, so coins would move if those points counted.
                 const Json::Value order = MakeObject(
                     {{"userId", self.player}, {"productId", "coins_50k"}, {"price", "500"}, {"sessionId", "s1"}});
                 return Json::Int64{self.CoinsMovedBy([&] {
                     self.Call("Loyaltymall.createOrder", Params({self.player, self.Sign(order), "android", "1.0"}));
                 })};
             },
         .expected = 0},
        // Level 1's 5,000, not level 50's 29,500.
        {.what = "the hourly bonus of a level that a save names",
         .save = MakeObject({{"level", Number("50")}}),
         .then = movedBy(&Self::CollectHourly),
         .expected = 5000},
        {.what = "the hourly bonus of a level that a delta names",
         .save = MakeObject({{"level", Number("50")}}),
         .delta = true,
         .then = movedBy(&Self::CollectHourly),
         .expected = 5000},
        // Tier 0's 5,000, not tier 5's 6,300.
        {.what = "the hourly bonus of a VIP tier that a save names",
         .save = MakeObject({{"vipData_", Text(R"({"tier":5})")}}),
         .then = movedBy(&Self::CollectHourly),
         .expected = 5000},
        // Level 1 and tier 0: 1,000, not 1,000 by 7 and raised by half.
        {.what = "the daily bonus of a level and a tier that a save names",
         .before = [](Self& self) { self.PlainDailyWheel(); },
         .save = MakeObject({{"level", Number("50")}, {"vipData_", Text(R"({"tier":5})")}}),
         .then = movedBy(&Self::CollectDaily),
         .expected = 1000},
    };
}

TEST_F(ServerKept, ASaveLeavesWhatTheServerKeeps) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.what);
        // A new player for each row, so that a bonus collected or an entry made in one row cannot
        // decide the next.
        player = NewPlayer();
        if (!row.first) {
            // Puts the coins at 0 and uses up the one save that may set balances. It is an
            // assertion that ends the test, since the row's save would otherwise be the first and
            // prove something else.
            ASSERT_TRUE(Save(MakeObject({{"blobVersion", Number("10")}, {"coins", Number("0")}})).isMember("result"))
                << "the first save";
        }
        if (row.before) row.before(*this);
        // The save itself must be accepted even though it names kept attributes: those are left as
        // they are and the rest goes through. A refused save would let the row pass without
        // testing anything.
        const Json::Value saved = Save(row.save, row.delta);
        EXPECT_TRUE(saved.isMember("result")) << WriteJson(saved);
        EXPECT_EQ(row.then(*this), row.expected);
    }
    // Read once after all rows: one matching line is enough, whichever of the reimbursement rows
    // wrote it.
    EXPECT_THAT(Log(), testing::Contains(testing::HasSubstr("left reimbursement as the server keeps it")));
}

TEST_F(ServerKept, TheSavesReplyNamesWhatTheServerKeeps) {
    player = NewPlayer();
    // The flag is saved as false and the bonus then collected, so the server's flag is true by the
    // time the next save claims false again.
    Save(MakeObject({{"blobVersion", Number("10")}, {"isCommonWelcomeBonusAwarded_", Text("false")}}));
    CollectWelcome();
    // Three cases in one save: a kept attribute that the server has a value for, a kept one that
    // it has none for, and a plain one that is the player's to write.
    const Json::Value reply = Save(MakeObject(
        {{"isCommonWelcomeBonusAwarded_", Text("false")}, {"reimbursement", Number("9")}, {"firstName", Text("Ann")}}));
    // The result is JSON in a string and has to be parsed again. Text that does not parse becomes
    // a null value whose "data" is null too, so the checks below fail in the ordinary way.
    const Json::Value data = ParseJson(reply["result"].asString()).value_or(Json::Value())["data"];
    EXPECT_EQ(data["isCommonWelcomeBonusAwarded_"]["Value"], Text("true"))
        << "the client's baseline takes the server's";
    EXPECT_FALSE(data.isMember("reimbursement")) << "the server has none";
    EXPECT_EQ(data["firstName"]["Value"], Text("Ann"));
}

} // namespace
