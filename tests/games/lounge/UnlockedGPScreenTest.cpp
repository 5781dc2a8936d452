#include "games/lounge/UnlockedGPScreen.h"

#include "display/screens/VLSScreenManager.h"
#include "server/DevServer.h"
#include "server/World.h"
#include "tests/support/RevealTest.h"
#include "ui/popups/TWPopupManager.h"
#include "ui/popups/TWPopupScreen.h"
#include "ui/widgets/TWButton.h"

namespace tarnwick {
namespace {

/// The lounge's reveal, from its curtain's end, with a popup asked for while its first card is up.
class LoungeRevealTest : public test::RevealTest {
protected:
    [[nodiscard]] bool Shown() const { return IsShown(waiting.Get()); }

    /// Plays the cards up to the go-to-lounge card and checks that the popup waited all along.
    GoToGPPopup* RevealUpToTheInvitation() {
        Game().HandleEvent("CurtainRaiser:GPSurfacing");
        if (!RunUntil([] { return Top<UnlockedGPScreen>() != nullptr; })) return nullptr;
        TWPopupManager::GetInstance()->AddPopup(waiting.Get());
        Frames(30);
        EXPECT_FALSE(Shown());
        if (!RunUntil([] { return Top<GPPickBonusScreen>() != nullptr; })) return nullptr;
        EXPECT_FALSE(Shown());
        if (!RunUntil([] { return Top<GoToGPPopup>() != nullptr; })) return nullptr;
        return Top<GoToGPPopup>();
    }

    /// The button of the last card, once it has woken; the popup still waits then.
    TWButton* Awake(TWButton* found) {
        if (!found || !RunUntil([&] { return !found->IsDisabled(); })) return nullptr;
        Frames(60);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Exits(), 0);
        return found;
    }

    /// The back key, as the player's phone sends it to the card on top.
    void PressBack() {
        velisto::VLSScreenManager::GetInstance()->HandleBackButton();
        Frames(2);
    }

    Ref<TWPopupScreen> waiting = MakeRef<TWPopupScreen>(false);
};

TEST_F(LoungeRevealTest, APopupAskedForDuringTheRevealWaitsUntilItsLastCardIsClosed) {
    GoToGPPopup* invitation = RevealUpToTheInvitation();
    ASSERT_NE(invitation, nullptr);
    ASSERT_NE(Awake(invitation->GetButtonByName("CloseBtn")), nullptr);

    // Just outside the button's drawn box, inside its touch margins.
    TapBeside("CloseBtn");
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
    EXPECT_EQ(Exits(), 1);
}

// A reveal card answers the back key with nothing: its close button, shown and awake, is the way out.
TEST_F(LoungeRevealTest, TheBackKeyLeavesTheInvitationUp) {
    GoToGPPopup* invitation = RevealUpToTheInvitation();
    ASSERT_NE(invitation, nullptr);
    ASSERT_NE(Awake(invitation->GetButtonByName("CloseBtn")), nullptr);

    PressBack();
    Frames(30);
    EXPECT_EQ(Top<GoToGPPopup>(), invitation);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Exits(), 0);
}

// The way into the lounge says nothing of the reveal's end, but the screen change that takes the card away takes the
// placeholder too: the lounge's own popups must not wait behind it.
TEST_F(LoungeRevealTest, GoingToTheLoungeFromTheLastCardLetsThePopupsOnWithoutEndingTheReveal) {
    GoToGPPopup* invitation = RevealUpToTheInvitation();
    ASSERT_NE(invitation, nullptr);
    TWButton* takeMe = Awake(invitation->GetButtonByName("TakeMeBtn"));
    ASSERT_NE(takeMe, nullptr);

    takeMe->ProcessButton();
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
    EXPECT_EQ(Exits(), 0);
}

/// The same reveal for a themed lounge, whose announcement follows the invitation as the last card.
class ThemedLoungeRevealTest : public LoungeRevealTest {
protected:
    void SetUp() override {
        Server().WithWorld([](server::World& world) {
            world.data.Sheets()["goldParlorDefaults"][0]["enableLoungeCustomSurfacingScreen"] = true;
        });
        LoungeRevealTest::SetUp();
    }

    /// Plays up to the announcement: the invitation shows no button and times out into it without ending the reveal.
    RevivadUnlockScreen* RevealUpToTheAnnouncement() {
        GoToGPPopup* invitation = RevealUpToTheInvitation();
        if (!invitation) return nullptr;
        for (const char* name : {"TakeMeBtn", "CloseBtn"}) {
            const TWButton* button = invitation->GetButtonByName(name);
            EXPECT_TRUE(button && !button->IsVisible()) << name;
        }
        if (!RunUntil([] { return Top<RevivadUnlockScreen>() != nullptr; })) return nullptr;
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Exits(), 0);
        return Top<RevivadUnlockScreen>();
    }
};

TEST_F(ThemedLoungeRevealTest, TheAnnouncementsCloseEndsTheRevealAndLetsThePopupOn) {
    RevivadUnlockScreen* announcement = RevealUpToTheAnnouncement();
    ASSERT_NE(announcement, nullptr);
    ASSERT_NE(Awake(announcement->GetButtonByName("CloseBtn")), nullptr);

    TapBeside("CloseBtn");
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
    EXPECT_EQ(Exits(), 1);
}

// The invitation before it shows no close button and leads on by itself; the announcement waits for its close button.
// The back key leaves each of them be.
TEST_F(ThemedLoungeRevealTest, TheBackKeyLeavesEveryCardUp) {
    GoToGPPopup* invitation = RevealUpToTheInvitation();
    ASSERT_NE(invitation, nullptr);
    Frames(60);
    PressBack();
    EXPECT_EQ(Exits(), 0);
    ASSERT_TRUE(RunUntil([] { return Top<RevivadUnlockScreen>() != nullptr; }));
    ASSERT_NE(Awake(Top<RevivadUnlockScreen>()->GetButtonByName("CloseBtn")), nullptr);

    PressBack();
    Frames(30);
    EXPECT_NE(Top<RevivadUnlockScreen>(), nullptr);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Exits(), 0);
}

TEST_F(ThemedLoungeRevealTest, TheAnnouncementsWayIntoTheLoungeLetsThePopupOnWithoutEndingTheReveal) {
    RevivadUnlockScreen* announcement = RevealUpToTheAnnouncement();
    ASSERT_NE(announcement, nullptr);
    TWButton* takeMe = Awake(announcement->GetButtonByName("TakeMeBtn"));
    ASSERT_NE(takeMe, nullptr);

    takeMe->ProcessButton();
    EXPECT_TRUE(RunUntil([this] { return Shown(); }));
    EXPECT_EQ(Exits(), 0);
}

} // namespace
} // namespace tarnwick
