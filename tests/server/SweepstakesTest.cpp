/*
 * Plays a weekly draw against a clock that the tests set by hand: entries are open for six days
 * from Sunday midnight UTC, closed on the seventh, and the result is due when the next draw opens.
 * Assigning the fixture's time moves the server at once, as its clock source reads that field. The
 * tests sign players up, choose the winner before the draw ends, then move the time and compare
 * the phase that the status reports. The last test stands apart and checks the profile pictures.
 */
#include "server/methods/Sweepstakes.h"

#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>

using namespace server;
using test::Params;
using testing::HasSubstr;

namespace {

constexpr std::int64_t kSweepstakesDay = 24 * 60 * 60;
/// Sunday, 27 December 2026, at midnight UTC: a draw opens.
constexpr std::int64_t kSunday = 1'798'329'600;
constexpr char kStatus[] = "User.getSweeptakesStatus";

class Sweepstakes : public test::ServerTest {
protected:
    Sweepstakes() {
        // The time field already holds its initial value here, since member initializers run
        // before the constructor's body. The source is set before the player is made, so the
        // player is created within the test's week.
        running->SetClockSource([this] { return now; });
        player = NewPlayer();
    }

    Json::Value Status(const Json::Value& form = Json::objectValue, const std::string& key = "") {
        // One server method both reads the status and enters the draw: a filled form turns the
        // sign-up flag on, an empty one leaves it off. The form is signed in both cases, because
        // even a plain read is refused without a signature.
        const std::string signUp = form.empty() ? "false" : "true";
        return Result(kStatus, Params({key.empty() ? player : key, Sign(form), signUp, "android", "1.0.0"}));
    }
    Json::Value SignUp(const std::string& email, const std::string& key = "") {
        return Status(MakeObject({{"firstName", "Ann"}, {"lastName", "Lee"}, {"email", email}}), key);
    }
    void Delete() { Result("User.deleteSweeptakesInfo", Params({Sign(MakeObject({{"userId", player}}))})); }
    // The winner is either a player's key or "house", which lets a winner of the server's own take
    // the draw.
    void SetWinner(const std::string& winner) {
        running->WithWorld([&](World& world) { SetSweepstakesWinner(world, winner); });
    }

    std::int64_t now = kSunday + 3600;
    std::string player;
};

/// The fields of the status that tell the phase apart.
std::string Phase(const Json::Value& reply) {
    // A missing field reads as null and so prints as "n" or as an empty text, which makes a
    // changed reply fail the comparison without stopping the test.
    const Json::Value& data = reply["data"];
    return "enabled " + data["isEnabled"].asString() + " open " +
           (data["isSweepstakesNextWeekEnabled"].asBool() ? "y" : "n") + " cooldown " +
           (data["cooldownTimeEnabled"].asBool() ? "y" : "n") + " due " + (data["isPopupShown"].asBool() ? "y" : "n") +
           " won " + (data["isWinner"].asBool() ? "y" : "n");
}

TEST_F(Sweepstakes, APlayerWalksTheWeekFromSignUpThroughCooldownToTheResultAndTheNextDraw) {
    EXPECT_EQ(Phase(Status()), "enabled 1 open y cooldown n due n won n");
    // Despite its name this is a point in time and not a duration: Saturday, 2 January 2027, at
    // midnight UTC, when the entries close.
    EXPECT_EQ(Status()["data"]["remainingTime"].asInt64(), kSunday + 6 * kSweepstakesDay);

    const Json::Value entered = SignUp("ann@example.com");
    EXPECT_EQ(entered["message"], "success");
    EXPECT_EQ(Phase(entered), "enabled 0 open y cooldown n due n won n");
    EXPECT_EQ(entered["data"]["rewardTime"].asInt64(), kSunday + 7 * kSweepstakesDay);
    EXPECT_EQ(SignUp("ann@example.com")["message"], "duplicateId");
    EXPECT_EQ(SignUp("other@example.com", NewPlayer())["message"], "success");
    // Addresses are compared without regard to case, so another player cannot enter with the same
    // one in capitals.
    EXPECT_EQ(SignUp("ANN@example.com", NewPlayer())["message"], "duplicateId");

    // The last second of the sixth day is still open; the next one begins the cooldown.
    now = kSunday + 6 * kSweepstakesDay - 1;
    EXPECT_EQ(Phase(Status()), "enabled 0 open y cooldown n due n won n");
    now = kSunday + 6 * kSweepstakesDay;
    EXPECT_EQ(Phase(Status()), "enabled 0 open n cooldown y due n won n");
    EXPECT_EQ(Status()["data"]["rewardTime"].asInt64(), kSunday + 7 * kSweepstakesDay);
    EXPECT_EQ(SignUp("late@example.com", NewPlayer())["message"], "entriesClosed");

    SetWinner("house");
    now = kSunday + 7 * kSweepstakesDay;
    const Json::Value result = Status();
    EXPECT_EQ(Phase(result), "enabled 1 open y cooldown n due y won n");
    EXPECT_THAT(result["data"]["winnerInfo"]["userId"].asString(), testing::StartsWith("FB_"));
    // An entry whose result is still due is not deleted by a second call either way.
    Delete();
    // The deletion has removed the entry of the finished draw, so no result is due any more, and
    // the player may enter the new week.
    EXPECT_EQ(Phase(Status()), "enabled 1 open y cooldown n due n won n");
}

TEST_F(Sweepstakes, TheChosenPlayerWinsAndHeadsTheListOfPreviousWinnersUntilClaimed) {
    SignUp("ann@example.com");
    SetWinner(player);
    now = kSunday + 7 * kSweepstakesDay + 60;
    const Json::Value result = Status();
    EXPECT_EQ(Phase(result), "enabled 1 open y cooldown n due y won y");
    EXPECT_EQ(result["data"]["winnerInfo"]["Name"], "Ann Lee");

    const Json::Value winners = Result("User.getRewardHistory", Params({}))["data"];
    ASSERT_EQ(winners.size(), 10U);
    EXPECT_EQ(winners[0]["name"], "Ann Lee");
    EXPECT_EQ(winners[0]["claimed"], "Pending");
    // The draw is dated by the day it ends, seven days after 27 December.
    EXPECT_EQ(winners[0]["draw"], "01/03/2027");
    // A winner without a social id is shown as the house's own player, by a name that is not the key.
    EXPECT_THAT(winners[0]["userId"].asString(), testing::StartsWith("TW_"));
    // Both replies are searched as whole texts, so the key may not appear in any of their fields.
    EXPECT_THAT(WriteJson(winners) + WriteJson(result), testing::Not(testing::HasSubstr(player)));
    // The house's winners claim three days after their draw.
    EXPECT_EQ(winners[1]["claimed"], "12/30/2026");
}

TEST_F(Sweepstakes, TheDeletionKeepsTheEntryOfTheRunningWeekAndTheFormMustComeSigned) {
    SignUp("ann@example.com");
    Delete();
    EXPECT_EQ(Phase(Status()), "enabled 0 open y cooldown n due n won n");
    // Call is used here because the whole reply is needed to see that it has no result. The form
    // is refused unsigned, and a signed form does not help a player who does not exist.
    EXPECT_FALSE(Call(kStatus, Params({player, "{}", "false", "android", "1.0.0"})).isMember("result"));
    EXPECT_FALSE(Call("User.deleteSweeptakesInfo", Params({MakeObject({{"userId", player}})})).isMember("result"));
    EXPECT_FALSE(
        Call(kStatus, Params({"nobody", Sign(Json::objectValue), "false", "android", "1.0.0"})).isMember("result"));
}

TEST_F(Sweepstakes, TypedNamesAreKeptAsTheyWereSent) {
    // The quotes, the backslash and the letters outside ASCII must survive both the JSON writing
    // and the signing of the form.
    const std::string name = R"(Zoë "Z" \ O'Brien)";
    Status(MakeObject({{"firstName", name}, {"lastName", "Ünal"}, {"email", "z@example.com"}}));
    SetWinner(player);
    now = kSunday + 7 * kSweepstakesDay;
    EXPECT_EQ(Status()["data"]["winnerInfo"]["Name"], name + " Ünal");
}

TEST_F(Sweepstakes, EveryProfilePictureIsAPackedFaceThatStaysTheSameForItsId) {
    const std::filesystem::path faces = options.downloads / "assets" / "BotImages";
    std::filesystem::create_directories(faces);
    for (const char* face :
         {"breeze", "coral", "finn", "gull", "harbor", "marina", "pearl", "reef", "sandy", "shelly", "skipper", "tide"})
        test::WriteFile(faces / (std::string(face) + "-hd.png"), std::string("\x89PNG ") + face);
    const std::string picture = Get("/FB_100000201/picture?type=square");
    EXPECT_TRUE(picture.starts_with("\x89PNG")) << picture.substr(0, 40);
    EXPECT_EQ(Get("/FB_100000201/picture"), picture);
    EXPECT_TRUE(Get("/7/picture").starts_with("\x89PNG"));
    // An id is a single path segment, so a path with a further slash gets no face.
    EXPECT_THAT(Get("/a/b/picture"), HasSubstr("Not found"));
}

} // namespace
