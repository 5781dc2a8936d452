/*
 * Drives JSONRPCClient through whole calls against the fixture's server, whose answers and faults
 * a test sets before it calls. A call carries two recorders, one for success and one for failure,
 * and both append a labelled line to the caller's list. Notification observers write to that same
 * list, so it also shows the order in which callbacks and notifications ran. Reading the outcomes
 * first lets pending work settle and then empties the list, which keeps one round out of the next.
 * The client's URL, package name and time-out limits are static, so the tests set them through the
 * class and not on an object.
 */
#include "net/rpc/JSONRPCClient.h"

#include "display/EngineUtils.h"
#include "engine/base/Clock.h"
#include "foundation/Base64.h"
#include "foundation/Settings.h"
#include "foundation/VLSJSONParser.h"
#include "net/http/TWHTTPResponse.h"
#include "net/rpc/HttpClient.h"
#include "net/rpc/VLSDataConnectionTarget.h"
#include "server/Digests.h"
#include "server/Registry.h"
#include "tests/support/NetworkTest.h"
#include "tests/support/ReportedErrors.h"

using namespace velisto;
using Json::Rpc::HttpClient;
using server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr char kRpcMethod[] = "User.getData";
// The recorder's "ok " label followed by the answer that the fixture's constructor sets for
// kRpcMethod.
constexpr char kSuccess[] = R"(ok {"coins":5})";

class Caller : public VLSDataConnectionTarget {
public:
    // The callback is bound to this caller, and the label tells afterwards which of the two
    // callbacks ran. A payload that is an HTTP response is written as status, space, message, so
    // an empty message leaves a trailing space, as in "failed <html> ". Other payloads are written
    // as JSON text, where a plain string keeps its quotes.
    Callback Recorder(const std::string& label) {
        return Callback(this, [this, label](EngineObject* payload) {
            const auto* response = dynamic_cast<tarnwick::TWHTTPResponse*>(payload);
            heard.push_back(label + (response ? response->GetStatus() + " " + response->GetMessage()
                                              : VLSJSONParser::GetJsonString(payload)));
        });
    }

    std::vector<std::string> heard;
};

class PlayerService : public test::NetworkTest {
protected:
    PlayerService() {
        // The package name goes into the digest of a reply, so the client must be given the one
        // that the server signs with, or well-formed answers would fail the hash check.
        JSONRPCClient::SetURL(GetSettings().playerServiceUrl);
        JSONRPCClient::SetPackageName(server::Options().packageName);
        Server().Answer(kRpcMethod, R"({"coins":5})");
    }

    void Call(const std::string& key = kRpcMethod, const JSONRPCClient::Parameters& parameters = {}) {
        JSONRPCClient::CallServerMethodWithParams(caller->Recorder("ok "), caller->Recorder("failed "), key,
                                                  parameters);
    }

    // The exchange hands out what was heard and leaves an empty list, so a later call reports just
    // the lines added since.
    std::vector<std::string> Outcomes() {
        Settle();
        return std::exchange(caller->heard, {});
    }

    std::vector<std::string> OutcomesOf(const std::string& key) {
        Call(key);
        return Outcomes();
    }

    // The name lands in the same list as the callback lines, so an ordered match proves that a
    // notification came after its callback.
    void Listen(const std::string& name) {
        Observe(name, caller.Get(), [this, name] { caller->heard.push_back(name); });
    }

    Ref<Caller> caller = MakeRef<Caller>();
    test::ReportedErrors errors;
};

} // namespace

// A second call under a key that is still in use is dropped without a callback, and the key is
// usable again once the first reply is delivered.
TEST_F(PlayerService, ACallAnswersOnceAndItsTwinIsDropped) {
    JSONRPCClient::SetAppIdAndVersion("12", "3.1", 2, "");
    // The values differ just in 2 and 5, and the request below goes to "/v5/", so the later call
    // wins.
    JSONRPCClient::SetAppIdAndVersion("12", "3.1", 5, "");
    JSONRPCClient::SetGameSessionId("g");
    Call("User.getData|refresh", {"7"});
    // The request is finished by the workers here, but its reply is delivered when the test
    // settles. The key is therefore still taken when the call with "8" is made, and nothing has
    // been heard yet.
    WaitForWorkers();
    Call("User.getData|refresh", {"8"});
    EXPECT_THAT(caller->heard, IsEmpty());

    EXPECT_THAT(Outcomes(), ElementsAre(kSuccess));
    EXPECT_EQ(caller->GetRefreshKey(), "User.getData|refresh");
    const auto requests = Server().GetRequests(kRpcMethod);
    ASSERT_EQ(requests.size(), 1u);
    // The part of the key after the bar does not reach twcall.
    EXPECT_EQ(requests[0].target, "/jsonrpc/v5/?twcall=User.getData&appPlatform=mobile&appId=12&appVersion=3.1"
                                  "&gamePlatform=amazon&game_sesssion_id=g");
    // The text "7" goes out as a number, followed by the closing null, and the dropped twin's "8"
    // was never sent.
    EXPECT_THAT(requests[0].body, HasSubstr("[7,null]"));
    EXPECT_EQ(requests[0].Header("content-type"), "application/json-rpc");

    // Keys that differ after the bar are no twins, although they name the same method, so both
    // calls are answered.
    Call("User.getData|refresh");
    Call("User.getData|other");
    EXPECT_THAT(Outcomes(), ElementsAre(kSuccess, kSuccess));
}

TEST_F(PlayerService, AReplyOfManyChunksArrivesWhole) {
    std::string digits;
    // The numbers 0 to 49,999 written one after another make 238,890 digits: 10 + 180 + 2,700 +
    // 36,000 + 200,000. A lost or swapped piece would change the text.
    for (int number = 0; number < 50'000; ++number) digits += std::to_string(number);
    Server().Answer(kRpcMethod, '"' + digits + '"');
    // A plain comparison keeps a mismatch from printing both long texts.
    EXPECT_TRUE(OutcomesOf(kRpcMethod) == std::vector{"ok \"" + digits + '"'});
}

TEST_F(PlayerService, EachBadReplyFailsWithItsCodeAndReports) {
    // Each row gives a raw reply, the line that the failure callback must record, and how the
    // decoded error reports must begin, in order. A member of the wrong kind counts as missing: a
    // result of 1 or {} is reported as null, because a result has to be a string. The empty object
    // lacks both members and so makes two reports but one failure.
    const struct {
        server::Reply reply;
        const char* outcome;
        std::vector<std::string> reports;
    } kRows[] = {
        {{"page", 500}, "DC_SEND_ERROR CURL errorCode: 500 errorMsg: Unknown error", {"CURL errorCode: 500"}},
        {{""}, "DC_RESPONSE_ERROR corrupted response", {"corrupted response"}},
        {{"<html>"}, "<html> ", {"Failed to parse response json <html>"}},
        {{"[1]"}, R"("JSON_ERROR")", {"Not an expected response [1]"}},
        {{R"({"error":1,"result":"1"})"}, R"({"error":1,"result":"1"} )", {"Server : {"}},
        {{"{}"}, R"("NULL_VALUE_RECEIVED")", {"result key in response is null", "hash key in response is null"}},
        {{R"({"result":{},"hashKey":"a"})"}, R"("NULL_VALUE_RECEIVED")", {"result key in response is null"}},
        {{R"({"result":1,"hashKey":"a"})"}, R"("NULL_VALUE_RECEIVED")", {"result key in response is null"}},
        {{R"({"result":"1","hashKey":"a"})"}, R"("HASHING_FAILED")", {"hash check failed"}},
        // A null error is no error.
        {{R"({"error":null,"result":"1","hashKey":"a"})"}, R"("HASHING_FAILED")", {"hash check failed"}},
        // The digest of "1" alone, which a NUL byte must not pass off as signed.
        {{R"({"result":"1\u0000","hashKey":"c4ca4238a0b923820dcc509a6f75849b"})"}, R"("HASHING_FAILED")", {"hash"}},
    };
    for (const auto& row : kRows) {
        // AnswerRaw sends the row as it stands, without the signature that Answer adds.
        Server().AnswerRaw(kRpcMethod, row.reply);
        EXPECT_THAT(OutcomesOf("User.getData|x"), ElementsAre(std::string("failed ") + row.outcome));
        const auto reports = errors.Take();
        // A wrong count has to end the test here, because the loop below indexes the row's list by
        // the reports taken.
        ASSERT_EQ(reports.size(), row.reports.size()) << row.reply.body;
        for (std::size_t index = 0; index < reports.size(); ++index) {
            // The title carries the whole key, with the part after the bar.
            EXPECT_EQ(reports[index].title, "JSONRPCFAIL:User.getData|x");
            EXPECT_THAT(base64_decode(reports[index].message), StartsWith(row.reports[index]));
            EXPECT_EQ(reports[index].owner, GetSettings().rpcErrorOwner);
        }
    }

    // The signature holds, so this gets past the hash check and fails when the result itself is
    // parsed.
    Server().Answer(kRpcMethod, "well signed, but no JSON");
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(R"(failed "JSON_ERROR")"));
}

TEST_F(PlayerService, ACertificateOfAnotherAuthorityIsRefused) {
    const std::string makeOther =
        (test::SourceDirectory() / "server/make-certificates ").string() + Documents().string();
    // A success before the certificates change shows that the later failure comes from the change
    // and not from the setup.
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(kSuccess));
    ASSERT_EQ(std::system(makeOther.c_str()), 0);

    // 60 is libcurl's code for a peer certificate that cannot be verified. The request count stays
    // at 1 because the refused connection carried no request.
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(StartsWith("failed DC_SEND_ERROR CURL errorCode: 60 ")));
    EXPECT_EQ(Server().CountRequests(kRpcMethod), 1);
}

TEST_F(PlayerService, TheServerTakesOnlyTheRightSignature) {
    // The server answers with the signed object of parameter 1, so the text that comes back shows
    // what it read after checking the signature.
    Server().Answer(kRpcMethod, [](const server::RpcCall& call) { return call.Signed(1); });
    for (const auto& [secret, outcome] :
         {std::pair{GetSettings().socialAppSecret, R"(ok {"a":"|1|"})"}, {"x", "failed"}}) {
        // The object holds bars itself, the same sign that separates text, time and digest in a
        // signed parameter, so splitting must not stop at the first bar.
        JSONRPCClient::CallServerMethodWithHashing(caller->Recorder("ok "), caller->Recorder("failed "), secret,
                                                   engine::Clock::Seconds(), kRpcMethod, {"scc_1", R"({"a": "|1|"})"});
        EXPECT_THAT(Outcomes(), ElementsAre(StartsWith(outcome)));
    }
}

// Blocking the current calls must do two things: keep their replies from reaching the caller, and
// release their keys so that the same call can be made at once.
TEST_F(PlayerService, AReloadSilencesHeldAndQueuedRepliesAndFreesTheirKeys) {
    Server().AddFault(Fault::Hold, kRpcMethod);
    Call(kRpcMethod);
    // The first request has to be at the server before the block, otherwise the test would not
    // cover a reply that is still on its way.
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    JSONRPCClient::BlockCurrentNetworkCalls();
    Server().Answer(kRpcMethod, "2");
    // This would be dropped as a twin if the block had left the key taken. The held reply is
    // released afterwards and must stay unheard, so "ok 2" is the one outcome.
    Call(kRpcMethod);
    Server().ReleaseHeldReplies();
    EXPECT_THAT(Outcomes(), ElementsAre("ok 2"));

    Call(kRpcMethod);
    // Now the reply has already arrived and waits for delivery, which is the other moment at which
    // a block can come.
    WaitForWorkers();
    JSONRPCClient::BlockCurrentNetworkCalls();
    Server().Answer(kRpcMethod, "3");
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre("ok 3"));
}

TEST_F(PlayerService, ACallerThatHasGoneStillFreesItsKey) {
    Call(kRpcMethod);
    // Replacing the reference drops the fixture's hold on the first caller while its request is
    // under way. Its reply is heard by nobody, yet the key must be released, or the next call
    // would be dropped.
    caller = MakeRef<Caller>();
    EXPECT_THAT(Outcomes(), IsEmpty());
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(kSuccess));
}

TEST_F(PlayerService, OrdersFollowTheCallback) {
    Listen(kForceReloadNotification);
    Listen(kNewActiveSessionNotification);
    Server().Answer("Game.getInitConfig", "1");
    // The world's reload count is 3, yet neither of the next two replies brings a reload
    // notification. After the reply to Game.getInitConfig the client's own counter is 3.
    Server().WithWorld([](server::World& world) { world.reloadCount = 3; });
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(kSuccess));
    EXPECT_THAT(OutcomesOf("Game.getInitConfig|"), ElementsAre("ok 1"));
    EXPECT_EQ(EngineUtils::GetInstance()->getReloadCounter(), 3);

    Server().WithWorld([](server::World& world) { world.sessionIsActive = false; });
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(kSuccess, kNewActiveSessionNotification));
    // An error reply without a reload count still leads to a reload, after the failure callback.
    Server().AnswerRaw(kRpcMethod, {R"({"error":1})"});
    EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(StartsWith("failed"), kForceReloadNotification));
}

// A reply as the service writes it is read without the JSON reader's tree; each other form reads as the tree reads it.
TEST_F(PlayerService, EveryFormOfAReplyIsReadAsTheTreeReadsIt) {
    Listen(kForceReloadNotification);
    Listen(kNewActiveSessionNotification);
    // The replies below are compared with this 7: a count of 70 or -7 brings the reload
    // notification, while 7, 7.0 and 07 do not.
    EngineUtils::GetInstance()->setReloadCounter(7);
    // Signs the result as it reads once the reply's own escapes are undone, which is the text that
    // the client checks.
    const auto digest = [](const std::string& result) {
        return server::ReplyDigest(result, server::Options().packageName);
    };
    const std::string one = R"("hashKey":")" + digest("1") + R"(",)";
    // The first row is escaped twice. Four backslashes on the wire become two in the result, which
    // is the form that the digest covers, and one in the payload that the callback receives. In
    // the later rows a false isNewSession brings the session notification, whereas "no" is no
    // boolean and brings none.
    const struct {
        std::string reply;
        std::vector<std::string> outcomes;
    } kRows[] = {
        {" {\n\t\"result\" : \"{\\\"a\\\":\\\"x\\\\\\\\y\\/z\\\\n\\\"}\" , \"hashKey\" : \"" +
             digest(R"({"a":"x\\y/z\n"})") + "\" , \"reloadCount\" : 7 } \r\n",
         {"ok {\"a\":\"x\\y/z\n\"}"}},
        {R"({"result":"1",)" + one + R"("reloadCount":70,"isNewSession":true})", {"ok 1", kForceReloadNotification}},
        {R"({"result":"1",)" + one + R"("reloadCount":-7,"id":2,"jsonrpc":"2.0","error":null})",
         {"ok 1", kForceReloadNotification}},
        {R"({"result":"1",)" + one + R"("reloadCount":7,"isNewSession":false})",
         {"ok 1", kNewActiveSessionNotification}},
        // Read by the tree: the last of a repeated name counts, a fraction and a "\u" escape are read, text after the
        // object is left.
        {R"({"result":"2","result":"1",)" + one + R"("reloadCount":7.0})", {"ok 1"}},
        {R"({"result":"\u0031",)" + one + R"("reloadCount":7} and more)", {"ok 1"}},
        {R"({"result":"1",)" + one + R"("reloadCount":07})", {"ok 1"}},
        {R"({"result":"1",)" + one + R"("reloadCount":7,"isNewSession":"no"})", {"ok 1"}},
    };
    for (const auto& row : kRows) {
        Server().AnswerRaw(kRpcMethod, {row.reply});
        EXPECT_EQ(OutcomesOf(kRpcMethod), row.outcomes) << row.reply;
    }
}

TEST_F(PlayerService, OnlyVerifiedGameDataIsOfferedForCaching) {
    constexpr char kGameData[] = "GameData.getGameData";
    Listen(kGameDataLocalSaveNotification);
    Server().Answer(kGameData, "1");
    // The faults are used up one per call in the order added: the first call gets a corrupted
    // reply, the second is refused, and the third and fourth get the real answer.
    Server().AddFault(Fault::Corrupt, kGameData);
    Server().AddFault(Fault::Refuse, kGameData);

    EXPECT_THAT(OutcomesOf(kGameData), ElementsAre(R"(failed "HASHING_FAILED")"));
    EXPECT_THAT(OutcomesOf(kGameData), ElementsAre(StartsWith("failed")));
    // The method is the same and the reply is verified, but the suffix makes it another key, and
    // no save is offered.
    EXPECT_THAT(OutcomesOf("GameData.getGameData|x"), ElementsAre("ok 1"));
    EXPECT_THAT(OutcomesOf(kGameData), ElementsAre("ok 1", kGameDataLocalSaveNotification));
}

TEST_F(PlayerService, SilentTimeOutsLengthenTheLimitForGoodAfterTheThird) {
    // Starting the count at 1 makes the two passes the second and third time-out. After the second
    // a success brings the limit back to 45, and after the third it stays at 60.
    HttpClient::timeOutCountInASession = 1;
    for (const int limitAfterSuccess : {45, 60}) {
        // A limit of 1 makes the held reply time out soon. libcurl reports this as error 28, and
        // the limit is then raised to 60.
        HttpClient::timeoutTimer = 1;
        Server().AddFault(Fault::Hold, kRpcMethod);
        EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(HasSubstr("errorCode: 28 errorMsg: Timeout was reached")));
        EXPECT_EQ(HttpClient::timeoutTimer, 60);

        // The hold must be gone before the next call, which has to succeed to show what a success
        // does to the limit.
        Server().ClearFaults();
        EXPECT_THAT(OutcomesOf(kRpcMethod), ElementsAre(kSuccess));
        EXPECT_EQ(HttpClient::timeoutTimer, limitAfterSuccess);
    }
}
