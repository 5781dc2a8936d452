/*
 * Checks the Facebook adapter in both directions over the Java bridge. Calls going out are
 * recorded by the host and compared argument by argument, and answers set beforehand feed the
 * calls that read from Java. The native callbacks come the other way and surface as notifications
 * during later frames, so those tests observe first, call, and then wait. The remaining tests
 * cover the parsing of invited ids, the placing of native buttons and a login session run by the
 * host's script commands.
 */
#include "features/social/TWFacebookAdapter.h"

#include "display/EngineUtils.h"
#include "engine/base/CallbackTarget.h"
#include "engine/base/EngineArray.h"
#include "features/social/TWFacebookEvents.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "jni/TWFacebookManagerJni.h"
#include "tests/support/HostTest.h"

#include <map>

namespace {

using tarnwick::TWFacebookAdapter;
using tarnwick::TWFacebookEvents;

// The fixture is itself a callback target because it is the observer that Observe is given.
class SocialAdapter : public test::HostTest, public CallbackTarget {
protected:
    // Notifications are delivered while frames run, so the loop has to be up before a test body
    // starts.
    void SetUp() override { StartMainLoop(); }

    static TWFacebookAdapter& Adapter() { return *TWFacebookAdapter::GetInstance(); }

    // The last notification of each name, with its text payload.
    void Watch(const char* name) {
        // Each notification is appended as "name:text" in order of arrival, whichever name it has;
        // a payload without text leaves nothing after the colon. The name is captured as a
        // pointer, so its text has to outlive the observer.
        velisto::Observe(name, this, [this, name](EngineObject* payload) {
            heard.push_back(std::string(name) + ":" + tree::Text(payload));
        });
    }

    std::vector<std::string> heard;
};

TEST_F(SocialAdapter, AGiftTextTravelsEscapedInsideTheRequestData) {
    // Three literals make one text. In the raw pieces the backslashes stay as written, while the
    // "\n" between them is an ordinary literal and puts a real line feed into the gift.
    const std::string gift = R"({"gift_type":"coins","from":"Ann \"Q\" O\\Brien","note":"a)"
                             "\n"
                             R"(b"})";
    EngineArray* friends = tree::MakeArray({"1", "2"});
    // The time does not fit into 32 bits, so the check on request_time below would also show a
    // value cut short on the way.
    Adapter().SendGift(gift, "Title", "Message", friends, 1700000000123);
    Adapter().RequestGift("", "Ask", "Please", friends, 5);

    // Both calls end in the same Java method and are told apart by its first argument, "send" or
    // "request".
    const auto calls = Java().CallsTo("SendOrRequestGift");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Text(0), "send");
    EXPECT_EQ(calls[0].Text(2), "Title");
    EXPECT_EQ(calls[0].Text(3), "Message");
    EXPECT_EQ(calls[0].Texts(4), (std::vector<std::string>{"1", "2"}));
    const std::string data = calls[0].Text(1);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(data.rfind(R"({"action_type":"send","gift_type":")", 0), 0u) << data;
    EXPECT_NE(data.find(R"("request_time":1700000000123})"), std::string::npos) << data;
    // Parsing the data back shows that the escaping holds: an unescaped quote in the gift would
    // end gift_type early, and the text read would no longer equal the one given.
    EngineObject* parsed = velisto::VLSJSONParser::ParseData(data);
    ASSERT_NE(parsed, nullptr) << data;
    EXPECT_EQ(tree::Text(parsed, "gift_type"), gift);

    EXPECT_EQ(calls[1].Text(0), "request");
    // An empty gift type stays in the data as an empty member.
    EXPECT_EQ(calls[1].Text(1), R"({"action_type":"request","gift_type":"","request_time":5})");
}

TEST_F(SocialAdapter, TheSixArgumentFormsAndTheRecommendCarryTheirOwnData) {
    EngineArray* friends = tree::MakeArray({"7"});
    // The additional text before the time selects another overload. It ends in a Java method of
    // its own, SendGift or RequestGift, where the data is the first argument and the additional
    // text the fourth.
    Adapter().SendGift("plain", "T", "M", friends, "extra", 9);
    Adapter().RequestGift("plain", "T", "M", friends, "extra", 9);
    Adapter().InviteFriends("first", "second", friends, 11);

    ASSERT_EQ(Java().CallsTo("SendGift").size(), 1u);
    const auto sent = Java().CallsTo("SendGift")[0];
    EXPECT_EQ(sent.Text(0), R"({"action_type":"send","gift_type":"plain","request_time":9})");
    EXPECT_EQ(sent.Text(3), "extra");
    EXPECT_EQ(sent.Texts(4), std::vector<std::string>{"7"});
    ASSERT_EQ(Java().CallsTo("RequestGift").size(), 1u);
    EXPECT_EQ(Java().CallsTo("RequestGift")[0].Text(0),
              R"({"action_type":"request","gift_type":"plain","request_time":9})");
    const auto invites = Java().CallsTo("InviteFriends");
    ASSERT_EQ(invites.size(), 1u);
    // An invitation is sent as "recommend" and has no gift_type member.
    EXPECT_EQ(invites[0].Text(0), R"({"action_type":"recommend","request_time":11})");
    EXPECT_EQ(invites[0].Text(1), "first");
    EXPECT_EQ(invites[0].Text(2), "second");
    EXPECT_TRUE(Java().GetRefusedCalls().empty());
}

TEST_F(SocialAdapter, AppRequestsKeepTheSendersMembersTheyHaveAndOnlyThoseWithoutASenderObjectAreLeftOut) {
    // Keyed by the request's index and the field's name. A pair that is not listed, such as the
    // message of request 1, is answered with empty text by the handler below.
    const std::map<std::pair<int, std::string>, std::string> fields = {
        {{0, "id"}, "r0"},
        {{0, "message"}, "m0"},
        {{0, "data"}, "d0"},
        {{0, "from"}, R"({"id":"11","name":"Ann"})"},
        {{1, "id"}, "r1"},
        {{1, "from"}, ""},
        {{2, "id"}, "r2"},
        {{2, "from"}, R"({"id":"13"})"},
        {{3, "id"}, "r3"},
        {{3, "from"}, "not json"},
        {{5, "id"}, "r5"},
        {{5, "from"}, R"(["16","Cy"])"},
        {{6, "id"}, "r6"},
        {{6, "from"}, R"({"name":"Di"})"},
        {{4, "id"}, "r4"},
        {{4, "message"}, "m4"},
        {{4, "from"}, R"({"id":"15","name":"Bo"})"},
    };
    // Seven requests, for the indexes 0 to 6 used above; a smaller number would leave the last
    // ones unread.
    Java().Answer("GetAppRequestArraySize", engine::java::Handler(std::int32_t{7}));
    // The handler holds its own copy of the fields, so it does not depend on the local map.
    Java().Answer("GetAppRequestsData", engine::java::Handler([fields](const engine::java::Arguments& arguments) {
                      const auto found = fields.find({arguments.Int(0), arguments.Text(1)});
                      return engine::java::Value(found == fields.end() ? std::string() : found->second);
                  }));

    const Ref<EngineArray> requests = Adapter().GetAppRequestsData();
    // r1 (no sender), r3 (not JSON) and r5 (an array) are left out; r2 and r6 keep the one member they have.
    ASSERT_EQ(requests->Count(), 4);
    // The request's own id is kept as request_id, because the sender's members are merged into the
    // same dictionary and bring an id of their own.
    EXPECT_EQ(tree::Text(requests->At(0), "request_id"), "r0");
    EXPECT_EQ(tree::Text(requests->At(0), "message"), "m0");
    EXPECT_EQ(tree::Text(requests->At(0), "data"), "d0");
    EXPECT_EQ(tree::Text(requests->At(0), "id"), "11");
    EXPECT_EQ(tree::Text(requests->At(0), "name"), "Ann");
    EXPECT_EQ(tree::Text(requests->At(1), "request_id"), "r2");
    EXPECT_EQ(tree::Text(requests->At(1), "id"), "13");
    // A member the sender lacks is absent from the dictionary, whereas a field that Java answers
    // with empty text, such as the data of r4, reads as empty.
    EXPECT_EQ(tree::Dictionary(requests->At(1))->Get("name"), nullptr);
    EXPECT_EQ(tree::Text(requests->At(2), "request_id"), "r4");
    EXPECT_EQ(tree::Text(requests->At(2), "data"), "");
    EXPECT_EQ(tree::Text(requests->At(2), "name"), "Bo");
    EXPECT_EQ(tree::Text(requests->At(3), "request_id"), "r6");
    EXPECT_EQ(tree::Dictionary(requests->At(3))->Get("id"), nullptr);
    EXPECT_EQ(tree::Text(requests->At(3), "name"), "Di");
    // Each request's fields are read in one order.
    const auto reads = Java().CallsTo("GetAppRequestsData");
    ASSERT_GE(reads.size(), 4u);
    // Of the first request's four reads, the id comes first and the sender last.
    EXPECT_EQ(reads[0].Text(1), "id");
    EXPECT_EQ(reads[3].Text(1), "from");

    // Without this the reads made above would still be recorded, and the check for no reads at all
    // would fail.
    Java().ForgetCalls();
    Java().Answer("GetAppRequestArraySize", engine::java::Handler(std::int32_t{0}));
    // With no requests the result is an empty array, not null.
    EXPECT_EQ(Adapter().GetAppRequestsData()->Count(), 0);
    EXPECT_TRUE(Java().CallsTo("GetAppRequestsData").empty());
}

TEST_F(SocialAdapter, InvitedIdsAreSplitFromTheJavaListText) {
    // Brackets and the space after a comma are dropped. An empty part between two commas is kept,
    // so "1,,2" gives three ids, but nothing is added after a final comma, so "a," gives one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"[123, 456]", {"123", "456"}}, {"123", {"123"}}, {"[]", {}}, {"", {}}, {"1,,2", {"1", "", "2"}}, {"a,", {"a"}},
    };
    for (const auto& [text, ids] : cases) EXPECT_EQ(tarnwick::ParseInvitedIds(text), ids) << text;

    std::vector<std::string> received;
    velisto::Observe(TWFacebookEvents::FBInviteSuccessNotification(), this,
                     [&received](EngineArray* array) { received = tree::Texts(array); });
    tarnwick::nativeInvitedCallBack("[5, 6]");
    // The array arrives with a later frame, not within the callback itself.
    ASSERT_TRUE(RunUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, (std::vector<std::string>{"5", "6"}));
}

TEST_F(SocialAdapter, CallbacksPostTheirNotificationsWithTheirFlags) {
    Watch(TWFacebookEvents::FBSessionLoginSuccess());
    Watch(TWFacebookEvents::FBSessionLoginFail());
    Watch(TWFacebookEvents::FBShareButtonClickedNotification());
    Watch(TWFacebookEvents::FBLikeButtonStatusChangedNotification());
    tarnwick::nativeLogInSuccessCallBack();
    // An opened session posts the same notification as a login, which is why five callbacks give
    // two login successes in the list.
    tarnwick::nativeSessionStateOpenedCallBack();
    tarnwick::nativeLogInFailCallBack();
    tarnwick::nativeFBShareButtonClickedCallBack();
    tarnwick::nativeFBLikeButtonStatusChangedCallBack(false);
    ASSERT_TRUE(RunUntil([this] { return heard.size() == 5; }));
    // These are the texts of the notification names, which may differ from the accessor's name:
    // FBShareButtonClickedNotification() yields "FBShareButtonStatusClickedNotification".
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "FBSessionLoginSuccess:true", "FBSessionLoginSuccess:true", "FBSessionLoginFail:false",
                         "FBShareButtonStatusClickedNotification:", "FBLikeButtonStatusChangedNotification:false"}));
}

TEST_F(SocialAdapter, StoriesKeepThePlainActionInTheGraphPath) {
    Adapter().PostOpenGraphStoryBoardInFB("cove", "https://x/", "{obj}", "win", "", "img.png");
    // The qualifier "big" is joined to the action only in the link, as win_big; the path stays
    // me/cove:win. With an empty qualifier the link has plain win, without an underscore.
    Adapter().PostOpenGraphStoryBoardInFB("cove", "https://x/", "{obj}", "win", "big", "img.png");
    // The custom form passes its link on unchanged, builds its path from the action alone and
    // sends nothing of its first argument.
    Adapter().PostCustomOpenGraphStoryBoardInFB("unused", "{obj}", "share", "https://y");
    const auto stories = Java().CallsTo("TWPublishOpenGraphStory");
    ASSERT_EQ(stories.size(), 3u);
    EXPECT_EQ(stories[0].Text(0), "me/cove:win");
    EXPECT_EQ(stories[0].Text(1), "{obj}");
    EXPECT_EQ(stories[0].Text(2), "https://x/action/action.php?playerName=&imageURL=img.png&actionType=win");
    EXPECT_EQ(stories[1].Text(0), "me/cove:win");
    EXPECT_EQ(stories[1].Text(2), "https://x/action/action.php?playerName=&imageURL=img.png&actionType=win_big");
    EXPECT_EQ(stories[2].Text(0), "/me/share");
    EXPECT_EQ(stories[2].Text(2), "https://y");
}

TEST_F(SocialAdapter, NativeButtonsArePlacedInFramePixels) {
    velisto::EngineUtils* settings = velisto::EngineUtils::GetInstance();
    settings->setscreenWidthOffset(10);
    settings->setIsHDDisplay(true);
    struct Case {
        float r;
        int x;
        int y;
        int size;
    };
    // With the HD flag set, a position of 10 at 1.5 becomes 10 * 1.5 * 2 = 30. The offset of 10 is
    // added to x only, giving 40 and 30. The size does not grow with the factor: 36 at 1.5, but 12
    // at 2.0.
    for (const Case& c : {Case{1.5f, 10 + 30, 30, 36}, Case{2.0f, 10 + 40, 40, 12}, Case{0.5f, 10 + 10, 10, 8}}) {
        settings->setResolutionHandler(c.r);
        const auto place = TWFacebookAdapter::PlaceNativeButton(10, 10);
        EXPECT_EQ(place.x, c.x) << c.r;
        EXPECT_EQ(place.y, c.y) << c.r;
        EXPECT_EQ(place.size, c.size) << c.r;
    }
    // The settings still hold 0.5 from the loop's last case, so the size sent to Java is that
    // case's 8.
    Adapter().ShowFBShareButton("https://share", 10, 10);
    ASSERT_EQ(Java().CallsTo("ShowShareButtonWithURL").size(), 1u);
    EXPECT_EQ(Java().CallsTo("ShowShareButtonWithURL")[0].Int(3), 8);
}

TEST_F(SocialAdapter, TheHostsAccountOpensAndClosesTheSession) {
    Watch(TWFacebookEvents::FBSessionLoginSuccess());
    Watch(TWFacebookEvents::FBSessionLoginFail());
    Watch(TWFacebookEvents::FBSessionLogoutSuccess());
    EXPECT_FALSE(Adapter().IsLoggedIn());
    EXPECT_EQ(Adapter().GetFirstName(), "");
    // Without a session the player is asked, and backs out.
    Play("login cancel");
    Adapter().LogIntoFBWithPresetPermissions();
    ASSERT_TRUE(RunUntil([this] { return heard.size() == 1; }));

    // A script's account holds for the profile as well, and an open session is renewed.
    Play("social login");
    // The profile can be read as soon as the script has set the account, before the adapter's own
    // login is called.
    EXPECT_EQ(Adapter().GetFirstName(), "Sunny");
    EXPECT_EQ(Adapter().GetUserID(), "100001");
    EXPECT_FALSE(Adapter().GetFBAccessToken().empty());
    Adapter().LogIntoFBWithPresetPermissions();
    ASSERT_TRUE(RunUntil([this] { return heard.size() == 2; }));
    Play("social logout");
    EXPECT_EQ(Adapter().GetFirstName(), "");
    // The session is already closed by the script here, and the adapter's logout still reports
    // success.
    Adapter().LogoutFB();
    ASSERT_TRUE(RunUntil([this] { return heard.size() == 3; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"FBSessionLoginFail:false", "FBSessionLoginSuccess:true",
                                               "FBSessionLogoutSuccess:true"}));
}

} // namespace
