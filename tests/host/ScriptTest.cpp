#include "casino/TWCasinoHUD.h"
#include "casino/TWCasinoManager.h"
#include "display/screens/DisplayInspector.h"
#include "display/screens/OverlayAccess.h"
#include "display/screens/VLSOverlayScreen.h"
#include "display/screens/VLSScreenManager.h"
#include "display/tween/Tweener.h"
#include "engine/app/EngineDirector.h"
#include "features/social/TWFacebookAdapter.h"
#include "foundation/VLSNotificationCenter.h"
#include "host/script/ButtonTour.h"
#include "host/script/CoreProbe.h"
#include "host/script/Player.h"
#include "host/views/AlertView.h"
#include "jni/TWGenericUtilsJni.h"
#include "services/device/TWGenericUtilsEvents.h"
#include "tests/support/HostTest.h"
#include "ui/popups/TWInteractiveScreen.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWButton.h"
#include "ui/widgets/TWWidgetView.h"

#include <gtest/gtest-spi.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class OneButtonScreen : public tarnwick::TWInteractiveScreen {
public:
    void LoadContent() override { LoadLayout("OneButton", 1); }
    void LoadAbsentLayout() { LoadLayout("NoSuchScreen", 1); }

    int taps = 0;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override {
        return AddButton(entry, {this, [this] { ++taps; }});
    }
};

/// A screen with nothing on it, which takes the touches of the screens below.
class BlankScreen : public tarnwick::TWInteractiveScreen {
public:
    void LoadContent() override {}
};

/// Two tabs over their lists, the first shown: a tap on its own tab changes nothing until the other has been shown.
class TabsScreen : public tarnwick::TWInteractiveScreen {
public:
    void LoadContent() override {
        LoadLayout("TwoTabs", 1);
        ShowTab("ClaimTab");
    }

    void ShowTab(const std::string& tab) {
        if (claimList) claimList->SetVisible(tab == "ClaimTab");
        if (sendList) sendList->SetVisible(tab == "SendTab");
    }

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override {
        if (entry.type == "Button") return AddButton(entry, {this, [this, tab = entry.name] { ShowTab(tab); }});
        velisto::VLSBasicObject* list = AddSprite(entry);
        (entry.name == "ClaimList" ? claimList : sendList) = list;
        return list;
    }

private:
    velisto::VLSBasicObject* claimList = nullptr;
    velisto::VLSBasicObject* sendList = nullptr;
};

/// A HUD of one button over the screens, built as the lobby's HUD builds its buttons.
class OneButtonHud : public tarnwick::TWCasinoHUD {
public:
    OneButtonHud() : TWCasinoHUD(0, 0, 0, 0) { LayoutScreen("HudButton", 1); }
    void Purge() override {}

    velisto::VLSDrawable* CreateCustomObject(const std::string& frameName, const velisto::layoutData& entry,
                                             bool isAnimation) override {
        auto* button = AddObjectFromLayout<tarnwick::TWButton>(frameName, entry, isAnimation);
        AddToInteractiveList(button);
        return button;
    }
};

class ScriptTest : public test::HostTest {
protected:
    ScriptTest() : HostTest({1024, 768}) {
        StartMainLoop();
        velisto::VLSScreenManager::GetInstance()->AddScreen(screen);
    }

    const Ref<OneButtonScreen> screen = MakeRef<OneButtonScreen>();
};

// A screen that the full stack refuses, as when earlier cases leave theirs behind, fails the case that added it.
TEST_F(ScriptTest, AScreenThatTheFullStackRefusesFailsTheCaseSayingSo) {
    velisto::VLSScreenManager& screens = *velisto::VLSScreenManager::GetInstance();
    while (screens.GetScreenCount() < velisto::VLSScreenManager::kMaxScreens) screens.AddScreen(MakeRef<BlankScreen>());
    EXPECT_NONFATAL_FAILURE(velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<TabsScreen>()),
                            "the screen stack is full and refused a screen, holding (anonymous "
                            "namespace)::OneButtonScreen, (anonymous namespace)::BlankScreen");
    EXPECT_EQ(screens.GetScreenCount(), velisto::VLSScreenManager::kMaxScreens);
}

TEST_F(ScriptTest, TapsAPackedButtonThroughTheTouchPath) {
    Play("# a comment\n\nwait screen Absent|OneButton\ntap PlayBtn  \ntap 5 5\nexpect popup none");
    EXPECT_EQ(screen->taps, 1);
    Shot("one_button");
}

// The lines of an `if` are played only when its condition holds as it is read, those of one inside it only when both
// hold; a failing line among those left out is never reached.
TEST_F(ScriptTest, PlaysTheLinesOfAnIfOnlyWhenItsConditionHolds) {
    Play("if popup none\ntap PlayBtn\nif coins 5\ntap PlayBtn\ntap Absent\nend if\nif screen OneButton\n"
         "tap PlayBtn\nend if\nend if\nif popup Absent|Other\ntap Absent\nif coins 0\ntap Absent\nend if\nend if");
    EXPECT_EQ(screen->taps, 2);
}

TEST_F(ScriptTest, ListsTheButtonsAndNamesWhatTheGameFoundMissing) {
    testing::internal::CaptureStdout();
    Play("print buttons\nexpect missing 0");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "buttons=PlayBtn\n");

    screen->LoadAbsentLayout();
    const auto play = [this] { Play("expect missing 0"); };
    EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(HasSubstr("missing is 1: Missing layout: NoSuchScreen")));
}

TEST_F(ScriptTest, NamesTheLineAndTheReasonOfAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait frames 1\ntap Absent", "line 2, \"tap Absent\": Absent is not on screen"},
        {"wait popup Absent", "timed out"},
        {"expect coins 5", "coins is 0"},
        {"expect coins.text 1,000", "coins.text is 0"},
        {"wait frames many", "many is not a number"},
        {"drag 1 2 3", "an argument is missing"},
        {"expect coins", "an argument is missing"},
        {"wait popup.got  ", "an argument is missing"},
        {"open popup NoSuchPopup", "the factories make no such popup"},
        {"back twice", "too many arguments"},
        {"dance", "unknown command"},
        {"social dance", "social takes login, logout, account ID FIRST LAST, friend ID NAME or friends N"},
        {"share maybe", "share takes succeed or cancel"},
        {"wait change coins", "timed out; coins stayed 0"},
        {"if coins 0\ntap PlayBtn", "an if without its end if"},
        {"if coins 0\nend if\nend if", "line 3, \"end if\": an end if without its if"},
        {"if coins", "an argument is missing"},
    };
    for (const auto& [script, reason] : cases) {
        const auto play = [this, lines = script] { Play(lines); };
        EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(HasSubstr(reason)));
    }
}

// Figures noted by one process are read by the next from the phone's data folder; sums add and take away whole
// numbers, keys and products of them.
TEST_F(ScriptTest, ChecksSumsOfNotedFiguresAndKeys) {
    Play("note stake 500\nnote stakes 4*noted.stake\nexpect noted.stakes 2000");
    Play("expect coins noted.stakes - 2*noted.stake - 1000\nexpect noted.stake 0 + 500\nwait coins 0 - 0");
    const std::pair<const char*, const char*> cases[] = {
        {"expect coins 0 + noted.absent", "noted.absent is no whole number"},
        {"expect coins 1 + 2 x 3", "a sum has x where + or - belongs"},
        {"expect coins 1 - 1 + 1", "coins is 0 while 1 - 1 + 1 is 1"},
        {"note nothing noted.absent", "nothing to note as nothing"},
    };
    for (const auto& [script, reason] : cases) {
        const auto play = [this, lines = script] { Play(lines); };
        EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(HasSubstr(reason))) << script;
    }
}

TEST_F(ScriptTest, RefusesATapThatNoFingerCouldReach) {
    const auto refuses = [this](const char* lines, const char* reason) {
        EXPECT_THAT([&] { Play(lines); }, ThrowsMessage<host::ScriptError>(HasSubstr(reason))) << lines;
    };
    refuses("tap 1024 5", "1024 5 is off the 1024x768 frame");
    refuses("drag 5 768 5 5", "5 768 is off the 1024x768 frame");

    // A button that lies beyond the frame's edge, as a closed side menu's do.
    auto* button =
        dynamic_cast<velisto::VLSBasicObject*>(velisto::DisplayInspector::Find(*screen, "PlayBtn")->drawable);
    ASSERT_NE(button, nullptr);
    button->MoveX(1100);
    refuses("tap PlayBtn", "PlayBtn is out of a finger's reach: its place ");
    button->MoveX(-1100);

    auto* alerts = Host().Find<host::AlertView>();
    alerts->Show({"Leaving already?", "Do you want to quit?", {{"Stay"}}});
    refuses("tap PlayBtn", "PlayBtn is out of a finger's reach: the device's AlertView lies over it");
    refuses("try buttons here ; wait frames 1",
            "PlayBtn is out of a finger's reach: the device's AlertView lies over it");
    alerts->Hide();

    velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<BlankScreen>());
    refuses("tap PlayBtn", "PlayBtn is out of a finger's reach: BlankScreen lies over it");
    EXPECT_EQ(screen->taps, 0);
}

TEST_F(ScriptTest, TheButtonTourTriesTheShownTabAgainOnceAnotherTabIsShown) {
    const auto tour = [this](const std::function<void()>& reach) { return host::TourButtons(Player(), reach); };
    // A button that changes nothing at all is tapped once, and leads nowhere.
    const host::ButtonTourResult alone = tour([this] { Frames(1); });
    EXPECT_THAT(alone.leadingNowhere, testing::ElementsAre("PlayBtn"));
    EXPECT_EQ(screen->taps, 1);

    const Ref<TabsScreen> tabs = MakeRef<TabsScreen>();
    velisto::VLSScreenManager::GetInstance()->AddScreen(tabs);
    const host::ButtonTourResult tabbed = tour([&] {
        tabs->ShowTab("ClaimTab");
        Frames(1);
    });
    EXPECT_THAT(tabbed.tapped, testing::ElementsAre("ClaimTab", "SendTab"));
    EXPECT_THAT(tabbed.answers, testing::ElementsAre("SendTab: no ClaimList", "ClaimTab after SendTab: ClaimList"));
    EXPECT_THAT(tabbed.leadingNowhere, testing::IsEmpty());
}

TEST_F(ScriptTest, AButtonUnderAStageOfTheOverlayIsNotReadyForATap) {
    // A reveal's stage: a view of the overlay whose tap area, over the whole screen, swallows every touch.
    velisto::Owned<velisto::TWWidgetView> stage = velisto::MakeOwned<velisto::TWWidgetView>("Stage");
    stage->AddTapArea(velisto::DesignArea(), {});
    velisto::Overlay()->AddToInteractiveList(stage.get());
    EXPECT_FALSE(host::probe::AcceptsTouches());
    const std::optional<EnginePoint> place = host::probe::FindLayoutObject("PlayBtn");
    ASSERT_TRUE(place);
    const std::string tapOnIt =
        "tap " + std::to_string(static_cast<int>(place->x)) + " " + std::to_string(static_cast<int>(place->y));
    Play(tapOnIt);
    EXPECT_EQ(screen->taps, 0);

    velisto::Overlay()->RemoveInteractiveList(stage.get());
    Play("wait ready PlayBtn\ntap PlayBtn");
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(ScriptTest, AButtonWaitingToComeInOrStillComingInIsNotReadyUntilItSettles) {
    auto* button =
        dynamic_cast<velisto::VLSBasicObject*>(velisto::DisplayInspector::Find(*screen, "PlayBtn")->drawable);
    ASSERT_NE(button, nullptr);
    using Pose = void (*)(velisto::VLSBasicObject&, float);
    const struct {
        const char* entrance;
        Pose pose;
        /// How long it waits, unseen at no size or opacity, for its turn.
        int delay;
    } entrances[] = {
        {"grows", [](velisto::VLSBasicObject& in, float value) { in.SetScaleFromCenter(value); }, 20},
        {"fades", [](velisto::VLSBasicObject& in, float value) { in.SetAlpha(value); }, 20},
        {"turns", [](velisto::VLSBasicObject& in, float value) { in.SetRotation(360 * (1 - value)); }, 0},
    };
    constexpr int kEntranceFrames = 40;
    for (const auto& [entrance, pose, delay] : entrances) {
        SCOPED_TRACE(entrance);
        // Its centre stays where it is all along, as it does for a button that grows from its middle.
        bool settled = false;
        pose(*button, 0);
        const CallbackTarget* owner = screen.Get();
        const auto comeIn = [&settled, owner, button, pose = pose] {
            velisto::Tweener::AddTween(
                velisto::kTweenEaseOutBounce, 0, 1, kEntranceFrames, Callback(owner, [&settled] { settled = true; }),
                {owner, [button, pose](double value) { pose(*button, static_cast<float>(value)); }});
        };
        velisto::Tweener::AddDelay(delay, Callback(screen.Get(), comeIn));
        Play("wait ready PlayBtn");
        EXPECT_TRUE(settled);
    }
}

TEST_F(ScriptTest, AHudButtonThatIsSwitchedOffIsNeitherEnabledNorReadyForATap) {
    const Ref<OneButtonHud> hud = MakeRef<OneButtonHud>();
    tarnwick::TWCasinoManager& casino = *tarnwick::TWCasinoManager::GetInstance();
    casino.setHUD(hud.Get());
    const auto enabled = [this] {
        testing::internal::CaptureStdout();
        Play("print enabled.HudBtn");
        return testing::internal::GetCapturedStdout();
    };
    ASSERT_TRUE(host::probe::FindLayoutObject("HudBtn"));
    hud->DisableAllButtons();
    EXPECT_EQ(enabled(), "enabled.HudBtn=false\n");
    EXPECT_THAT([this] { Play("wait ready HudBtn"); },
                ThrowsMessage<host::ScriptError>(HasSubstr("HudBtn never became ready for a tap")));

    hud->EnableAllButtons();
    EXPECT_EQ(enabled(), "enabled.HudBtn=true\n");
    Play("wait ready HudBtn");
    casino.setHUD(nullptr);
}

TEST_F(ScriptTest, TheMonkeyNamesItsSeedAndFrameWhenTheGameHoldsItFast) {
    const auto play = [this] { Play("monkey 5 20000"); };
    // The screen has no way out at all.
    EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(
                          AllOf(HasSubstr("monkey 5, frame "), HasSubstr("OneButtonScreen cannot be left"))));
    EXPECT_GT(screen->taps, 0);

    EngineDirector::Shared().SetTouchDispatchEnabled(false);
    EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(HasSubstr("touches have been blocked for a minute")));
    EngineDirector::Shared().SetTouchDispatchEnabled(true);
}

TEST_F(ScriptTest, TheMonkeyTimesBlockedTouchesFromItsOwnStart) {
    // Blocked for longer than the monkey allows before it comes, and for less than that while it plays.
    EngineDirector::Shared().SetTouchDispatchEnabled(false);
    Play("wait frames 4000");
    EXPECT_NO_THROW(Play("monkey 5 600"));
    EngineDirector::Shared().SetTouchDispatchEnabled(true);
}

TEST_F(ScriptTest, TheSocialAccountAndTheShareSheetAnswerAsTheScriptSays) {
    tarnwick::TWFacebookAdapter& social = *tarnwick::TWFacebookAdapter::GetInstance();
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(social.GetFriendsCount(), 0);
    Play("social login\nsocial friends 7");
    EXPECT_TRUE(social.IsLoggedIn());
    EXPECT_EQ(social.GetFriendsCount(), 7);
    Play("social logout");
    EXPECT_FALSE(social.IsLoggedIn());

    std::vector<std::string> outcomes;
    for (const char* outcome :
         {velisto::kTWActionSheetShareSuccessNotification, velisto::kTWActionSheetShareCancelNotification}) {
        velisto::VLSNotificationCenter::sharedNotificationCenter()->addObserver(
            ForTheTest([&outcomes, outcome] { outcomes.push_back(outcome); }), outcome);
    }
    Play("share succeed");
    velisto::ShowShareActionSheetJni("text", "https://example.com");
    Play("wait frames 2\nshare cancel");
    velisto::ShowShareActionSheetJni("text", "https://example.com");
    Play("wait frames 2");
    EXPECT_THAT(outcomes, testing::ElementsAre(velisto::kTWActionSheetShareSuccessNotification,
                                               velisto::kTWActionSheetShareCancelNotification));
}

// After a step that ends in one of two ways, the journey waits for either and takes the next step only on one.
TEST_F(ScriptTest, AWaitForEitherOfTwoEndsOnTheFirstAndAConditionalTapTapsOnlyWhileItsConditionHolds) {
    Play("wait frames 3\nwait popup Absent or shown.Absent true or frames 9\nexpect frames 9\n"
         "wait coins 5 or shown.PlayBtn true\nexpect frames 9");
    Play("tap PlayBtn if shown.PlayBtn false\ntap Absent if shown.Absent true\ntap PlayBtn  if  screen "
         "Absent|OneButton");
    EXPECT_EQ(screen->taps, 1);

    const std::pair<const char*, const char*> failures[] = {
        {"wait popup Absent or shown.PlayBtn false", "popup: none; shown.PlayBtn: true"},
        {"wait coins 5 or popup Absent", "popup: none; coins: 0"},
        {"wait popup Absent or", "an argument is missing"},
        // The condition is read apart from the name, and the tap is still refused where no finger could make it.
        {"tap Absent if shown.PlayBtn true", "Absent is not on screen"},
    };
    for (const auto& [script, reason] : failures) {
        const auto play = [this, lines = script] { Play(lines); };
        EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(HasSubstr(reason))) << script;
    }
    EXPECT_EQ(screen->taps, 1);
}

// In the window a tap is the mouse's click: the journey prints where to click once the button is ready and goes on
// once the window has taken a click, and where a tap's condition does not hold it prints no place and waits for none.
TEST_F(ScriptTest, TheWindowsClickIsWaitedForOnlyWhileItsConditionHolds) {
    velisto::Tweener::AddDelay(5, Callback(screen.Get(), [this] { Host().CountClick(); }));
    testing::internal::CaptureStdout();
    Play("wait click PlayBtn if shown.Absent true\nwait click PlayBtn  if  screen Absent|OneButton\nexpect clicks 1");
    const std::optional<EnginePoint> place = host::probe::FindLayoutObject("PlayBtn");
    ASSERT_TRUE(place);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "place.PlayBtn=none\nplace.PlayBtn=" + std::to_string(static_cast<int>(place->x)) + " " +
                  std::to_string(static_cast<int>(place->y)) + "\n");

    testing::internal::CaptureStdout();
    EXPECT_THAT([this] { Play("wait click PlayBtn"); },
                ThrowsMessage<host::ScriptError>(HasSubstr("the window took no click on PlayBtn")));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(screen->taps, 0);
}

TEST_F(ScriptTest, AWaitForAChangeEndsOnTheFrameThatMovesTheValueOn) {
    Play("wait frames 3\nexpect frames 4\nwait change frames\nexpect frames 5\nwait change frames\nexpect frames 6");
}

} // namespace
