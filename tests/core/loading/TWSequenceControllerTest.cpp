/*
 * Tests the sequencer that runs steps queued under keys: the keys of a group side by side, the
 * steps of one key in turn. Callbacks write words into a trace, + for a start and - for an end,
 * and each report of success or failure returns what was traced since the last look. Notifications
 * are delivered by hand, as no game runs here.
 */
#include "core/loading/TWSequenceController.h"

#include "engine/base/EngineString.h"
#include "foundation/Thread.h"
#include "foundation/VLSNotificationCenter.h"

#include <gtest/gtest.h>

namespace {

using namespace velisto;

class SequencerTest : public testing::Test, public virtual CallbackTarget {
protected:
    SequencerTest() {
        Observe(TWSequenceController::kRetryCountExceeded, this,
                [this](EngineString* key) { trace += "gave-up:" + key->GetText() + " "; });
    }
    // The sequencer is shared by the whole process, so steps left in it would carry over into the
    // next test.
    ~SequencerTest() override { TWSequenceController::PurgeTWSequenceController(); }

    static TWSequenceController& Sequencer() { return *TWSequenceController::GetInstance(); }
    Callback Note(const std::string& word) {
        return Callback(this, [this, word] { trace += word + " "; });
    }
    void Add(const std::string& step, const char* key, const char* group = "G") {
        Sequencer().AddToSequencer(Note("+" + step), Note("-" + step), key, group);
    }
    void Start() { Sequencer().StartTWSequencedParallelProcess("G", Note("end")); }
    /// What has happened since the last call.
    std::string Deliver() {
        // The second pass delivers what callbacks of the first may have posted.
        for (int pass = 0; pass < 2; ++pass)
            VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        return std::exchange(trace, "");
    }
    std::string Complete(const char* key) {
        TWSequenceController::ProcessCompleted(key);
        return Deliver();
    }
    std::string Fail(const char* key) {
        TWSequenceController::ProcessFailed(key);
        return Deliver();
    }

    std::string trace;
};

TEST_F(SequencerTest, KeysRunSideBySideAndTheirStepsInOrder) {
    Add("a1", "A");
    Add("b1", "B");
    // Though it names another group, this step queues behind a1 under key A, and the end of G
    // waits for it.
    Add("a2", "A", "Other");
    EXPECT_EQ(Complete("A"), "");
    Start();
    Start();
    EXPECT_EQ(Deliver(), "+a1 +b1 ");
    EXPECT_EQ(Complete("A"), "-a1 +a2 ");
    // Progress is the mean over the keys, not the steps: A has done 1 of 2 and B none, so (0.5 +
    // 0) / 2 = 0.25. With B done it is (0.5 + 1) / 2 = 0.75.
    EXPECT_FLOAT_EQ(Sequencer().GetProgressForParallelProcess("G"), 0.25f);
    EXPECT_EQ(Complete("B"), "-b1 ");
    EXPECT_FLOAT_EQ(Sequencer().GetProgressForParallelProcess("G"), 0.75f);
    EXPECT_EQ(Complete("A"), "-a2 end ");
    EXPECT_EQ(Complete("A"), "");
    EXPECT_EQ(Sequencer().GetProgressForParallelProcess("G"), 1);
}

TEST_F(SequencerTest, TheThirdFailureIsAnnouncedAndTheFourthStartsANewSeries) {
    Add("a", "A");
    Start();
    Deliver();
    // Failures 1 and 2 start the step again and the 3rd gives up. The 4th starts it afresh without
    // counting: 5 and 6 are retried, and the 7th gives up.
    for (const char* expected : {"+a ", "+a ", "gave-up:A ", "+a ", "+a ", "+a ", "gave-up:A "})
        EXPECT_EQ(Fail("A"), expected);
}

TEST_F(SequencerTest, APausedSequenceWaitsForAResumeAndARestart) {
    Add("a1", "A", "");
    Add("a2", "A", "");
    Sequencer().StartTWSequencedProcess("A");
    // The pause lets a1 finish but holds a2 back. Resuming alone starts nothing; the next report
    // for the key, here a failure, does.
    Sequencer().PauseSequencer("A");
    EXPECT_EQ(Complete("A"), "+a1 -a1 ");
    Sequencer().ResumeSequencer("A");
    EXPECT_EQ(Deliver(), "");
    EXPECT_EQ(Fail("A"), "+a2 ");
}

TEST_F(SequencerTest, ACallbackMayThrowEverythingAwayAndStartAgain) {
    // Runs as the end of a step and throws away the sequencer that called it. Add and Start fetch
    // the instance anew, so they fill a fresh one, in which the old key B is unknown.
    const Callback reload(this, [this] {
        Sequencer().SuspendAllParallelSequencer();
        TWSequenceController::PurgeTWSequenceController();
        Add("new", "A");
        Start();
    });
    Sequencer().AddToSequencer({}, reload, "A", "G");
    Add("b", "B");
    Start();
    EXPECT_EQ(Complete("A"), "+b +new ");
    EXPECT_EQ(Complete("B"), "");
    EXPECT_EQ(Complete("A"), "-new end ");
}

TEST_F(SequencerTest, AThreadedStepReportsFromItsWorker) {
    // Starts as the test's own thread, so the check below fails both when the work never ran and
    // when it ran here.
    std::thread::id worker = std::this_thread::get_id();
    const Callback work(this, [&worker] {
        worker = std::this_thread::get_id();
        TWSequenceController::ProcessCompleted("A");
    });
    Sequencer().AddToSequencer(work, Note("done"), "A", "G", true);
    Start();
    ASSERT_TRUE(system_util::WaitForWorkers(std::chrono::seconds(30)));
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(Deliver(), "done end ");
}

} // namespace
