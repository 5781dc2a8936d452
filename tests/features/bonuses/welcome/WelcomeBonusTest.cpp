/*
 * Runs the welcome bonus against the development server and then its coin trail and bouncing
 * objects on their own. The payment tests compare two ways to be paid: the server raises its own
 * balance, or the app credits the coins through the casino mock. Faults are set on the server
 * before the popup starts, and the number of requests shows how often it tried. The trail and
 * bouncer tests drive the animations step by step, without a popup.
 */
#include "features/bonuses/welcome/WelcomeBonus.h"

#include "features/bonuses/welcome/WelcomeBonusEffects.h"
#include "server/DevServer.h"
#include "tests/support/NotificationCounter.h"
#include "tests/support/UtilityTest.h"
#include "ui/popups/TWPopupManager.h"

using namespace whitelabel;
using server::Fault;
using testing::_;

namespace {

constexpr char kCollectMethod[] = "User.collectWelcomeBonusV1";
constexpr std::int64_t kBonus = 100000;

class WelcomeBonusTest : public test::UtilityTest {
protected:
    /// Runs the popup to its end, and returns whether it closed.
    bool PlayToTheEnd() {
        const Ref<WelcomeBonus> popup = MakeRef<WelcomeBonus>(false, "", 1);
        tarnwick::TWPopupManager::GetInstance()->AddPopup(popup);
        Frames(250);
        Shot("WelcomeBonus");
        // The back button is pressed while the popup plays; the tests still expect the full
        // payment and a close.
        popup->HandleBackButton();
        return RunUntil([] { return tarnwick::TWPopupManager::GetInstance()->PollIdleStatus(); });
    }
};

TEST_F(WelcomeBonusTest, ANewPlayerIsPaidOnceByTheServerAndThePopupCloses) {
    // When the server pays, the app must not credit the coins as well, or the player would have
    // them twice.
    EXPECT_CALL(casino, AddPrimaryCurrency(_)).Times(0);
    const std::int64_t coins = Server().GetCoins();
    test::NotificationCounter reveals(WelcomeBonus::kStartRevealAnimation);

    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(Server().CountRequests(kCollectMethod), 1);
    EXPECT_EQ(Server().GetCoins(), coins + kBonus);
    Frames(2);
    EXPECT_EQ(reveals.count, 1);
}

TEST_F(WelcomeBonusTest, WithTheServerDownTheThirdFailureCreditsTheBonusHereOnce) {
    // The three faults use up three requests. The third failure makes the app credit the bonus
    // itself, and no fourth request may follow.
    Server().AddFault(Fault::Fail, kCollectMethod, 3);
    EXPECT_CALL(casino, AddPrimaryCurrency(kBonus)).Times(1);
    const std::int64_t coins = Server().GetCoins();

    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(Server().CountRequests(kCollectMethod), 3);
    // Booked by the save that follows.
    EXPECT_TRUE(RunUntil([&] { return Server().GetCoins() == coins + kBonus; }));
}

TEST_F(WelcomeBonusTest, ASecondFailureThenASuccessIsPaidByTheServer) {
    // Requests one and two fail and the third finds no fault left, so the server pays and the
    // count is again three. Only the payer differs from the case with three faults.
    Server().AddFault(Fault::Fail, kCollectMethod, 2);
    EXPECT_CALL(casino, AddPrimaryCurrency(_)).Times(0);
    const std::int64_t coins = Server().GetCoins();

    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_EQ(Server().CountRequests(kCollectMethod), 3);
    EXPECT_EQ(Server().GetCoins(), coins + kBonus);
}

/// Counts the trail's announcements.
class TrailTest : public test::UtilityTest {
protected:
    int RunTrail(WelcomeBonus::TrailTracer& trail, int frames) {
        // The counter must exist before the animation starts, or an early announcement would be
        // missed.
        test::NotificationCounter finished(WelcomeBonus::TrailTracer::kFinished);
        trail.PlayAnimation();
        // The loop ends when the trail stops playing or after the given number of frames, so a
        // trail that never lands fails the test instead of hanging it.
        for (int frame = 0; frame < frames && trail.IsPlaying(); ++frame) {
            trail.Update();
            Frames(1);
        }
        Frames(2);
        return finished.count;
    }
};

TEST_F(TrailTest, EveryCoinLandsAndTheTrailSaysSoOnce) {
    // The targets include the origin, points below zero and one far to the right, so that coins
    // must land whatever way they fly.
    const EnginePoint targets[] = {{284, 300}, {0, 0}, {10, -80}, {10, -200}, {1500, 12}};
    for (const EnginePoint target : targets) {
        WelcomeBonus::TrailTracer trail;
        trail.setMinParticles(22);
        trail.setVelocity(8);
        trail.setMinScale(0.5f);
        trail.setMaxScale(1.5f);
        trail.setEndPos(target);
        // The settings come first, as the coins are made here: a minimum of 22 gives 22 coins,
        // numbered from 0 to 21.
        trail.InitialiseSystem();
        ASSERT_EQ(trail.GetCoins().size(), 22u);
        EXPECT_EQ(trail.GetCoins().back()->getName(), "CoinParticle21");
        EXPECT_FLOAT_EQ(trail.GetCoins()[3]->GetCenterX(), 640);

        EXPECT_EQ(RunTrail(trail, 2000), 1) << target.x << ", " << target.y;
        EXPECT_EQ(trail.getLiveParticles(), 0) << target.x << ", " << target.y;
    }
}

TEST_F(TrailTest, BouncersSettleAtTheirOwnSize) {
    for (const auto style : {WelcomeBonus::Bouncer::Style::Letter, WelcomeBonus::Bouncer::Style::Title}) {
        // The object is declared before the bouncer that gets a plain pointer to it, so it is
        // destroyed after the bouncer.
        const auto owned = velisto::MakeOwned<velisto::VLSBasicObject>();
        velisto::VLSBasicObject& object = *owned;
        object.SetVisible(false);
        const auto bouncer = MakeRef<WelcomeBonus::Bouncer>(style);
        bouncer->SetObject(&object);
        bouncer->BounceUpdate(0.05f);
        EXPECT_TRUE(object.IsVisible());
        EXPECT_FLOAT_EQ(object.GetScaleFromCenter(), 4.0f);
        // The first update was at 0.05, where the object appears at four times its size. Steps 2
        // to 20 go on from 0.1 to 1.0, where it must be back at its own size.
        for (int step = 2; step <= 20; ++step) bouncer->BounceUpdate(static_cast<float>(step) / 20);
        EXPECT_FLOAT_EQ(object.GetScaleFromCenter(), 1.0f);
        EXPECT_EQ(object.GetFrame(), 0);
        if (style == WelcomeBonus::Bouncer::Style::Title) EXPECT_FLOAT_EQ(object.GetAlpha(), 1.0f);
    }
}

} // namespace
