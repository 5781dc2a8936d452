/*
 * Tests the in-house tracker, which queues events on disk and posts them in batches to the
 * development server. An event gets its session data when it is tracked, waits in the queue, and
 * leaves it only when the server has accepted its batch. The tests therefore switch the server
 * off, refuse or drop replies, damage the queue file and restart the tracker in between, then
 * compare what was queued with what arrived.
 */
#include "services/analytics/TWInHouseAnalytics.h"

#include "engine/base/Clock.h"
#include "foundation/Settings.h"
#include "foundation/Thread.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "tests/support/HostTest.h"
#include "tests/support/QueuedEvents.h"
#include "tests/support/ReportedErrors.h"

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using testing::ElementsAre;

constexpr const char* kPath = "/v2/tpc-tracker.php";

class InHouseTracker : public test::HostTest {
protected:
    InHouseTracker() {
        StartMainLoop();
        Restart();
    }

    void Restart() {
        velisto::VLSUserDefaults::Purge();
        tracker = MakeRef<TWInHouseAnalytics>();
        tracker->Initialize("app", "7", "", "Android", velisto::GetSettings().analyticsTrackerUrl, "1.0");
    }

    void SendOneBatch() {
        // Posting happens on a worker thread and its reply is handled on the main loop, so the
        // batch is settled only after the worker has finished and one more frame has run.
        tracker->ProcessQueue();
        system_util::WaitForWorkers(std::chrono::seconds(30));
        Frames(1);
    }

    std::vector<std::string> Accepted() { return Server().GetTracked("analytics"); }

    Ref<TWInHouseAnalytics> tracker;
};

TEST_F(InHouseTracker, WritesTheFieldsInTheOrderThatTheServerReads) {
    // The clock is set before the restart, because the session's start is taken from it.
    Clock::SetSeconds(1000);
    Restart();
    tracker->setFBID("fb");
    tracker->setBlobID("blob");
    tracker->setMonetizationFactor("1.5");
    // Server time 5000 is tied to the local 1000. Nine seconds later the event carries time 5009
    // and a duration of 9, and the session ID is the user ID joined to the server time of the
    // start, 7_5000.
    tracker->SetServerTimeStamp(5000);
    Clock::Advance(9s);
    tracker->TrackInhouseAnalytics({"c", "a", "l", "1", "2", "3", "co", "x", "o", "lv", "t", "s", "r"});
    SendOneBatch();

    EXPECT_THAT(Server().GetRequests(kPath).at(0).body,
                testing::StartsWith(
                    R"(TarnwickAnalyticsTracker=[{"app_id":"app","user_id":"7","fb_id":"fb","platform":"Android",)"
                    R"("category":"c","action":"a","opt_label":"l","opt_value1":"1","opt_value2":"2","opt_value3":"3",)"
                    R"("coins":"co","xp":"x","other":"o","level":"lv","monetization_factor":"1.5","vip_tier":"t",)"
                    R"("vip_status_points":"s","vip_reward_points":"r","opt_counter":1,"version":"1.0",)"
                    R"("session_duration":9,"event_time":5009,"session_id":"7_5000","blob_id":"blob"}]&hashValue=)"));
}

TEST_F(InHouseTracker, DeliversAnOfflineQueueAfterARestartInBatchesAndInOrder) {
    // One label holds characters with a meaning in form data or JSON. If %41 were decoded once too
    // often it would arrive as A, and a bare plus sign as a space.
    const auto labelOf = [](int index) { return index == 5 ? R"("&a+b%41\é)" : std::to_string(index); };
    Server().SetOnline(false);
    for (int index = 0; index < 40; ++index) tracker->TrackInhouseAnalytics({"gui", "tap", labelOf(index)});
    SendOneBatch();

    Restart();
    Server().SetOnline(true);
    SendOneBatch();
    // A batch takes 31 events at most here, so the second one carries the remaining 9 of the 40.
    EXPECT_EQ(Accepted().size(), 31U);
    SendOneBatch();

    const std::vector<std::string> events = Accepted();
    ASSERT_EQ(events.size(), 40U);
    for (int index = 0; index < 40; ++index) EXPECT_EQ(test::ParseJson(events[index])["opt_label"], labelOf(index));
    EXPECT_THAT(test::QueuedEvents(), testing::IsEmpty());
}

TEST_F(InHouseTracker, ResendsARefusedBatchUnchangedOnItsTimer) {
    Server().AnswerRaw(kPath, {"0"});
    tracker->StartSession();
    SendOneBatch();
    // This event is queued after the refusal. It must not slip into the batch sent again, or the
    // two bodies would differ.
    tracker->TrackInhouseAnalytics({"gui", "later"});

    Clock::Advance(31s);
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kPath) == 2; }));
    EXPECT_EQ(Server().GetRequests(kPath)[0].body, Server().GetRequests(kPath)[1].body);
}

TEST_F(InHouseTracker, GoesOnSendingWhenAReloadDroppedTheReply) {
    tracker->TrackInhouseAnalytics({"gui", "tap"});
    Server().AddFault(server::Fault::Fail, kPath);
    tracker->ProcessQueue();
    system_util::WaitForWorkers(std::chrono::seconds(30));
    // No frame has run since the worker finished, so the reply is still waiting as a notification
    // and is wiped here before the tracker sees it. Without the recovery below the tracker would
    // go on waiting for it and send nothing more.
    velisto::VLSNotificationCenter::sharedNotificationCenter()->ClearFiredNotifications();

    tracker->RecoverAfterReload();
    SendOneBatch();
    EXPECT_EQ(Accepted().size(), 1U);
}

TEST_F(InHouseTracker, BeginsANewSessionOnlyAfterTwoMinutesAway) {
    // Offline, the events stay in the queue, where the test can read them back.
    Server().SetOnline(false);
    tracker->SetServerTimeStamp(Clock::Seconds());
    const std::string firstId = tracker->GetSessionId();
    const auto stayAway = [&](std::chrono::seconds span) {
        tracker->StopSession();
        Clock::Advance(span);
        tracker->StartSession();
        return test::QueuedEventRecords().back();
    };
    tracker->StartSession();
    Clock::Advance(10s);

    // The time away is left out of the duration, which stays at the 10 seconds before it. The
    // counter runs on to 3 because the session was not begun anew.
    const Json::Value resumed = stayAway(119s);
    EXPECT_EQ(resumed["session_id"], firstId);
    EXPECT_EQ(resumed["session_duration"], 10);
    EXPECT_EQ(resumed["opt_counter"], 3);

    // At exactly 120 seconds the old session is over: the ID takes the present time, and the
    // duration and the counter start again.
    const Json::Value fresh = stayAway(120s);
    EXPECT_EQ(fresh["session_id"], "7_" + std::to_string(Clock::Seconds()));
    EXPECT_EQ(fresh["session_duration"], 0);
    EXPECT_EQ(fresh["opt_counter"], 1);
}

TEST_F(InHouseTracker, RefusesAServerTimeMoreThanTwoDaysOff) {
    // The limit is 172,800 seconds, two days, and is itself still accepted. The smallest long is
    // tried as well, since a plain subtraction from it would overflow.
    EXPECT_FALSE(tracker->UpdateServerTimeStamp(Clock::Seconds() + 172801));
    EXPECT_FALSE(tracker->UpdateServerTimeStamp(std::numeric_limits<long>::min()));
    // A refused time leaves the earlier clock untouched.
    EXPECT_EQ(tracker->GetCurrentServerTime(), Clock::Seconds());
    EXPECT_TRUE(tracker->UpdateServerTimeStamp(Clock::Seconds() - 172800));
}

// A long offline spell grows the queue past the size of any small document; a restart still keeps every event.
TEST_F(InHouseTracker, KeepsAQueueOfManyMegabytesAcrossARestart) {
    constexpr int kEvents = 9000;
    const std::string padding(1000, 'x');
    std::string file = "[";
    for (int index = 0; index < kEvents; ++index) {
        if (index > 0) file += ',';
        // Each element is a JSON string that itself holds an escaped JSON event. At a little over
        // 1,060 characters apiece, 9,000 of them pass the 9 MiB asserted below.
        file += R"("{\"category\":\"gui\",\"action\":\"tap\",\"opt_label\":\")" + std::to_string(index) + padding +
                R"(\"}")";
    }
    file += "]";
    ASSERT_GT(file.size(), std::size_t{9} << 20);
    // The file must be in place before the restart, which is when the tracker reads its queue.
    test::WriteFile(Documents() / "TWInHouseAnalyticsDataQueue.json", file);

    test::ReportedErrors errors;
    Restart();
    tracker->TrackInhouseAnalytics({"gui", "last"});
    EXPECT_TRUE(errors.Take().empty());
    const std::vector<std::string> events = test::QueuedEvents();
    ASSERT_EQ(events.size(), kEvents + 1U);
    // An event is shown as nine fields joined by slashes, so with three of them filled six slashes
    // follow the label.
    EXPECT_EQ(events.front(), "gui/tap/0" + padding + "//////");
    EXPECT_EQ(events[kEvents - 1], "gui/tap/" + std::to_string(kEvents - 1) + padding + "//////");
    EXPECT_EQ(events.back(), "gui/last///////");
}

TEST_F(InHouseTracker, KeepsOnlyEventsFromADamagedQueueFile) {
    // In turn an object, an array cut off in the middle, a bare number, and an array whose entries
    // are not events, one of them a string that is no JSON. From each the queue must start empty,
    // so that only the newly tracked event is left.
    for (const char* file : {"{\"a\":1}", "[\"{", "7", R"([5, {"a":1}, ["{}"], "junk"])"}) {
        velisto::VLSFileSaverAdapter::SaveFileContentToDocuments("TWInHouseAnalyticsDataQueue.json", file);
        Restart();
        tracker->TrackInhouseAnalytics({"gui", "tap"});
        EXPECT_THAT(test::QueuedEvents(), ElementsAre("gui/tap///////")) << file;
    }
}

} // namespace
} // namespace tarnwick
