/*
 * Tests SpinGameManager's stamps, message signatures, session tokens and installed connector
 * pages. Messages are compared whole with JSON signed by the test itself, token traffic is counted
 * at a local server while the test moves the clock, and page installation is judged by the files
 * and the version number it leaves behind. The manager is one shared object that remembers its
 * last stamp, token and pending requests, so the order of calls within a test matters.
 * VersionsFault stands apart: it compares two version tables and a digest, first for the real
 * pages and then for small made-up tables.
 */
#include "games/web/SpinGameManager.h"

#include "casino/app/SCCGameDelegate.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "foundation/MD5.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "server/Digests.h"
#include "tests/games/web/WebHostTest.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <span>
#include <vector>

using dorodavir::SpinGameManager;

namespace {

using namespace std::chrono_literals;

class SpinGameManagerTest : public test::WebHostTest {
protected:
    static std::string Stamp(std::int64_t stamp) { return std::to_string(stamp); }
};

// A stamp is the larger of the server time and the last stamp plus one. With now at 100 the first
// three are 100, 101 and 102. A second later the server time is 101, still behind, so the next is
// 103. Ten seconds on it is 111, ahead of 104, and is taken as it is.
TEST_F(SpinGameManagerTest, StampsRiseByOneWithinASecondAndWhileTheServerClockLagsBehind) {
    const std::int64_t now = ServerTime();
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), now);
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), now + 1);
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), now + 2);
    engine::Clock::Advance(1s);
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), now + 3);
    engine::Clock::Advance(10s);
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), now + 11);
}

TEST_F(SpinGameManagerTest, TheHashIsTheLowerCaseDigestOfBothTextsAndTheSaltWithNoSeparatorBeforeIt) {
    // The salt's length and the literal digest below pin the result without server::Md5, which the
    // last check relies on.
    EXPECT_EQ(Salt().size(), 25U);
    // By md5sum, of "|" and the salt.
    EXPECT_EQ(SpinGameManager::GetTWHashValue("", ""), "1b6e8ee87aab28ebf9bd61c81a62bb35");
    EXPECT_EQ(SpinGameManager::GetTWHashValue("Reef|12", "scc_7"), server::Md5("Reef|12|scc_7" + Salt()));
}

TEST_F(SpinGameManagerTest, EachMessageIsStampedThenSignedOverTheMachineTheTextAndThePlayer) {
    struct Row {
        // Held as a call rather than a result, so that the loop can work out the expected stamp
        // before the message takes it.
        std::function<void()> send;
        /// With %T for the stamp.
        std::string json;
    };
    // Screen sizes are cut, not rounded: 1919.5 gives 1919. Flags are written as 0 or 1, and vo is
    // 1 with music alone on. The stamp is not the last member in the bet messages, where the
    // machine follows it, so the place of %T matters.
    const Row rows[] = {
        {[] { SpinGameManager::PostCoinUpdateToTWMachines(5700, kMachine, kUser); },
         R"({"event":"update_primary_currency","value":5700,"timeStamp":%T})"},
        {[] { SpinGameManager::PostVolumeUpdateToTWMachines(false, false, kUser, kMachine); },
         R"({"event":"set_volume","music":0,"effect":0,"vo":0,"timeStamp":%T})"},
        {[] { SpinGameManager::PostVolumeUpdateToTWMachines(true, false, kUser, kMachine); },
         R"({"event":"set_volume","music":1,"effect":0,"vo":1,"timeStamp":%T})"},
        {[] { SpinGameManager::PostMaxBetUpdateForMachine(2500, kUser, "SLOTS", kMachine, true); },
         R"({"event":"update_max_bet","bet":{"setMaxBet":1,"maxBet":2500},"timeStamp":%T,"machine":"SLOTS"})"},
        {[] { SpinGameManager::PostMaxBetUpdateV2(900, 100, kUser, "ROULETTE", kMachine, false); },
         R"({"event":"update_max_bet","bet":{"maxPlayerBet":900,"maxChipUnlocked":100,"setMaxBet":0},"timeStamp":%T,)"
         R"("machine":"ROULETTE"})"},
        {[] { SpinGameManager::NotifyOrientationChange(1080.9F, 1919.5F, kUser, kMachine); },
         R"({"event":"notify_orientation_change","width":1080,"height":1919,"timeStamp":%T})"},
        {[] { SpinGameManager::MachineDidEnterBackground(kUser, kMachine); },
         R"({"event":"pause_machine","timeStamp":%T})"},
        {[] { SpinGameManager::PostMachineData(kUser, kMachine); },
         R"({"event":"set_machine_data","machineData":"","timeStamp":%T})"},
        // A quote from outside must not end the text early, or it would change what the hash covers.
        {[] { SpinGameManager::PostMessageToTWMachines("TW_NOTE", "Sam's \"big\" win", kUser, kMachine); },
         R"({"event":"post_message","name":"TW_NOTE","message":"Sam's \"big\" win","timeStamp":%T})"},
        {[] {
             // The empty image is still written as a member, and the progress of 0 as well;
             // neither is left out.
             SpinGameManager::ShowInfoToasterInTWMachines("top", 2, 5, "Gift", "3 \"free\" spins", "", 0, kUser,
                                                          kMachine);
         },
         R"({"event":"show_info_toaster","layout":"top","entry":2,"duration":5,"title":"Gift",)"
         R"("text":"3 \"free\" spins","image":"","progress":0,"timeStamp":%T})"},
    };
    for (const Row& row : rows) {
        // Has to be read before the message is sent, because sending raises the last stamp. If the
        // last stamp is 105 and the server time 103, the message must carry 106.
        const std::int64_t expectedStamp =
            std::max(ServerTime(), SpinGameManager::sharedManager()->getLastGeneratedTimeStamp() + 1);
        row.send();
        // The stamp is filled in before signing, because the hash covers it.
        const std::string json = velisto::VLSString::replaceString(row.json, "%T", Stamp(expectedStamp));
        EXPECT_EQ(LastPostedToPage(), Signed(json)) << row.json;
    }
}

TEST_F(SpinGameManagerTest, UnsignedAndEmptyMessagesTakeNoStamp) {
    const std::int64_t before = SpinGameManager::GetServerTimeStamp();
    SpinGameManager::PostGameExitMessageToDoDMachine();
    EXPECT_EQ(LastPostedToPage(), R"({"event":"back_button_pressed"})");
    SpinGameManager::StopSlotsAutoSpin(kUser, "");
    // The second argument is empty, so nothing was posted and the exit message is still the one
    // message there.
    EXPECT_EQ(PostedToPage().size(), 1U);
    // Had either call taken a stamp, this would be at least before + 2.
    EXPECT_EQ(SpinGameManager::GetServerTimeStamp(), before + 1);
}

TEST_F(SpinGameManagerTest, AGuestsTournamentProfileIsTheDigitsOfTheKeyWithoutSocialDetails) {
    SpinGameManager::PostTournamentData("blob_4711", kMachine);
    const std::string text = LastPostedToPage();
    EXPECT_THAT(text, testing::HasSubstr(R"("profileData":{"name":"4711"},)"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("access_token")));
    // The profile's name is cut down to "4711", but the signature uses the whole key, "blob_4711".
    EXPECT_EQ(HashOf(text), server::Md5(std::string(kMachine) + "|" + Unsigned(text) + "|blob_4711" + Salt()));
}

// The text is percent-encoded first and the result is then encoded as base64. Bytes outside ASCII
// are escaped one by one, so the two bytes C3 BC become "%C3%BC", while "~" stays as it is.
TEST_F(SpinGameManagerTest, MachineDataIsBase64OfItsUpperCasePercentEncoding) {
    // By base64, of "a%20b%2F%C3%BC~".
    EXPECT_EQ(SpinGameManager::EncodeMachineData("a b/\xC3\xBC~"), "YSUyMGIlMkYlQzMlQkN+");
    EXPECT_EQ(SpinGameManager::EncodeMachineData(""), "");
}

// Points the manager at the token addresses of the local server and counts the requests that reach
// them.
class SessionTokenTest : public SpinGameManagerTest {
protected:
    void SetUp() override {
        SpinGameManagerTest::SetUp();
        const std::string& base = velisto::GetSettings().tokenServiceBaseUrl;
        SpinGameManager::Init(base + "/api/token", base + "/api/validateToken");
    }

    static SpinGameManager& Manager() { return *SpinGameManager::sharedManager(); }

    // A flag is set while its request is under way, and the wait ends once neither is. With
    // nothing pending the condition holds at once, so the request must be started before waiting.
    // The result has to be asserted, or a reply that never came would go unnoticed.
    [[nodiscard]] bool RunUntilReplied() {
        return RunUntil([] { return !Manager().getTokenRequestCalled() && !Manager().getValidationCalled(); });
    }
    int Requests() const { return runningServer().CountRequests("/api/token"); }
    int Validations() const { return runningServer().CountRequests("/api/validateToken"); }

private:
    // Server() cannot be called on a const fixture, and the two counters are const, hence the
    // cast. The fixture object itself is not const, so this is well defined.
    server::DevServer& runningServer() const { return const_cast<SessionTokenTest*>(this)->Server(); }
};

TEST_F(SessionTokenTest, ATokenIsAskedForOnceAndValidatedOnlyAfterTheQuietPeriod) {
    EXPECT_EQ(SpinGameManager::GetToken(), "");
    SpinGameManager::GetSessionToken();
    ASSERT_TRUE(RunUntilReplied());
    const std::string token = SpinGameManager::GetToken();
    EXPECT_EQ(token.size(), 32U);

    SpinGameManager::GetSessionToken();
    // The quiet period is 1800 seconds from the last update. At 1799 the held token is kept
    // without asking the server; the further second below brings the first validation.
    engine::Clock::Advance(1799s);
    SpinGameManager::GetSessionToken();
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Validations(), 0);

    engine::Clock::Advance(1s);
    SpinGameManager::GetSessionToken();
    ASSERT_TRUE(RunUntilReplied());
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(Validations(), 1);
    EXPECT_EQ(SpinGameManager::GetToken(), token);
    // An accepted validation sets the update time too, although the token stays the same, so the
    // next quiet period counts from here.
    EXPECT_EQ(Manager().getLastUpdatedTime(), engine::Clock::Seconds());
}

TEST_F(SessionTokenTest, ARejectedTokenIsReplacedByExactlyOneNewRequest) {
    // The server did not issue this token, so it rejects it.
    Manager().setplayerToken("stale");
    SpinGameManager::CheckAndUpdateSessionToken();
    ASSERT_TRUE(RunUntilReplied());
    // Covers the token request that follows the rejection. If the first wait already saw it
    // answered, this one ends at once.
    ASSERT_TRUE(RunUntilReplied());
    EXPECT_EQ(Validations(), 1);
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(SpinGameManager::GetToken().size(), 32U);
}

TEST_F(SessionTokenTest, AFailedReplyKeepsTheTokenAndStartsNoQuietPeriod) {
    Manager().setplayerToken("held");
    Server().AddFault(server::Fault::Fail, "/api/token");
    SpinGameManager::ForceRefreshToken();
    // The first request is still under way, so this call sends nothing and the server counts one
    // request.
    SpinGameManager::ForceRefreshToken();
    ASSERT_TRUE(RunUntilReplied());
    EXPECT_EQ(Requests(), 1);
    EXPECT_EQ(SpinGameManager::GetToken(), "held");
    // The time is still at its starting value, so the failure does not hold back the next attempt.
    EXPECT_EQ(Manager().getLastUpdatedTime(), 0);
}

TEST_F(SessionTokenTest, WithoutATokenAddressNothingIsAskedButAHeldTokenCanStillBeChecked) {
    // Replaces the addresses given in SetUp, leaving the one for validation in place.
    SpinGameManager::Init("", velisto::GetSettings().tokenServiceBaseUrl + "/api/validateToken");
    Manager().setplayerToken("held");
    // Stops at the empty token address before looking at the held token, so no validation starts
    // either. CheckAndUpdateSessionToken goes straight to the validation.
    SpinGameManager::GetSessionToken();
    EXPECT_FALSE(Manager().getValidationCalled());
    SpinGameManager::CheckAndUpdateSessionToken();
    EXPECT_TRUE(Manager().getValidationCalled());
    // Waiting for the reply lets the zero below also cover a token request that the reply might
    // have set off.
    ASSERT_TRUE(RunUntilReplied());
    EXPECT_EQ(Requests(), 0);
}

// Looks at the two things an installation leaves: the pages' folder under the documents and the
// version number in the user defaults.
class ConnectorPagesTest : public SpinGameManagerTest {
protected:
    std::filesystem::path Pages() const { return Documents() / "DORODAVIR/TWHTML"; }
    // Gives 0 when no version has been recorded, as after a failed first installation.
    static int Installed() { return velisto::VLSUserDefaults::standardUserDefaults()->getInt("TW_CONNECTOR_VERSION"); }
    // Binary mode keeps line ends as they are in the file. A file that cannot be opened reads as
    // an empty string, so a test that compares two readings must first check that one is not
    // empty.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// Of every installed file, by its path in the pages' folder and its content, in the order of the paths.
    std::string PagesDigest() const {
        // The order in which a directory is walked is not specified, so the set sorts the paths to
        // give the same digest on each run. generic_string writes "/" on any platform for the same
        // reason.
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Pages()))
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(Pages()).generic_string());
        std::string listing;
        // A file adds a line such as "game.js", a space, its digest and a line feed. Renaming,
        // adding or removing a file therefore changes the final digest just as changed content
        // does.
        for (const std::string& path : paths) listing += path + " " + MD5::digestFile((Pages() / path).string()) + "\n";
        return MD5::digestString(listing);
    }
};

TEST_F(ConnectorPagesTest, ADeviceWithTheFirstBuildsPagesGetsThoseOfThisBuild) {
    constexpr int kBuild = sunnyCove::SCCGameDelegate::kConnectorVersion;
    SpinGameManager::SetHTMLDir(kBuild);
    const std::string packaged = Read(Pages() / "game.js");
    // Without this, a page missing both times would compare equal as two empty strings.
    ASSERT_FALSE(packaged.empty());

    // Lowering the recorded version makes the device look like one that holds older pages. One
    // page is then altered and another removed, to show that both cases are repaired.
    velisto::VLSUserDefaults::standardUserDefaults()->setInt(1, "TW_CONNECTOR_VERSION");
    std::ofstream(Pages() / "game.js") << "// the first build's machine page";
    std::filesystem::remove(Pages() / "lounge.js");
    SpinGameManager::SetHTMLDir(kBuild);
    EXPECT_EQ(Installed(), kBuild);
    EXPECT_EQ(Read(Pages() / "game.js"), packaged);
    EXPECT_TRUE(std::filesystem::exists(Pages() / "lounge.js"));
}

using PagesVersion = sunnyCove::SCCGameDelegate::ConnectorPages;

/// The versions of the connector pages that builds have carried, kept here apart from the app's table: a row of the
/// app's changed in place (pages changed under a version that devices already hold) differs from its row here.
constexpr PagesVersion kCarriedVersions[] = {
    {2, "e6c0004b4dfbe5061585b3826a78dd32"},  {3, "21108f1ef35c1e945e31b01d39d70b38"},
    {4, "d5dc9bccdc2fe82d41041d00d80d01e3"},  {5, "f98eeb9984d440be7b4443be0537eb25"},
    {6, "dca991605cd3f6b5824525fab1e8c26b"},  {7, "d208a6e6b9a67c04d931cc694e5ebe65"},
    {8, "b0eb39e3edbad46df2cd2c20495f29db"},  {9, "2c9c85c0bebc5b9363a3d82c242bbcdf"},
    {10, "fa08cc4318ffb58ee4eb4d6d8467828c"}, {11, "5b1437201131d86190fa0b5b78938b10"},
};

/// What keeps the table of versions from giving devices the packaged pages, or nothing: each version must be larger
/// than the one before, the carried rows must be there unchanged and no others, and the packaged pages must be the
/// last row's.
std::string VersionsFault(std::span<const PagesVersion> versions, std::span<const PagesVersion> carried,
                          const std::string& packaged) {
    // Must come first, since back() on an empty span is undefined.
    if (versions.empty()) return "no versions";
    // Starts at the second row because each is compared with the one before it. Equal versions
    // count as a fault too: a device holding version 3 would not install other pages of version 3.
    for (std::size_t row = 1; row < versions.size(); ++row) {
        if (versions[row].version <= versions[row - 1].version)
            return engine::Format("version %d follows version %d", versions[row].version, versions[row - 1].version);
    }
    // Rows are matched by position, not by version. If the first row is removed, the others move
    // up, so {3} against {2, 3} is reported as a change to version 2. A row missing at the end is
    // reported as taken out.
    for (std::size_t row = 0; row < carried.size(); ++row) {
        if (row >= versions.size()) return engine::Format("version %d was taken out", carried[row].version);
        // Converting to std::string compares the digests as text, which also holds if they are
        // plain character pointers.
        if (versions[row].version != carried[row].version || std::string(versions[row].digest) != carried[row].digest)
            return engine::Format("the row of version %d was changed", carried[row].version);
    }
    // The carried rows have matched by now, so the first extra row is at index carried.size():
    // with two carried and three present, that is the third.
    if (versions.size() > carried.size())
        return engine::Format("version %d is not among the versions carried", versions[carried.size()].version);
    const PagesVersion& last = versions.back();
    if (packaged == last.digest) return {};
    // The message spells out the row to add: with version 3 last and a packaged digest of "cc" it
    // offers {4, "cc"}.
    return engine::Format("the packaged pages are not version %d's: add {%d, \"%s\"}", last.version, last.version + 1,
                          packaged.c_str());
}

TEST_F(ConnectorPagesTest, ThePackagedPagesAreTheLastVersionsAndTheVersionsOnlyGrow) {
    // The digest is taken from installed files, so the pages must be unpacked first.
    SpinGameManager::SetHTMLDir(sunnyCove::SCCGameDelegate::kConnectorVersion);
    EXPECT_EQ(VersionsFault(sunnyCove::SCCGameDelegate::kConnectorPagesVersions, kCarriedVersions, PagesDigest()), "")
        << "The connector pages (assets/web and the machine pictures the package adds to them) must be the last "
           "version's of kConnectorPagesVersions in src/casino/app/SCCGameDelegate.h, whose rows, never changed, are "
           "kCarriedVersions here: a device that holds a version keeps its pages. Changed pages take a new row with a "
           "larger version, in both.";
}

// Needs no fixture, because VersionsFault touches neither files nor the manager.
TEST(ConnectorPagesVersions, ChangedPagesPassOnlyWithANewRowOfALargerVersion) {
    const std::vector<PagesVersion> carried = {{2, "aa"}, {3, "bb"}};
    const struct {
        const char* what;
        std::vector<PagesVersion> versions;
        // Given separately from the app's table, because a new row passes only when both tables
        // have it.
        std::vector<PagesVersion> carried;
        std::string packaged;
        // Empty when the tables and the pages must be accepted.
        std::string fault;
    } kCases[] = {
        {"pages as carried", carried, carried, "bb", ""},
        {"pages changed, no new row", carried, carried, "cc",
         "the packaged pages are not version 3's: add {4, \"cc\"}"},
        {"pages back to an older version's", carried, carried, "aa",
         "the packaged pages are not version 3's: add {4, \"aa\"}"},
        {"the last row's digest changed in place",
         {{2, "aa"}, {3, "cc"}},
         carried,
         "cc",
         "the row of version 3 was changed"},
        {"a new row of the same version",
         {{2, "aa"}, {3, "bb"}, {3, "cc"}},
         {{2, "aa"}, {3, "bb"}, {3, "cc"}},
         "cc",
         "version 3 follows version 3"},
        {"a new row of a larger version",
         {{2, "aa"}, {3, "bb"}, {4, "cc"}},
         {{2, "aa"}, {3, "bb"}, {4, "cc"}},
         "cc",
         ""},
        {"a new row in the app's table alone",
         {{2, "aa"}, {3, "bb"}, {4, "cc"}},
         carried,
         "cc",
         "version 4 is not among the versions carried"},
        {"a carried row taken out", {{3, "bb"}}, carried, "bb", "the row of version 2 was changed"},
        {"the last carried row taken out", {{2, "aa"}}, carried, "aa", "version 3 was taken out"},
        {"no rows", {}, carried, "bb", "no versions"},
    };
    for (const auto& test : kCases)
        EXPECT_EQ(VersionsFault(test.versions, test.carried, test.packaged), test.fault) << test.what;
}

TEST_F(ConnectorPagesTest, ANewerVersionInstallsThePagesAndTheSameOneLeavesThemAlone) {
    // Version 0 is not larger than the recorded 0, so the parent folder is made but no pages are
    // unpacked.
    SpinGameManager::SetHTMLDir(0);
    EXPECT_TRUE(std::filesystem::is_directory(Documents() / "DORODAVIR"));
    EXPECT_FALSE(std::filesystem::exists(Pages()));

    SpinGameManager::SetHTMLDir(1);
    EXPECT_TRUE(std::filesystem::exists(Pages() / "index.html"));
    EXPECT_TRUE(std::filesystem::exists(Documents() / "TWHTML.zip"));
    EXPECT_EQ(Installed(), 1);

    // The missing page serves as a marker: the same version does not notice that it is gone, while
    // a larger one unpacks the pages again and brings it back.
    std::filesystem::remove(Pages() / "index.html");
    SpinGameManager::SetHTMLDir(1);
    EXPECT_FALSE(std::filesystem::exists(Pages() / "index.html"));
    SpinGameManager::SetHTMLDir(2);
    EXPECT_TRUE(std::filesystem::exists(Pages() / "index.html"));
}

TEST_F(ConnectorPagesTest, AFailedInstallationIsTriedAgainAtTheNextStart) {
    std::filesystem::create_directories(Documents() / "DORODAVIR");
    // A plain file where the pages' folder should go makes the unpacking fail. The parent folder
    // is created first, because opening a file does not create folders.
    std::ofstream(Pages()) << "not a folder";
    SpinGameManager::SetHTMLDir(1);
    // The version is recorded only after success; otherwise the next start would take the pages
    // for installed and leave them out.
    EXPECT_EQ(Installed(), 0);

    std::filesystem::remove(Pages());
    SpinGameManager::SetHTMLDir(1);
    EXPECT_EQ(Installed(), 1);
    EXPECT_TRUE(std::filesystem::exists(Pages() / "game.js"));
}

} // namespace
