/*
 * Plays the cards that reveal the loyalty mall up to the invitation, follows both ways out of it,
 * and reads painted frames of the invitation at several sizes. The reveal tests run frames until
 * the expected card is on top, then fetch its buttons by name and use them only while that card is
 * up. The looks test adds the invitation straight to the screen manager and samples pixels across
 * its window while the card grows and afterwards.
 */
#include "features/loyalty/UnlockedLoyaltyMallScreen.h"

#include "display/screens/DisplayInspector.h"
#include "display/screens/VLSScreenManager.h"
#include "features/loyalty/LMDummyScreen.h"
#include "features/loyalty/LoyaltyMallWebViewScreen.h"
#include "host/Cairo.h"
#include "tests/support/HostTest.h"
#include "tests/support/RevealTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/ScreenArea.h"
#include "ui/widgets/TWButton.h"

#include <set>

namespace tarnwick {
namespace {

using MallRevealTest = test::RevealTest;

TEST_F(MallRevealTest, TheCardsTimeOutIntoAnInvitationWhoseButtonsWakeOnlyAfterTheScroll) {
    UnlockedLoyaltyMallScreen::Show();
    Frames(2);
    ASSERT_NE(Top<UnlockedLoyaltyMallScreen>(), nullptr);
    // 210 updates of stay and 15 of shrinking, then the next card.
    ASSERT_TRUE(RunUntil([] { return Top<BuyCoinsToEarnScreen>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Top<TakeMeToTheMallScreen>() != nullptr; }));
    TWButton* takeMe = Top<TakeMeToTheMallScreen>()->GetButtonByName("TakeMeBtn");
    ASSERT_NE(takeMe, nullptr);
    // After 60 frames the scroll is still under way and the button has to be asleep. Checking this
    // first gives the wait below its meaning, as a button awake from the start would pass that one
    // at once.
    Frames(60);
    EXPECT_TRUE(takeMe->IsDisabled());
    ASSERT_TRUE(RunUntil([&] { return !takeMe->IsDisabled(); }));
    EXPECT_EQ(Exits(), 0);

    // Runs the button's action directly, without a tap on the screen.
    takeMe->ProcessButton();
    Frames(2);
    EXPECT_EQ(Exits(), 1);
    // The black screen stands for 50 frames, then opens the mall.
    ASSERT_TRUE(RunUntil([] { return Top<LMDummyScreen>() != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Top<LoyaltyMallWebViewScreen>() != nullptr; }));
}

TEST_F(MallRevealTest, APopupAskedForDuringTheRevealWaitsUntilItsLastCardIsClosed) {
    // This reference keeps the popup alive for the whole test, because the manager is handed only
    // a bare pointer.
    const Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
    const auto shown = [&waiting] { return IsShown(waiting.Get()); };
    // Here the reveal starts from the game event, not from Show() as in the test above.
    Game().HandleEvent("CurtainRaiser:LMUnlock");
    Frames(2);
    // Asked for only after two frames, when the reveal is already running; asked earlier, the
    // popup could come up before the first card.
    TWPopupManager::GetInstance()->AddPopup(waiting.Get());
    ASSERT_TRUE(RunUntil([] { return Top<BuyCoinsToEarnScreen>() != nullptr; }));
    EXPECT_FALSE(shown());
    ASSERT_TRUE(RunUntil([] { return Top<TakeMeToTheMallScreen>() != nullptr; }));
    TWButton* close = Top<TakeMeToTheMallScreen>()->GetButtonByName("CloseBtn");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !close->IsDisabled(); }));
    // Checked again now that the buttons are awake: the popup waits for the card to close, not
    // merely for the reveal to play out.
    EXPECT_FALSE(shown());

    close->ProcessButton();
    EXPECT_TRUE(RunUntil(shown));
    EXPECT_EQ(Exits(), 1);
}

// A reveal card answers the back key with nothing, before its buttons wake and after: its close button is the way out.
TEST_F(MallRevealTest, TheBackKeyLeavesTheInvitationUpAndItsCloseButtonLeadsOut) {
    const Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
    const auto pressBack = [this] {
        velisto::VLSScreenManager::GetInstance()->HandleBackButton();
        Frames(2);
    };
    Game().HandleEvent("CurtainRaiser:LMUnlock");
    Frames(2);
    TWPopupManager::GetInstance()->AddPopup(waiting.Get());
    ASSERT_TRUE(RunUntil([] { return Top<TakeMeToTheMallScreen>() != nullptr; }));
    TWButton* close = Top<TakeMeToTheMallScreen>()->GetButtonByName("CloseBtn");
    ASSERT_NE(close, nullptr);
    // This press comes while the buttons still sleep; the second comes after they wake.
    pressBack();
    EXPECT_NE(Top<TakeMeToTheMallScreen>(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return !close->IsDisabled(); }));

    pressBack();
    // Gives a card that had wrongly begun to close the time to disappear before it is looked for.
    Frames(30);
    EXPECT_NE(Top<TakeMeToTheMallScreen>(), nullptr);
    EXPECT_FALSE(IsShown(waiting.Get()));
    EXPECT_EQ(Exits(), 0);

    close->ProcessButton();
    EXPECT_TRUE(RunUntil([&] { return IsShown(waiting.Get()); }));
    EXPECT_EQ(Top<TakeMeToTheMallScreen>(), nullptr);
    EXPECT_EQ(Exits(), 1);
}

/// The invitation in the real app at each size of frame, its frames read back as the player sees them.
class MallInvitationLooksTest : public test::HostTest, public testing::WithParamInterface<host::FrameSize> {
protected:
    // The parameter is the frame size the host is made with, so the whole app runs at that size.
    MallInvitationLooksTest() : HostTest(GetParam()) {}

    /// 0xRRGGBB that the frame shows at a point of the screen, drawn scaled about the screen's centre.
    unsigned ShownAt(const host::CairoSurface& image, EnginePoint point, float scale) {
        // The offset from the centre is scaled first and then turned into frame pixels. At scale
        // 0.5, a point 40 to the right of the centre is read 20 to the right of it, where the
        // half-grown card draws it.
        const EnginePoint centre = velisto::DesignArea().Center();
        const EnginePoint pixel = velisto::DisplayInspector::ToFrame(centre + (point - centre) * scale);
        // Rows are found by the stride, which Cairo may make wider than four bytes times the
        // width. The mask then drops the top byte and leaves red, green and blue.
        const unsigned char* row = cairo_image_surface_get_data(image.get()) +
                                   static_cast<int>(pixel.y) * cairo_image_surface_get_stride(image.get());
        return *reinterpret_cast<const std::uint32_t*>(row + static_cast<int>(pixel.x) * 4) & 0xFFFFFF;
    }
};

// The strip of the mall's goods scrolls by only once the invitation has grown; while it grows its window shows the
// strip where it starts, never the window's empty cream.
TEST_P(MallInvitationLooksTest, ItsWindowShowsTheGoldStripFromTheFirstFrameToTheLast) {
    Host().Launch();
    Play("wait screen main_lobby\ndismiss");
    const auto invitation = MakeRef<TakeMeToTheMallScreen>();
    velisto::VLSScreenManager::GetInstance()->AddScreen(invitation);
    // Looked up once, before the frames run; each look scales this centre by the tween counter of
    // its own frame.
    const std::optional<velisto::InspectedObject> window = velisto::DisplayInspector::Find("Window");
    ASSERT_TRUE(window);
    const std::set<int> kLooks = {1, 3, 8, 13, 25, 40, 49, 50, 51, 53, 90, 150, 250, 300};
    // A set is sorted, so its last element, 300, is the last frame. The frames between the looks
    // have to run as well, because the animation advances with them.
    for (int frame = 1; frame <= *kLooks.rbegin(); ++frame) {
        const bool looked = kLooks.contains(frame);
        Host().RunFrame(looked);
        if (!looked) continue;
        const host::FrameSize size = Host().GetFrameSize();
        const host::CairoSurface image = host::MakeOpaqueImage(size.width, size.height);
        Host().PaintEngineFrame(host::MakeCanvas(image).get());
        // Cairo may hold back drawing until a flush, so the pixels must not be read directly
        // before it.
        cairo_surface_flush(image.get());
        int cream = 0;
        int gold = 0;
        int looks = 0;
        // 31 places across at 3 heights make 93 looks, so at least 47 of them have to be gold.
        for (float across = -150; across <= 150; across += 10) {
            for (const float up : {-30.0f, 0.0f, 30.0f}) {
                const unsigned colour =
                    ShownAt(image, window->center + EnginePoint{across, up}, invitation->GetPopupTweenCounter());
                const int red = static_cast<int>(colour >> 16);
                const int green = static_cast<int>(colour >> 8 & 0xFF);
                const int blue = static_cast<int>(colour & 0xFF);
                // The window's inset, 0xF3D9A4, and the strip's gold, 0xEBB434 at its lightest.
                cream += std::abs(red - 0xF3) <= 8 && std::abs(green - 0xD9) <= 8 && std::abs(blue - 0xA4) <= 8;
                // The strip's 0xEBB434 has red 235 and blue 52 and counts as gold; the inset's
                // 0xF3D9A4 has red 243 but blue 164 and does not.
                gold += red > 180 && blue < 110;
                ++looks;
            }
        }
        EXPECT_EQ(cream, 0) << "frame " << frame;
        EXPECT_GT(gold, looks / 2) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MallInvitationLooksTest,
                         testing::Values(host::FrameSize{1136, 640}, host::FrameSize{1624, 750},
                                         host::FrameSize{1024, 768}, host::FrameSize{2400, 1080}),
                         [](const testing::TestParamInfo<host::FrameSize>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, hence a form like 1136x640.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace tarnwick
