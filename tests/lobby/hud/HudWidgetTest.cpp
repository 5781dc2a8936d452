/*
 * Checks the native HUD, its message bubbles and the tournament and cart widgets that share one
 * place, by what the native views hold: boxes, texts, visibility, enabled state and touches. Most
 * tests wait for the main lobby, load the HUD through LoadNativeHud, change the state of a shared
 * manager or call the widget, and run updates so that the change reaches the views before they are
 * read. Tournament, sales and side menu state lives in those managers and not in the widgets, so
 * the order of setting it, showing the HUD and updating decides what is seen. Taps are followed
 * the other way, from an item's id to the event counted by the test's delegate.
 */
#include "lobby/hud/HudWidget.h"

#include "casino/TWCasinoManager.h"
#include "display/EngineUtils.h"
#include "display/screens/LayoutData.h"
#include "engine/base/Clock.h"
#include "features/leaderboards/TournamentManager.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSUtils.h"
#include "host/Cairo.h"
#include "host/views/NativeViews.h"
#include "lobby/hud/Hud.h"
#include "lobby/hud/HudDueloraWidget.h"
#include "lobby/hud/HudMessageBubbleWidget.h"
#include "lobby/hud/NativeLayout.h"
#include "lobby/hud/NativeMessageBubbleDelegate.h"
#include "lobby/hud/TWGenericHud.h"
#include "lobby/hud/TWNativeUIBridge.h"
#include "lobby/side_menu/TWSideMenuManager.h"
#include "store/sales/TWSalesManager.h"
#include "tests/support/AppGameTest.h"
#include "tests/support/GameCoreTest.h"

namespace {

using namespace tarnwick;
using testing::ElementsAre;

// The id of the landscape HUD's view. The portrait HUD has a view of its own with other item ids,
// so it has to be named when looking an item up.
constexpr const char* kWidgetHudView = "HudView";

/// A scale factor on a display that is not HD, the design screen at the frame's top left, whatever device and frame
/// an earlier test of the process started; all are restored.
class NativeScreen {
public:
    // The initialisers read the device's settings before the body overwrites them; they have to,
    // or the destructor would put the test's own values back.
    explicit NativeScreen(float factor)
        : saved(Device().getNativeResolutionFactor()),
          savedHDDisplay(Device().getIsHDDisplay()), savedOffset{Device().getscreenWidthOffset(),
                                                                 Device().getscreenHeightOffset()} {
        Device().setNativeResolutionFactor(factor);
        Device().setIsHDDisplay(false);
        Device().setscreenWidthOffset(0);
        Device().setscreenHeightOffset(0);
    }
    // Runs on each way out of a test, so the settings of the shared device object do not leak into
    // the next one.
    ~NativeScreen() {
        Device().setNativeResolutionFactor(saved);
        Device().setIsHDDisplay(savedHDDisplay);
        Device().setscreenWidthOffset(savedOffset.first);
        Device().setscreenHeightOffset(savedOffset.second);
    }

private:
    static velisto::EngineUtils& Device() { return *velisto::EngineUtils::GetInstance(); }

    float saved;
    bool savedHDDisplay;
    // The width offset first, then the height offset.
    std::pair<int, int> savedOffset;
};

TEST(NativeLayout, EntriesBecomeDevicePixelsFromTheParentsTopLeft) {
    const NativeScreen screen(1.5F);
    const velisto::layoutData entry{"Button", "Play", 284, 300, 120, 60};
    velisto::TWWidgetView view("Plain");
    // An entry gives its centre and twice its size in points, here 60 by 30. At factor 1.5 the
    // left edge is (284 - 30) * 1.5 = 381, and the top is (320 - (300 + 15)) * 1.5 = 7.5, cut to
    // 7. The size becomes 90 by 45 pixels.
    const NativeRect onScreen = NativeRectOnScreen(entry, view, 320);
    EXPECT_THAT((std::vector{onScreen.x, onScreen.y, onScreen.w, onScreen.h}), ElementsAre(381, 7, 90, 45));
    // Inside a widget 40 points high: top 40 - (300 + 15) = -275.
    const NativeRect inView = NativeRectInView(entry, 40);
    // -275 * 1.5 = -412.5 is cut towards zero, to -412. The parent's height moves only the top;
    // the left edge and the size are the same as on the screen.
    EXPECT_THAT((std::vector{inView.x, inView.y, inView.w, inView.h}), ElementsAre(381, -412, 90, 45));
    // A suffix that was added twice is taken off completely, not just once.
    EXPECT_EQ(WithoutPortrait("hud_back_button_portrait_portrait"), "hud_back_button");
}

// Keeps the bubbles that report their removal, together with the view id that the last one had
// while reporting. The id is read inside the callback because the bubble may not be asked
// afterwards; the stored pointers are only compared and counted.
struct RecordingOwner : NativeMessageBubbleDelegate {
    void RemovingMessageBubble(HudMessageBubbleWidget* bubble) override {
        removed.push_back(bubble);
        viewIdAtRemoval = bubble->GetViewId();
    }
    std::vector<HudMessageBubbleWidget*> removed;
    std::string viewIdAtRemoval;
};

class HudWidgetTest : public test::GameCoreTest {
protected:
    HudWidgetTest() = default;
    // For tests that choose their frame size. The base class takes the game delegate ahead of the
    // size, so one has to be made here as well.
    explicit HudWidgetTest(host::FrameSize size) : GameCoreTest(std::make_unique<test::TestGameDelegate>(), size) {}

    void SetUp() override {
        Load();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        // The HUD is one object kept from test to test, so it has to be installed again for this
        // test's delegate to receive the button events.
        hud = sunnyCove::Hud::Install(&Delegate());
    }

    // Leaves the landscape HUD loaded and ready for checks. Ask for the widget again after
    // HideWebGameHUD(true): that destroys the widgets, and the next load makes new ones.
    HudWidget& LoadNativeHud() {
        hud->LoadNativeHUD(false, false);
        // The test itself posts the notice that the native HUD has loaded, then gives it a frame
        // to take effect.
        velisto::Post("NATIVE_HUD_LOADED");
        Frames(1);
        return *hud->GetNativeHud();
    }
    // One HUD update to each frame, so a count of updates in these tests is a count of frames too.
    void Updates(int count) {
        for (int update = 0; update < count; ++update) {
            TWCasinoManager::GetInstance()->UpdateHUD(16);
            Frames(1);
        }
    }
    host::NativeViews& Views() { return *Host().Find<host::NativeViews>(); }
    const host::NativeViews::Item& Item(const std::string& id, const std::string& view = kWidgetHudView) {
        const host::NativeViews::Item* item = Views().FindElement(id, view);
        // Throwing names the missing item and ends the test, where a null pointer would have to be
        // checked at each use.
        if (!item) throw std::runtime_error(id + " is not in " + view);
        return *item;
    }
    // Fixes everything but the texts, the duration and the owner. The duration counts updates of
    // the bubble, and 0 sets no limit. The result is null when no message bubble was made, so
    // callers check it before use.
    static HudMessageBubbleWidget* Present(const std::vector<std::string>& texts, std::int64_t duration,
                                           NativeMessageBubbleDelegate* owner) {
        return dynamic_cast<HudMessageBubbleWidget*>(
            HudMessageBubbleWidget::PresentBubble("BoxBubbleType1", "Arrow_Top_Center", texts, 200, 200, 0.5F, 0,
                                                  duration, owner, 3, false, true, -1, false));
    }

    sunnyCove::Hud* hud = nullptr;
};

// Compares drawn pixels and not picture names, since the picture has to be seen through the
// button. Going back to the empty address at the end shows that the default returns and that the
// change came from the picture alone.
TEST_F(HudWidgetTest, ThePlayersSocialPictureShowsThroughTheProfileButtonInsteadOfTheDefault) {
    HudWidget& widget = LoadNativeHud();
    const auto centre = Views().FindItem("hud_profile");
    ASSERT_TRUE(centre);
    // 0xRRGGBB of the native views, drawn on black, at the picture's centre.
    const auto pictureCentre = [&] {
        const host::FrameSize size = Host().GetFrameSize();
        const host::CairoSurface image = host::MakeOpaqueImage(size.width, size.height);
        Views().Draw(host::MakeCanvas(image).get());
        // Cairo may hold drawing back, so the surface has to be flushed before its bytes are read
        // directly.
        cairo_surface_flush(image.get());
        // Rows are found by the stride and not by width times 4, because cairo may pad them. A
        // pixel takes 4 bytes, and the mask drops the unused top one so that only colour is
        // compared.
        const unsigned char* row = cairo_image_surface_get_data(image.get()) +
                                   static_cast<int>(centre->y) * cairo_image_surface_get_stride(image.get());
        return *reinterpret_cast<const std::uint32_t*>(row + static_cast<int>(centre->x) * 4) & 0xFFFFFFU;
    };
    widget.SetProfilePic("", true);
    const unsigned guest = pictureCentre();
    widget.SetProfilePic(velisto::VLSUtils::GetFacebookProfilePicURL("1001", "square", 150, 150, ""), true);
    EXPECT_NE(pictureCentre(), guest);
    widget.SetProfilePic("", true);
    EXPECT_EQ(pictureCentre(), guest);
}

TEST_F(HudWidgetTest, TapsBecomeHudButtonsWhateverTheOrientation) {
    // The first id carries the portrait suffix although the landscape HUD is loaded: the suffix
    // must not change which button is reported.
    HudWidget& widget = LoadNativeHud();
    for (const char* item : {"hud_back_button_portrait", "hud_settings_button", "vip_tier_button", "hud_xp_meter"})
        widget.TriggerButtonClick(item);
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 1);
    EXPECT_EQ(Delegate().CountEvents("SettingsButton"), 1);
    EXPECT_EQ(Delegate().CountEvents("VipTierButton"), 1);
}

TEST_F(HudWidgetTest, InboxBadgeLevelAndXpReachTheirItems) {
    HudWidget& widget = LoadNativeHud();
    // The badge goes by the text and not by its value as a number: "0" hides it, while "00" shows
    // it and is displayed as it stands.
    const struct {
        const char* count;
        bool badge;
        const char* text;
    } counts[] = {{"0", false, ""}, {"12", true, "12"}, {"00", true, "00"}};
    for (const auto& row : counts) {
        widget.UpdateAppInboxCount(row.count, 0);
        EXPECT_EQ(Item("hud_badge_bg").visible, row.badge) << row.count;
        EXPECT_EQ(Item("hud_inbox_count").text, row.text) << row.count;
    }
    // When the last two numbers differ, the meter runs to full and the 0.4 is kept as pending.
    // When they are equal, as in the next call, the given progress shows at once.
    widget.SetXPInHUD(0.4F, false, 7, 8);
    EXPECT_FLOAT_EQ(widget.getPendingXPProgress(), 0.4F);
    EXPECT_DOUBLE_EQ(Item("hud_xp_meter").progress, 1.0);
    widget.SetXPInHUD(0.25F, false, 8, 8);
    EXPECT_DOUBLE_EQ(Item("hud_xp_meter").progress, 0.25);

    TWGame::GetTournamentManager()->setIsTournamentActiveForMachineName(true);
    widget.UpdateLevel("12", 1);
    EXPECT_EQ(Item("hud_level").sizeClass, 0);
}

TEST_F(HudWidgetTest, InsideATournamentMachineOnlyTheBackAndBuyButtonsStayOn) {
    HudWidget& widget = LoadNativeHud();
    TWGame::GetTournamentManager()->setIsTournamentActiveForMachineName(true);
    widget.EnableAllHUDButtons();
    for (const char* off :
         {"hud_leaderboard", "hud_profile_stats", "hud_app_inbox", "hud_settings_button", "vip_tier_button"})
        EXPECT_FALSE(Item(off).enabled) << off;
    // Of the buttons asked about in this test the back button alone is enabled; buying coins and
    // the tournament's timer, which sit in views of their own, are off as well.
    EXPECT_TRUE(Item("hud_back_button").enabled);
    EXPECT_FALSE(Item("sw_buy_coins_button", "hud_split_cart_button_widget").enabled);
    EXPECT_FALSE(Item("tw_duelora", "hud_duelora_widget").enabled);

    widget.ShowWebGameHUD();
    // The banner look needs both steps: showing the HUD over the machine, then an update that puts
    // the text in the balance's place and shades the XP meter.
    Updates(1);
    EXPECT_EQ(Item("hud_tournament_in_play").text, "TOURNAMENT IN PLAY");
    EXPECT_FALSE(Item("hud_primary_currency").visible);
    EXPECT_TRUE(Item("hud_xp_dim_shade").visible);
}

/// The HUD on the phone, the wide phone and the tablet, where the machine's HUD closes its items up.
class HudSizesTest : public HudWidgetTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    HudSizesTest() : HudWidgetTest(GetParam()) {}
};

TEST_P(HudSizesTest, TheTournamentBannerTakesTheBalancesPlaceClearOfTheCoin) {
    TWGame::GetTournamentManager()->setIsTournamentActiveForMachineName(true);
    // Each orientation is a HUD with its own view, and the portrait one adds a suffix to its item
    // ids, so the view id is asked of the widget and the suffix is added to each lookup.
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "landscape");
        const std::string suffix = upright ? "_portrait" : "";
        hud->LoadNativeHUD(upright, false);
        velisto::Post("NATIVE_HUD_LOADED");
        Frames(1);
        HudWidget& widget = *hud->GetNativeHud();
        widget.ShowWebGameHUD();
        Updates(1);
        const std::string view = widget.GetViewId();
        ASSERT_TRUE(Item("hud_tournament_in_play" + suffix, view).visible);
        const host::NativeViews::Box banner = Item("hud_tournament_in_play" + suffix, view).box;
        const host::NativeViews::Box coin = Item("hud_coin" + suffix, view).box;
        const host::NativeViews::Box frame = Item("hud_primary_currency_frame" + suffix, view).box;
        // Touching edges are allowed: the banner may begin right where the coin ends, and it may
        // fill the balance's frame but not leave it.
        EXPECT_GE(banner.x, coin.x + coin.w);
        EXPECT_LE(banner.x + banner.w, frame.x + frame.w);
        EXPECT_GE(banner.y, frame.y);
        EXPECT_LE(banner.y + banner.h, frame.y + frame.h);
        // Destroys this orientation's widgets, so that the next round loads the other HUD afresh.
        hud->HideWebGameHUD(true);
    }
}

// A frame wider than its device class has black bars beside the screen; the HUD's bar still spans the whole frame,
// and its items, which no edge holds, lie on the screen between the bars, where the engine draws their points.
TEST_P(HudSizesTest, TheBarSpansTheFrameAndItsItemsLieOnTheScreenBetweenTheBars) {
    HudWidget& widget = LoadNativeHud();
    widget.ShowWebGameHUD();
    Updates(1);
    const host::NativeViews::View* bar = Views().FindView(widget.GetViewId());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->box.x, 0);
    EXPECT_EQ(bar->box.w, GetParam().width);
    // The width of the black bar on one side. Items have to lie between it and the frame's width
    // less the same amount; it is 0 where the frame fits its device class.
    const int band = velisto::EngineUtils::GetInstance()->getscreenWidthOffset();
    int checked = 0;
    for (const host::NativeViews::Item& item : bar->items) {
        // The background belongs to the bar that spans the whole frame, and a hidden item's box is
        // not seen, so neither is held to the space between the bars.
        if (!item.visible || item.id == "hud_bg") continue;
        EXPECT_GE(item.box.x, band) << item.id;
        EXPECT_LE(item.box.x + item.box.w, GetParam().width - band) << item.id;
        ++checked;
    }
    // Keeps the loop from passing merely because it skipped nearly everything.
    EXPECT_GT(checked, 8);
}

// The bubble's background has its arrows outside it, each pointing out from the middle of an edge at the frame's own
// edge, and its text on one line inside it, clear of both arrows: a longer text is set smaller, not on a second line.
TEST_P(HudSizesTest, TheBubblesArrowsPointOutOfItsBackgroundAndItsOneLineOfTextLiesInside) {
    using Box = host::NativeViews::Box;
    // Duration 0 keeps the bubble from running out while it is measured, so the test removes it by
    // hand at the end.
    HudMessageBubbleWidget* bubble = Present({"Next tournament: EVERY HOUR, ON THE HOUR"}, 0, nullptr);
    ASSERT_NE(bubble, nullptr);
    const std::string view = bubble->GetViewId();
    const host::NativeViews::View* frame = Views().FindView(view);
    ASSERT_NE(frame, nullptr);
    // Shared edges count as inside, which an arrow's tip on the frame's edge needs.
    const auto inside = [](const Box& inner, const Box& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    };
    // Item boxes are counted from the top left of their own view, so the room starts at 0, 0
    // wherever the bubble lies on the screen.
    const Box room{0, 0, frame->box.w, frame->box.h};
    const Box background = Item("BubbleBG", view).box;
    const host::NativeViews::Item& text = Item("hud_message", view);
    const Box up = Item("Arrow_Top_Center", view).box;
    // The window draws the right arrow as the upward one turned about its middle.
    const Box drawnRight = [&] {
        const Box box = Item("Arrow_Right_Center", view).box;
        // A quarter turn about the middle swaps width and height. A box 20 wide and 10 high at
        // (100, 50) becomes 10 wide and 20 high at (105, 45), with its middle still at (110, 55).
        return Box{box.x + (box.w - box.h) / 2, box.y + (box.h - box.w) / 2, box.h, box.w};
    }();
    for (const Box& part : {background, text.box, up, drawnRight}) EXPECT_TRUE(inside(part, room));
    EXPECT_TRUE(inside(text.box, background));

    const int middleX = background.x + background.w / 2;
    const int middleY = background.y + background.h / 2;
    EXPECT_LE(up.y, 1) << "the top arrow's tip is the frame's top edge";
    // Both middles come from whole-number halving, so they may differ by a pixel or two without
    // the arrow being off centre.
    EXPECT_NEAR(up.x + up.w / 2, middleX, 2);
    EXPECT_LE(up.y + up.h, text.box.y) << "the top arrow lies on the text";
    EXPECT_GE(drawnRight.x + drawnRight.w, room.w - 1) << "the right arrow's tip is the frame's right edge";
    EXPECT_NEAR(drawnRight.y + drawnRight.h / 2, middleY, 2);
    EXPECT_GE(drawnRight.x, text.box.x + text.box.w) << "the right arrow lies on the text";
    EXPECT_LT(text.box.h, 2 * text.smallFontSize) << "the text's box holds a second line";
    bubble->RemoveMessageBubble();
}

// Each size runs every test of the suite on its own. The generated name, such as 1136x640, uses
// letters and digits because gtest does not accept spaces or punctuation there.
INSTANTIATE_TEST_SUITE_P(Sizes, HudSizesTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1624, 750},
                                         host::FrameSize{1024, 768}, host::FrameSize{2400, 1080}),
                         [](const testing::TestParamInfo<host::FrameSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(HudWidgetTest, TheBannerGivesWayToTheCoinsOnceTheTournamentOfTheMachineHasRunAndEnded) {
    HudWidget& widget = LoadNativeHud();
    TournamentManager& tournaments = *TWGame::GetTournamentManager();
    // The rows are one course of events on the same widget and cannot be reordered. WAITING inside
    // the machine shows the banner in the first row but not in the fourth, because by then the
    // tournament has run.
    const struct {
        DueloraStatus status;
        bool inMachine;
        bool hudShown;
        bool banner;
    } steps[] = {
        // Let in long before the start, then counting down to it, then playing.
        {DUELORA_STATUS_WAITING, true, true, true},
        {DUELORA_STATUS_FIXED_TIMER, true, false, true},
        {DUELORA_STATUS_RUNNING_IN_MACHINE, true, false, true},
        // Over, also when the HUD comes back after a popup.
        {DUELORA_STATUS_WAITING, true, false, false},
        {DUELORA_STATUS_WAITING, true, true, false},
        // Out of the machine, and in again for the next tournament.
        {DUELORA_STATUS_WAITING, false, false, false},
        {DUELORA_STATUS_RUNNING, true, true, true},
    };
    for (const auto& step : steps) {
        tournaments.setCurrentTournamentStatus(step.status);
        tournaments.setIsTournamentActiveForMachineName(step.inMachine);
        // Only some rows show the HUD again; in the others the update alone has to notice the new
        // status.
        if (step.hudShown) widget.ShowWebGameHUD();
        Updates(1);
        // The step is a reference into the array, so the distance from its start is the row's
        // index, 0 for the first.
        const int row = static_cast<int>(&step - steps);
        EXPECT_EQ(Item("hud_tournament_in_play").visible, step.banner) << row;
        EXPECT_EQ(Item("hud_primary_currency").visible, !step.banner) << row;
        EXPECT_EQ(Item("hud_xp_dim_shade").visible, step.banner) << row;
    }
}

// The HUD shown again over the tournament's machine turns the shared place to the cart for its in-play look; once
// the page has told the time left, the tournament's big timer takes the place back at its next refresh.
TEST_F(HudWidgetTest, TheBigTimerTakesThePlaceBackFromTheInPlayLook) {
    HudWidget& widget = LoadNativeHud();
    auto* tournament = widget.GetWidget<HudDueloraWidget>("HudDueloraWidget");
    ASSERT_NE(tournament, nullptr);
    TournamentManager& tournaments = *TWGame::GetTournamentManager();
    tournaments.setIsTournamentActiveForMachineName(true);
    tournaments.setCurrentTournamentStatus(DUELORA_STATUS_RUNNING_IN_MACHINE);
    tournaments.setDueloraSyncTime(540);
    // The 540 seconds count from this moment, so it is taken from the engine's clock.
    tournaments.setCurrentTimeToSync(static_cast<std::int64_t>(engine::Clock::Seconds()));
    tournaments.setIsSetSyncTime(true);
    // Enough updates for the widget to reach its next refresh, which is when it turns to the
    // timer; a single one, as after ShowWebGameHUD below, is not.
    Updates(70);
    ASSERT_TRUE(tournament->getShowingTournament());
    widget.ShowWebGameHUD();
    Updates(1);
    EXPECT_FALSE(tournament->getShowingTournament());
    Updates(70);
    EXPECT_TRUE(tournament->getShowingTournament());
    EXPECT_TRUE(Views().IsShown("hud_duelora_widget"));
    EXPECT_FALSE(Views().IsShown("hud_split_cart_button_widget"));
    // 540 seconds are nine minutes, and the updates since have used up a little of them. The text
    // therefore begins with 00:08, and the seconds after it are left open.
    EXPECT_EQ(Item("tw_timer_big", "hud_duelora_widget").text.substr(0, 5), "00:08");
}

TEST_F(HudWidgetTest, TheButtonsThatTheTournamentHeldComeBackWhenItEndsInItsMachine) {
    HudWidget& widget = LoadNativeHud();
    TournamentManager& tournaments = *TWGame::GetTournamentManager();
    tournaments.setIsTournamentActiveForMachineName(true);
    // Ended between two rounds, or during one, whose end enables the HUD.
    for (const bool inRound : {false, true}) {
        SCOPED_TRACE(inRound ? "during a round" : "between rounds");
        tournaments.setCurrentTournamentStatus(DUELORA_STATUS_RUNNING_IN_MACHINE);
        widget.ShowWebGameHUD();
        hud->EnableAllButtons();
        Updates(1);
        ASSERT_FALSE(Item("hud_settings_button").enabled);
        // The round's own disabling comes on top of the tournament's, so the buttons are now held
        // for two reasons.
        if (inRound) hud->DisableAllButtons();
        tournaments.setCurrentTournamentStatus(DUELORA_STATUS_WAITING);
        Updates(1);
        // The end of the tournament must not enable anything in the middle of a round: the back
        // button stays off until EnableAllButtons ends the round.
        EXPECT_EQ(Item("hud_back_button").enabled, !inRound);
        if (inRound) hud->EnableAllButtons();
        for (const char* on : {"hud_leaderboard", "hud_profile_stats", "hud_app_inbox", "hud_settings_button",
                               "vip_tier_button", "hud_back_button"})
            EXPECT_TRUE(Item(on).enabled) << on;
        EXPECT_TRUE(Item("sw_buy_coins_button", "hud_split_cart_button_widget").enabled);
        // Its timer still leads nowhere from inside its own machine.
        EXPECT_FALSE(Item("tw_duelora", "hud_duelora_widget").enabled);
        // Out and in again, for the next tournament.
        tournaments.setIsTournamentActiveForMachineName(false);
        // Lets the widget see that the machine was left. Without an update in between, clearing
        // and setting the flag would pass unnoticed.
        Updates(1);
        tournaments.setIsTournamentActiveForMachineName(true);
    }
}

TEST_F(HudWidgetTest, TheFlipToTheTournamentOpensTheSideMenuAndShowsItsBubbleASecondLater) {
    TWSideMenuManager& menu = *TWGame::GetSideMenuManager();
    // The side menu has to exist before the flip, since the flip is what opens it.
    menu.InitialiseSideMenu({velisto::SideMenuTournament});
    menu.CreateSideMenu(false, true);
    HudWidget& widget = LoadNativeHud();
    // The first argument picks the side that the shared place turns to: true for the tournament,
    // false for the cart.
    widget.ToggleCartAndDuelora(true, true);
    ASSERT_TRUE(RunUntil([&] { return menu.GetSideMenuState() == SideMenuOpen; }));
    EXPECT_TRUE(Views().IsShown("hud_duelora_widget"));
    EXPECT_FALSE(Views().IsShown("hud_split_cart_button_widget"));
    // The menu is already open at this point but has no bubble yet; it comes within the next 60
    // frames.
    EXPECT_TRUE(menu.GetMessageBubbles().empty());
    Frames(60);
    EXPECT_EQ(menu.GetMessageBubbles().size(), 1U);
    Shot("native_hud_tournament");

    widget.ToggleCartAndDuelora(false, false);
    ASSERT_TRUE(RunUntil([&] { return Views().IsShown("hud_split_cart_button_widget"); }));
    EXPECT_FALSE(Views().IsShown("hud_duelora_widget"));
}

// While the cart button folds away its buttons take touches only where the fold still draws them: a touch on the
// folded edge reaches nothing, and the tournament widget takes the place's touches once it is drawn there.
TEST_F(HudWidgetTest, TouchesInTheFlippingPlaceGoToWhatIsDrawnThere) {
    HudWidget& widget = LoadNativeHud();
    ASSERT_TRUE(RunUntil([&] { return Views().IsShown("hud_split_cart_button_widget"); }));
    Frames(10);
    const std::vector<std::string> buttons = Views().GetShownButtons();
    // Takes whichever cart button is showing, because a sale splits the cart into other buttons
    // than the single one.
    const auto cart =
        std::find_if(buttons.begin(), buttons.end(), [](const std::string& id) { return id.starts_with("sw_"); });
    ASSERT_NE(cart, buttons.end());
    const EnginePoint centre = *Views().FindItem(*cart);
    const float half = Item(*cart, "hud_split_cart_button_widget").box.h / 2.0F;
    // Four fifths of the way from the centre to the upper edge: on a button 50 pixels high, 20 of
    // the 25 above the centre. That is inside the full button but outside it once the fold has
    // narrowed it.
    const EnginePoint nearTop{centre.x, centre.y - half * 0.8F};
    EXPECT_TRUE(Views().WantsTouchAt(nearTop));

    widget.ToggleCartAndDuelora(true, false);
    // Caught in mid-fold: the cart's view is still shown, but drawn too low to reach nearTop,
    // while its centre still takes touches.
    Frames(4);
    EXPECT_TRUE(Views().IsShown("hud_split_cart_button_widget"));
    EXPECT_FALSE(Views().WantsTouchAt(nearTop));
    EXPECT_TRUE(Views().WantsTouchAt(centre));

    ASSERT_TRUE(RunUntil([&] { return Views().IsShown("hud_duelora_widget"); }));
    // Gives the tournament widget time to unfold as far as nearTop, which is touched next.
    Frames(10);
    EXPECT_FALSE(Views().IsShown("hud_split_cart_button_widget"));
    Views().HandleTouch(host::TouchPhase::Began, nearTop);
    Views().HandleTouch(host::TouchPhase::Ended, nearTop);
    EXPECT_EQ(Delegate().CountEvents("Duelora"), 1);
    // The cart may not hear the touch under either name, whether it would have reported a purchase
    // or a sale.
    EXPECT_EQ(Delegate().CountEvents("Buy") + Delegate().CountEvents("Sale"), 0);
}

// Before a tournament its widget shows its title, STARTS IN and the time to the start, one above the other.
TEST_F(HudWidgetTest, TheTournamentWidgetsTitleCaptionAndTimerLieApart) {
    LoadNativeHud();
    const char* const rows[] = {"tw_title", "tw_starts_in", "tw_timer"};
    // Compares neighbours only, so three rows give two checks. The bound is written as upper + 1
    // to keep the lower index inside the array.
    for (std::size_t upper = 0; upper + 1 < std::size(rows); ++upper) {
        const host::NativeViews::Box above = Item(rows[upper], "hud_duelora_widget").box;
        const host::NativeViews::Box below = Item(rows[upper + 1], "hud_duelora_widget").box;
        EXPECT_LE(above.y + above.h, below.y) << rows[upper] << " reaches into " << rows[upper + 1];
    }
}

TEST_F(HudWidgetTest, TheHudMessageBoxShowsOnceAtATimeAndLeavesTheHudInPlaceAsItGoes) {
    LoadNativeHud();
    hud->ShowHudMessageBox("Free coins in 5 minutes");
    EXPECT_EQ(TWGame::GetTournamentManager()->getCurrentMessageBubbleType(), HudMsgBubble);
    EXPECT_EQ(Item("hud_message", "Hud_MessageBubble").text, "Free coins in 5 minutes");
    EXPECT_TRUE(Item("Arrow_Top_Center", "Hud_MessageBubble").visible);
    // A message that comes while another is showing is dropped: the first text stays, and after
    // hiding it is "Again" that appears, not this one.
    hud->ShowHudMessageBox("Another");
    EXPECT_EQ(Item("hud_message", "Hud_MessageBubble").text, "Free coins in 5 minutes");

    hud->HideHudMessageBox();
    // The type has to fall back to none, or the next message would be taken for a second one and
    // dropped.
    EXPECT_EQ(TWGame::GetTournamentManager()->getCurrentMessageBubbleType(), NoMessageBubble);
    EXPECT_EQ(Views().FindView("Hud_MessageBubble"), nullptr);
    EXPECT_TRUE(Views().IsShown(kWidgetHudView));
    hud->ShowHudMessageBox("Again");
    EXPECT_EQ(Item("hud_message", "Hud_MessageBubble").text, "Again");
}

/// The app's own HUD in the main lobby, with its tournament widget beside the coins.
class HudMessageBoxTest : public test::AppGameTest {
protected:
    void SetUp() override {
        AppGameTest::SetUp();
        ASSERT_TRUE(RunUntilScreen("main_lobby"));
        Play("dismiss");
    }
};

TEST_F(HudMessageBoxTest, HangsUnderTheTournamentWidgetClearOfTheCoins) {
    TWGenericHud& hud = *whitelabel::GenericHud();
    const auto* tournament = hud.GetLayoutObjectByName<velisto::TWWidgetView>("DueloraWidget");
    const velisto::VLSBasicObject* coins = hud.GetLayoutObjectByName("CoinFrame");
    ASSERT_TRUE(tournament && coins);
    hud.ShowHudMessageBox("Next tournament: 4 PM");
    const host::NativeViews::View* box = Host().Find<host::NativeViews>()->FindView("Hud_MessageBubble");
    ASSERT_NE(box, nullptr);

    // The native box in world points: its middle, and its top edge counted upward.
    const float factor = NativeScaleFactor();
    // Native boxes are in pixels with y counted down from the top, world points count y up from
    // the bottom. With a factor of 2 and a screen 640 high, a box at y 100 has its top at 640 - 50
    // = 590.
    const float middle = (static_cast<float>(box->box.x) + static_cast<float>(box->box.w) / 2) / factor;
    const float top =
        static_cast<float>(velisto::EngineUtils::GetInstance()->screenHeight) - static_cast<float>(box->box.y) / factor;
    // The widget's own origin in world points, its lower left corner. The box's middle has to lie
    // within the widget's width and its top has to meet this height.
    const EnginePoint slot = tournament->ToWorld(EnginePoint{});
    EXPECT_GT(middle, slot.x);
    EXPECT_LT(middle, slot.x + static_cast<float>(tournament->width));
    EXPECT_NEAR(top, slot.y, 1.0F);
    EXPECT_GT(middle, coins->GetCenterX() + coins->GetWidth() / 2);
}

TEST_F(HudWidgetTest, ThePortraitHudNamesItsItemsSoAndNeverFlips) {
    hud->LoadNativeHUD(true, false);
    HudWidget& widget = *hud->GetNativeHud();
    EXPECT_EQ(widget.GetViewId(), "HudView_portrait");
    widget.UpdateHudLabel("PrimaryCurrency", "2,000", 1);
    EXPECT_EQ(Item("hud_primary_currency_portrait", "HudView_portrait").text, "2,000");
    // Forgets the calls made while the HUD loaded, so the empty list below speaks of the toggle
    // alone.
    Java().ForgetCalls();
    widget.ToggleCartAndDuelora(true, true);
    EXPECT_TRUE(Java().CallsTo("NUIBPlayScaleAnimation").empty());
    widget.TriggerButtonClick("hud_back_button_portrait");
    EXPECT_EQ(Delegate().CountEvents("BackButton"), 1);

    // The landscape HUD is made anew after the widgets are destroyed.
    hud->HideWebGameHUD(true);
    EXPECT_EQ(Views().FindView("HudView_portrait"), nullptr);
    hud->LoadNativeHUD(false, false);
    EXPECT_EQ(hud->GetNativeHud()->GetViewId(), kWidgetHudView);
}

TEST_F(HudWidgetTest, SalesPausedOnTheHudLeaveOnlyTheBuyCoinsButtonWhichOpensTheCart) {
    // Set before the HUD is loaded, so the cart button already comes up without its sale half.
    hud->setIsSaleFromHUDPaused(true);
    LoadNativeHud();
    const char* const view = "hud_split_cart_button_widget";
    EXPECT_FALSE(Item("sw_sale_button", view).visible);
    EXPECT_FALSE(Item("sw_buy_button", view).visible);
    EXPECT_TRUE(Item("sw_buy_coins_button", view).visible);
    // The tap goes in through the bridge with its view's id, as the button lies in the cart
    // widget's view and not in the HUD's own.
    TWNativeUIBridge::getInstance()->TriggerButtonClick("sw_buy_coins_button", view);
    EXPECT_EQ(Delegate().CountEvents("Buy"), 1);
}

TEST_F(HudWidgetTest, EachRefreshOfTheHudSplitsTheCartButtonForASaleAndJoinsItWhenTheSaleIsGone) {
    const char* const view = "hud_split_cart_button_widget";
    // The cart has two looks that exclude each other: the sale and buy buttons together, or the
    // one buy-coins button.
    const auto shows = [&](bool sale) {
        EXPECT_EQ(Item("sw_sale_button", view).visible, sale);
        EXPECT_EQ(Item("sw_buy_button", view).visible, sale);
        EXPECT_EQ(Item("sw_buy_coins_button", view).visible, !sale);
    };
    TWSalesManager& sales = *TWSalesManager::GetInstance();
    // The player's own sales are put aside: the cart's sale stands for any sale on.
    const Ref<EngineDictionary> tagged = sales.getTaggedSales();
    // An empty dictionary leaves the cart type set below as the only thing that can turn the sale
    // on or off.
    sales.setTaggedSales(EngineDictionary::Create());
    sales.setSaleCartType("");
    LoadNativeHud();
    shows(false);

    sales.setSaleCartType("coin_sale");
    hud->RefreshHUD(false);
    shows(true);
    // Paused on the HUD, the sale keeps to the store.
    hud->setIsSaleFromHUDPaused(true);
    hud->RefreshHUD(false);
    shows(false);
    hud->setIsSaleFromHUDPaused(false);
    hud->RefreshHUD(false);
    shows(true);

    // Bought up or ended: the next refresh, as when the machine shows again, leaves the one buy-coins button.
    sales.setSaleCartType("");
    hud->RefreshHUD(false);
    shows(false);
    // The sale now begins while the native HUD is away, so the HUD that is loaded next has to take
    // it up at its refresh.
    hud->HideWebGameHUD(false);
    sales.setSaleCartType("coin_sale");
    LoadNativeHud();
    hud->RefreshHUD(false);
    shows(true);
    // The sales manager is shared with later tests, so the cart's sale is cleared and the player's
    // tagged sales are put back.
    sales.setSaleCartType("");
    sales.setTaggedSales(tagged);
}

struct CollectionRecorder : TWGenericHudCollectionAnimDelegate {
    // Keeps each report in order, so a flight that reported twice would show up as an extra entry.
    void CollectionAnimCompleted(std::string currency) override { currencies.push_back(std::move(currency)); }
    std::vector<std::string> currencies;
};

TEST_F(HudWidgetTest, ACoinFlightTellsItsDelegateWhenTheCoinsHaveLanded) {
    CollectionRecorder recorder;
    hud->CollectCoinsFrom(EnginePoint{60, 30}, &recorder);
    // One update is too short for the coins to land; a report at this point would mean that the
    // flight was skipped.
    Updates(1);
    EXPECT_TRUE(recorder.currencies.empty());
    // The condition itself steps the HUD each time it is asked, then looks whether the report has
    // come.
    ASSERT_TRUE(RunUntil([&] {
        Updates(1);
        return !recorder.currencies.empty();
    }));
    EXPECT_THAT(recorder.currencies, ElementsAre("coins"));

    // In portrait no coins fly, and the delegate hears at the next update.
    velisto::EngineUtils::GetInstance()->setGameInPortraitMode(true);
    hud->CollectCoinsFrom(EnginePoint{60, 30}, &recorder);
    Updates(1);
    velisto::EngineUtils::GetInstance()->setGameInPortraitMode(false);
    EXPECT_THAT(recorder.currencies, ElementsAre("coins", "coins"));
}

TEST_F(HudWidgetTest, TheTournamentWidgetFlipsTheSharedPlaceOnceEachIntervalHasRunOut) {
    HudWidget& widget = LoadNativeHud();
    auto* tournament = widget.GetWidget<HudDueloraWidget>("HudDueloraWidget");
    ASSERT_NE(tournament, nullptr);
    Frames(30);
    // A flip starts with a scale animation, so the number of these calls since ForgetCalls tells
    // whether the place has turned.
    const auto folds = [this] { return Java().CallsTo("NUIBPlayScaleAnimation").size(); };
    Java().ForgetCalls();
    // Without a tournament configuration the interval is 5 seconds, and the first call begins it.
    tournament->ToggleCartAndTournament();
    EXPECT_EQ(folds(), 0U);
    // 4 of the 5 seconds are not enough. The one second added next makes exactly 5, and that
    // already flips: the interval has to be reached, not passed.
    engine::Clock::Advance(std::chrono::seconds(4));
    tournament->ToggleCartAndTournament();
    EXPECT_EQ(folds(), 0U);
    engine::Clock::Advance(std::chrono::seconds(1));
    tournament->ToggleCartAndTournament();
    EXPECT_EQ(folds(), 1U);
    EXPECT_TRUE(tournament->getShowingTournament());
    EXPECT_EQ(Java().CallsTo("NUIBPlayScaleAnimation").at(0).Text(1), "hud_split_cart_button_widget");
    // The flip begins the next interval, which therefore stands at its full length again.
    EXPECT_EQ(tournament->GetRemainingTime(), 5);
}

TEST_F(HudWidgetTest, PresentedBubblesHaveViewsOfTheirOwnAndGoWhenTheirUpdatesRunOut) {
    RecordingOwner owner;
    HudMessageBubbleWidget* first = Present({"One"}, 1, &owner);
    HudMessageBubbleWidget* second = Present({"Two"}, 0, &owner);
    ASSERT_TRUE(first && second);
    const std::string firstView = first->GetViewId();
    // Searching backwards from position 0 can match only at the start, so this asks whether the id
    // begins with the prefix.
    EXPECT_EQ(firstView.rfind("NativeMessageBubbleWidget", 0), 0U);
    // The prefix is 25 characters long and a running number follows it. The second bubble's is one
    // higher, which keeps the two views apart.
    EXPECT_EQ(std::stoll(second->GetViewId().substr(25)), std::stoll(firstView.substr(25)) + 1);
    EXPECT_EQ(Item("hud_message", firstView).text, "One");
    EXPECT_TRUE(Item("Arrow_Top_Center", firstView).visible);
    EXPECT_FALSE(Item("Arrow_Right_Center", firstView).visible);

    // A duration of 1 is used up by the first update. The owner is told while the bubble still has
    // its view id, and the view is gone afterwards.
    first->UpdateWidgets();
    EXPECT_THAT(owner.removed, ElementsAre(first));
    EXPECT_EQ(owner.viewIdAtRemoval, firstView);
    EXPECT_EQ(Views().FindView(firstView), nullptr);
    // With a duration of 0 no number of updates removes the bubble; it goes only when
    // RemoveMessageBubble is called, which tells the owner as well.
    for (int update = 0; update < 500; ++update) second->UpdateWidgets();
    EXPECT_EQ(owner.removed.size(), 1U);
    second->RemoveMessageBubble();
    EXPECT_EQ(owner.removed.size(), 2U);
    // A type that is not known gives null and not a bubble with a default look.
    EXPECT_EQ(dynamic_cast<HudMessageBubbleWidget*>(HudMessageBubbleWidget::PresentBubble(
                  "OtherType", "", {}, 0, 0, 0, 0, 1, nullptr, 3, false, true, -1, false)),
              nullptr);
}

TEST_F(HudWidgetTest, TheProgressPanelSlidesInAndItsCountdownFallsTwiceAnUpdate) {
    TWSideMenuManager& menu = *TWGame::GetSideMenuManager();
    menu.InitialiseSideMenu({velisto::SideMenuDailyChallenge});
    menu.CreateSideMenu(false, true);
    HudMessageBubbleWidget& panel = *menu.GetCurrentProgressBubble();
    Frames(2);
    // The goal is passed before the count reached, so "10" and "3" read as 3/10 on the meter.
    menu.ShowSideMenuProgress("Spin 10 times", true, "10", "3", 0.3F);
    EXPECT_EQ(Item("ProgressMeterText", "SMProgressBarWidget").text, "3/10");
    EXPECT_EQ(Item("ProgressMsg", "SMProgressBarWidget").text, "Spin 10 times");
    EXPECT_TRUE(panel.IsProgressShown());
    // Pins the exact length: the panel is still there after 120 updates and gone with the 121st.
    Updates(120);
    EXPECT_TRUE(panel.IsProgressShown());
    Updates(1);
    EXPECT_FALSE(panel.IsProgressShown());

    // Without a meter the message goes to another item, and the 3/10 of the earlier call has to be
    // cleared, as the panel is used again and not made anew.
    menu.ShowSideMenuProgress("Come back tomorrow", false, "", "", 0);
    EXPECT_FALSE(Item("ProgressMeter", "SMProgressBarWidget").visible);
    EXPECT_EQ(Item("QuestCompleteText", "SMProgressBarWidget").text, "Come back tomorrow");
    EXPECT_EQ(Item("ProgressMeterText", "SMProgressBarWidget").text, "");
}

} // namespace
