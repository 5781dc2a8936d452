/*
 * Exercises the error tracker through the bodies that reach a development server and the queue
 * file kept in the documents folder. The fixture imitates a restart by replacing the tracker, so
 * whatever the new one knows must come from that file. Reports may be filed before Initialize, but
 * they stay unsent until it supplies the ids that complete each body. Sending is driven in rounds,
 * each one frame of the main loop followed by a wait for the workers.
 */
#include "services/analytics/TWInhouseErrorTracker.h"

#include "foundation/Thread.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSNotificationCenter.h"
#include "server/DevServer.h"
#include "tests/support/HostTest.h"
#include "tests/support/QueuedEvents.h"

#include <filesystem>

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kErrorQueuePath = "/error_tracker.php";

class ErrorTracker : public test::HostTest {
protected:
    ErrorTracker() { StartMainLoop(); }

    void Restart() { tracker = MakeRef<TWInhouseErrorTracker>(); }
    void Initialize() { tracker->Initialize("u7", "app", "android", "1.0"); }

    /// The bodies that have arrived after that many rounds of sending and answering.
    std::vector<std::string> BodiesAfterRounds(int rounds = 8) {
        while (rounds-- > 0) {
            Frames(1);
            system_util::WaitForWorkers(std::chrono::seconds(30));
        }
        std::vector<std::string> bodies;
        for (const server::Request& request : Server().GetRequests(kErrorQueuePath)) bodies.push_back(request.body);
        return bodies;
    }

    Ref<TWInhouseErrorTracker> tracker = MakeRef<TWInhouseErrorTracker>();
};

TEST_F(ErrorTracker, SendsEarlyReportsAfterARestartOnceEachWithTheLaterIds) {
    // One detached task files all three reports, which fixes the order expected below. The last
    // two are equal and must both survive.
    system_util::RunDetached([this] {
        tracker->TrackErrorMessage("RPC:User.getData|refresh", "a \"quoted\"\\ line", "me");
        tracker->TrackErrorMessage("|tail", "two", "me");
        tracker->TrackErrorMessage("|tail", "two", "me");
    });
    EXPECT_THAT(BodiesAfterRounds(2), testing::IsEmpty());

    Restart();
    Initialize();
    const std::string ids = "&owner_id=me&app_id=app&user_id=u7&version=1.0&platform=android";
    // A tag is cut at its bar: RPC:User.getData|refresh is sent as RPC:User.getData, and |tail,
    // with nothing before the bar, as tail.
    const auto allThree =
        ElementsAre("error_message=a \"quoted\"\\ line&error_tag=RPC:User.getData" + ids,
                    "error_message=two&error_tag=tail" + ids, "error_message=two&error_tag=tail" + ids);
    EXPECT_THAT(BodiesAfterRounds(), allThree);

    // The server's list of requests keeps growing over restarts, so finding the same three bodies
    // again proves that delivered reports had left the file.
    Restart();
    Initialize();
    EXPECT_THAT(BodiesAfterRounds(), allThree);
}

TEST_F(ErrorTracker, ADamagedQueueIsWrittenAfreshAndReportedByTheTrackerItself) {
    // The array breaks off inside its first object. Building the tracker must already replace it,
    // since the file is read again before Initialize.
    test::WriteFile(Documents() / "TWInhouseErrorTrackerQueue.json", "[{\"error_message\":");
    Restart();
    EXPECT_EQ(test::ReadFile(Documents() / "TWInhouseErrorTrackerQueue.json"), "[]");
    Initialize();
    EXPECT_THAT(BodiesAfterRounds(),
                ElementsAre(AllOf(HasSubstr("error_tag=Damaged document"),
                                  HasSubstr("TWInhouseErrorTrackerQueue.json holds no JSON array"))));
}

// However many reports waited, and whatever the size of their file, a restart keeps them all and sends the oldest
// first.
TEST_F(ErrorTracker, KeepsASavedQueueOfManyMegabytesAcrossARestart) {
    constexpr int kReports = 9000;
    const std::string padding(1000, 'x');
    std::string file = "[";
    for (int index = 0; index < kReports; ++index) {
        if (index > 0) file += ',';
        file += R"({"error_message":")" + std::to_string(index) + padding + R"(","error_tag":"t","owner_id":"me"})";
    }
    file += "]";
    ASSERT_GT(file.size(), std::size_t{9} << 20);
    const std::filesystem::path path = Documents() / "TWInhouseErrorTrackerQueue.json";
    test::WriteFile(path, file);

    Restart();
    Initialize();
    const std::vector<std::string> bodies = BodiesAfterRounds(1);
    ASSERT_FALSE(bodies.empty());
    EXPECT_THAT(bodies.front(), StartsWith("error_message=0" + padding + "&error_tag=t&owner_id=me&"));
    for (const std::string& body : bodies) EXPECT_THAT(body, testing::Not(HasSubstr("Damaged document")));
    // Whatever the single round delivered must be gone from the file and the rest still in it, so
    // the two counts add up to 9000. How they split is left open.
    EXPECT_EQ(test::ParseJson(test::ReadFile(path)).size() + bodies.size(), std::size_t{kReports});
}

TEST_F(ErrorTracker, RetriesAFailedTransferButTakesAnyReplyAsDelivery) {
    Server().SetOnline(false);
    Initialize();
    tracker->TrackErrorMessageFromMainThread("First", "got ", tree::MakeDictionary({{"k", "v"}}), "me");
    tracker->TrackErrorMessageFromMainThread("Second", "b", "me");
    BodiesAfterRounds(4);

    // A 404 still shows that the server was reached, so it counts as delivery; a retry would add
    // further bodies to the two expected.
    Server().AnswerRaw(kErrorQueuePath, {"no such page", 404});
    Server().SetOnline(true);
    // The dictionary is appended to the message as JSON with backslashes before its quotes,
    // whereas the plain message in the first test keeps its quotes bare.
    EXPECT_THAT(BodiesAfterRounds(),
                ElementsAre(StartsWith(R"(error_tag=First&owner_id=me&error_message=got {\"k\":\"v\"}&app_id=)"),
                            HasSubstr("Second")));
}

TEST_F(ErrorTracker, NeverSendsTheReportInFlightTwice) {
    Initialize();
    tracker->TrackErrorMessageFromMainThread("First", "a", "me");
    tracker->TrackErrorMessage("Second", "b", "me");
    // This event asks for another send while the first report is still unanswered, which must not
    // send that report again.
    velisto::Post(TWInhouseErrorEvents::CallErrorTracking());
    EXPECT_THAT(BodiesAfterRounds(), ElementsAre(HasSubstr("First"), HasSubstr("Second")));
}

TEST_F(ErrorTracker, GoesOnSendingWhenAReloadDroppedTheReply) {
    Initialize();
    tracker->TrackErrorMessageFromMainThread("First", "a", "me");
    BodiesAfterRounds(1);
    // Clearing the fired notifications throws the reply away before the tracker hears it, so the
    // tracker needs the recovery call to stop waiting.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ClearFiredNotifications();

    tracker->RecoverAfterReload();
    tracker->TrackErrorMessage("Second", "b", "me");
    // Just the last body is checked, which leaves open whether the first report arrives again
    // after its lost reply.
    EXPECT_THAT(BodiesAfterRounds().back(), HasSubstr("Second"));
}

} // namespace
} // namespace tarnwick
