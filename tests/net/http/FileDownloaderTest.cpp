/*
 * Runs both downloaders against scripted replies and checks the file left on disk and what the
 * owner is told. Start creates a downloader that reports to the fixture, and Outcome lets
 * everything finish and takes the report. The two differ in when they report: TWRemoteDownloader
 * queues its result, RemoteDownloader calls its owner from the worker.
 */
#include "net/http/RemoteDownloader.h"
#include "net/http/TWRemoteDownloader.h"
#include "tests/support/NetworkTest.h"

using namespace tarnwick;
using test::ReadFile;
using test::WriteFile;

namespace {

constexpr char kPath[] = "/pack.bin";
constexpr char kUrl[] = "https://cdn.sunnycove.test/pack.bin";
constexpr char kBinary[] = "application/octet-stream";

// One pair of overrides serves both response interfaces, so either downloader can report to the
// fixture.
class Downloads : public test::NetworkTest, public TWRemoteDownloaderResponse, public RemoteDownloaderResponse {
protected:
    Downloads() {
        // Counts upwards, "0123456789101112" and so on, so that a piece written at the wrong
        // offset shows.
        for (int number = 0; content.size() < 100'000; ++number) content += std::to_string(number);
        Server().AnswerRaw(kPath, {content, 200, kBinary});
    }

    // Appends, so a second report would read "completedcompleted"; a wrong path is recorded as
    // itself.
    void DownloadCompleted(const std::string& path) override { outcome += path == file ? "completed" : path; }
    void DownloadFailed(const std::string& path) override { outcome += path == file ? "failed" : path; }

    template <class Downloader = TWRemoteDownloader>
    Ref<Downloader> Start(bool resume, const std::string& url = kUrl) {
        auto downloader = MakeRef<Downloader>(this);
        downloader->setResumeDownload(resume);
        downloader->StartDownload(url, file, false);
        return downloader;
    }

    std::string Outcome() {
        Settle();
        return std::exchange(outcome, "");
    }

    std::string content;
    std::filesystem::path file = Documents() / "pack.bin";
    std::string outcome;
};

} // namespace

TEST_F(Downloads, ResumingAsksForTheRest) {
    WriteFile(file, content.substr(0, 4000));
    const auto downloader = Start(true);
    EXPECT_EQ(Outcome(), "completed");
    EXPECT_EQ(Server().GetRequests(kPath).at(0).Header("range"), "bytes=4000-");
    EXPECT_TRUE(ReadFile(file) == content);
    // The size is that of the partial file found at the start, not of the finished one.
    EXPECT_EQ(downloader->getFileSize(), 4000);
    EXPECT_EQ(downloader->getProgress(), 100);
}

TEST_F(Downloads, FollowsRedirectsAndOutlivesItsOwnersReference) {
    WriteFile(file, "stale");
    Server().AnswerRaw("/moved", {"see other", 302, "text/html", kUrl});
    // Drops the returned reference at once, so the running download has to keep itself alive.
    Start(false, "https://cdn.sunnycove.test/moved");
    EXPECT_EQ(Outcome(), "completed");
    EXPECT_TRUE(ReadFile(file) == content);
}

TEST_F(Downloads, AFailureLeavesOnlyAPartialFileWorthResuming) {
    const struct {
        server::Reply reply;
        bool resume;
        bool kept;
    } kRows[] = {
        {{"page", 404}, false, false},
        {{"page", 404}, true, false},
        {{"page", 500}, false, false},
        {{"an error page", 500}, true, true},
        {{"ab", 200, kBinary}, true, false}, // Shorter than the partial file:
                                             // 416.
        {{"", 200, kBinary}, false, false},
    };
    for (const auto& row : kRows) {
        // Laid down anew for each row, since most rows end with the file deleted.
        WriteFile(file, "part");
        Server().AnswerRaw(kPath, row.reply);
        Start(row.resume);
        EXPECT_EQ(Outcome(), "failed") << row.reply.status;
        EXPECT_EQ(exists(file) ? ReadFile(file) : "gone", row.kept ? "part" : "gone") << row.reply.status;
    }

    file = Documents() / "no folder/pack.bin";
    Start(false);
    EXPECT_EQ(Outcome(), "failed");
}

TEST_F(Downloads, FlushingSilencesAQueuedResult) {
    const auto downloader = Start(false);
    // Waits for the worker without running frames, so the result is still queued when Flush drops
    // it.
    WaitForWorkers();
    downloader->Flush();
    EXPECT_EQ(Outcome(), "");
    EXPECT_TRUE(exists(file));
}

TEST_F(Downloads, APausedTransferWaitsUntilItIsResumed) {
    Server().AddFault(server::Fault::Hold, kPath);
    const auto downloader = Start(false);
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    downloader->PauseDownload();
    Server().ReleaseHeldReplies();
    // The reply is out, yet the worker does not end within 300 ms, so it is the pause that holds
    // it.
    EXPECT_FALSE(system_util::WaitForWorkers(std::chrono::milliseconds(300)));

    downloader->ResumeDownload();
    EXPECT_EQ(Outcome(), "completed");
    EXPECT_TRUE(ReadFile(file) == content);
}

TEST_F(Downloads, TheOlderDownloaderTellsOnItsWorkerAndNeedsAContentType) {
    Start<RemoteDownloader>(true);
    WaitForWorkers();
    // Reads the outcome directly, because Outcome would settle first and hide that the report came
    // from the worker.
    EXPECT_EQ(std::exchange(outcome, ""), "completed");

    WriteFile(file, content.substr(0, 10));
    Server().AnswerRaw(kPath, {content, 200, ""});
    Start<RemoteDownloader>(true);
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_FALSE(exists(file));
}

TEST_F(Downloads, TheOlderDownloaderStillTellsItsOwnerAfterFlushing) {
    WriteFile(file, content.substr(0, 10));
    Server().AddFault(server::Fault::Hold, kPath);
    const auto downloader = Start<RemoteDownloader>(true);
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    // Unlike the newer downloader, this one still reports a failure after Flush, and the partial
    // file stays for a resume.
    downloader->Flush();
    Server().ReleaseHeldReplies();
    EXPECT_EQ(Outcome(), "failed");
    EXPECT_EQ(ReadFile(file), content.substr(0, 10));
}
