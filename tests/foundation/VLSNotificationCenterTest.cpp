/*
 * Follows notifications from post to delivery. Posting only puts a name and an optional object in
 * the centre's queue; ProcessFiredNotifications later hands them to the observers on the thread
 * that calls it. Each handler adds a line to heard, and Drain delivers and returns those lines, so
 * a test can compare the exact order. The harder cases change observers, post or deliver again
 * from inside a handler, or post from a worker thread.
 */
#include "foundation/VLSNotificationCenter.h"

#include "foundation/Thread.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "tests/support/ReportedErrors.h"

#include <gmock/gmock.h>

#include <utility>

using namespace velisto;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The fixture is itself a callback target, so handlers can be registered under "this" as well as
// under separate targets.
class Notifications : public testing::Test, public virtual CallbackTarget {
protected:
    void Listen(const std::string& name, const CallbackTarget* target) {
        // A post without an object is heard as its bare name, one with "2" as "A2".
        Observe(name, target, [this, name](EngineObject* object) { heard.push_back(name + tree::Text(object)); });
    }

    std::vector<std::string> Drain() {
        center.ProcessFiredNotifications();
        // Taking the lines also empties the record, so each call reports only what was heard since
        // the last one.
        return std::exchange(heard, {});
    }

    // The tests share this centre, so whatever one of them leaves in the queue could reach the
    // next.
    VLSNotificationCenter& center = *VLSNotificationCenter::sharedNotificationCenter();
    std::vector<std::string> heard;
};

} // namespace

TEST_F(Notifications, ReplacingDropsOnlyTheOldestOfItsName) {
    Listen("A", this);
    Listen("B", this);
    Post("A", EngineString::Create("1"));
    Post("B");
    Post("A", EngineString::Create("2"));
    // The queue is A1, B, A2. The oldest A is dropped and the new one goes to the end, not into
    // the gap: B, A2, A3.
    PostReplacing("A", EngineString::Create("3"));
    EXPECT_THAT(Drain(), ElementsAre("B", "A2", "A3"));

    Post("A");
    center.ClearFiredNotifications();
    EXPECT_THAT(Drain(), IsEmpty());
}

// The room of delivered names is used again: each later post still goes under its own name, long or short.
TEST_F(Notifications, NamesOfEveryLengthStayTheirOwnAcrossDeliveries) {
    const std::string kLong = "AFarLongerNameThanAStringHoldsInItself";
    Listen(kLong, this);
    Listen("B", this);
    Post(kLong, EngineString::Create("1"));
    Post("B", EngineString::Create("2"));
    EXPECT_THAT(Drain(), ElementsAre(kLong + "1", "B2"));
    Post("B", EngineString::Create("3"));
    // Nothing is waiting under the long name, so this is a plain post. The replacement of "B"
    // further down does find one, B3, and drops it.
    PostReplacing(kLong, EngineString::Create("4"));
    Post(kLong, EngineString::Create("5"));
    PostReplacing("B", EngineString::Create("6"));
    EXPECT_THAT(Drain(), ElementsAre(kLong + "4", kLong + "5", "B6"));
}

TEST_F(Notifications, TheFirstRegistrationAndItsDefaultObjectHold) {
    center.addObserver(Callback(this, [this](EngineObject* object) { heard.push_back(tree::Text(object)); }), "A",
                       EngineString::Create("default"));
    // The same target already observes "A", so this second registration is ignored; otherwise "A"
    // would show in front of the texts heard.
    Listen("A", this);
    Post("A");
    Post("A", EngineString::Create("posted"));
    EXPECT_THAT(Drain(), ElementsAre("default", "posted"));
}

TEST_F(Notifications, HandlersMayChangeObserversAndPost) {
    const CallbackTarget removed;
    const CallbackTarget added;
    auto destroyed = std::make_unique<CallbackTarget>();
    // During the first post, this handler drops one target, destroys another, adds a third and
    // removes itself. The dropped and destroyed ones are no longer called, and the added one has
    // to wait for the next post, so nothing is heard of "1". The "3" posted here is left for the
    // next Drain.
    Observe("A", this, [&] {
        StopObserving("A", &removed);
        destroyed.reset();
        Listen("A", &added);
        StopObserving("A", this);
        Post("A", EngineString::Create("3"));
    });
    Listen("A", &removed);
    Listen("A", destroyed.get());

    Post("A", EngineString::Create("1"));
    Post("A", EngineString::Create("2"));
    EXPECT_THAT(Drain(), ElementsAre("A2"));
    EXPECT_THAT(Drain(), ElementsAre("A3"));
}

// A delivery inside a delivery, as a handler that drains the queue makes, leaves the outer one's walk as it was.
TEST_F(Notifications, AHandlerMayDeliverWhileItsOwnDeliveryGoesOn) {
    bool nested = false;
    Observe("A", this, [&](EngineObject* object) {
        heard.push_back("A" + tree::Text(object));
        // Only the first call goes on to deliver. The inner delivery takes just Bx, because A2
        // belongs to the batch that the outer one is still walking through.
        if (std::exchange(nested, true)) return;
        Post("B", EngineString::Create("x"));
        center.ProcessFiredNotifications();
    });
    Listen("B", this);
    Post("A", EngineString::Create("1"));
    Post("A", EngineString::Create("2"));
    EXPECT_THAT(Drain(), ElementsAre("A1", "Bx", "A2"));
    Post("B", EngineString::Create("y"));
    Post("A", EngineString::Create("3"));
    EXPECT_THAT(Drain(), ElementsAre("By", "A3"));
}

TEST_F(Notifications, ANullNameIsReported) {
    test::ReportedErrors errors;
    // The cast picks the overload for C strings, which a bare nullptr might leave ambiguous.
    center.postNotification(static_cast<const char*>(nullptr), false);
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].title, "PostNotification With NULL");
}

TEST_F(Notifications, AWorkersTreeArrivesOnceOnTheMainThread) {
    struct Worker {
        void* MethodForThread(void* text) {
            Post("Parsed", VLSJSONParser::ParseDataWithoutAutorelease(static_cast<char*>(text)));
            // The argument is returned so that Join has a result to compare below.
            return text;
        }
    } worker;
    char text[] = R"({"coins":5})";
    const auto job = std::make_shared<system_util::ThreadArgImpl<Worker>>(worker, &Worker::MethodForThread, text);
    // The thread's id is taken now, while registering, and compared with the one on which the
    // handler runs.
    Observe("Parsed", this, [this, mainThread = std::this_thread::get_id()](EngineDictionary* parsed) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(tree::Text(parsed, "coins"));
    });

    ASSERT_TRUE(system_util::Thread(job).Start(true));
    ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(30)));
    // The worker has finished, yet nothing is heard until this thread drains the queue.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Drain(), ElementsAre("5"));
    EXPECT_THAT(Drain(), IsEmpty());

    system_util::Thread joinable(job);
    void* result = nullptr;
    // The same job runs a second time, now on a thread that is joined, and so posts "Parsed"
    // again; that post is cleared at the end.
    EXPECT_TRUE(joinable.Start(false) && joinable.Join(&result));
    EXPECT_EQ(result, text);
    EXPECT_FALSE(system_util::Thread(nullptr).Start(true));
    center.ClearFiredNotifications();
}
