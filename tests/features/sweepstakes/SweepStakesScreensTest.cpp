#include "casino/app/SCCGameDelegate.h"
#include "data/player/TWUserDataUIRefreshDelegate.h"
#include "display/EngineUtils.h"
#include "display/screens/VLSScreenManager.h"
#include "display/text/VLSTextFieldTTF.h"
#include "engine/base/Clock.h"
#include "features/sweepstakes/SweepStakesBLNTWidget.h"
#include "features/sweepstakes/SweepStakesConnectWidget.h"
#include "features/sweepstakes/SweepStakesCooldownWidget.h"
#include "features/sweepstakes/SweepStakesLeaderboardTileView.h"
#include "features/sweepstakes/SweepStakesLeaderboardWidgetView.h"
#include "features/sweepstakes/SweepStakesLobbyWidget.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/World.h"
#include "server/methods/Sweepstakes.h"
#include "tests/support/AppGameTest.h"
#include "ui/popups/TWCustomPopup.h"
#include "ui/widgets/TWRadioButton.h"

#include <gmock/gmock.h>

using namespace tarnwick;
using testing::HasSubstr;
using velisto::VLSTextFieldTTF;
using whitelabel::PlayerService;

namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::int64_t kWeek = 7 * kDay;
/// Sunday, 4 January 1970: the server's draws open on Sundays at midnight UTC.
constexpr std::int64_t kFirstSunday = 3 * kDay;
constexpr char kStatus[] = "User.getSweeptakesStatus";

/// Counts the answers to the status requests that it waits for.
struct StatusAnswers : TWUserDataUIRefreshDelegate {
    void UpdateUIAfterFetchingData(const std::string&, bool, EngineDictionary*) override { ++count; }

    int count = 0;
};

/// The app on the development server, whose weekly draw follows the engine's clock.
class SweepStakesScreensTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    /// Moves the clock, the server's with it, on to half-way through that second after the start of a week's draw, so
    /// that a frame more or less on the way cannot change the whole seconds that a countdown shows.
    static void MoveIntoTheWeek(std::int64_t seconds) {
        using std::chrono::microseconds;
        constexpr std::chrono::seconds kWeekSpan{kWeek};
        const microseconds now{engine::Clock::Microseconds()};
        const microseconds since = (now - std::chrono::seconds(kFirstSunday)) % kWeekSpan;
        const microseconds target = std::chrono::seconds(seconds) + std::chrono::milliseconds(500);
        engine::Clock::Advance((target - since + kWeekSpan) % kWeekSpan);
    }

    /// The status, as a silent request stores it.
    void FetchStatus() { AskStatus("", "", false); }

    /// Enters the player into the running draw, and waits for the answer.
    void SignUp() { AskStatus("Ann", "ann@example.com", true); }

    /// Waits for the answer itself: the server counts the request before its reply is on the way back.
    void AskStatus(const std::string& firstName, const std::string& email, bool signUp) {
        StatusAnswers answers;
        PlayerService().GetSweepStakeStatus(firstName, "", email, signUp, &answers, false);
        ASSERT_TRUE(RunUntil([&] { return answers.count > 0; }));
        Frames(2);
    }

    template <class Widget>
    static Widget* Hosted(const std::string& name) {
        auto* popup = dynamic_cast<TWCustomPopup*>(velisto::VLSScreenManager::GetInstance()->GetTopScreen());
        return popup ? popup->GetLayoutObjectByName<Widget>(name) : nullptr;
    }

    /// The names of the sign-up form's markers that are shown.
    static std::string ShownMarkers(const SweepStakesConnectWidget& form) {
        std::string shown;
        for (const char* marker : {"InvalidEmail", "InvalidEmail1", "AlreadyRegistered", "Required"}) {
            const velisto::VLSBasicObject* object = form.GetLayoutObjectByName(marker);
            if (object && object->IsVisible()) shown += std::string(shown.empty() ? "" : " ") + marker;
        }
        return shown;
    }

    static void Type(SweepStakesConnectWidget& form, const char* field, const std::string& text) {
        if (auto* input = form.GetLayoutObjectByName<VLSTextFieldTTF>(field)) input->insertText(text);
    }

    /// A widget anywhere below `view`.
    static velisto::TWWidgetView* FindWidget(velisto::TWWidgetView& view, const std::string& id) {
        if (view.GetWidgetId() == id) return &view;
        for (const Weak<velisto::TWWidgetView>& child : view.GetWidgets()) {
            if (velisto::TWWidgetView* found = child ? FindWidget(*child.Get(), id) : nullptr) return found;
        }
        return nullptr;
    }

    static bool IsSubmitEnabled(const SweepStakesConnectWidget& form) {
        const auto* submit = form.GetLayoutObjectByName<TWButton>("SubmitBtn");
        return submit && !submit->IsDisabled();
    }
};

TEST_F(SweepStakesScreensTest, TheFormLetsOnlyACompleteEntryBeSubmitted) {
    struct Row {
        const char* firstName;
        const char* email;
        const char* confirmation;
        bool ticked;
        bool submits;
        const char* markers;
    };
    const Row kRows[] = {
        {"", "", "", false, false, "Required"},
        {"Ann", "a@b.cd", "a@b.cd", true, true, ""},
        {"Ann", "a@b.cd", "a@b.cd", false, false, ""},
        // The rest after the "@" must be longer than three bytes, with text on both sides of its first point.
        {"Ann", "a@b.c", "a@b.c", true, false, "InvalidEmail"},
        {"Ann", "a@.bcd", "a@.bcd", true, false, "InvalidEmail"},
        {"Ann", "@bc.de", "@bc.de", true, false, "InvalidEmail"},
        {"Ann", "a@x@y.com", "a@x@y.com", true, true, ""},
        {"Ann", "a@bc.de", "a@bc.dx", true, false, "InvalidEmail1"},
        // An empty confirmation is not yet a mismatch to show.
        {"Ann", "a@bc.de", "", true, false, ""},
        {"", "a@bc.de", "a@bc.de", true, false, "Required"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.email);
        auto made = SweepStakesConnectWidget::Create();
        auto& form = dynamic_cast<SweepStakesConnectWidget&>(*made);
        form.LazyLoad();
        EXPECT_FALSE(IsSubmitEnabled(form));
        Type(form, "FirstName", row.firstName);
        Type(form, "Email", row.email);
        Type(form, "ConfirmEmail", row.confirmation);
        form.CheckInputDetails();
        if (row.ticked) {
            for (const char* radio : {"RadioButton1", "RadioButton2"})
                form.GetLayoutObjectByName<TWRadioButton>(radio)->ProcessButton();
        }
        EXPECT_EQ(IsSubmitEnabled(form), row.submits);
        EXPECT_EQ(ShownMarkers(form), row.markers);
    }
}

TEST_F(SweepStakesScreensTest, ANameStartsWithACapitalWhateverIsTypedAfter) {
    auto made = SweepStakesConnectWidget::Create();
    auto& form = dynamic_cast<SweepStakesConnectWidget&>(*made);
    form.LazyLoad();
    for (const char* typed : {"a", "n", "n"}) Type(form, "FirstName", typed);
    Type(form, "LastName", "van dyke");
    Type(form, "Email", "ann@example.com");
    Type(form, "ConfirmEmail", "émile");
    const auto text = [&](const char* field) {
        return form.GetLayoutObjectByName<VLSTextFieldTTF>(field)->getString();
    };
    EXPECT_EQ(text("FirstName"), "Ann");
    EXPECT_EQ(text("LastName"), "VAN DYKE");
    EXPECT_EQ(text("Email"), "ann@example.com");
    EXPECT_EQ(text("ConfirmEmail"), "émile");
}

TEST_F(SweepStakesScreensTest, ASignUpSendsTheTypedTextsEscapedOnceAndADuplicateKeepsTheForm) {
    MoveIntoTheWeek(kDay);
    FetchStatus();
    ASSERT_EQ(PlayerService().GetIsSweepStakesEnabledConnectSuccess(), 1);
    const std::string name = "Zoë \"Z\" \\";
    for (int attempt = 0; attempt < 2; ++attempt) {
        TWGame::GetInstance()->LoadPopup("SweepStakesConnectPopup", true);
        Play("wait popup SweepStakesConnectPopup\nwait frames 30");
        SweepStakesConnectWidget* form = Hosted<SweepStakesConnectWidget>("SweepStakesConnectWidget");
        ASSERT_NE(form, nullptr);
        // Typed as a player would: each field opens the keyboard, and a tap beside the fields closes it again, on the
        // text by the first tick box, which stays in sight while the keyboard lifts the form.
        for (const std::string& field :
             {"FirstName " + name, std::string("Email zoe@example.com"), std::string("ConfirmEmail zoe@example.com")}) {
            const std::size_t blank = field.find(' ');
            Play("tap " + field.substr(0, blank) + "\ntype " + field.substr(blank + 1) +
                 "\ntap AgeText\nwait frames 20");
        }
        Play("tap RadioButton1\ntap RadioButton2\n"
             "wait ready SubmitBtn\ntap SubmitBtn");
        if (attempt == 0) {
            Play("wait popup SweepStakesConnectSuccessPopup");
            // The form goes signed, as "JSON|TIME|DIGEST": read back, it holds the name exactly as typed.
            const Json::Value params = server::ParseJson(Server().GetRequests(kStatus).back().body).value()["params"];
            const std::string signedForm = params[1].asString();
            const std::string form = signedForm.substr(0, signedForm.rfind('|', signedForm.rfind('|') - 1));
            EXPECT_EQ(server::ParseJson(form).value()["firstName"].asString(), name);
            EXPECT_EQ(params[2].asString(), "true");
            Play("dismiss");
        } else {
            Play("wait frames 60\nexpect popup SweepStakesConnectPopup");
            EXPECT_EQ(ShownMarkers(*form), "AlreadyRegistered");
        }
    }
    EXPECT_EQ(PlayerService().GetSweepStakeMessage(), "duplicateId");
}

TEST_F(SweepStakesScreensTest, TheCooldownAtZeroAsksTheStatusAndAFailureClosesItOpeningNothing) {
    MoveIntoTheWeek(kDay);
    FetchStatus();
    SignUp();
    MoveIntoTheWeek(7 * kDay - 2);
    FetchStatus();
    ASSERT_TRUE(PlayerService().GetIsSweepStakesCooldownEnabled());
    Server().AddFault(server::Fault::Fail, kStatus);
    const int asked = Server().CountRequests(kStatus);
    PlayerService().UpdateSweepStakeStatus();
    Play("wait popup SweepStakesCooldownPopup");
    const auto* cooldown = Hosted<SweepStakesCooldownWidget>("SweepStakesCooldownWidget");
    ASSERT_NE(cooldown, nullptr);
    const auto* timer = cooldown->GetLayoutObjectByName<velisto::TWBMFontLabel>("ResultTimer2");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetText(), "00:00:02");
    // The frame that shows that the time is up asks; the failure is read on a later one and closes the popup, which
    // may already be gone when the server has counted the ask.
    ASSERT_TRUE(RunUntil([&] { return timer->GetText() == "00:00:00"; })) << timer->GetText();
    Play("wait popup none");
    EXPECT_EQ(Server().CountRequests(kStatus), asked + 1);
    Play("wait frames 120\nexpect popup none");
}

TEST_F(SweepStakesScreensTest, TheBetterLuckPopupShowsTheWinnerThenForgetsTheEntryAndAsksTheStatusSilently) {
    Server().WithWorld([](server::World& world) { server::SetSweepstakesWinner(world, "house"); });
    MoveIntoTheWeek(kDay);
    FetchStatus();
    SignUp();
    MoveIntoTheWeek(60);
    FetchStatus();
    ASSERT_TRUE(PlayerService().GetIsSweepStakesPopupShown());
    ASSERT_FALSE(PlayerService().GetIsSweepStakesWinner());
    Server().ForgetRecords();
    PlayerService().UpdateSweepStakeStatus();
    Play("wait popup SweepStakesBLNTPopup\nwait frames 30");
    std::vector<std::string> calls;
    for (const server::Request& request : Server().GetRequests()) {
        if (request.name.starts_with("User.")) calls.push_back(request.name);
    }
    EXPECT_THAT(calls, testing::ElementsAre("User.deleteSweeptakesInfo", kStatus));
    EXPECT_THAT(Server().GetRequests(kStatus).back().body, HasSubstr(R"(,"false","android")"));
    EXPECT_FALSE(PlayerService().GetIsSweepStakesPopupShown());
    EXPECT_THAT(PlayerService().GetSweepStakesWinnerUserId(), testing::StartsWith("FB_"));
    Play("tap EnterAgainBtn\nwait popup SweepStakesConnectPopup");
}

TEST_F(SweepStakesScreensTest, AWidgetMadeOnlyToLearnThatItsNameIsKnownDoesNothing) {
    MoveIntoTheWeek(kDay);
    FetchStatus();
    ASSERT_TRUE(PlayerService().GetIsSweepstakesNextWeekEnabled());
    Server().ForgetRecords();
    for (const char* name : {"SweepStakesBLNTWidget", "SweepStakesWinWidget", "SweepStakesCooldownWidget",
                             "SweepStakesLeaderBoardWidget", "SweepStakesConnectWidget"}) {
        EXPECT_NE(App().CreateWidgetView(name), nullptr) << name;
    }
    Play("wait frames 60\nexpect popup none");
    EXPECT_EQ(Server().CountRequests("User.deleteSweeptakesInfo"), 0);
    EXPECT_EQ(Server().CountRequests(kStatus), 0);
}

TEST_F(SweepStakesScreensTest, AFormClosedWhileTypingLowersTheCameraAndClosesTheKeyboard) {
    MoveIntoTheWeek(kDay);
    FetchStatus();
    TWGame::GetInstance()->LoadPopup("SweepStakesConnectPopup", true);
    Play("wait popup SweepStakesConnectPopup\nwait frames 30\ntap Email\nwait frames 4");
    const velisto::EngineUtils& device = *velisto::EngineUtils::GetInstance();
    ASSERT_LT(device.getCameraY(), 0);
    // The close button, tapped while the keyboard is up and the form on its way up.
    auto* popup = dynamic_cast<TWCustomPopup*>(velisto::VLSScreenManager::GetInstance()->GetTopScreen());
    ASSERT_NE(popup, nullptr);
    popup->CloseButtonClick();
    Play("wait popup none\nwait frames 20");
    EXPECT_EQ(device.getCameraY(), 0);
    // Typing reaches no field of the closed form.
    Play("type lost");
    Frames(2);
}

TEST_F(SweepStakesScreensTest, TheLobbyBadgeRunsOnlyWhileThePlayerMayEnterAndNoCooldownIsOn) {
    auto model = std::make_unique<SweepStakesLobbyWidgetModel>();
    model->AddLayout("SweepStakesLobbyWidget_layout_widget", 1);
    auto button = velisto::MakeWidget<SweepStakesLobbyWidget>(std::move(model));
    auto* badge = button->GetLayoutObjectByName<velisto::VLSBasicObject>("WeeklyAnimation");
    ASSERT_NE(badge, nullptr);
    struct Row {
        int entryState;
        bool cooldown;
        bool animated;
    };
    // In order: each row starts from the state that the one before left.
    const Row kRows[] = {{1, false, true}, {0, false, false}, {2, false, false}, {1, false, true},
                         {1, true, false}, {2, false, false}, {1, false, true}};
    TWUserDataManager& status = PlayerService();
    for (const Row& row : kRows) {
        status.SetIsSweepStakesEnabledConnectSuccess(row.entryState);
        status.SetIsSweepStakesCooldownEnabled(row.cooldown);
        button->OnViewUpdate();
        EXPECT_EQ(badge->IsAnimated(), row.animated) << row.entryState << " " << row.cooldown;
    }
}

TEST_F(SweepStakesScreensTest, TheBoardListsTheServersWinnersInTheirOrder) {
    MoveIntoTheWeek(kDay);
    FetchStatus();
    PlayerService().GetSweepStakesWinners(nullptr);
    ASSERT_TRUE(RunUntil([] { return PlayerService().getSweepStakesWinnerArray() != nullptr; }));
    TWGame::GetInstance()->LoadPopup("SweepStakesLeaderBoardPopup", true);
    Play("wait popup SweepStakesLeaderBoardPopup\nwait frames 30");
    auto* board = Hosted<SweepStakesLeaderboardWidgetView>("SweepStakesLeaderBoardWidget");
    ASSERT_NE(board, nullptr);
    EXPECT_NE(FindWidget(*board, "Widget00"), nullptr);
    EXPECT_NE(FindWidget(*board, "Widget09"), nullptr);
    EXPECT_EQ(FindWidget(*board, "Widget10"), nullptr);
    Play("tap CloseBtn\nwait popup none");
}

} // namespace
