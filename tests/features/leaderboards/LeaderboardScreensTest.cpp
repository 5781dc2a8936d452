/*
 * Drives the weekly board through the loaded app, from the HUD button to the popup and back, and
 * checks the rules that turn its rows into names, pictures, coins and prizes. The screen tests
 * first replace the server's answer for the board, then press the button, and let scripted steps
 * wait for popups and tap their buttons. Request counts show whether a popup fetched again or
 * reused what it had. The later tests need no popup: they build row objects from dictionaries and
 * hand them straight to the row helpers, the picture loaders or the widget's model.
 */
#include "data/config/TWLeaderboardDataVO.h"
#include "data/config/TWTournamentLBDataVO.h"
#include "data/player/SunnyUserData.h"
#include "display/screens/DisplayContainer.h"
#include "display/screens/DisplayInspector.h"
#include "display/sprites/VLSBasicObject.h"
#include "display/text/BitmapFontLabel.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/EngineString.h"
#include "engine/base/Log.h"
#include "features/leaderboards/LeaderboardRows.h"
#include "features/leaderboards/TWLeaderboardManager.h"
#include "features/leaderboards/TWLeaderboardTile.h"
#include "features/leaderboards/TWLeaderboardWidget.h"
#include "foundation/Settings.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSFileSaverAdapter.h"
#include "foundation/VLSString.h"
#include "net/assets/TWProfilePicLoader.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWPopupManager.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace tarnwick;
namespace rows = tarnwick::leaderboard_rows;

namespace {

constexpr char kBoard[] = "Leaderboard.getLeaderBoard";

// The history belongs to the shared audio engine and may already hold plays from loading, so a
// caller takes the count first and compares the difference.
int ScreenTimesPlayed(const std::string& file) {
    const auto& history = EngineAudio::Shared().GetHistory();
    return static_cast<int>(
        std::count_if(history.begin(), history.end(), [&](const auto& request) { return request.file == file; }));
}

/// The app, loaded as a new player, with a weekly board of its own.
class LeaderboardScreensTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
        // The end time stays at 0 until the standing has been read. Waiting for it keeps that
        // first answer from arriving in the middle of a test.
        ASSERT_TRUE(RunUntil([&] { return Board().getLeaderboardEndTime() > 0; }));
    }

    static TWLeaderboardManager& Board() { return *TWGame::GetLeaderboardManager(); }

    // Ten coins are a filler, as the tests that use these rows look at names and pictures.
    static Ref<TWLeaderboardDataVO> WeeklyRow(const std::string& id, const std::string& name,
                                              const std::string& socialId = "") {
        return TWBasicVO::Build<TWLeaderboardDataVO>(
            tree::MakeDictionary({{"user_id", id}, {"first_name", name}, {"fb_id", socialId}, {"coins", 10}}));
    }

    /// The board that the server answers, the player third; its week ends with the server's.
    void AnswerBoard(int ownRank) {
        // The handler runs later, once for each request, so it copies the rank rather than
        // referring to an argument that is gone by then. Running afresh each time also lets it
        // give a new end time after the clock has moved.
        Server().Answer(kBoard, [ownRank](const server::RpcCall& call) {
            // 604800 is the number of seconds in a week. The division drops the part of the week
            // already passed: at 1,000,000 it gives 1, and the end becomes 2 * 604800 = 1,209,600.
            // A time exactly on a boundary gets the following one, so the end always lies ahead.
            const std::int64_t end = (call.world.Now() / 604800 + 1) * 604800;
            Json::Value rows(Json::arrayValue);
            for (const char* name : {"Marina", "Skipper"}) {
                rows.append(server::MakeObject({{"user_id", std::string("bot_") + name},
                                                {"first_name", name},
                                                {"fb_id", ""},
                                                {"coins", "900000"}}));
            }
            const Json::Value own = server::MakeObject(
                {{"user_id", kPlayerKey}, {"first_name", "Ada"}, {"fb_id", "../../secrets"}, {"coins", "6000"}});
            // The player's row joins the list at rank 3 alone, behind the two bots. With rank 0,
            // as most tests here ask for, the row comes as userData and not among the listed rows.
            if (ownRank == 3) rows.append(own);
            return server::MakeObject({{"weekly", server::MakeObject({{"endTime", std::to_string(end)},
                                                                      {"userRank", std::to_string(ownRank)},
                                                                      {"data", rows},
                                                                      {"userData", own}})}});
        });
    }
};

// Walks the whole chain: a posted win answers with rank 3, the button then plays the climb instead
// of opening the board, and the climb leads on to the board.
TEST_F(LeaderboardScreensTest, ARankUpCelebratesThenOpensTheBoardWithThePlayerOnThePodium) {
    Server().Answer("Leaderboard.setLeaderBoard", R"({"userRank":3,"isLeaderBoardEnabledUser":true})");
    AnswerBoard(3);
    // Taken before the win is posted, so that the check below counts this podium alone.
    const int podiumSounds = ScreenTimesPlayed("Top.mp3");
    Board().SetUserLeaderboard(6000);
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("Leaderboard.setLeaderBoard") == 1; }));
    // The request is counted when the server gets it, which is before the app has read the answer.
    // The button must wait for this flag, as it decides that the climb is played.
    ASSERT_TRUE(RunUntil([&] { return Board().getShowRankUpAnimation(); }));
    // The trophy plays the climb, which fetches the board silently and opens it at its end.
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    Play("wait popup LeaderboardRankUpScreen");
    Play("wait popup LeaderboardScreen");
    // One request in all: the board that opens after the climb uses what the climb fetched.
    EXPECT_EQ(Server().CountRequests(kBoard), 1);
    EXPECT_EQ(ScreenTimesPlayed("Top.mp3"), podiumSounds + 1);
    EXPECT_EQ(Board().GetPrevLeaderboardData().userRank, 3);
    Play("tap CloseBtn\nwait popup none");
    EXPECT_FALSE(Board().getIsLeaderboardOpen());
}

TEST_F(LeaderboardScreensTest, RowsHoldTheirBackgroundsAndAPrizeTakesTheHintToClimbOffTheOwnRow) {
    AnswerBoard(3);
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    Play("wait popup LeaderboardScreen\nwait frames 30");
    // Tiles are named by place with five digits, so place 3 is LeaderboardTileWidgetView00003. The
    // background is searched inside that tile, because each tile has one of the same name. Any
    // missing link gives null, which the caller asserts on.
    const auto background = [](int position) -> velisto::VLSBasicObject* {
        const auto tile = velisto::DisplayInspector::Find(engine::Format("LeaderboardTileWidgetView%05d", position));
        const auto* container = tile ? dynamic_cast<velisto::DisplayContainer*>(tile->drawable) : nullptr;
        if (!container) return nullptr;
        const auto found = velisto::DisplayInspector::Find(*container, "LeaderboardItemBg");
        return found ? dynamic_cast<velisto::VLSBasicObject*>(found->drawable) : nullptr;
    };
    // Sampled a few frames apart, as a background that cycles its frames would show another one.
    for (int sample = 0; sample < 4; ++sample) {
        for (int position = 1; position <= 3; ++position) {
            velisto::VLSBasicObject* card = background(position);
            ASSERT_TRUE(card) << position;
            EXPECT_FALSE(card->IsAnimated()) << position;
            // Frame 1 is the player's own background, and the player stands third; the two bots
            // above have frame 0.
            EXPECT_EQ(card->GetFrame(), position == 3 ? 1 : 0) << position;
        }
        Play("wait frames 7");
    }
    const auto hint = velisto::DisplayInspector::Find("RankUp");
    // The hint has to be found before its state counts for anything: it exists in the tile but is
    // not shown.
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->shown);
    Play("tap CloseBtn\nwait popup none");
}

TEST_F(LeaderboardScreensTest, ATapOpensThePlaceholderThenTheBoardWithThePlayerPinnedBelow) {
    AnswerBoard(0);
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    Play("wait popup LeaderboardScreen\nwait frames 30");
    EXPECT_TRUE(Board().getIsLeaderboardOpen());
    // By the time the board is up the click has been used, so the flag is down again although a
    // tap began all this.
    EXPECT_FALSE(Board().getTriggeredWithClick());
    Play("tap RefreshBtn\nwait popup LeaderboardScreen\nwait frames 30");
    // Opening asked once and the refresh button asks again; it does not redraw the board from the
    // data at hand.
    EXPECT_EQ(Server().CountRequests(kBoard), 2);
    Play("tap CloseBtn\nwait popup none");
}

// Seven sheet rows leave five prizes. In column levelBucket2 they read 900, 500, 0, 1200, abc,
// 25000 and 2000; dropping the 0 and the text gives places 1 to 5. The order is the sheet's and
// not the size's, so 25,000 stands below 1,200.
TEST_F(LeaderboardScreensTest, ThePayTableShowsThePositivePrizesOfThePlayersBucketInPlaceOrder) {
    // The third row's nothing and the fifth's text are no prizes: the places after them move up.
    SetSheet("weeklyLeaderboardRewards", R"([
        {"levelBucket1": "100", "levelBucket2": "900"}, {"levelBucket2": "500"}, {"levelBucket2": "0"},
        {"levelBucket1": "7", "levelBucket2": "1200"}, {"levelBucket2": "abc"}, {"levelBucket2": "25000"},
        {"levelBucket2": "2000"}])");
    // The bucket picks the column and has to be set before the board opens. Reading bucket 1 by
    // mistake would show 100 and 7, the values that the first and fourth rows hold for it.
    Record().leaderboardLevelBucket->Set("weekly", velisto::VLSString::createWithInt(2));
    AnswerBoard(0);
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    Play("wait popup LeaderboardScreen\nwait frames 30");
    // A missing prize label gives a readable text instead of a null pointer, so the comparison
    // fails with a message and the test carries on.
    const auto prize = [](int place) {
        const auto object = velisto::DisplayInspector::Find("Prize" + std::to_string(place));
        const auto* label = object ? dynamic_cast<velisto::BitmapFontLabel*>(object->drawable) : nullptr;
        return label ? label->GetText() : std::string("(no label)");
    };
    EXPECT_EQ(prize(1), "900");
    EXPECT_EQ(prize(2), "500");
    EXPECT_EQ(prize(3), "1,200");
    EXPECT_EQ(prize(4), "25,000");
    EXPECT_EQ(prize(5), "2,000");
    Play("tap CloseBtn\nwait popup none");
}

TEST_F(LeaderboardScreensTest, ABoardAskedForWhileAPopupIsUpOpensWhenThatPopupCloses) {
    AnswerBoard(0);
    // This popup must be up before the button is pressed, as the test is about a board that
    // arrives while another popup holds the screen.
    Play("open popup VIPBenefitsPopup\nwait popup VIPBenefitsPopup");
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests(kBoard) == 1; }));
    // The answer has come while the benefits are up: the board waits for them, and the spinner does not.
    Play("wait frames 60\nwait popup VIPBenefitsPopup\nwait ready CloseBtn\ntap CloseBtn");
    Play("wait popup LeaderboardScreen\ntap CloseBtn\nwait popup none");
}

TEST_F(LeaderboardScreensTest, AFailedBoardClosesThePlaceholderAndShowsTheFailureOnce) {
    Server().AddFault(server::Fault::Fail, kBoard);
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    // Either popup counts as the failure, as the script's bar separates alternatives.
    Play("wait popup LeaderboardResponseFailPopup|TWGenericPopup\nwait frames 30");
    EXPECT_TRUE(Board().getLeaderboardResponseFailed());
    // The sixty frames give a second failure popup time to appear; none may.
    Play("tap CloseBtn\nwait frames 60\nexpect popup none");
    // A later fetch starts afresh, so that the end of a rank-up can open the board again.
    AnswerBoard(0);
    Board().ShowLeaderboard(false);
    // No frame has run since the call above, so the flag is cleared as the fetch starts and not
    // when its answer comes.
    EXPECT_FALSE(Board().getLeaderboardResponseFailed());
    Play("wait popup LeaderboardScreen\ntap CloseBtn\nwait popup none");
}

TEST_F(LeaderboardScreensTest, AWeekEndWithoutAPrizeClosesTheOpenBoardAndOpensTheNewWeek) {
    AnswerBoard(0);
    whitelabel::GameDelegate().HandleHudButtons("Leaderboard");
    Play("wait popup LeaderboardScreen\nwait frames 30");
    // The cast drops the clock's fraction, and the extra second below carries it past the end.
    // With an end of 1000 and a clock at 990.6, left is 10, the clock moves by 11 and stands at
    // 1001.6.
    const std::int64_t left = Board().getLeaderboardEndTime() - static_cast<std::int64_t>(engine::Clock::Seconds());
    engine::Clock::Advance(std::chrono::seconds(left + 1));
    Play("wait popup TWLeaderboardNotifyPopup\nwait frames 60");
    // The board has closed by itself behind the notice, without a tap on its close button.
    EXPECT_FALSE(Board().getIsLeaderboardOpen());
    Play("tap OkBtn\nwait popup LeaderboardScreen");
    // The second request is the new week's. Its answer works out the end from the moved clock, so
    // the reopened board does not end at once.
    EXPECT_EQ(Server().CountRequests(kBoard), 2);
    Play("tap CloseBtn\nwait popup none");
}

TEST_F(LeaderboardScreensTest, RowsAreNamedForTheListAndThePodium) {
    // The player's own key gives "You" whatever the row's first name is. A nameless row shows its
    // key, without the part up to the underscore in blob_1234. Up to ten letters stay whole, while
    // twelve are cut to ten and three dots: abcdefghijkl becomes Abcdefghij... with its first
    // letter raised.
    const std::pair<Ref<EngineObject>, const char*> kRows[] = {
        {WeeklyRow(kPlayerKey, "Ada"), "You"},
        {WeeklyRow("p2", "marina"), "Marina"},
        {WeeklyRow("blob_1234", ""), "1234"},
        {WeeklyRow("p3", "abcdefghijkl"), "Abcdefghij..."},
        {WeeklyRow("p4", "abcdefghij"), "Abcdefghij"},
        // Counted in letters, whatever their script: none is cut through.
        {WeeklyRow("p5", "Zoë-Åsa-Łucja"), "Zoë-Åsa-Łu..."},
        {WeeklyRow("p6", "Αλέξανδρος"), "Αλέξανδρος"},
        {WeeklyRow("p7", "Людмила Щербакова"), "Людмила Ще..."},
        // The first letter is made upper case in every script that has cases, and left alone in those without.
        {WeeklyRow("p8", "дмитрий"), "Дмитрий"},
        {WeeklyRow("p9", "émile"), "Émile"},
        // An accent typed after its letter goes up with it.
        {WeeklyRow("p13", "e\u0301mile"), "E\u0301mile"},
        {WeeklyRow("p10", "ωμέγα"), "Ωμέγα"},
        {WeeklyRow("p11", "王小明"), "王小明"},
        {WeeklyRow("p12", "محمد"), "محمد"},
        // Another player's nameless row keeps its own key, whatever the signed-in player is called.
        {WeeklyRow(std::string(kPlayerKey) + "x", ""), "player1x"},
    };
    for (const auto& [row, name] : kRows) {
        // The table holds the rows by their engine base, which keeps them alive; the names are
        // read through the row interface, hence the cast.
        EXPECT_EQ(rows::DisplayName(*dynamic_cast<LBDataInterface*>(row.Get())), name) << name;
    }
}

TEST_F(LeaderboardScreensTest, BotPicturesComeFromThePackagedSheetAndNeverFromOutsideItsFolder) {
    const auto bot = [](const std::string& picture) {
        return TWBasicVO::Build<TWTournamentLBDataVO>(tree::MakeDictionary({{"id", "bot_1"}, {"imageURL", picture}}));
    };
    // The picture's name becomes a frame name on the bots' sheet, so it may hold no path of its
    // own. Names with a slash or made of dots give an empty frame below.
    EXPECT_EQ(rows::BotPictureFrame(*bot("marina")), "BotImages_00/marina");
    for (const char* unsafe : {"../marina", "a/b", ".."}) EXPECT_EQ(rows::BotPictureFrame(*bot(unsafe)), "") << unsafe;
    // A weekly row has no bot frame, even when its social id is the name of a bot's picture.
    EXPECT_EQ(rows::BotPictureFrame(*WeeklyRow("p2", "Marina", "marina")), "");
}

// The podium and the list read a tournament row's picture alike: a connected player's social picture shows on both.
TEST_F(LeaderboardScreensTest, ATournamentRowsSocialPictureShowsOnThePodiumAsInTheList) {
    const std::string picture = velisto::GetSettings().socialGraphBaseUrl + "/100001/picture?type=square";
    const auto row =
        TWBasicVO::Build<TWTournamentLBDataVO>(tree::MakeDictionary({{"id", "p2"}, {"imageURL", picture}}));
    // The two loaders start together on one row and each must end up with the picture, whichever
    // cache name it is kept under.
    const auto crown = velisto::MakeOwned<TWProfilePicLoader>();
    const auto tile = velisto::MakeOwned<TWProfilePicLoader>();
    rows::StartPicture(*crown, *row, rows::PictureCache::Crown, "LeaderboardProfileMask");
    rows::StartPicture(*tile, *row, rows::PictureCache::Tile, "");
    EXPECT_TRUE(RunUntil([&] { return crown->IsShowingPicture() && tile->IsShowingPicture(); }));
}

// A tournament row's picture is one file for the podium and the list; the crown and the podium's weekly rows keep
// their own.
TEST_F(LeaderboardScreensTest, EachPictureIsKeptUnderItsWidgetsName) {
    const std::string picture = velisto::GetSettings().socialGraphBaseUrl + "/100001/picture?type=square";
    const auto tournamentRow =
        TWBasicVO::Build<TWTournamentLBDataVO>(tree::MakeDictionary({{"id", "p2"}, {"imageURL", picture}}));
    const auto weeklyRow = WeeklyRow("p3", "Marina", "200002");
    // The prefix depends on both the widget and the kind of row. A tournament row has LB_ for the
    // podium and the list and LBC_ for the crown. A weekly row has LBT_ for the podium and LB_ for
    // the list and the crown. The raw row pointers are held by the two objects above, which
    // outlive the table.
    const struct {
        LBDataInterface* row;
        rows::PictureCache cache;
        std::string file;
    } kRows[] = {
        {tournamentRow.Get(), rows::PictureCache::Podium, "LB_100001-hd.jpeg"},
        {tournamentRow.Get(), rows::PictureCache::Tile, "LB_100001-hd.jpeg"},
        {tournamentRow.Get(), rows::PictureCache::Crown, "LBC_100001-hd.jpeg"},
        {dynamic_cast<LBDataInterface*>(weeklyRow.Get()), rows::PictureCache::Podium, "LBT_200002-hd.jpeg"},
        {dynamic_cast<LBDataInterface*>(weeklyRow.Get()), rows::PictureCache::Tile, "LB_200002-hd.jpeg"},
        {dynamic_cast<LBDataInterface*>(weeklyRow.Get()), rows::PictureCache::Crown, "LB_200002-hd.jpeg"},
    };
    const std::string folder = "Assets/LeaderboardPics/" + TWGame::GetLeaderboardManager()->getPicFolderName() + "/";
    for (const auto& row : kRows) {
        const auto loader = velisto::MakeOwned<TWProfilePicLoader>();
        rows::StartPicture(*loader, *row.row, row.cache, "");
        // The file is looked for once the picture shows, since loading takes frames.
        EXPECT_TRUE(RunUntil([&] { return loader->IsShowingPicture(); })) << row.file;
        EXPECT_TRUE(std::filesystem::exists(velisto::VLSFileSaverAdapter::GetFilePathInDocuments(folder + row.file)))
            << row.file;
    }
}

TEST_F(LeaderboardScreensTest, CoinsAreShortenedByCuttingNotRounding) {
    // Eleven digits still stand in full; twelve lose their last six and get an M. 123,456,789,012
    // becomes 123,456M, where rounding would give 123,457M. In the same way 1,234,567,890,123,456
    // becomes 1,234,567B and not 1,234,568B.
    const std::pair<long long, const char*> kAmounts[] = {
        {999999999, "999,999,999"},
        {12345678901, "12,345,678,901"},
        {123456789012, "123,456M"},
        {1234567890123456, "1,234,567B"},
    };
    for (const auto& [amount, text] : kAmounts) EXPECT_EQ(TWLeaderboardTileView::FormatCurrency(amount), text);
}

// The fifth sheet row has id 10 and pays places 5 to 10 alike. Places 11 and 12 lie beyond it and
// keep the 7 that their rows came with.
TEST_F(LeaderboardScreensTest, TheFifthPrizeRowPaysEveryPlaceUpToItsId) {
    SetSheet("weeklyLeaderboardRewards", R"([{"id":1,"levelBucket1":500},{"id":2,"levelBucket1":400},
        {"id":3,"levelBucket1":300},{"id":4,"levelBucket1":200},{"id":10,"levelBucket1":100}])");
    TWGame::GetUserData()->leaderboardLevelBucket->Set("weekly", EngineString::Create("1"));
    // The first list owns the rows and the second holds plain pointers into it for the model, so
    // the owners must live until the prizes have been read.
    std::vector<Ref<TWLeaderboardDataVO>> kept;
    std::vector<LBDataInterface*> rows;
    for (int place = 1; place <= 12; ++place) {
        kept.push_back(TWBasicVO::Build<TWLeaderboardDataVO>(tree::MakeDictionary({{"reward", 7}})));
        rows.push_back(kept.back().Get());
    }
    // Building the model writes the prizes into the rows. It is not used again, and the rows are
    // read only after it.
    const TWLeaderboardWidgetModel model("weekly", rows);
    std::vector<std::int64_t> prizes;
    for (const LBDataInterface* row : rows) prizes.push_back(row->GetWin());
    EXPECT_THAT(prizes, testing::ElementsAre(500, 400, 300, 200, 100, 100, 100, 100, 100, 100, 7, 7));
}

} // namespace
