/*
 * Posts to one echo address through VLSHTTPClient, TWHTTPClient and the REST handlers registered
 * with TWCommunicationManager, and checks which callback hears what. Replies come back through
 * callbacks, so a test sends, calls Settle and only then compares the list that the recorders
 * filled. The later tests take the server offline, spoil the certificate bundle or hold replies
 * back, then check that failures arrive and that later calls still work.
 */
#include "foundation/TreeReaders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "net/http/TWCommunicationManager.h"
#include "net/http/TWHTTPClient.h"
#include "net/http/TWHTTPResponse.h"
#include "net/http/TWRESTClient.h"
#include "net/http/VLSHTTPClient.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/ReportedErrors.h"

using namespace tarnwick;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using velisto::VLSHTTPClient;

namespace {

constexpr char kPostUrl[] = "https://platform.sunnycove.test/echo";

// A handler that is its own REST delegate: SendData passes this along, the reply or failure comes
// back to the REST callbacks, and they hand the object to the manager, from where the matching
// Handle callback runs the test's recorder.
class RestRequest : public TWCommunicationHandler, public TWRESTResponseDelegate {
public:
    RestRequest(Callback onSuccess, Callback onFailure) : TWCommunicationHandler(onSuccess, onFailure) {}

    void SendData(const std::string& body) override { TWRESTClient::SendDataToServer(kPostUrl, "", body, this, {}); }
    void SendDataLite(const std::string&) override {}
    void HandleSuccessCallback() override { onSuccess(reply); }
    void HandleFailedCallback() override { onFailure(); }
    void FailedRESTCallback() override { TWCommunicationManager::HandleFailedCallback(this); }
    void SucessRESTCallback() override {
        // Kept before the manager is told, because HandleSuccessCallback passes on whatever reply
        // holds.
        reply = MakeRef<EngineString>(GetResponseText());
        TWCommunicationManager::HandleSuccessCallback(this);
    }

private:
    Ref<EngineString> reply;
};

class PostClients : public test::NetworkTest, public virtual CallbackTarget {
protected:
    // Status 500 on purpose: the tests expect such an answer to count as a reply, not as an error.
    PostClients() { Server().AnswerRaw("/echo", {"oops", 500}); }

    // Writes "label:text". A payload that is no TWHTTPResponse, null included, goes through
    // tree::Text, so a failure without a payload leaves only the label, as in "second failed:".
    Callback Recorder(const std::string& label) {
        return Callback(this, [this, label](EngineObject* payload) {
            const auto* response = dynamic_cast<TWHTTPResponse*>(payload);
            heard.push_back(label + ":" + (response ? response->GetStatus() : tree::Text(payload)));
        });
    }

    // The notification's name doubles as the label, so a reply under "Done" is heard as
    // "Done:oops".
    void Listen(const std::string& name) {
        velisto::VLSNotificationCenter::sharedNotificationCenter()->addObserver(Recorder(name), name);
    }

    std::vector<std::string> heard;
};

} // namespace

TEST_F(PostClients, AnyStatusIsAReplyAndOnlyAFailedTransferIsAnError) {
    Listen("Done");
    // The explicit length 5 keeps the NUL and the "b" in the string; the server is expected to get
    // only "a=1".
    const auto client =
        VLSHTTPClient::SendDataToServer(kPostUrl, "agent", std::string("a=1\0b", 5), "Done", {"X-A:1", "", "X-B:2"});
    Settle();
    EXPECT_TRUE(client->HasFinished());
    const server::Request request = Server().GetRequests("/echo").at(0);
    EXPECT_EQ(request.body, "a=1");
    // The sum reads "agent" + "1" + "": the empty entry ends the header list, so X-B is not sent.
    EXPECT_EQ(request.Header("user-agent") + request.Header("x-a") + request.Header("x-b"), "agent1");

    Server().SetOnline(false);
    VLSHTTPClient::SendDataToServer(kPostUrl, "", "Done");
    VLSHTTPClient::SendDataToServer("file:///etc/hostname", "", "Done");
    Settle();
    EXPECT_THAT(heard, ElementsAre("Done:oops", "Done:ERROR", "Done:ERROR"));
}

TEST_F(PostClients, TheTwoNameClientPicksByOutcome) {
    Listen("Good");
    Listen("Bad");
    Server().AddFault(server::Fault::Lose, "/echo");
    for (int attempt = 0; attempt < 2; ++attempt) {
        TWHTTPClient::SendDataToServer(kPostUrl, "x", "Good", "Bad");
        // Settling inside the loop ends the first attempt before the second starts, so the fault
        // hits the first and the order heard is fixed.
        Settle();
    }
    EXPECT_THAT(heard, ElementsAre("Bad:", "Good:oops"));
}

TEST_F(PostClients, AReplacedRestHandlerStillGetsItsOwnReply) {
    TWCommunicationManager& registry = *TWCommunicationManager::GetManager();
    // No handler is known yet; the call must leave no entry in heard.
    registry.SendData("v2", "echo", "nobody is registered");
    registry.RegisterService("v2", "echo", MakeRef<RestRequest>(Recorder("first"), nullptr));
    registry.SendData("v2", "echo", "");
    // Replaces the first handler before the test has settled its call. The test keeps no reference
    // to either handler.
    registry.RegisterService("v2", "echo", MakeRef<RestRequest>(nullptr, Recorder("second failed")));
    Settle();

    Server().SetOnline(false);
    registry.SendData("v2", "echo", "{}");
    Settle();
    EXPECT_THAT(heard, ElementsAre("first:oops", "second failed:"));
}

// A folder in the bundle's place is replaced by the package's copy, unless even that cannot be written.
TEST_F(PostClients, ABundleThatCannotBeReadOrCopiedFailsTheCallsAndIsReportedOnce) {
    Listen("Done");
    test::ReportedErrors errors;
    const std::filesystem::path bundle = velisto::VLSFileSaverAdapter::GetCACertPath();
    // Read before the file is removed, so that the end of the test can put the same bundle back.
    const std::string authorities = test::ReadFile(bundle);
    // The answer copies nothing, so the attempt to restore the bundle from the package leaves the
    // folder in place.
    Java().Answer("CopyFromAssets", [](const host::Arguments&) {});
    std::filesystem::remove(bundle);
    std::filesystem::create_directory(bundle);
    for (int call = 0; call < 2; ++call) VLSHTTPClient::SendDataToServer(kPostUrl, "", "Done");
    Settle();
    const auto reports = errors.Take();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].title, "Certificate bundle unreadable");

    std::filesystem::remove(bundle);
    test::WriteFile(bundle, authorities);
    // Succeeds with the bundle back, so the earlier failure is not remembered.
    VLSHTTPClient::SendDataToServer(kPostUrl, "", "Done");
    Settle();
    EXPECT_THAT(heard, ElementsAre("Done:ERROR", "Done:ERROR", "Done:oops"));
}

// The process keeps two connections to a host: two replies that never come hold both, and the host's next call waits
// for one of them to end.
TEST_F(PostClients, RestCallsWhoseRepliesNeverComeFailAndLetTheHostsNextCallThrough) {
    // Sets the shared limit to one second and keeps the former value; the destructor restores it
    // even when an ASSERT leaves the test early.
    struct ShortLimit {
        const long usual = TWRESTClient::timeLimitSeconds.exchange(1);
        ~ShortLimit() { TWRESTClient::timeLimitSeconds = usual; }
    } shortLimit;
    TWCommunicationManager& registry = *TWCommunicationManager::GetManager();
    registry.RegisterService("v2", "held", MakeRef<RestRequest>(Recorder("held"), Recorder("held failed")));
    registry.RegisterService("v2", "next", MakeRef<RestRequest>(Recorder("next"), Recorder("next failed")));
    Server().AddFault(server::Fault::Hold, "/echo", 2);
    registry.SendData("v2", "held", "1");
    registry.SendData("v2", "held", "2");
    // Both held calls must have reached the server, and so hold both connections, before the limit
    // is raised again.
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("/echo") == 2; }));
    // The next call's time counts from when it starts to wait for a connection, so it has the usual limit: under a
    // slow emulator one second could run out before a held call gave its connection up.
    TWRESTClient::timeLimitSeconds = shortLimit.usual;
    registry.SendData("v2", "next", "3");
    Settle();
    // Unordered, since the first held call to end frees a connection and "next" may be answered
    // before the other one fails.
    EXPECT_THAT(heard, UnorderedElementsAre("held failed:", "held failed:", "next:oops"));
}
