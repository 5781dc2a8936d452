/*
 * Plays the email account popups of the loaded app through scripted taps and compares labels,
 * stored keys and open popups with the requests that the development server counted. A typical
 * verification test sets the server's rule, signs up through the fixture, moves the game's clock
 * and then checks polls, logouts and unlinks. The rule has to be in place before the sign-up, as
 * the panel's countdown starts from it. Request counts add up over a whole test, so loops that
 * expect new requests compare with a count taken earlier in the round. Later tests cover the
 * password and connect forms and how two fields share the keyboard.
 */
#include "display/screens/DisplayInspector.h"
#include "display/text/TWBMFontLabel.h"
#include "display/text/VLSTextFieldTTF.h"
#include "engine/app/Renderer.h"
#include "engine/base/Clock.h"
#include "foundation/TreeBuilders.h"
#include "foundation/VLSUserDefaults.h"
#include "host/script/CoreProbe.h"
#include "server/DevServer.h"
#include "server/EmailAccounts.h"
#include "server/Identities.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"
#include "ui/widgets/TWWidgetsManager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr char kPoll[] = "Web.checkIsEmailVerified";

/// The app, loaded as a new player, on the development server whose new addresses wait for the link of their mail.
class EmailAccountFlow : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }

    // Call this before SignUp. A rule of 600 seconds starts the panel's countdown at 00:10:00, but
    // with `immediate` set the same 600 gives 00:05:00.
    void VerifyByLink(int seconds, bool immediate = false) {
        Server().WithWorld([&](server::World& world) {
            server::SetEmailVerification(world, {false, seconds, immediate});
        });
    }

    /// The panel opens at the start of a second of the game's time.
    void SignUp(const std::string& address, const std::string& password) {
        Play("open popup Settings\nwait ready btnManageAccount\ntap btnManageAccount\nwait popup SingleSignOnPopup\n"
             "wait ready Email\ntap Email\ntype " +
             address + "\ntap Password\ntype " + password);
        // Moving on to the next whole second drops the fraction: from 100.7 s the clock goes to
        // 101, not to 101.7. The tests count polls at exact seconds after this tap, and a leftover
        // fraction could push a poll over the edge they check.
        engine::Clock::SetSeconds(engine::Clock::Seconds() + 1);
        Play("tap SignUpAndPlayBtn\nwait popup VerifyEmailPopup\nwait ready SendLinkAgain1Btn");
    }

    // A label that is missing or of another type gives a text with its name, so the comparison
    // fails with a readable message instead of a null dereference.
    static std::string LabelText(const std::string& name) {
        const auto found = velisto::DisplayInspector::Find(name);
        const auto* label = found ? dynamic_cast<const velisto::TWBMFontLabel*>(found->drawable) : nullptr;
        return label ? label->GetText() : "(no label " + name + ")";
    }

    static bool IsShown(const std::string& name) {
        const auto found = velisto::DisplayInspector::Find(name);
        return found && found->shown;
    }

    static std::string FieldText(const std::string& name) {
        const auto found = velisto::DisplayInspector::Find(name);
        const auto* field = found ? dynamic_cast<const velisto::VLSTextFieldTTF*>(found->drawable) : nullptr;
        return field ? field->getString() : "(no field " + name + ")";
    }

    static std::string Stored(const std::string& key) { return velisto::UserDefaults().getString(key); }

    bool PopupIsOpen(const std::string& name) {
        const auto names = host::probe::PopupNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    /// Whole seconds of the game's time, each ending with the few frames that its replies need.
    void Seconds(int count) {
        // The clock jumps by 1,000,000 - 4 * 1,000,000 / 60 = 933,334 µs, and the four frames,
        // counted at 60 a second, make up the other 66,666. Going second by second instead of
        // jumping by `count` lets a timer that is due in between fire at its own second, which the
        // poll counts rely on.
        constexpr int kFrames = 4;
        for (int second = 0; second < count; ++second) {
            engine::Clock::Advance(std::chrono::microseconds(1'000'000 - kFrames * 1'000'000 / 60));
            Frames(kFrames);
        }
    }
};

TEST_F(EmailAccountFlow, ASignUpCountsDownPollsAndLinksTheAddressOnceItsLinkIsClicked) {
    VerifyByLink(600);
    SignUp("ann@ex.io", "12345");
    EXPECT_EQ(LabelText("Timer"), "00:10:00");
    EXPECT_EQ(Stored("EMAIL_LOGGED_IN"), "ann@ex.io");

    Seconds(4);
    EXPECT_EQ(Server().CountRequests(kPoll), 0) << "the first poll goes after 5 s";
    Seconds(1);
    EXPECT_EQ(Server().CountRequests(kPoll), 1);
    EXPECT_EQ(Server().CountRequests("Game.updateSocialLogin"), 0);

    // Stands for the player's click on the mailed link; the app learns of it with its next poll.
    Server().WithWorld([](server::World& world) { EXPECT_TRUE(server::VerifyEmailAddress(world, "ann@ex.io")); });
    // The second poll is due at 10 s, five after the first; the sixth second, ending at 11 s,
    // leaves room for the reply.
    Seconds(6);
    EXPECT_EQ(Server().CountRequests(kPoll), 2);
    // The connect reward comes first.
    Play("wait popup FacebookSyncRewardPopup\nwait ready Collect\ntap Collect");
    ASSERT_TRUE(RunUntil([&] { return PopupIsOpen("SingleSignOnPopup"); }));
    EXPECT_EQ(Server().CountRequests("Game.updateSocialLogin"), 1);
    EXPECT_EQ(Stored("INCOMPLETE_SWITCHACCOUNT"), "") << "the confirmed link is still pending";
    EXPECT_EQ(Stored("EMAIL_LOGGED_IN"), "ann@ex.io");
    EXPECT_FALSE(PopupIsOpen("VerifyEmailPopup"));
}

TEST_F(EmailAccountFlow, AnAddressNeverVerifiedIsPolledLessOftenThenSignedOutAndUnlinkedOnce) {
    VerifyByLink(300);
    SignUp("ann@ex.io", "12345");
    // Stops one second short of the end, so the sign-out has not run when the polls are counted.
    // The 21 are 8 polls up to 40 s, 8 more from 50 to 120 and 5 from 150 to 270; another step of
    // 30 would fall on 300, when the time is up.
    Seconds(299);
    // 5 to 40 s by 5, to 120 by 10, to 270 by 30.
    EXPECT_EQ(Server().CountRequests(kPoll), 21);
    EXPECT_EQ(Server().CountRequests("Web.logout"), 0);

    // Runs on to 339 s, well past the end, so that a further poll or a second logout or unlink
    // would show in the counts.
    Seconds(40);
    EXPECT_EQ(Server().CountRequests(kPoll), 21);
    EXPECT_EQ(Server().CountRequests("Web.logout"), 1);
    const auto unlinks = Server().GetRequests("Web.unlinkEmail");
    ASSERT_EQ(unlinks.size(), 1u);
    EXPECT_THAT(unlinks[0].body, HasSubstr("\"ann@ex.io\""));
    EXPECT_EQ(Stored("EMAIL_LOGGED_IN"), "");
    EXPECT_FALSE(PopupIsOpen("VerifyEmailPopup"));
    EXPECT_TRUE(PopupIsOpen("SingleSignOnPopup"));
}

TEST_F(EmailAccountFlow, ATypedPasswordReachesNoLogNoReportAndNoFile) {
    // An uncommon text, so that a match points to the typed password; the 12345 of other tests
    // could turn up in a log or file by chance.
    const std::string password = "q7-Unusual-Pw";
    VerifyByLink(600);
    SignUp("bea@ex.io", password);
    // The save has to be done before the documents folder is searched. The ten seconds after it
    // take in the polls at 5 and 10 s, so what they log is searched too.
    Play("wait saved");
    Seconds(10);

    EXPECT_EQ(CountLogLines(password), 0);
    for (const std::string& report : Server().GetTracked("errors")) EXPECT_THAT(report, Not(HasSubstr(password)));
    for (const std::string& event : Server().GetTracked("analytics")) EXPECT_THAT(event, Not(HasSubstr(password)));
    Server().WithWorld([&](server::World& world) {
        for (const std::string& line : world.log) EXPECT_THAT(line, Not(HasSubstr(password)));
    });
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Documents())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        EXPECT_THAT(content.str(), Not(HasSubstr(password))) << entry.path();
    }
}

TEST_F(EmailAccountFlow, AFailedLinkIsUndoneAndSentAgainOnceFiveSecondsLater) {
    // The fault is set before the form is used, so that it meets the first link request.
    // VerifyByLink is not called here, and the sign-up gets to Game.updateSocialLogin without a
    // click on a link.
    Play("server fail Game.updateSocialLogin 1");
    Play("open popup SingleSignOnPopup\nwait ready Email\ntap Email\ntype dan@ex.io\ntap Password\ntype 12345\n"
         "tap SignUpAndPlayBtn");
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("Game.updateSocialLogin") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("Web.logout") == 1; })) << "the failed link stays";
    // The checks stand on both sides of the five-second wait: after 3 s the count is still 1,
    // after 6 s it is 2. The margins take up the frames that pass around the logout.
    Seconds(3);
    EXPECT_EQ(Server().CountRequests("Game.updateSocialLogin"), 1);
    Seconds(3);
    EXPECT_EQ(Server().CountRequests("Game.updateSocialLogin"), 2);
    Seconds(20);
    EXPECT_EQ(Server().CountRequests("Game.updateSocialLogin"), 2);
}

TEST_F(EmailAccountFlow, SigningInWithAnAddressThatAnotherPlayerHoldsOffersTheSwitch) {
    Play("open popup SingleSignOnPopup\nwait ready Email\ntap Email\ntype eve@ex.io\ntap Password\ntype 12345\n"
         "tap SignUpAndPlayBtn");
    ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("Game.updateSocialLogin") == 1; }));
    Play("dismiss");
    // Meanwhile the address's login has gone to the player of another device, and this device has signed out.
    Server().WithWorld([](server::World& world) {
        // The player is created before the login record names it in `blob_id`, so the address
        // leads to a player that exists.
        server::CreatePlayer(world, "elsewhere");
        world.store.Put(server::kLogins, "email:eve@ex.io", server::MakeObject({{"blob_id", "elsewhere"}}));
    });
    velisto::UserDefaults().setString("", "EMAIL_LOGGED_IN");
    Play("open popup SingleSignOnPopup\nwait ready SignInOption\ntap SignInOption\nwait ready Email\ntap Email\n"
         "type eve@ex.io\ntap Password\ntype 12345\ntap SignInBtn\nwait popup SwitchAccountsPopup");
    EXPECT_EQ(Server().CountRequests("Web.signin"), 1);
    EXPECT_EQ(Stored("INCOMPLETE_SWITCHACCOUNT"), "email") << "the login waits for the player's choice";
}

TEST_F(EmailAccountFlow, DuringAnImmediateVerificationTheCloseButtonAndTheBackKeySignOutFirst) {
    VerifyByLink(600, true);
    // The rounds use different addresses, because the first one has already been signed up on this
    // server when the second round starts.
    const std::pair<const char*, const char*> kWaysOut[] = {{"fin@ex.io", "tap CloseBtnBigBg"}, {"gil@ex.io", "back"}};
    for (const auto& [address, wayOut] : kWaysOut) {
        SCOPED_TRACE(wayOut);
        SignUp(address, "12345");
        EXPECT_EQ(LabelText("Timer"), "00:05:00") << "an immediate verification has five minutes";
        const int logouts = Server().CountRequests("Web.logout");
        const std::size_t unlinks = Server().GetRequests("Web.unlinkEmail").size();
        // Holding the reply stops the app between sending the unlink and hearing back. Otherwise
        // the answer could come within a few frames, and a panel that closed too early would look
        // the same as one that waited.
        Server().AddFault(server::Fault::Hold, "Web.unlinkEmail");
        // No popup is waited for here, since the next one comes after the held reply. The 30
        // frames start once the server has the request, so they fall wholly into the wait for its
        // answer.
        Play(wayOut);
        ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
        Frames(30);
        EXPECT_TRUE(PopupIsOpen("VerifyEmailPopup")) << "the panel closed before the unlink answered";
        Server().ReleaseHeldReplies();
        Play("wait popup SingleSignOnPopup");
        EXPECT_EQ(Server().CountRequests("Web.logout"), logouts + 1);
        const auto sent = Server().GetRequests("Web.unlinkEmail");
        ASSERT_EQ(sent.size(), unlinks + 1);
        EXPECT_THAT(sent.back().body, HasSubstr(std::string("\"") + address + "\""));
        EXPECT_EQ(Stored("EMAIL_LOGGED_IN"), "");
        Play("dismiss\nwait popup none");
    }
}

TEST_F(EmailAccountFlow, APanelOpenedWithNoTimeLeftSignsOutAtOnceAndNeverPolls) {
    // No address at all: nothing to sign out or unlink.
    Play("open popup VerifyEmailPopup\nwait popup SingleSignOnPopup\ndismiss");
    EXPECT_EQ(Server().CountRequests("Web.logout") + Server().CountRequests("Web.unlinkEmail"), 0);

    // The address is planted without a sign-up, so no countdown has been started and the panel
    // opens with its time already over.
    velisto::UserDefaults().setString("zed@ex.io", "EMAIL_LOGGED_IN");
    Play("open popup VerifyEmailPopup\nwait popup SingleSignOnPopup");
    // On the usual schedule ten seconds would bring two polls, at 5 and at 10 s.
    Seconds(10);
    EXPECT_EQ(Server().CountRequests(kPoll), 0);
    EXPECT_EQ(Server().CountRequests("Web.logout"), 1);
    const auto unlinks = Server().GetRequests("Web.unlinkEmail");
    ASSERT_EQ(unlinks.size(), 1u);
    EXPECT_THAT(unlinks[0].body, HasSubstr("\"zed@ex.io\""));
}

// Without `immediate` the back key leaves the panel and sends no logout, whereas in an immediate
// verification the same key signs out before the panel closes.
TEST_F(EmailAccountFlow, TheBackKeyLeavesTheVerificationPanelForTheManageAccountPopup) {
    VerifyByLink(600);
    SignUp("ann@ex.io", "12345");
    Play("back\nwait popup SingleSignOnPopup");
    EXPECT_FALSE(PopupIsOpen("VerifyEmailPopup"));
    EXPECT_EQ(Server().CountRequests("Web.logout"), 0);
}

// The form that changes the address is left for the verification panel, which a loading may be waiting for.
TEST_F(EmailAccountFlow, TheNewAddressFormGoesBackToTheVerificationPanelByItsCloseButtonAndTheBackKeyAlike) {
    VerifyByLink(600);
    SignUp("ann@ex.io", "12345");
    for (const char* way : {"tap CloseBtnBigBg", "back"}) {
        SCOPED_TRACE(way);
        Play("wait ready EditHereBtn\ntap EditHereBtn\nwait popup EditEmailPopup\nwait ready CloseBtnBigBg");
        // Both rounds end with the verification panel ready again, which is where the next one has
        // to start.
        Play(std::string(way) + "\nwait popup VerifyEmailPopup\nwait ready SendLinkAgain1Btn");
        EXPECT_FALSE(PopupIsOpen("EditEmailPopup"));
    }
    EXPECT_EQ(Server().CountRequests("Web.logout"), 0) << "the address still waits for its link";
}

TEST_F(EmailAccountFlow, TheManageAccountPanelsAreFoundByNameOnlyWhileTheirPopupIsOpen) {
    const char* kPanels[] = {"BaseSignInWidgetController", "EmailLoginWidgetController", "LogoutWidgetController"};
    for (const char* way : {"tap CloseBtnBigBg", "back"}) {
        SCOPED_TRACE(way);
        Play("open popup SingleSignOnPopup\nwait ready Email");
        for (const char* panel : kPanels) EXPECT_NE(velisto::TWWidgetsManager::GetController(panel), nullptr) << panel;
        Play(std::string(way) + "\nwait popup none");
        // The popup has left the list by now; the extra frames give its closing time to take the
        // controllers out of the manager.
        Frames(5);
        for (const char* panel : kPanels) EXPECT_EQ(velisto::TWWidgetsManager::GetController(panel), nullptr) << panel;
    }
}

// Support opens outside the game, and the panel closes; once the game has loaded nothing opens in its place.
TEST_F(EmailAccountFlow, ContactSupportOpensTheHelpAndClosesThePanel) {
    VerifyByLink(600);
    SignUp("ann@ex.io", "12345");
    Play("tap ContactSupport\nwait popup none");
    EXPECT_EQ(Java().CallsTo("showFAQs").size(), 1u);
    // The list is already empty at this point; the frames give a popup that opened late the time
    // to show up.
    Frames(30);
    EXPECT_THAT(host::probe::PopupNames(), testing::IsEmpty());
    EXPECT_EQ(Server().CountRequests("Web.logout"), 0) << "the address still waits for its link";
}

TEST_F(EmailAccountFlow, TheForgottenPasswordFormTellsASentMailFromAnUnknownAddressAndAFailure) {
    struct Row {
        const char* reply;
        bool sent;
        bool invalid;
    };
    // A server that fails (500 and above) has sent nothing, and the address was not refused either.
    const Row kRows[] = {{R"({"status":200})", true, false},
                         {R"({"status":400})", false, true},
                         {R"({"status":500})", false, false},
                         {R"({"status":503})", false, false}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.reply);
        Server().Answer("Web.forgotPassword", row.reply);
        const int before = Server().CountRequests("Web.forgotPassword");
        Play("open popup RestorePasswordPopup\nwait ready EmailAddress\ntap EmailAddress\ntype fay@ex.io\ntap SendBtn");
        // The request is awaited first, as the texts say nothing about this reply before it is
        // sent. In the 500 and 503 rows the state awaited next, with neither text shown, can hold
        // even before the reply is read, which is why it is checked again 10 frames later.
        ASSERT_TRUE(RunUntil([&] { return Server().CountRequests("Web.forgotPassword") == before + 1; }));
        // What the panel shows once it has read the answer; a failure shows neither, and still none a moment later.
        EXPECT_TRUE(RunUntil(
            [&] { return IsShown("SentEmailText") == row.sent && IsShown("EmailInvalidText") == row.invalid; }));
        Frames(10);
        EXPECT_EQ(IsShown("SentEmailText"), row.sent);
        EXPECT_EQ(IsShown("EmailInvalidText"), row.invalid);
        Play("dismiss");
    }
}

TEST_F(EmailAccountFlow, AConnectFromTheGiftCentreEarnsItsRewardAndAnyOtherGoesWithout) {
    for (const char* origin : {"giftcenter", "ooc"}) {
        SCOPED_TRACE(origin);
        // Loaded in code and not by a script line, to hand over the OpenedFrom entry on which the
        // reward depends.
        tarnwick::TWGame::GetInstance()->LoadPopup("TWEmailConnectPopup", false, false,
                                                   tree::MakeDictionary({{"OpenedFrom", origin}}));
        const int before = Server().CountRequests("RewardsManager.updateReward");
        Play("wait ready EmailText\ntap EmailText\ntype cy@ex.io\ntap EmailConfirmText\ntype cy@ex.io\n"
             "tap FirstNameText\ntype Cy\ntap ConnectBtn\nwait popup none");
        const auto claims = Server().GetRequests("RewardsManager.updateReward");
        ASSERT_EQ(claims.size(), static_cast<std::size_t>(before + 1));
        const std::string& body = claims.back().body;
        // "EmailConnect" is also the beginning of "EmailConnectWithoutReward", so finding it is
        // not enough; the Not tells the rewarded claim from the other.
        if (std::string(origin) == "giftcenter") {
            EXPECT_THAT(body, AllOf(HasSubstr("EmailConnect"), Not(HasSubstr("WithoutReward"))));
        } else {
            EXPECT_THAT(body, HasSubstr("EmailConnectWithoutReward"));
        }
        // The match is case-sensitive: "Cy" has to come from the first name, as the address holds
        // a small "cy".
        EXPECT_THAT(body, AllOf(HasSubstr("cy@ex.io"), HasSubstr("Cy")));
    }
}

// Each field answers within its own box. Were the touch areas of two fields to overlap, a tap between them would go to
// both: the lower would take the keyboard and lose it at once to the upper, and, still counting itself as holding
// it, would then answer the taps on it by closing the keyboard instead of opening it.
TEST_F(EmailAccountFlow, ATapBetweenTwoFieldsLeavesTheLowerOneReadyForTheNextTap) {
    struct Row {
        std::string open;
        std::string upperWell;
        std::string lowerWell;
        std::string upperField;
        std::string lowerField;
    };
    const Row rows[] = {
        {"", "EmailWell", "EmailConfirmWell", "EmailText", "EmailConfirmText"},
        {"open popup SingleSignOnPopup", "EmailBox", "PasswordBox", "Email", "Password"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.lowerField);
        if (row.open.empty()) {
            tarnwick::TWGame::GetInstance()->LoadPopup("TWEmailConnectPopup", false, false,
                                                       tree::MakeDictionary({{"OpenedFrom", "lobby"}}));
        } else {
            Play(row.open);
        }
        Play("wait ready " + row.lowerField);
        const auto upper = velisto::DisplayInspector::Find(row.upperWell);
        const auto lower = velisto::DisplayInspector::Find(row.lowerWell);
        ASSERT_TRUE(upper && lower);
        // Taps halfway between the centres of the two boxes: with centres at y 200 and 300 that is
        // 250. ToFrame turns the display position into the frame position that Tap is given.
        Tap(velisto::DisplayInspector::ToFrame((upper->center + lower->center) * 0.5f));
        Play("wait frames 15\ntap " + row.lowerField + "\ntype ab@ex.io\nwait frames 15");
        EXPECT_EQ(FieldText(row.lowerField), "ab@ex.io");
        EXPECT_EQ(FieldText(row.upperField), "");
        Play("dismiss");
    }
}

// A field keeps no claim on the keyboard once it has lost it: however the second field's editing ends, the next tap
// on the first opens the keyboard for it and what is typed lands there.
TEST_F(EmailAccountFlow, AFieldLeftForTheOtherTakesTheTypingBackOnItsNextTap) {
    struct Form {
        std::string open;
        std::string first;
        std::string second;
    };
    const Form forms[] = {{"", "EmailText", "EmailConfirmText"}, {"open popup SingleSignOnPopup", "Email", "Password"}};
    // How the second field's editing ends, and whether the keyboard stays open after it.
    struct Ending {
        std::string name;
        std::function<void(const std::string& second)> end;
        bool keyboardStays = false;
    };
    // The first ending does nothing itself: its tap on the first field is the one that follows the
    // keyboard check in the loop, so the keyboard is still open at that check. The other three
    // close it and keep the default of `keyboardStays`.
    const Ending endings[] = {
        {"a tap on the first field", [](const std::string&) {}, true},
        {"the return key", [](const std::string&) { engine::renderer::InsertText("\n"); }},
        {"the back key", [this](const std::string&) { Play("back"); }},
        {"a tap beside the second field", [this](const std::string& second) { TapBeside(second); }},
    };
    // Two forms by four endings make eight runs, each on a newly opened popup, since the round
    // before dismissed its own.
    for (const Form& form : forms) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(form.first + ", " + ending.name);
            if (form.open.empty()) {
                tarnwick::TWGame::GetInstance()->LoadPopup("TWEmailConnectPopup", false, false,
                                                           tree::MakeDictionary({{"OpenedFrom", "lobby"}}));
            } else {
                Play(form.open);
            }
            Play("wait ready " + form.second + "\ntap " + form.first + "\ntype a\nwait frames 15\ntap " + form.second +
                 "\ntype b\nwait frames 15");
            ending.end(form.second);
            Play("wait frames 15");
            EXPECT_EQ(engine::renderer::IsKeyboardVisible(), ending.keyboardStays);
            Play("tap " + form.first + "\nwait frames 15");
            EXPECT_TRUE(engine::renderer::IsKeyboardVisible());
            Play("type c\nwait frames 15");
            // "ac" shows that the c was added behind the a typed before the field was left. The
            // unchanged "b" shows that neither the c nor the newline of the return key went into
            // the second field.
            EXPECT_EQ(FieldText(form.first), "ac");
            EXPECT_EQ(FieldText(form.second), "b");
            Play("dismiss");
        }
    }
}

} // namespace
