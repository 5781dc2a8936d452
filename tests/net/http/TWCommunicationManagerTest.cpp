/*
 * Sends calls to the events service through TWCommunicationManager and checks both the replies and
 * what the service stored. The fixture puts the event data into the server's world, takes the
 * token from there and registers a handler for each method under "api". Call sends one body and
 * settles, the recorder turns the reply back into JSON text, and Stored reads the server's side.
 * The last tests also use request objects and TWRESTClient directly, without the manager.
 */
#include "net/http/TWCommunicationManager.h"

#include "core/TWPlatformEventServiceAPI.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "net/rpc/TWDynamoDBParser.h"
#include "server/Json.h"
#include "server/World.h"
#include "tests/support/NetworkTest.h"

using namespace tarnwick;
using testing::ElementsAre;
using velisto::VLSJSONParser;

namespace {

constexpr char kPlatform[] = "https://platform.sunnycove.test";
constexpr char kPlayer[] = "gs_7";

// "Broken" and "Odd" have numbers where their neighbours have a list and an object; the rules
// reply is expected without them. The dashboard, the cap and the links come back together in the
// status reply.
constexpr char kEventData[] = R"({
    "rules": {"OOCMoment": {"OOCFirstFlow": [{"triggerAction": {"action": "popup"}}], "Broken": 3}, "Odd": 1},
    "dashboard": {"OOCMoment": {"OOCFirstFlow": true}},
    "rewardedVideoCap": 5,
    "youtubeLinks": ["https://video.sunnycove.test/a"]
})";

/// The five methods of the events service, registered as the game's managers do, with a record of every reply.
class PlatformEventCalls : public test::NetworkTest, public virtual CallbackTarget {
protected:
    // The size given here comes back in the oresolution header that a later test reads.
    PlatformEventCalls() : NetworkTest({1280, 720}) {
        Server().WithWorld([this](server::World& world) {
            // Must be read before the loop below, which builds each Authorization line from it.
            token = world.restToken;
            world.data.File("platformEvents") = server::ParseJson(kEventData).value();
        });
        for (const char* method :
             {"getAllUserEvents", "triggerEvent", "setUserAttributes", "getUserEventStatus", "giftingNotifierLp"}) {
            Register(method, "Authorization: Bearer " + token);
        }
    }

    // The method's name serves as key, as path and as label. Registering it again replaces the
    // handler, which is how a test changes the token.
    void Register(const std::string& method, const std::string& header) {
        TWCommunicationManager::GetManager()->RegisterService(
            "api", method,
            MakeRef<TWPlatformEventServiceAPI>(std::string(kPlatform) + "/" + method, Recorder(method + " ok"),
                                               Recorder(method + " failed"), header));
    }

    Callback Recorder(const std::string& label) {
        return Callback(this, [this, label](EngineObject* reply) {
            // A null payload is written as "null", so a failure reads "getAllUserEvents failed
            // null".
            heard.push_back(label + " " + (reply ? VLSJSONParser::GetJsonString(reply) : "null"));
        });
    }

    /// Sends one body and waits for its reply.
    void Call(const std::string& method, const std::string& body) {
        TWCommunicationManager::GetManager()->SendData("api", method, body);
        Settle();
    }

    // Copies the document out while WithWorld gives access to the world. A key with nothing stored
    // gives a null value, which the test of refused calls relies on.
    Json::Value Stored(const char* collection, const std::string& key) {
        Json::Value document;
        Server().WithWorld([&](server::World& world) { document = world.store.Get(collection, key); });
        return document;
    }

    std::string token;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(PlatformEventCalls, RulesAndStatusArriveAsDictionaries) {
    Call("getAllUserEvents", R"({"user_id":"gs_7"})");
    Call("getUserEventStatus", R"({"user_id":"gs_7"})");
    EXPECT_THAT(heard, ElementsAre(R"(getAllUserEvents ok {"OOCMoment":{"OOCFirstFlow":[{"triggerAction":)"
                                   R"({"action":"popup"}}]}})",
                                   R"(getUserEventStatus ok {"OOCMoment":{"OOCFirstFlow":true},"rewardedVideoCap":5,)"
                                   R"("youtubeLinks":["https://video.sunnycove.test/a"]})"));
}

// Follows each call into the store: events are appended per player, attributes keep their typed
// form, and a gift push is filed under each receiver.
TEST_F(PlatformEventCalls, EventsAttributesAndPushesAreKeptByTheService) {
    Call("triggerEvent", R"({"user_id":"gs_7","event":"PopupOpen","parameter":"Settings"})");
    Call("triggerEvent", R"({"user_id":"gs_7","event":"GameLaunch"})");

    Ref<EngineObject> attributes = VLSJSONParser::ParseDataWithoutAutorelease(
        R"({"level":12,"spender":true,"name":"Zo\u00eb \"Z\"","user_id":"gs_7"})");
    // Encodes four entries, of which user_id names the player and is not counted: level, spender
    // and name make the attributeCount of 3.
    Call("setUserAttributes",
         VLSJSONParser::GetJsonString(TWDynamoDBParser::encode(tree::Dictionary(attributes.Get()))));
    Call("giftingNotifierLp", R"({"senderId":"t1","senderName":"Ann","recieverIds":["gs_1","gs_2"]})");

    EXPECT_THAT(heard, ElementsAre(R"(triggerEvent ok {"eventCount":1,"status":"success"})",
                                   R"(triggerEvent ok {"eventCount":2,"status":"success"})",
                                   R"(setUserAttributes ok {"attributeCount":3,"status":"success"})",
                                   R"(giftingNotifierLp ok {"sent":2,"status":"success"})"));

    const Json::Value events = Stored("userEvents", kPlayer);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"].asString() + "/" + events[0]["parameter"].asString(), "PopupOpen/Settings");
    // An event sent without a parameter is stored without that member, not with an empty one.
    EXPECT_FALSE(events[1].isMember("parameter"));
    // The number and the boolean are both stored as text, 12 under "N" and true under "S", and
    // spender is kept under the key "spender_".
    EXPECT_EQ(server::WriteJson(Stored("userAttributes", kPlayer)),
              R"({"level":{"N":"12"},"name":{"S":"Zoë \"Z\""},"spender_":{"S":"true"}})");
    for (const char* receiver : {"gs_1", "gs_2"}) EXPECT_EQ(Stored("giftPushes", receiver)[0]["senderId"], "t1");
}

// A refusal is still a reply, so its error text arrives through the "ok" recorder; only the
// offline call reaches the "failed" one.
TEST_F(PlatformEventCalls, RefusedCallsReachTheSuccessSideAndStoreNothing) {
    Register("triggerEvent", "Authorization: Bearer stale");
    Call("triggerEvent", R"({"user_id":"gs_7","event":"PopupOpen"})");
    // The good token is put back so that the next calls are refused for their bodies and not for
    // the header.
    Register("triggerEvent", "Authorization: Bearer " + token);
    Call("triggerEvent", R"({"user_id":"gs_7","event":""})");
    Call("triggerEvent", "not json");
    Call("setUserAttributes", R"({"user_id":{"Value":{"S":"gs_7"}},"level":{"Value":{"BOOL":true}}})");

    Server().SetOnline(false);
    Call("getAllUserEvents", R"({"user_id":"gs_7"})");

    EXPECT_THAT(heard, ElementsAre(R"(triggerEvent ok {"error":"bad token"})", R"(triggerEvent ok {"error":"refused"})",
                                   R"(triggerEvent ok {"error":"invalid request"})",
                                   R"(setUserAttributes ok {"error":"refused"})", "getAllUserEvents failed null"));
    // Null shows that none of the refused events was stored, not even the one whose only fault was
    // the stale token.
    EXPECT_TRUE(Stored("userEvents", kPlayer).isNull());
    EXPECT_TRUE(Stored("userAttributes", kPlayer).isNull());
}

// Compares three ways of sending: a registered handler with an extra header line, and a handler
// with an empty one, sent both normally and lite.
TEST_F(PlatformEventCalls, AnEmptyExtraLineSendsNoClientLinesButTheLiteSendDoes) {
    StartMainLoop();
    Call("getUserEventStatus", R"({"user_id":"gs_7"})");
    const server::Request first = Server().GetRequests("/getUserEventStatus").at(0);
    EXPECT_EQ(first.Header("authorization"), "Bearer " + token);
    EXPECT_EQ(first.Header("sversion"), "1");
    EXPECT_EQ(first.Header("oresolution"), R"({"w":1280,"h":720})");

    const auto request = MakeRef<TWPlatformEventServiceAPI>(std::string(kPlatform) + "/bare", Recorder("bare"),
                                                            Recorder("bare failed"), "");
    // Its server answer is an empty body, which still counts as success and reaches the recorder
    // as null.
    const auto silent = MakeRef<TWPlatformEventServiceAPI>(std::string(kPlatform) + "/nothing", Recorder("nothing"),
                                                           Recorder("nothing failed"), "");
    Server().AnswerRaw("/bare", {"{}"});
    Server().AnswerRaw("/nothing", {""});
    request->SendData("");
    Settle();
    request->SendDataLite("");
    Settle();
    silent->SendDataLite("");
    Settle();
    const std::vector<server::Request> bare = Server().GetRequests("/bare");
    ASSERT_EQ(bare.size(), 2u);
    // Counts the requests that carry the client lines; of the two sent to /bare exactly one may
    // have vname.
    const int full =
        std::count_if(bare.begin(), bare.end(), [](const auto& sent) { return sent.headers.contains("vname"); });
    EXPECT_EQ(full, 1);
    EXPECT_THAT(heard, ElementsAre(testing::StartsWith("getUserEventStatus ok"), "bare {}", "bare {}", "nothing null"));
    // Both replies reached the recorder as {}, yet the request holds no dictionary once they are
    // handled.
    EXPECT_EQ(request->getDataDict(), nullptr);
}

TEST_F(PlatformEventCalls, ALongReplyArrivesWholeWithItsNulBytes) {
    // A delegate without a handler or the manager. It lives on the test's stack, so the test has
    // to wait for the workers before it returns.
    struct Capture : TWRESTResponseDelegate {
        void SucessRESTCallback() override { text = GetResponseText(); }
        void FailedRESTCallback() override { text = "failed"; }
        std::string text;
    } capture;
    std::string body;
    // Each block is four bytes, a NUL among them, which makes 200,000 in all. The last byte runs
    // from 0 to 250 and starts again, so most lost or swapped pieces would show. The explicit
    // length 3 keeps the NUL.
    for (int block = 0; block < 50000; ++block) body += std::string("ab\0", 3) + static_cast<char>(block % 251);
    Server().AnswerRaw("/long", {body, 200, "application/octet-stream"});
    TWRESTClient::SendDataToServer(std::string(kPlatform) + "/long", "", "", &capture, {});
    WaitForWorkers();
    EXPECT_EQ(capture.text.size(), body.size());
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both long strings.
    EXPECT_TRUE(capture.text == body);
}
