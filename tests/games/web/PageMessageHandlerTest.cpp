/*
 * Posts signed, stale, forged and broken messages to a web game's message handler and checks what
 * gets through. A message is taken when its hash fits its raw text and its stamp is above the last
 * accepted one; it then shows up in screen.events and moves the stamp on. A rejected one raises a
 * report instead and leaves the stamp alone. That stamp belongs to SpinGameManager, not to a page,
 * so it links the messages of a test even across a newly opened game.
 */
#include "games/web/SpinGameManager.h"
#include "tests/support/WebGameTest.h"

using dorodavir::GamePackageType;
using dorodavir::SpinGameManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SignedMessageTest : public test::WebGameTest {
protected:
    /// The titles of the reports since the last call.
    std::vector<std::string> ReportTitles() {
        // Take empties the recorder, so a title is returned by one call only.
        std::vector<std::string> titles;
        for (const auto& report : errors.Take()) titles.push_back(report.title);
        return titles;
    }
};

TEST_F(SignedMessageTest, WellSignedFreshMessageReachesTheScreenOnce) {
    const std::string win = R"({"event":"analytics_primary_source","value":1200,"timeStamp":1700000000001})";
    Post(Signed(win));
    EXPECT_THAT(screen.events, ElementsAre("analytics_primary_source"));
    EXPECT_EQ(SpinGameManager::GetLastEventTimeStamp(), 1700000000001);
    // The tree's own text: keys sorted, long numbers as reals.
    const std::string tracked = R"({"event":"analytics_primary_source","hashValue":")" + PageHash(kMachineName, win) +
                                R"(","timeStamp":1700000000001.000000,"value":1200})";
    EXPECT_EQ(handler->GetLastTrackedEvent(), tracked);

    // The page replays the same win.
    Post(Signed(win));
    // The replay is signed correctly and fails on its stamp alone. It did not replace the tracked
    // event, and its own text is the same, so the report quotes one text twice.
    const auto replay = errors.Take();
    ASSERT_EQ(replay.size(), 1u);
    EXPECT_EQ(replay[0].title, "Timestamp Error TWHTML5");
    EXPECT_EQ(replay[0].message, "Skipped event: " + tracked + " | Last tracked event: " + tracked);
    EXPECT_EQ(replay[0].owner, "web-verification");

    // A new stamp under the old hash.
    const std::string signature = PageHash(kMachineName, win);
    // The stamp is one above the accepted one, so only the hash, made for the text with the old
    // stamp, stands in the way.
    Post(R"({"event":"analytics_primary_source","value":1200,"timeStamp":1700000000002,"hashValue":")" + signature +
         "\"}");
    const auto forged = errors.Take();
    ASSERT_EQ(forged.size(), 1u);
    EXPECT_EQ(forged[0].title, "Hash Mismatch TWHTML5");
    // This report escapes the quotes of the event it cites, unlike the timestamp report above.
    EXPECT_THAT(forged[0].message, HasSubstr(R"(| Skipped event: {\"event\":\"analytics_primary_source\")"));
    EXPECT_EQ(screen.events.size(), 1u);
    EXPECT_FALSE(casino.MovedCoins());
}

TEST_F(SignedMessageTest, RejectedMessageLeavesTheStampForACorrectedOne) {
    const std::string bet = R"({"event":"spin_started","param":1,"timeStamp":500})";
    Post(R"({"event":"spin_started","param":1,"timeStamp":500,"hashValue":"00000000000000000000000000000000"})");
    EXPECT_THAT(ReportTitles(), ElementsAre("Hash Mismatch TWHTML5"));
    // Had the rejected message stored its 500, the corrected one with the same stamp would be
    // refused as a replay.
    EXPECT_EQ(SpinGameManager::GetLastEventTimeStamp(), 0);
    Post(Signed(bet));
    EXPECT_THAT(screen.events, ElementsAre("spin_started"));
}

TEST_F(SignedMessageTest, StampMustRiseAcrossTheWholeRun) {
    struct Row {
        const char* stamp;
        bool accepted;
    };
    // Stamps read as the C library reads numbers: leading digits count, anything else is 0.
    const Row rows[] = {{"0", false},  {"\"abc\"", false}, {"\"120px\"", true}, {"120", false},
                        {"121", true}, {"-5", false},      {"1.7e3", true}};
    // Each row is judged against the highest stamp accepted before it. "120px" reads as 120 and
    // passes, so the plain 120 after it is no longer newer and fails; 121 passes, and 1.7e3 reads
    // as 1700. The 1700 posted to the next game is therefore refused as equal.
    for (const Row& row : rows) {
        screen.events.clear();
        Post(Signed(std::string(R"({"event":"bet_changed","timeStamp":)") + row.stamp + "}"));
        EXPECT_EQ(screen.events.size(), row.accepted ? 1u : 0u) << row.stamp;
        EXPECT_EQ(ReportTitles().size(), row.accepted ? 0u : 1u) << row.stamp;
    }

    // The next game continues from there.
    OpenPage(GamePackageType::InHouse);
    Post(Signed(R"({"event":"bet_changed","timeStamp":1700})"));
    EXPECT_THAT(ReportTitles(), ElementsAre("Timestamp Error TWHTML5"));
}

TEST_F(SignedMessageTest, HashCoversTheRawTextWithOnlyItsFirstHashMemberRemoved) {
    const std::string json = R"({"event":"bet_changed","bet":20,"timeStamp":10})";
    const std::string hash = PageHash(kMachineName, json);
    std::string upper = hash;
    for (char& digit : upper) digit = static_cast<char>(std::toupper(digit));
    // The sound message must stay last: once its stamp 10 is accepted, a later row with that stamp
    // would fail as stale and prove nothing about its hash. The upper-case row shows that the
    // comparison respects letter case.
    const std::pair<std::string, bool> rows[] = {
        // Spaces and a reordered object change the text that was signed.
        {R"({"event":"bet_changed","bet":20, "timeStamp":10,"hashValue":")" + hash + "\"}", false},
        {R"({"hashValue":")" + hash + R"(","event":"bet_changed","bet":20,"timeStamp":10})", false},
        {R"({"event":"bet_changed","bet":20,"timeStamp":10,"hashValue" : ")" + hash + "\"}", false},
        {R"({"event":"bet_changed","bet":20,"timeStamp":10,"hashValue":")" + upper + "\"}", false},
        {Signed(json, "OtherMachine"), false},
        {Signed(json), true},
    };
    for (const auto& [text, accepted] : rows) {
        Post(text);
        EXPECT_EQ(screen.events.size(), accepted ? 1u : 0u) << text;
    }
    EXPECT_EQ(ReportTitles().size(), 5u);
}

TEST_F(SignedMessageTest, EchoesOfOutgoingEventsAreDroppedUnloggedAndUnreported) {
    const char* echoes[] = {"set_volume_done", "xupdate_max_bet", "set_machine_data", "S_Reef_PENDING_FS",
                            "notify_orientation_change"};
    for (const char* name : echoes) {
        Post(Signed(std::string(R"({"event":")") + name +
                    R"(","profileData":{"access_token":"EAAGsecret"},"timeStamp":900})"));
    }
    EXPECT_THAT(screen.events, IsEmpty());
    EXPECT_THAT(errors.Take(), IsEmpty());
    EXPECT_EQ(CountLogLines("EAAGsecret"), 0);

    // Has the same stamp as the echoes and still passes, so a dropped echo does not use up its
    // stamp.
    Post(Signed(R"({"event":"volume_set","timeStamp":900})"));
    EXPECT_THAT(screen.events, ElementsAre("volume_set"));
}

TEST_F(SignedMessageTest, ProviderPagesThatSignSpeakTheInHouseProtocol) {
    OpenPage(GamePackageType::AGS);
    // Carries an AGS action and an in-house event at once; being signed, it is read by its event,
    // and the action moves no coins.
    Post(Signed(R"({"action":"gameRoundStarted","event":"machine_loaded","timeStamp":77})"));
    EXPECT_THAT(screen.events, ElementsAre("machine_loaded"));
    EXPECT_FALSE(casino.MovedCoins());
}

TEST_F(SignedMessageTest, BrokenNotificationsAreReported) {
    handler->HandleGameEvents(nullptr);
    Post("[1,2]");
    // Opening another page keeps the earlier reports, so all three are read together below.
    OpenPage(GamePackageType::Connector);
    Post(R"({"name":"round_start"})");
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].title, "Error in HandleGameEvents");
    EXPECT_EQ(reports[0].message, "jsonObj is NULL");
    EXPECT_EQ(reports[1].title, "Spin Event Error Response");
    EXPECT_EQ(reports[1].message, "[1,2]");
    EXPECT_EQ(reports[2].message, R"({"name":"round_start"})");
    EXPECT_EQ(reports[2].owner, "web-games");
}

TEST_F(SignedMessageTest, RecreatedHashIsTheSignatureOfTheText) {
    const std::string json = R"({"event":"x","timeStamp":3})";
    // Takes the text with its hash member and must give the hash of the text without it.
    EXPECT_EQ(handler->RecreateNewHash(Signed(json)), PageHash(kMachineName, json));
}

} // namespace
