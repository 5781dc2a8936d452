/*
 * Steps particle emitters and animated sprites by hand or by frames and checks when they finish
 * and what they leave behind. Emitters are driven by direct calls to Update or Draw, while sprites
 * and screens advance with the test's frames. Completion is seen through counters, a mocked casino
 * or an owner that destroys its emitter when told of the end. Random numbers are seeded alike for
 * each test, so that counts of updates and frames can be compared exactly.
 */
#include "casino/TWCasinoManager.h"
#include "tests/support/MockCasino.h"
#include "tests/support/UiTest.h"
#include "ui/effects/CoinAndCardsEmitter.h"
#include "ui/effects/CoinCollectionEmitter.h"
#include "ui/effects/LoadingFireWork.h"
#include "ui/effects/LoadingScreenParticleEffect.h"
#include "ui/effects/StarTwinkleEffect.h"
#include "ui/effects/TWCustomAnimationEmitter.h"

namespace QuillonCasino {
namespace {

using namespace tarnwick;

class EffectsTest : public test::UiTest {
protected:
    // The fixture is built anew for each test, so the sequence of std::rand does not depend on
    // which tests ran before.
    EffectsTest() { std::srand(1); }

    // The condition is checked before the first frame, so the result is 0 if it holds already. A
    // condition that stays false gives 1000 instead of hanging.
    int FramesUntil(const std::function<bool()>& condition) {
        int frames = 0;
        for (; !condition() && frames < 1000; ++frames) Frames(1);
        return frames;
    }
};

TEST_F(EffectsTest, EveryCoinOfAFlightLandsOnTheCounterAndTheCasinoHearsOnce) {
    testing::NiceMock<test::MockCasino> casino;
    TWCasinoManager::GetInstance()->SetCasinoInterface(&casino);
    // Expects exactly one call. The nice mock keeps quiet about other methods, but a call of this
    // one with different arguments still fails the test.
    EXPECT_CALL(casino, TriggerMachineEvent("UPDATE_HUD_COINS", 30, 0));
    auto* emitter = stage->AddChild<CoinCollectionEmitter>(60, true, "CoinFallAnimation_00");
    emitter->SetPoints({400, 40}, {100, 300});
    emitter->StartEmitter(400, 40);

    int landed = 0;
    for (int update = 0; emitter->GetStatus() && update < 1000; ++update) {
        emitter->Update();
        for (const MagicEmitterElement* element : emitter->GetElements()) {
            // A coin counts in each update that finds it within 0.01 of the target, so one that
            // rested there for two updates would be counted twice.
            landed += std::hypot(element->GetCenterX() - 100, element->GetCenterY() - 300) < 0.01f;
        }
        if (update == 50) Shot("coin_flight");
    }
    EXPECT_EQ(landed, 75);
    EXPECT_FALSE(emitter->GetStatus());
}

TEST_F(EffectsTest, AnEmitterReplacesItsParticlesEvenWithoutASheetOrAStartVariance) {
    const auto emitter = MakeRef<MagicEmitter>("Missing_00", "Missing_00/Coin/0", 1, true, true);
    emitter->setNumberOfElements(1);
    emitter->setLifeTime(200);
    emitter->setVelocityX(2);
    emitter->StartEmitter(10, 0);
    // Holding a reference keeps the particle readable after the emitter lets go of it. It also
    // stops a replacement from reusing its address, which would defeat the comparison of pointers
    // at the end.
    const Ref<MagicEmitterElement> first = emitter->GetElements().front();
    for (int update = 0; update < 150; ++update) emitter->Update();

    // Starting at 10 and moving 2 each time, the particle made 101 moves and stopped at 212, well
    // before the 150 updates were over.
    EXPECT_FLOAT_EQ(first->GetCenterX(), 10 + 101 * 2);
    ASSERT_EQ(emitter->GetElements().size(), 1U);
    EXPECT_NE(emitter->GetElements().front().Get(), first.Get());
}

TEST_F(EffectsTest, TheCoinAndCardsFountainKeepsAHundredPicturesInTheAir) {
    auto* emitter = stage->AddChild<CoinAndCardsEmitter>(7, "MagicEmitter");
    emitter->StartEmitter(284, 60);
    for (int update = 0; update < 300; ++update) emitter->Update();
    // An exact size, so the emitter has to replace pictures that leave and also has to stop adding
    // at the limit.
    EXPECT_EQ(emitter->GetElements().size(), 100U);
    for (const MagicEmitterElement* element : emitter->GetElements()) EXPECT_GE(element->GetMaxFrames(), 4);
    Shot("coins_and_cards");
}

// Destroys the emitter from inside the callback that the emitter itself makes, so the emitter may
// not touch its own members after reporting its end.
struct FountainOwner : TWCustomEmitterCallbackDelegate {
    void EmitterCompletedCallback() override { emitter.reset(); }
    std::unique_ptr<TWCustomAnimationEmitter> emitter;
};

TEST_F(EffectsTest, AFountainReportsItsEndAndMayBeDroppedThere) {
    struct Flight {
        float speed;
        unsigned delay;
        bool loop;
        int draws;
    };
    // The first flight takes 21 draws, and a start delay of 3 makes it 24. Speed 0 ends at the
    // first draw instead of hanging in the air. The looping flight goes round again until it is
    // stopped.
    for (const Flight flight : {Flight{10, 0, false, 21}, {10, 3, false, 24}, {0, 0, false, 1}, {10, 0, true, 42}}) {
        TWEmitterParticleParams params;
        params.arcHeight = 100;
        params.endScale = 1;
        params.speed = flight.speed;
        params.startDelay = flight.delay;
        FountainOwner owner;
        owner.emitter =
            std::make_unique<TWCustomAnimationEmitter>(params, flight.loop, TWCustomEmitterType::Fountain, 3, &owner);
        owner.emitter->StartEmitter();

        int draws = 0;
        for (; owner.emitter && draws < 100; ++draws) {
            // Reached by the looping flight alone, since the others end by draw 24. It is stopped
            // in its second round, which still finishes: 2 * 21 = 42.
            if (draws == 30) owner.emitter->StopEmitter();
            owner.emitter->Draw();
        }
        EXPECT_EQ(draws, flight.draws);
    }
}

TEST_F(EffectsTest, AnEffectSpriteFadesSwingsAndPulsesAtTheSameTime) {
    int faded = 0;
    int zoomed = 0;
    auto* sprite = stage->AddChild<QuillonBasicObject>();
    sprite->SetTranstionAtSpeeed(5, 40, 0);
    sprite->SetCallBackOnZoomComplete(Count(zoomed));
    sprite->ZoomInOut(0.25f, 1, 0, 1, true);
    sprite->FadeOut(18, Count(faded));

    // The second count starts where the first stopped: 16 + 2 gives the 18 frames asked of the
    // fade, so the pulse did not hold it up.
    EXPECT_EQ(FramesUntil([&] { return zoomed == 1; }), 16);
    EXPECT_EQ(FramesUntil([&] { return faded == 1; }), 2);
    EXPECT_FLOAT_EQ(sprite->GetCenterX(), 40);
    EXPECT_FALSE(sprite->IsVisible());

    // Fading a sprite that is already hidden must neither report a second time nor move it from
    // where the swing ended.
    sprite->FadeOut(1, Count(faded));
    Frames(5);
    EXPECT_EQ(faded, 1);
    EXPECT_FLOAT_EQ(sprite->GetCenterX(), 40);
}

TEST_F(EffectsTest, AStarThatIsPausedStopsAfterItsFlare) {
    int flares = 0;
    auto* star = stage->AddChild<sunnyCove::StarTwinkleEffect>(Count(flares));
    // Paused before its first frame, the star still plays one flare to the end and shrinks to
    // nothing; 400 frames leave room for another flare to show up.
    star->PauseTwinkle();
    Frames(400);
    EXPECT_EQ(flares, 1);
    EXPECT_EQ(star->GetScale(), 0);
}

TEST_F(EffectsTest, AFireworkWaitsBurstsOnScreenAndWaitsAgain) {
    auto* firework = stage->AddChild<LoadingFireWork>();
    firework->Initialize(100, 100, false, 0, 4, 1, 4);
    firework->SetAnimationLoopCount(0);
    // Hidden first, or the wait for visibility below would return 0 at once.
    firework->SetVisible(false);
    firework->Play();

    EXPECT_EQ(FramesUntil([&] { return firework->IsVisible(); }), 62);
    EXPECT_LE(firework->GetCenterY(), 320 - 40);
    // Each count begins where the previous one ended: hidden for 62 frames, shown for 4, then
    // hidden again for 63.
    EXPECT_EQ(FramesUntil([&] { return !firework->IsVisible(); }), 4);
    EXPECT_EQ(FramesUntil([&] { return firework->IsVisible(); }), 63);
}

TEST_F(EffectsTest, TheOpeningParticlesLeaveAfterSixSeconds) {
    const auto screen = MakeRef<sunnyCove::LoadingScreenParticleEffect>();
    Screens().AddScreen(screen);
    // 360 frames are the six seconds at 60 frames a second. The local reference keeps the screen
    // readable after it asks to leave.
    EXPECT_EQ(FramesUntil([&] { return screen->exitRequested; }), 360);
}

} // namespace
} // namespace QuillonCasino
