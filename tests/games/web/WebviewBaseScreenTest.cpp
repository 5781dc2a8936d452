/*
 * Drives the web view screen through its static calls and judges it by the calls that reach the
 * Java layer. A request built by the fixture goes into LoadWebView, which decides the address and
 * makes the view; the show, hide, reload and volume tests then check what is sent before and after
 * that. The screen's state is static too, so the order of calls within a test matters. Messages
 * travel the other way, from the page through the native callback to an observer.
 */
#include "games/web/WebviewBaseScreen.h"

#include "engine/base/CallbackTarget.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSNotificationCenter.h"
#include "jni/NativeWebGameScreenJni.h"
#include "tests/games/web/WebHostTest.h"

using dorodavir::GamePackageType;
using dorodavir::WebviewBaseScreen;
using dorodavir::WebViewRequest;

namespace {

class WebviewBaseScreenTest : public test::WebHostTest {
protected:
    // Gives a request complete enough to open a view; tests then blank or change just the field
    // they are about.
    static WebViewRequest Request(GamePackageType type, std::string launchUrl = "https://games.example/play?g=1") {
        WebViewRequest request;
        request.name = "Reef";
        request.token = "tok";
        request.userId = kUser;
        request.casinoName = "Cove";
        request.packageType = type;
        request.launchUrl = std::move(launchUrl);
        return request;
    }

    int Calls(const std::string& method) { return static_cast<int>(Java().CallsTo(method).size()); }
    std::string CreatedAddress() {
        const auto calls = Java().CallsTo("CreateView");
        return calls.empty() ? "<none>" : calls.back().Text(1);
    }
};

// The Connector row ignores its empty launch address and builds one from the machine name and the
// token, user and casino joined by "!". Aristocrat fills in just the first <PlayerID>, so the
// second stays. Roc3 appends to an existing query with "&", while Roc2 adds the machine's page and
// its own query. A type with no enumerator of its own, 21 here, keeps its launch address
// unchanged.
TEST_F(WebviewBaseScreenTest, TheAddressIsDecoratedByPackageType) {
    const struct {
        GamePackageType type;
        std::string launchUrl;
        std::string address;
    } rows[] = {
        {GamePackageType::None, "https://x.example/", ""},
        {GamePackageType::Connector, "", "http://127.0.0.1:8080/Reef/index.html?playerid=tok!scc_7!Cove"},
        {GamePackageType::InHouse, "http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef&coins=5",
         "http://127.0.0.1:8080/TWHTML/index.html?machineName=Reef&coins=5"},
        {GamePackageType::Aristocrat, "https://a.example/<PlayerID>/<PlayerID>", "https://a.example/scc_7/<PlayerID>"},
        {GamePackageType::Roc3, "https://r3.example/Reef?x=1",
         "https://r3.example/Reef?x=1&sessionToken=tok&site=Cove&playerId=scc_7"},
        {GamePackageType::Roc2, "https://r2.example/", "https://r2.example/Reef?playerid=tok!scc_7!Cove"},
        {GamePackageType::Everi, "https://e.example/g", "https://e.example/g"},
        {static_cast<GamePackageType>(21), "https://new.example/", "https://new.example/"},
    };
    for (const auto& row : rows) {
        WebviewBaseScreen::LoadWebView(Request(row.type, row.launchUrl));
        EXPECT_EQ(WebviewBaseScreen::GetUrl(), row.address) << static_cast<int>(row.type);
        EXPECT_EQ(CreatedAddress(), row.address) << static_cast<int>(row.type);
    }
    // The last row leaves the flag in argument 7 false; the Aristocrat request that follows must
    // turn it true.
    EXPECT_TRUE(Java().CallsTo("CreateView").back().Bool(7) == false);
    WebviewBaseScreen::LoadWebView(Request(GamePackageType::Aristocrat, "https://a.example/<PlayerID>"));
    EXPECT_TRUE(Java().CallsTo("CreateView").back().Bool(7)) << "the provider names the player";
}

TEST_F(WebviewBaseScreenTest, AConnectorGameWithoutATokenOrAGameWithoutAPlayerOpensNoView) {
    // Set beforehand so that the check below proves a refused load still clears the flag.
    WebviewBaseScreen::SetGameLoaded(true);
    WebViewRequest noToken = Request(GamePackageType::Connector);
    noToken.token.clear();
    WebviewBaseScreen::LoadWebView(noToken);
    EXPECT_FALSE(WebviewBaseScreen::GetGameLoaded());
    WebViewRequest noPlayer = Request(GamePackageType::InHouse);
    noPlayer.userId.clear();
    WebviewBaseScreen::LoadWebView(noPlayer);
    EXPECT_EQ(WebviewBaseScreen::GetUrl(), "");
    EXPECT_EQ(Calls("CreateView"), 0);
    EXPECT_FALSE(WebviewBaseScreen::IsViewMade());
}

// After the first view, two hides raise the count to 2 but send a single HideView. The first show
// lowers it to 1 and sends nothing, the second reaches 0 and sends ShowView. A further show at 0
// sends ShowView again and the count stays at 0 instead of going negative.
TEST_F(WebviewBaseScreenTest, HidesNestAndTheViewComesBackWhenEachIsMatched) {
    WebviewBaseScreen::ShowGame(false);
    WebviewBaseScreen::HideGame(false);
    EXPECT_EQ(Calls("ShowView") + Calls("HideView"), 0) << "nothing before the first view";
    // A hide before any view must not be counted, or the first view would later need an extra
    // show.
    EXPECT_EQ(WebviewBaseScreen::GetHiddenCount(), 0);

    WebviewBaseScreen::LoadWebView(Request(GamePackageType::InHouse));
    EXPECT_EQ(Calls("ShowView"), 0) << "the first view is shown by being made";
    WebviewBaseScreen::HideGame(false);
    WebviewBaseScreen::HideGame(false);
    EXPECT_EQ(Calls("HideView"), 1);
    WebviewBaseScreen::ShowGame(true);
    EXPECT_EQ(Calls("ShowView"), 0);
    WebviewBaseScreen::ShowGame(true);
    WebviewBaseScreen::ShowGame(true);
    EXPECT_EQ(Calls("ShowView"), 2);
    EXPECT_EQ(WebviewBaseScreen::GetHiddenCount(), 0);
}

// Without a view a reload does nothing. An InHouseRemote game reloads when isTWAristocrat is set
// and is otherwise left alone, whereas a RisingDigital game reloads without that flag.
TEST_F(WebviewBaseScreenTest, InHouseGamesReloadOnlyWithAProvidersGameId) {
    WebviewBaseScreen::Reload(false);
    EXPECT_EQ(Calls("Reload"), 0);
    WebviewBaseScreen::LoadWebView(Request(GamePackageType::InHouseRemote));
    WebviewBaseScreen::Reload(false);
    EXPECT_EQ(Calls("Reload"), 0);
    WebViewRequest branded = Request(GamePackageType::InHouseRemote);
    branded.isTWAristocrat = true;
    WebviewBaseScreen::LoadWebView(branded);
    WebviewBaseScreen::Reload(false);
    EXPECT_EQ(Calls("Reload"), 1);

    WebviewBaseScreen::LoadWebView(Request(GamePackageType::RisingDigital));
    WebviewBaseScreen::Reload(false);
    // The reload carries the server's time as text.
    EXPECT_EQ(Java().CallsTo("Reload").back().Text(0), std::to_string(ServerTime()));
}

// With true, a page already marked as loaded is spared; with false it is reloaded regardless.
// Unloading destroys the view and clears the loaded mark.
TEST_F(WebviewBaseScreenTest, AForcedReloadCanBeLimitedToAPageThatHasNotLoaded) {
    WebviewBaseScreen::LoadWebView(Request(GamePackageType::InHouse));
    WebviewBaseScreen::SetGameLoaded(true);
    WebviewBaseScreen::ForceReload(true);
    EXPECT_EQ(Calls("Reload"), 0);
    WebviewBaseScreen::ForceReload(false);
    EXPECT_EQ(Calls("Reload"), 1);
    WebviewBaseScreen::UnloadWebView();
    EXPECT_FALSE(WebviewBaseScreen::GetGameLoaded());
    EXPECT_EQ(Calls("DestroyView"), 1);
}

class PhoneModelTest : public WebviewBaseScreenTest {
protected:
    // The core asks once, while it loads.
    void SetUp() override {
        Java().Answer("GetDeviceModel", std::string("SM G960F/DS"));
        WebviewBaseScreenTest::SetUp();
    }
};

// The name and the device model are percent-encoded, so "&", "#" and "/" in them cannot split the
// query: "Bo #1" becomes "Bo%20%231". The image address goes in as it is. The figure after
// androidRAM= depends on the device and is not compared.
TEST_F(PhoneModelTest, TheDoubleOrNothingAddressEncodesTheDeviceAndTheName) {
    WebViewRequest request = Request(GamePackageType::DoubleOrNothing, "https://dod.example/");
    request.dodUserName = "Ann & Bo #1";
    request.dodImageUrl = "https://img.example/a.png";
    WebviewBaseScreen::LoadWebView(request);
    const std::string& url = WebviewBaseScreen::GetUrl();
    EXPECT_THAT(url, testing::StartsWith("https://dod.example/?casinoId=Cove&playerId=scc_7&sessionToken=tok"));
    EXPECT_THAT(url, testing::HasSubstr("&displayName=Ann%20%26%20Bo%20%231&imageUrl=https://img.example/a.png"));
    EXPECT_THAT(url, testing::HasSubstr("&androidDeviceModel=SM%20G960F%2FDS&androidRAM="));
}

TEST_F(WebviewBaseScreenTest, VolumesAreSentOnlyToAMadeViewAndAllThreeAgainOnRequest) {
    WebviewBaseScreen::SetVolume(false);
    EXPECT_EQ(Calls("SetVolume"), 0);
    WebViewRequest quiet = Request(GamePackageType::InHouse);
    quiet.musicOn = false;
    WebviewBaseScreen::LoadWebView(quiet);
    // Sends all three volumes at once. Only the music was switched off in the request, so it is 0
    // and the others are 1.
    WebviewBaseScreen::SetVolumeStatus();
    EXPECT_EQ(Java().CallsTo("SetVolume").back().Int(0), 1);
    EXPECT_EQ(Java().CallsTo("SetMusicVolume").back().Int(0), 0);
    EXPECT_EQ(Java().CallsTo("SetSFXVolume").back().Int(0), 1);
}

// Keeps each message in a Ref, so that it can still be read after the notification has been
// delivered.
struct PageMessages : public virtual CallbackTarget {
    void Take(EngineDictionary* message) { received.emplace_back(message); }
    std::vector<Ref<EngineDictionary>> received;
};

TEST_F(WebviewBaseScreenTest, APageMessageIsPostedParsedWithItsRawTextAndAnUnreadableOneIsDropped) {
    PageMessages messages;
    velisto::Observe(WebviewBaseScreen::kPageMessage, &messages, &PageMessages::Take);
    const std::string text = R"({"event":"machine_loaded", "timeStamp":17})";
    // The callback is called from a second thread, and joining it ensures both texts have been
    // handed over before the single frame that follows.
    std::thread([&] {
        dorodavir::nativeJSCallBack(text);
        dorodavir::nativeJSCallBack("{not json");
    }).join();
    Frames(1);
    ASSERT_EQ(messages.received.size(), 1U);
    // The raw text is compared byte for byte, spacing included, next to the parsed dictionary
    // under "data".
    EXPECT_EQ(tree::Text(messages.received[0], "msg"), text);
    EXPECT_EQ(tree::Text(tree::Dictionary(messages.received[0], "data"), "event"), "machine_loaded");
    // The observer is a local object, so it must be unregistered before it goes out of scope.
    velisto::StopObserving(WebviewBaseScreen::kPageMessage, &messages);
}

} // namespace
