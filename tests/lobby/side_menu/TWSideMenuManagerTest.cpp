#include "lobby/side_menu/TWSideMenuManager.h"

#include "casino/TWCasinoManager.h"
#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSScreenManager.h"
#include "display/sprites/VLSBasicObject.h"
#include "features/leaderboards/TournamentManager.h"
#include "host/views/NativeViews.h"
#include "lobby/hud/Hud.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/side_menu/SMMenuWidget.h"
#include "services/device/TWGenericUtils.h"
#include "tests/support/GameCoreTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"

namespace {

using namespace tarnwick;

class SideMenuTest : public test::GameCoreTest {
protected:
    void SetUp() override {
        Load();
        // The loading screen's removal hides the menu.
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Frames(1);
        hud = sunnyCove::Hud::Install(&Delegate());
        Menu().InitialiseSideMenu({velisto::SideMenuDailyChallenge, velisto::SideMenuTournament});
    }

    static TWSideMenuManager& Menu() { return *TWGame::GetSideMenuManager(); }
    host::NativeViews& Views() { return *Host().Find<host::NativeViews>(); }

    void Updates(int count) {
        for (int update = 0; update < count; ++update) {
            TWCasinoManager::GetInstance()->UpdateHUD(16);
            Frames(1);
        }
    }
    std::string Text(const std::string& item, const std::string& view) {
        const host::NativeViews::Item* label = Views().FindElement(item, view);
        return label && label->visible ? label->text : "(hidden)";
    }
    bool RunUntilState(SideMenuStates state) {
        return RunUntil([&] {
            Updates(1);
            return Menu().GetSideMenuState() == state;
        });
    }

    sunnyCove::Hud* hud = nullptr;
};

TEST_F(SideMenuTest, ACompletedChallengeShowsABadgeOfOneOnItsButtonAndTheTab) {
    Menu().CreateSideMenu(false, true);
    ASSERT_TRUE(Views().IsShown("SMMenuWidget"));
    EXPECT_EQ(Text("Notification", "SMMenuButton_0"), "(hidden)");
    Menu().IncrementSideMenuBadgeCount(1, velisto::SideMenuDailyChallenge);
    EXPECT_EQ(Text("Notification", "SMMenuButton_0"), "1");
    EXPECT_EQ(Text("TotalNotification", "SMMenuWidget"), "1");
    EXPECT_EQ(Menu().GetBadgeCount(), 1);
    Menu().DecrementSideMenuBadgeCount(0, velisto::SideMenuDailyChallenge);
    EXPECT_EQ(Text("Notification", "SMMenuButton_0"), "(hidden)");
    EXPECT_EQ(Menu().GetMenuButtonBadgeCount(velisto::SideMenuDailyChallenge), 0);
}

TEST_F(SideMenuTest, ATournamentBubbleOpensTheMenuGoesOnItsThreeHundredthUpdateAndTheMenuCloses) {
    Menu().CreateSideMenu(false, true);
    Menu().ShowSideMenuMessageBubble(velisto::SideMenuTournament, "A tournament starts soon!", 300, true);
    ASSERT_EQ(Menu().GetMessageBubbles().size(), 1U);
    EXPECT_EQ(TWGame::GetTournamentManager()->getCurrentMessageBubbleType(), 1);
    const std::string bubbleView = Menu().GetMessageBubbles().front()->GetViewId();
    // One bubble at a time.
    Menu().ShowSideMenuMessageBubble(velisto::SideMenuTournament, "Another", 300, true);
    EXPECT_EQ(Menu().GetMessageBubbles().size(), 1U);

    Updates(299);
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuOpen);
    ASSERT_TRUE(Views().IsShown(bubbleView));
    Shot("side_menu_bubble");
    Updates(1);
    EXPECT_TRUE(Menu().GetMessageBubbles().empty());
    EXPECT_EQ(Views().FindView(bubbleView), nullptr);
    EXPECT_EQ(TWGame::GetTournamentManager()->getCurrentMessageBubbleType(), -1);
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuClosing);
    ASSERT_TRUE(RunUntilState(SideMenuClosed));
}

TEST_F(SideMenuTest, APopupHidesTheMenuAndItsClosingShowsItAgain) {
    Menu().CreateSideMenu(false, true);
    Menu().TWPopupOpened();
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuHidden);
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));
    EXPECT_TRUE(Menu().getForceHideSideMenu());
    Menu().TWPopupClosed();
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuClosed);
    EXPECT_TRUE(Views().IsShown("SMMenuWidget"));
    EXPECT_FALSE(Menu().getForceHideSideMenu());
}

// The day's bonus covers the lobby and holds its menu hidden: a purchase's popups closing over it must not show the
// tab, and the menu comes back once the screen lets go.
TEST_F(SideMenuTest, AHeldMenuStaysHiddenWhateverClosesOverItUntilEveryHoldIsReleased) {
    Menu().CreateSideMenu(false, true);
    Menu().HoldHidden();
    Menu().HoldHidden();
    Menu().TWPopupOpened();
    Menu().TWPopupClosed();
    Menu().ShowSideMenu();
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuHidden);
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));

    Menu().ReleaseHidden();
    Menu().ShowSideMenu();
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));
    Menu().ReleaseHidden();
    Menu().ReleaseHidden();
    Menu().ShowSideMenu();
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuClosed);
    EXPECT_TRUE(Views().IsShown("SMMenuWidget"));
}

// A feature that closes its own popups tells the menu, as the linking offer does once its reward has gone, while the
// sign-in popup that the link opened stays: the menu's views lie above the frame, and must not come over that popup.
TEST_F(SideMenuTest, ThePopupsThatStayOpenKeepTheMenuHiddenWhateverClosesAboveThem) {
    Menu().CreateSideMenu(false, true);
    TWPopupManager& popups = *TWPopupManager::GetInstance();
    const auto signIn = MakeRef<TWPopupScreen>(true);
    const auto reward = MakeRef<TWPopupScreen>(true);
    const auto queued = MakeRef<TWPopupScreen>(true);
    popups.AddPopup(signIn, true);
    popups.AddPopup(reward, true);
    Frames(31);
    ASSERT_EQ(Menu().GetSideMenuState(), SideMenuHidden);

    reward->ClosePopUp();
    Menu().TWPopupClosed();
    Updates(10);
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuHidden);
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));

    // One that only waits its turn holds the menu back too: it opens in the next cycle.
    popups.AddPopup(queued);
    signIn->ClosePopUp();
    Menu().TWPopupClosed();
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));
    Updates(10);
    ASSERT_EQ(velisto::VLSScreenManager::GetInstance()->GetTopScreen(), queued.Get());
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));

    // The last popup's own close shows it, as the popup starts to shrink.
    queued->ClosePopUp();
    EXPECT_EQ(Menu().GetSideMenuState(), SideMenuClosed);
    EXPECT_TRUE(Views().IsShown("SMMenuWidget"));
}

TEST_F(SideMenuTest, AMenuRemovedAndThenClearedLeavesNoViewsBehind) {
    Menu().CreateSideMenu(false, true);
    const SMMenuWidget* menu = Menu().GetCurrentMenu();
    Menu().RemoveSideMenu();
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));
    Menu().CreateSideMenu(false, true);
    EXPECT_EQ(Menu().GetCurrentMenu(), menu);
    Menu().RemoveSideMenu();
    Menu().ClearSideMenu();
    EXPECT_EQ(Views().FindView("SMMenuWidget"), nullptr);
    EXPECT_EQ(Views().FindView("SMMenuButton_2"), nullptr);
}

// An upright machine shows the upright menu, and the lobby then shows again the landscape one that it kept: each keeps
// buttons of its own, drawn and shown, whichever was made last.
TEST_F(SideMenuTest, TheLandscapeMenuKeepsItsButtonsAfterTheUprightOne) {
    const auto shownButtons = [this](const std::string& menu) {
        Updates(10);
        std::vector<std::string> shown;
        for (const std::string& id : Views().GetViewOrder()) {
            const host::NativeViews::View* view = Views().FindView(id);
            if (view->parentId == menu && !view->items.empty() && Views().IsShown(id)) shown.push_back(id);
        }
        return shown;
    };
    using testing::UnorderedElementsAre;
    Menu().CreateSideMenu(false, true);
    EXPECT_THAT(shownButtons("SMMenuWidget"), UnorderedElementsAre("SMMenuButton_0", "SMMenuButton_2"));
    Menu().RemoveSideMenu();
    Menu().CreateSideMenu(true, true);
    EXPECT_THAT(shownButtons("SMMenuWidget_portrait"),
                UnorderedElementsAre("SMMenuButton_0_portrait", "SMMenuButton_2_portrait"));
    EXPECT_FALSE(Views().IsShown("SMMenuWidget"));
    Menu().RemoveSideMenu();
    Menu().CreateSideMenu(false, true);
    EXPECT_THAT(shownButtons("SMMenuWidget"), UnorderedElementsAre("SMMenuButton_0", "SMMenuButton_2"));
    EXPECT_FALSE(Views().IsShown("SMMenuWidget_portrait"));
    // The place of the buttons' messages too is each menu's own.
    for (const auto& [holder, menu] : {std::pair<std::string, std::string>{"MsgBoxPositionHolder", "SMMenuWidget"},
                                       {"MsgBoxPositionHolder_portrait", "SMMenuWidget_portrait"}}) {
        const host::NativeViews::View* view = Views().FindView(holder);
        ASSERT_NE(view, nullptr) << holder;
        EXPECT_EQ(view->parentId, menu) << holder;
    }
    Menu().IncrementSideMenuBadgeCount(1, velisto::SideMenuDailyChallenge);
    EXPECT_EQ(Text("Notification", "SMMenuButton_0"), "1");
}

TEST_F(SideMenuTest, TheMenuSlidesOpenAndClosedAtItsTab) {
    Menu().CreateSideMenu(false, true);
    Tap("OpenBtn");
    ASSERT_TRUE(RunUntilState(SideMenuOpen));
    EXPECT_TRUE(Menu().GetCurrentMenu()->IsOpen());
    Tap("CloseBtn");
    ASSERT_TRUE(RunUntilState(SideMenuClosed));
    EXPECT_FALSE(Menu().GetCurrentMenu()->IsOpen());
}

TEST_F(SideMenuTest, TheButtonsPlayTheirIdleAnimationsInTurnEverySixHundredUpdates) {
    Menu().CreateSideMenu(false, true);
    const auto played = [this] {
        std::vector<std::string> names;
        for (const host::Arguments& call : Java().CallsTo("NUIBPlayAnimation")) {
            if (call.Text(0).find("Btn_idle") == std::string::npos) names.push_back(call.Text(0));
        }
        return names;
    };
    Java().ForgetCalls();
    Updates(599);
    EXPECT_TRUE(played().empty());
    Updates(1);
    EXPECT_THAT(played(), testing::ElementsAre("Animation_idle"));
    ASSERT_TRUE(RunUntil([&] {
        Updates(1);
        return played().size() == 2;
    }));
    EXPECT_THAT(played(), testing::ElementsAre("Animation_idle", "Tournament_idle"));
    Updates(300);
    EXPECT_EQ(played().size(), 2U);
}

/// The real app at one frame size, in its main lobby.
class SideMenuSizesTest : public test::HostTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    SideMenuSizesTest() : HostTest(GetParam()) {}
};

/// Where the closed menu shows on the frame, in pixels: its tab, and the left edge of its strip, which is the menu
/// view's, moved aside.
struct ClosedMenu {
    float tabLeft = 0;
    float tabRight = 0;
    float stripLeft = 0;
};

ClosedMenu ClosedMenuOf(host::Host& running) {
    const std::optional<EnginePoint> centre = running.FindNativeItem("OpenBtn");
    const host::NativeViews::Item* tab = running.Find<host::NativeViews>()->FindElement("OpenBtn", "SMMenuWidget");
    if (!centre || !tab) throw std::runtime_error("the menu's tab is not shown");
    const float halfWidth = static_cast<float>(tab->box.w) / 2;
    return {centre->x - halfWidth, centre->x + halfWidth, centre->x - halfWidth - static_cast<float>(tab->box.x)};
}

/// The right edge, in frame pixels, of the lounge's card in the main lobby.
float LoungeCardRight() {
    const std::optional<velisto::InspectedObject> card = velisto::DisplayInspector::Find("Card");
    const auto* drawn = card ? dynamic_cast<const velisto::VLSBasicObject*>(card->drawable) : nullptr;
    if (!drawn) throw std::runtime_error("the lounge's card is not shown");
    return velisto::DisplayInspector::ToFrame({card->center.x + drawn->GetWidth() / 2, card->center.y}).x;
}

// Closed, the menu shows only its strip with the tab, which must lie whole on the frame, beside the black bars of a
// frame wider than the screen, and clear of the lobby's tiles; so it hangs on the right edge of every frame.
TEST_P(SideMenuSizesTest, TheMenuHangsOnTheRightEdgeAndOpensFromItsTab) {
    Host().Launch();
    Play("wait screen main_lobby\ndismiss\nwait frames 60");
    TWSideMenuManager& menu = *TWGame::GetSideMenuManager();
    menu.InitialiseSideMenu({velisto::SideMenuDailyChallenge, velisto::SideMenuTournament});
    menu.CreateSideMenu(false, true);
    Frames(30);
    // At some times of day a tournament about to start shows its bubble, which holds the menu open for a while.
    ASSERT_TRUE(
        RunUntil([&] { return menu.GetMessageBubbles().empty() && menu.GetSideMenuState() == SideMenuClosed; }));
    const host::NativeViews::View* view = Host().Find<host::NativeViews>()->FindView("SMMenuWidget");
    ASSERT_TRUE(view);
    const auto width = static_cast<float>(GetParam().width);
    // The view's pixels are rounded from points.
    EXPECT_NEAR(view->box.x + view->box.w, width, 1);
    const ClosedMenu closed = ClosedMenuOf(Host());
    EXPECT_GE(closed.tabLeft, 0);
    EXPECT_LE(closed.tabRight, width + 1);
    EXPECT_GE(closed.stripLeft, LoungeCardRight());
    Tap("OpenBtn");
    ASSERT_TRUE(RunUntil([&] { return menu.GetSideMenuState() == SideMenuOpen; }));
    Shot("side_menu_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
}

// Over a machine held upright the menu hangs on the right edge of the upright screen, and its bubbles, the tournament's
// and the challenge's progress, stay on that screen too.
TEST_P(SideMenuSizesTest, HeldUprightTheMenuAndItsBubblesStayOnTheScreen) {
    Host().Launch();
    Play("wait screen main_lobby\ndismiss\nwait frames 60");
    velisto::TWGenericUtils::RotateDeviceForPotraitGame();
    Frames(5);
    const host::FrameSize upright = Host().GetFrameSize();
    ASSERT_EQ(upright.width, GetParam().height);
    TWSideMenuManager& menu = *TWGame::GetSideMenuManager();
    menu.InitialiseSideMenu({velisto::SideMenuDailyChallenge, velisto::SideMenuTournament});
    menu.RemoveSideMenu();
    menu.CreateSideMenu(true, true);
    Frames(30);
    // A tournament about to start may have opened it already.
    menu.OpenSideMenu();
    ASSERT_TRUE(RunUntil([&] { return menu.GetSideMenuState() == SideMenuOpen; }));
    menu.ShowSideMenuMessageBubble(velisto::SideMenuTournament, "A tournament starts soon!", 300, false);
    menu.ShowSideMenuProgress("Spin 10 times", true, "10", "4", 0.4F);
    Frames(30);
    ASSERT_EQ(menu.GetMessageBubbles().size(), 1U);

    const host::NativeViews& views = *Host().Find<host::NativeViews>();
    for (const std::string& name : {std::string("SMMenuWidget_portrait"), std::string("SMProgressBarWidget_portrait"),
                                    menu.GetMessageBubbles().front()->GetViewId()}) {
        const host::NativeViews::View* view = views.FindView(name);
        ASSERT_TRUE(view) << name;
        EXPECT_TRUE(views.IsShown(name)) << name;
        // The view's pixels are rounded from points.
        EXPECT_GE(view->box.x, -1) << name;
        EXPECT_GE(view->box.y, -1) << name;
        EXPECT_LE(view->box.x + view->box.w, upright.width + 1) << name;
        EXPECT_LE(view->box.y + view->box.h, upright.height + 1) << name;
    }
    EXPECT_NEAR(views.FindView("SMMenuWidget_portrait")->box.x + views.FindView("SMMenuWidget_portrait")->box.w,
                upright.width, 1);
    Shot("side_menu_upright_" + std::to_string(upright.width) + "x" + std::to_string(upright.height));

    velisto::TWGenericUtils::ResetDeviceAfterPotraitGame();
    Frames(5);
    EXPECT_EQ(Host().GetFrameSize(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SideMenuSizesTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1624, 750},
                                         host::FrameSize{1024, 768}, host::FrameSize{2400, 1080}),
                         [](const testing::TestParamInfo<host::FrameSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
