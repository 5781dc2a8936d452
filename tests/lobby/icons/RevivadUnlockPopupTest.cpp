/*
 * Shows the popup through the popup fixture and checks its two star emitters, its looping
 * animation and what its button does to the popup queue.
 */
#include "lobby/icons/RevivadUnlockPopup.h"

#include "display/sprites/VLSParticleEmitter.h"
#include "tests/support/PopupTest.h"
#include "tests/support/QueuedEvents.h"
#include "ui/popups/TWPopupManager.h"

namespace {

using namespace tarnwick;
using LoungeReleasePopupTest = test::PopupTest;

TEST_F(LoungeReleasePopupTest, MakesAnEmitterForEachParticleEntryAndLoopsItsAnimation) {
    const auto popup = MakeRef<RevivadUnlockPopup>(false);
    Show(popup);
    const auto* first = popup->GetLayoutObjectByName<velisto::VLSParticleEmitter>("star_1");
    const auto* second = popup->GetLayoutObjectByName<velisto::VLSParticleEmitter>("star_2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Different positions show that the two names do not lead to emitters stacked on one spot.
    EXPECT_NE(first->GetX(), second->GetX());
    EXPECT_TRUE(IsShown("TakeMeBtn"));
    Shot("lounge_release_popup");

    Frames(200);
    EXPECT_NE(popup->getAnimationSequencer(), nullptr);
    EXPECT_TRUE(PopupStaysOpen()) << "the loop goes on";
}

TEST_F(LoungeReleasePopupTest, TakeMeClearsTheQueueBeforeTheLoungeLoads) {
    const auto popup = MakeRef<RevivadUnlockPopup>(false);
    Show(popup);
    // A second popup is added behind the shown one, so that the tap has something to clear from
    // the queue.
    TWPopupManager::GetInstance()->AddPopup(MakeRef<RevivadUnlockPopup>(false));
    Tap("TakeMeBtn");
    EXPECT_EQ(TWPopupManager::GetInstance()->GetPopupQueueSize(), 0);
}

} // namespace
