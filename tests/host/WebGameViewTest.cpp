/*
 * Drives the page server and the headless web game view through a whole host, and checks what
 * reaches the game, the page and the game server. Most tests open a page through the game's own
 * entry points, let frames run until a notification arrives, then read the counts and texts that a
 * listener kept. Messages have two directions: Post sends one to the page and shows up in
 * GetDelivered, while FromPage and the script's page commands send one from the page and show up
 * in GetSent. Listeners are registered by address, so each is taken off again before it dies.
 */
#include "host/views/WebGameView.h"

#include "engine/base/CallbackTarget.h"
#include "features/loyalty/LoyaltyMallBaseWebViewScreen.h"
#include "foundation/Settings.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "games/lounge/LoungeWebViewBaseScreen.h"
#include "games/web/WebviewBaseScreen.h"
#include "host/script/PageScript.h"
#include "host/views/PageServer.h"
#include "jni/NativeWebGameScreenJni.h"
#include "server/Digests.h"
#include "tests/support/HostTest.h"

#include <httplib.h>

#include <algorithm>

namespace {

using dorodavir::WebviewBaseScreen;

// Gives 0 when no answer came at all, which no HTTP status equals, so a dead server cannot pass
// for one that refused.
int StatusOf(int port, const std::string& target) {
    httplib::Client client("127.0.0.1", port);
    const httplib::Result result = client.Get(target);
    return result ? result->status : 0;
}

// Both servers live at the same time over the same folders, so they must hold different ports, and
// each must apply the same rules whichever port it got.
TEST(PageServerTest, ServesItsFolderOnlyAndMovesAddressesToThePortItHas) {
    const test::TemporaryDirectory folder;
    test::WriteFile(folder.Path() / "root/TWHTML/index.html", "<p>reels</p>");
    test::WriteFile(folder.Path() / "secret.txt", "key");
    test::WriteFile(folder.Path() / "machines/S_Reef_icons/S_Reef-hd.png", "picture");
    const host::PageServer first(folder.Path() / "root", folder.Path() / "machines");
    const host::PageServer second(folder.Path() / "root", folder.Path() / "machines");
    ASSERT_NE(first.GetPort(), second.GetPort());

    for (const host::PageServer* server : {&first, &second}) {
        EXPECT_EQ(StatusOf(server->GetPort(), "/TWHTML/index.html?machineName=Reef"), 200);
        EXPECT_EQ(StatusOf(server->GetPort(), "/Machines/S_Reef_icons/S_Reef-hd.png"), 200);
        // The secret file really exists one level above both served folders. A server that
        // followed the path would answer 200, so the 403 shows a refusal and not just a file that
        // is absent.
        EXPECT_EQ(StatusOf(server->GetPort(), "/Machines/../secret.txt"), 403);
        // An absolute path after the prefix is a case of its own: std::filesystem drops the left
        // side when an absolute path is joined to it, so no ".." is needed to get out of the
        // folder.
        EXPECT_EQ(StatusOf(server->GetPort(), "/Machines/" + (folder.Path() / "secret.txt").string()), 403);
        EXPECT_EQ(StatusOf(server->GetPort(), "/Machines/S_Reef_icons/missing.png"), 404);
        EXPECT_EQ(StatusOf(server->GetPort(), "/../secret.txt"), 403);
        // The first climb is percent-encoded and the second is plain. The check has to hold for
        // the decoded path, since the encoded half does not look like ".." in the raw text.
        EXPECT_EQ(StatusOf(server->GetPort(), "/TWHTML/%2e%2e/../secret.txt"), 403);
        EXPECT_EQ(StatusOf(server->GetPort(), "/missing.html"), 404);
    }
    // The ports differ, so at most one server holds kPort. This picks one that does not, so that
    // the address it serves must change.
    const host::PageServer& moved = first.GetPort() == host::PageServer::kPort ? second : first;
    const std::string port = std::to_string(moved.GetPort());
    EXPECT_EQ(moved.ServedAddress("http://127.0.0.1:8080/TWHTML/index.html?a=1"),
              "http://127.0.0.1:" + port + "/TWHTML/index.html?a=1");
    EXPECT_EQ(moved.ServedAddress("http://localhost:8080/x"), "http://127.0.0.1:" + port + "/x");
    // Port 80801 merely begins with 8080. A plain prefix match would replace the first four digits
    // and leave a stray "1" behind the new port, so the whole port has to match.
    EXPECT_EQ(moved.ServedAddress("http://127.0.0.1:80801/x"), "http://127.0.0.1:80801/x");
    EXPECT_EQ(moved.ServedAddress("https://games.example/"), "https://games.example/");
    EXPECT_EQ(moved.ServedAddress(""), "");
}

// A host that goes before its page server's thread has got going must not wait for that thread for ever.
TEST(PageServerTest, OneThatGoesAtOnceEndsItsThread) {
    const test::TemporaryDirectory folder;
    // Each round destroys its server straight after building it. Twenty rounds give the race
    // between the thread's start and the destructor several chances to show.
    for (int round = 0; round < 20; ++round) {
        const host::PageServer server(folder.Path() / "root", folder.Path() / "machines");
    }
}

// The headless page's fetch runs on a thread of its own and posts its end to the host: a host that goes while one is
// under way waits for it, so that the post reaches neither tasks on their way out nor a host already gone.
TEST(HeadlessPageFetchTest, AHostThatGoesWhileAPageLoadsWaitsForTheFetch) {
    const test::TemporaryDirectory folder;
    test::WriteFile(folder.Path() / "documents/DORODAVIR/TWHTML/index.html", "<p>reels</p>");
    for (int round = 0; round < 20; ++round) {
        host::Host host({folder.Path(), test::BuildDirectory(), "test-package.zip", {}, 0, ""});
        auto& view = *host.Find<host::WebGameView>();
        view.Create("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef", 1136, 640);
        // Reload starts a second load straight after the first, and the host is destroyed at the
        // closing brace without a single frame run in between.
        view.Reload();
    }
}

// Counts the loads and keeps the raw text of each message in order of arrival, so that tests can
// compare what the game was told letter for letter.
struct Heard : public virtual CallbackTarget {
    void Loaded() { ++loads; }
    void Message(EngineDictionary* message) { texts.push_back(tree::Text(message, "msg")); }
    int loads = 0;
    std::vector<std::string> texts;
};

// Starts the main loop and listens on the game page's two notifications for the whole test. The
// destructor's body runs before the member is destroyed, so no notification can reach a listener
// that is already gone.
class HeadlessPageTest : public test::HostTest {
protected:
    HeadlessPageTest() {
        StartMainLoop();
        velisto::Observe(WebviewBaseScreen::kPageLoaded, &heard, &Heard::Loaded);
        velisto::Observe(WebviewBaseScreen::kPageMessage, &heard, &Heard::Message);
    }
    ~HeadlessPageTest() override {
        velisto::StopObserving(WebviewBaseScreen::kPageLoaded, &heard);
        velisto::StopObserving(WebviewBaseScreen::kPageMessage, &heard);
    }

    // Goes in by the game's own request, not by the view, so the tests also cover the way from the
    // game to the host.
    static void Open(const std::string& address) {
        dorodavir::WebViewRequest request;
        request.name = "Reef";
        request.userId = "scc_7";
        request.packageType = dorodavir::GamePackageType::InHouse;
        request.launchUrl = address;
        WebviewBaseScreen::LoadWebView(request);
    }

    Heard heard;
};

TEST_F(HeadlessPageTest, AServedPageReportsItsLoadAndAMissingOneDoesNot) {
    test::WriteFile(Documents() / "DORODAVIR/TWHTML/index.html", "<p>reels</p>");
    Open("http://127.0.0.1:8080/TWHTML/missing.html?machineName=Reef");
    // A load that must not be reported has no event to wait for, so the test gives it thirty
    // frames. The later wait for exactly one load would also miss its mark if the missing page
    // reported late.
    Frames(30);
    EXPECT_EQ(heard.loads, 0);
    Open("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef");
    ASSERT_TRUE(RunUntil([this] { return heard.loads == 1; }));
    EXPECT_TRUE(Host().Find<host::WebGameView>()->IsVisible());
}

// A taking of a kept round that reaches the page server once its page is hidden or gone, or that comes from an earlier
// page still running unseen in its engine's process, is not passed on: the game server would count the round told,
// and no page is there to tell it. A withdrawal still goes, as does every taking of the page on show.
TEST_F(HeadlessPageTest, ARoundIsTakenBackOnlyForAPageOnShow) {
    // The two addresses differ in timeStamp alone, which is enough to tell the earlier page from
    // the later one. The escaped blank in the machine name is there for the comparison of written
    // forms further down.
    test::WriteFile(Documents() / "DORODAVIR/TWHTML/index.html", "<p>reels</p>");
    Open("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef%20Run&timeStamp=1");
    ASSERT_TRUE(RunUntil([this] { return heard.loads == 1; }));
    host::WebGameView& view = *Host().Find<host::WebGameView>();
    const std::string earlier = view.GetServedAddress();
    const int port = Host().Find<host::PageServer>()->GetPort();
    // Sends a question as a page would, with the page's address as Referer, or with no Referer
    // header when none is given. The result is 0 if the server did not answer.
    const auto statusOf = [port](const std::string& body, const std::string& from = "") {
        httplib::Client client("127.0.0.1", port);
        const httplib::Headers headers = from.empty() ? httplib::Headers() : httplib::Headers{{"Referer", from}};
        const httplib::Result result = client.Post(host::PageServer::kRoundTake, headers, body, "application/json");
        return result ? result->status : 0;
    };
    const std::string take = R"({"claim":"c1","round":""})";
    const std::string withdraw = R"({"claim":"c2","round":"r1","withdraw":true})";
    // The game server refuses these unsigned questions: a 400 shows that they reached it.
    EXPECT_EQ(statusOf(take), 400);
    EXPECT_EQ(statusOf(take, earlier), 400);
    // Hiding stops takings but not withdrawals: the same take goes from 400 to 503, while the
    // withdrawal still gets the game server's 400. Showing the view again lets takings through
    // once more.
    view.SetVisible(false);
    EXPECT_EQ(statusOf(take), 503);
    EXPECT_EQ(statusOf(withdraw), 400);
    view.SetVisible(true);
    EXPECT_EQ(statusOf(take), 400);
    view.Destroy();
    EXPECT_EQ(statusOf(take), 503);
    EXPECT_EQ(statusOf(withdraw), 400);

    Open("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef%20Run&timeStamp=2");
    ASSERT_TRUE(RunUntil([this] { return heard.loads == 2; }));
    const std::string current = view.GetServedAddress();
    // The same address with its escaped blank written out. It must still count as the page on
    // show, so the two cannot be compared as plain text.
    std::string readable = current;
    readable.replace(readable.find("%20"), 3, " ");
    // The view is visible here, so this 503 comes from the Referer alone: it names the first page,
    // and the second is on show. The withdrawal from that same first page still goes through.
    EXPECT_EQ(statusOf(take, earlier), 503);
    EXPECT_EQ(statusOf(withdraw, earlier), 400);
    EXPECT_EQ(statusOf(take, current), 400);
    EXPECT_EQ(statusOf(take, readable), 400);
    // A Referer cut down to the server's root names no particular page, so it is no evidence of an
    // earlier one and the taking goes through, as it does with no Referer.
    EXPECT_EQ(statusOf(take, "http://127.0.0.1:" + std::to_string(port) + "/"), 400);
}

TEST_F(HeadlessPageTest, AJourneySignsForThePagesMachineAndPlayerAndCanReplayOrForge) {
    Open("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef&coins=5000&userID=scc_7&volume=e30=");
    // Four commands give four texts, in this order: a signed message, the same one again, one with
    // a changed stamp under the old signature, and one sent as it stands.
    Play("page send {\"event\":\"machine_loaded\"}\npage replay\npage restamp\npage raw {\"event\":\"loaded\"}");
    ASSERT_EQ(heard.texts.size(), 4U);
    const std::string& sent = heard.texts[0];
    // The signature is the tail of the message. Cutting before its comma and adding the brace
    // again rebuilds the text that was signed, so the order of members and the spacing matter.
    const std::size_t hash = sent.find(",\"hashValue\":\"");
    ASSERT_NE(hash, std::string::npos);
    const std::string signedPart = sent.substr(0, hash) + "}";
    EXPECT_THAT(signedPart, testing::MatchesRegex(R"(\{"event":"machine_loaded","timeStamp":[0-9]+\})"));
    // The marker ,"hashValue":" is 14 characters long, so the digest starts at hash + 14, and an
    // MD5 digest in hex takes 32. The signed text is machine, message and player joined by bars,
    // with the salt added directly after the player.
    EXPECT_EQ(sent.substr(hash + 14, 32),
              server::Md5("Reef|" + signedPart + "|scc_7" + velisto::GetSettings().webMessageSalt));

    EXPECT_EQ(heard.texts[1], sent);
    EXPECT_NE(heard.texts[2], sent);
    // The message differs from the first but its tail is the same, so the change lies in the part
    // that the signature covers and the digest no longer fits it.
    EXPECT_EQ(heard.texts[2].substr(heard.texts[2].find(",\"hashValue\"")), sent.substr(hash));
    EXPECT_EQ(heard.texts[3], "{\"event\":\"loaded\"}");

    WebviewBaseScreen::PostMessagesToTWMachine(R"({"event":"update_primary_currency","value":5700})");
    Play("expect page.got update_primary_currency");
}

// Counts the notices of a renderer's end apart from the fixture's listener, which follows loads
// and messages only.
struct Ends : public virtual CallbackTarget {
    void Heard() { ++count; }
    int count = 0;
};

// However the web engine says the renderer ended, the game hears of it once, as a phone's web view tells it; the end
// itself is the host's to know, and a page loaded again lives. A renderer killed from outside is one that crashed.
TEST_F(HeadlessPageTest, EachEndOfThePagesRendererReachesTheGameOnceAndTheHostKnowsWhichItWas) {
    using End = host::WebGameView::RendererEnd;
    const struct {
        End end;
        const char* name;
    } rows[] = {
        {End::Crashed, "crashed"},
        {End::OverMemoryLimit, "over its memory limit"},
        {End::EndedByHost, "ended by the host"},
    };
    test::WriteFile(Documents() / "DORODAVIR/TWHTML/index.html", "<p>reels</p>");
    Open("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef");
    ASSERT_TRUE(RunUntil([this] { return heard.loads == 1; }));
    Play("expect page.end none");
    Ends ends;
    velisto::Observe(WebviewBaseScreen::kRendererGone, &ends, &Ends::Heard);
    int expected = 0;
    // The rows share one page, so the counts run on: after the first load, row n brings end n and
    // load n + 1. Each row begins with a live page whose end reads "none".
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Host().Find<host::WebGameView>()->RendererGone(row.end);
        ++expected;
        EXPECT_TRUE(RunUntil([&] { return ends.count == expected; }));
        // The wait stops as soon as the count is reached, so two more frames are run to let a
        // second notice of the same end show itself.
        Frames(2);
        EXPECT_EQ(ends.count, expected);
        Play(std::string("expect page.end ") + row.name);
        EXPECT_EQ(CountLogLines(std::string("the page's renderer ended: ") + row.name), 1);
        WebviewBaseScreen::ForceReload(false);
        ASSERT_TRUE(RunUntil([&] { return heard.loads == expected + 1; }));
        Play("expect page.end none");
    }
    velisto::StopObserving(WebviewBaseScreen::kRendererGone, &ends);
}

} // namespace

namespace {

/// Each page's callbacks, by the notifications that they post.
struct Channel {
    // Opens a page of this kind by the game's own call. The strings below are notification names,
    // and failed is null for a page that posts no failure.
    void (*open)(const std::string& address);
    const char* message;
    const char* loaded;
    const char* failed;
};

void OpenLounge(const std::string& address) {
    goldparlor::LoungeWebViewBaseScreen::LoadWebView(address, "Logo.jpg", true, false);
}

void OpenMall(const std::string& address) {
    tarnwick::LoyaltyMallBaseWebViewScreen::LoadWebView(address, "Logo.jpg", true);
}

// The lounge reports its load under a name that belongs to the game's screen class, and has no
// name for a failed load, so users of this entry must check for null.
const Channel kLounge{&OpenLounge, goldparlor::LoungeWebViewBaseScreen::kPageMessage,
                      dorodavir::WebviewBaseScreen::kNativeHudLoaded, nullptr};
const Channel kMall{&OpenMall, tarnwick::LoyaltyMallBaseWebViewScreen::kPageMessage,
                    tarnwick::LoyaltyMallBaseWebViewScreen::kPageLoaded,
                    tarnwick::LoyaltyMallBaseWebViewScreen::kPageFailed};

struct ChannelHeard : public virtual CallbackTarget {
    void Loaded() { ++loads; }
    void Failed() { ++failures; }
    // Marks whether the message came with a "data" member: {"event":"exit"} is kept with " parsed"
    // behind it, and text that is not JSON with " unparsed".
    void Message(EngineDictionary* message) {
        texts.push_back(tree::Text(message, "msg") + (message && message->Get("data") ? " parsed" : " unparsed"));
    }
    int loads = 0;
    int failures = 0;
    std::vector<std::string> texts;
};

// Runs each test once for every channel. One listener hears the channel under test and the other
// the plain game's messages, so a message sent to the wrong callbacks shows on both sides.
class PageChannelTest : public test::HostTest, public testing::WithParamInterface<const Channel*> {
protected:
    PageChannelTest() {
        StartMainLoop();
        const Channel& channel = *GetParam();
        velisto::Observe(channel.message, &heard, &ChannelHeard::Message);
        velisto::Observe(channel.loaded, &heard, &ChannelHeard::Loaded);
        if (channel.failed) velisto::Observe(channel.failed, &heard, &ChannelHeard::Failed);
        velisto::Observe(WebviewBaseScreen::kPageMessage, &game, &ChannelHeard::Message);
    }
    ~PageChannelTest() override {
        // The failure name may be null and was then never observed, so the loop skips it.
        for (const char* name : {GetParam()->message, GetParam()->loaded, GetParam()->failed}) {
            if (name) velisto::StopObserving(name, &heard);
        }
        velisto::StopObserving(WebviewBaseScreen::kPageMessage, &game);
    }

    void Open(const std::string& page) { GetParam()->open("http://127.0.0.1:8080/" + page); }

    ChannelHeard heard;
    ChannelHeard game;
};

TEST_P(PageChannelTest, AViewMadeAfterItsModeCallReportsToItsOwnCallbacksAndTheNextViewIsAGameAgain) {
    test::WriteFile(Documents() / "DORODAVIR/page.html", "<p>page</p>");
    Open("page.html");
    ASSERT_TRUE(RunUntil([this] { return heard.loads == 1; }));
    Play("page raw {\"event\":\"exit\"}\npage raw not json");
    EXPECT_THAT(heard.texts, testing::ElementsAre("{\"event\":\"exit\"} parsed", "not json unparsed"));
    EXPECT_TRUE(game.texts.empty());

    Open("missing.html");
    // A channel with a failure notice can wait for it; the other gets thirty frames in which no
    // load may be reported. In both cases the load count stays at 1.
    if (GetParam()->failed) {
        EXPECT_TRUE(RunUntil([this] { return heard.failures == 1; }));
    } else {
        Frames(30);
    }
    EXPECT_EQ(heard.loads, 1);

    // This goes in without any mode call, so the view must fall back to being a game: the next
    // message reaches only the game's listener, and the channel keeps its two.
    dorodavir::LoadGameJni("http://127.0.0.1:8080/page.html", 1136, 640, false, false, false, false, 0, false);
    Play("page raw {\"event\":\"spin\"}");
    EXPECT_THAT(game.texts, testing::ElementsAre("{\"event\":\"spin\"} parsed"));
    EXPECT_EQ(heard.texts.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(LoungeAndMall, PageChannelTest, testing::Values(&kLounge, &kMall));

// Counts the messages that contain the part, not its occurrences, so a message that holds it twice
// counts once.
int CountOf(const std::vector<std::string>& messages, const std::string& part) {
    return static_cast<int>(std::count_if(messages.begin(), messages.end(), [&part](const std::string& message) {
        return message.find(part) != std::string::npos;
    }));
}

// A long play keeps the newest messages of the page on show only, and what reads them still reads right: a back tap is
// answered once, however many messages came after it, and a new page answers nothing of the one before.
TEST_F(HeadlessPageTest, ALongPlayKeepsTheNewestMessagesOfThePageOnShowAndAnswersEachBackTapOnce) {
    constexpr std::size_t kKept = host::WebGameView::kKeptMessages;
    const std::string address = "http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef&userID=scc_7";
    const std::string tap = R"({"event":"post_message","name":"TW_BACK_BUTTON_TAP"})";
    host::WebGameView& view = *Host().Find<host::WebGameView>();
    const auto postCoins = [&view](std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) view.Post(R"({"event":"update_primary_currency"})");
    };
    const auto exits = [&view] { return CountOf(view.GetSent(), "exit_machine"); };
    Open(address);

    view.Post(tap);
    host::page_script::AnswerBackTaps(Player());
    // The count of everything delivered runs on when old messages are dropped. It tells new
    // messages from old ones, which positions in the bounded list cannot do.
    const std::size_t before = view.CountDelivered();
    // Twice the bound pushes the answered tap out of the list. The exits stay at 1, and the
    // running count rises by the full 2 * kKept although only kKept messages remain.
    postCoins(2 * kKept);
    host::page_script::AnswerBackTaps(Player());
    EXPECT_EQ(exits(), 1);
    EXPECT_EQ(view.GetDelivered().size(), kKept);
    EXPECT_EQ(CountOf(view.GetDelivered(), "TW_BACK_BUTTON_TAP"), 0);
    EXPECT_EQ(view.CountDelivered(), before + 2 * kKept);
    Play("expect page.got update_primary_currency");

    // With the kept messages at their bound, a tap among them is still news, once.
    view.Post(tap);
    // Half the bound leaves the new tap among the kept messages, so the second call sees it again
    // and must not answer it twice.
    postCoins(kKept / 2);
    host::page_script::AnswerBackTaps(Player());
    host::page_script::AnswerBackTaps(Player());
    EXPECT_EQ(exits(), 2);

    for (std::size_t index = 0; index < 2 * kKept; ++index) view.FromPage(R"({"event":"spin_started"})");
    EXPECT_EQ(view.GetSent().size(), kKept);

    // This tap is left unanswered on purpose. The new page starts with both lists empty, so the
    // tap is not answered there and the exits read 0 instead of 2.
    view.Post(tap);
    Open(address);
    host::page_script::AnswerBackTaps(Player());
    EXPECT_EQ(CountOf(view.GetDelivered(), "TW_BACK_BUTTON_TAP"), 0);
    EXPECT_EQ(CountOf(view.GetDelivered(), "update_primary_currency"), 0);
    EXPECT_EQ(exits(), 0);
}

// A reload is a new load of the same address: it keeps nothing of the load before, neither way, and the back taps that
// reach it afterwards are still answered once each.
TEST_F(HeadlessPageTest, AReloadKeepsNoMessageOfTheLoadBeforeAndAnswersEachLaterBackTapOnce) {
    const std::string address = "http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef&userID=scc_7";
    const std::string tap = R"({"event":"post_message","name":"TW_BACK_BUTTON_TAP"})";
    host::WebGameView& view = *Host().Find<host::WebGameView>();
    const auto exits = [&view] { return CountOf(view.GetSent(), "exit_machine"); };
    Open(address);
    host::page_script::AnswerBackTaps(Player());
    view.Post(R"({"event":"update_primary_currency"})");
    view.FromPage(R"({"event":"spin_started"})");
    view.Post(tap);
    const std::size_t before = view.CountDelivered();

    view.Reload();
    EXPECT_THAT(view.GetDelivered(), testing::IsEmpty());
    EXPECT_THAT(view.GetSent(), testing::IsEmpty());
    // The lists are emptied but the running count is not reset, so a tap posted after the reload
    // still counts as later than those answered before.
    EXPECT_EQ(view.CountDelivered(), before);
    host::page_script::AnswerBackTaps(Player());
    EXPECT_EQ(exits(), 0) << "the tap went to the document before";

    view.Post(tap);
    host::page_script::AnswerBackTaps(Player());
    host::page_script::AnswerBackTaps(Player());
    EXPECT_EQ(exits(), 1);
    EXPECT_EQ(view.CountDelivered(), before + 1);
}

// A reload that overtakes a load, or another reload, is the only one that reports.
TEST_F(HeadlessPageTest, AReloadThatOvertakesALoadReportsOneLoad) {
    test::WriteFile(Documents() / "DORODAVIR/TWHTML/index.html", "<p>reels</p>");
    Open("http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef");
    host::WebGameView& view = *Host().Find<host::WebGameView>();
    // Three loads of one address are now under way or overtaken. The frames after the first report
    // give the other two time to report, which they must not.
    view.Reload();
    view.Reload();
    ASSERT_TRUE(RunUntil([this] { return heard.loads == 1; }));
    Frames(30);
    EXPECT_EQ(heard.loads, 1);
    EXPECT_EQ(view.GetLoads(), 1);
}

// The lounge's page signs under the machine that it loaded last; the lounge page reloaded, or opened afresh, under its
// own name again.
TEST_F(HeadlessPageTest, ALoungePageSignsUnderItsLastMachineAndANewOrReloadedOneUnderItsOwnName) {
    host::WebGameView& view = *Host().Find<host::WebGameView>();
    // The mode is set before the view is created, and again for each opening.
    const auto openLounge = [&view] {
        view.SetMode(host::WebGameView::Mode::Lounge);
        view.Create("http://127.0.0.1:8080/lounge.html?userID=scc_7", 1136, 640);
    };
    // Finds the key of the page's last message by signing its text again under each candidate and
    // comparing digests, with "none" if neither fits.
    const auto signer = [&view] {
        const std::string sent = view.GetSent().back();
        const std::size_t hash = sent.find(",\"hashValue\":\"");
        const std::string signedPart = sent.substr(0, hash) + "}";
        for (const char* key : {"GOLD_PARLOR", "coral queen"}) {
            if (sent.substr(hash + 14, 32) ==
                server::Md5(std::string(key) + "|" + signedPart + "|scc_7" + velisto::GetSettings().webMessageSalt)) {
                return std::string(key);
            }
        }
        return std::string("none");
    };
    const std::string name = "page send {\"event\":\"machine_event\",\"name\":\"currentScreenName\"}";

    openLounge();
    Play(name);
    EXPECT_EQ(signer(), "GOLD_PARLOR");
    const std::string machineLoad =
        R"({"event":"post_message","message":{"type":"machineLoad","machineParams":{"machineName":"coral queen"}}})";
    // This message goes from the game to the page, and the page's next signature uses the machine
    // named in it. The signing name thus depends on what was delivered since the last load.
    view.Post(machineLoad);
    Play(name);
    EXPECT_EQ(signer(), "coral queen");
    view.Reload();
    Play(name);
    EXPECT_EQ(signer(), "GOLD_PARLOR");
    // Puts the machine back in place first, so that the last check shows a fresh opening clearing
    // it and not the reload above.
    view.Post(machineLoad);
    openLounge();
    Play(name);
    EXPECT_EQ(signer(), "GOLD_PARLOR");
}

} // namespace
