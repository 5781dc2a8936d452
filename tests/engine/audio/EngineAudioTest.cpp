/*
 * Checks how long music and effects count as playing, and how their state follows pausing,
 * stopping, resuming and failed loads. The clock is frozen and advanced by hand, so lengths are
 * exact to the millisecond without waiting. One group of tests runs without an output device, and
 * one test runs both with and without it. The audio object is shared by the whole process, so the
 * fixture closes the device and resets the clock after each test.
 */
#include "engine/audio/EngineAudio.h"

#include "engine/base/Clock.h"
#include "tests/support/ScratchPackage.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

class Sound : public testing::Test {
protected:
    Sound() { engine::Clock::SetFrozen(true); }
    // The next test of the process finds the silent voices again, whatever output this one opened.
    ~Sound() override {
        audio.CloseDevice();
        engine::Clock::Reset();
    }

    // The tune is two seconds of silence; the other file exists but cannot be decoded, unlike
    // "missing.mp3", which is not there at all.
    const test::ScratchPackage package{{{"tune.mp3", test::SilentWave(2000)}, {"noise.mp3", "not a sound"}}};
    EngineAudio& audio = EngineAudio::Shared();
};

class SoundOnEitherOutput : public Sound, public testing::WithParamInterface<bool> {};

TEST_F(Sound, SilentMusicLastsAsLongAsItsFileNotCountingPauses) {
    audio.PlayMusic("tune.mp3");
    engine::Clock::Advance(1500ms);
    audio.PauseMusic();
    engine::Clock::Advance(1h);
    audio.ResumeMusic();
    engine::Clock::Advance(499ms);
    // 1500 + 499 = 1999 ms have been played, and the hour spent paused does not count; one more
    // millisecond reaches the 2000.
    EXPECT_TRUE(audio.IsMusicPlaying());
    engine::Clock::Advance(1ms);
    EXPECT_FALSE(audio.IsMusicPlaying());

    audio.PlayMusic("tune.mp3", true);
    engine::Clock::Advance(1h);
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(Sound, AnEffectAfterOneThatEndedIsANewEffectOfItsOwnLength) {
    const unsigned first = audio.PlayEffect("tune.mp3");
    engine::Clock::Advance(1000ms);
    const unsigned second = audio.PlayEffect("tune.mp3");
    engine::Clock::Advance(1000ms);
    EXPECT_FALSE(audio.IsEffectPlaying(first));
    // The second effect began at 1000 ms and so lasts until 3000, although the first ended at
    // 2000.
    EXPECT_TRUE(audio.IsEffectPlaying(second));

    // The ended first effect's room goes to the third, which must neither answer to the first's id nor end early.
    const unsigned third = audio.PlayEffect("tune.mp3");
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_FALSE(audio.IsEffectPlaying(first));
    engine::Clock::Advance(1000ms);
    EXPECT_FALSE(audio.IsEffectPlaying(second));
    EXPECT_TRUE(audio.IsEffectPlaying(third));
    // An id whose effect has ended must not stop the effect that came after it.
    audio.StopEffect(first);
    EXPECT_TRUE(audio.IsEffectPlaying(third));
    engine::Clock::Advance(999ms);
    EXPECT_TRUE(audio.IsEffectPlaying(third));
    engine::Clock::Advance(1ms);
    EXPECT_FALSE(audio.IsEffectPlaying(third));
    EXPECT_EQ(audio.PlayEffect("missing.mp3"), 0U);
}

TEST_P(SoundOnEitherOutput, KeepsItsState) {
    if (GetParam()) {
        // SDL reads this when its audio is opened, so it has to be set first; the dummy driver
        // needs no sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(audio.OpenDevice());
        EXPECT_EQ(audio.PlayEffect("noise.mp3"), 0U);
        audio.PlayMusic("noise.mp3");
        EXPECT_FALSE(audio.IsMusicPlaying());
    }
    audio.PlayMusic("tune.mp3", true);
    audio.PauseMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Playing again after a pause starts unpaused.
    audio.PlayMusic("tune.mp3", true);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.SetMusicVolume(0.37F);
    EXPECT_EQ(audio.GetMusicVolume(), 0.37F);
    audio.PlayMusic("missing.mp3", true);
    // A file that cannot be found still ends the music that was playing.
    EXPECT_FALSE(audio.IsMusicPlaying());

    const unsigned first = audio.PlayEffect("tune.mp3", true);
    const unsigned second = audio.PlayEffect("tune.mp3", true);
    audio.PauseEffect(first);
    EXPECT_FALSE(audio.IsEffectPlaying(first));
    EXPECT_TRUE(audio.IsEffectPlaying(second));
    audio.StopEffect(second);
    // Resumes what was paused and does not bring back what was stopped.
    audio.ResumeAllEffects();
    EXPECT_TRUE(audio.IsEffectPlaying(first));
    EXPECT_FALSE(audio.IsEffectPlaying(second));
    audio.StopAllEffects();
    EXPECT_FALSE(audio.IsEffectPlaying(first));
}

INSTANTIATE_TEST_SUITE_P(SilentThenAudible, SoundOnEitherOutput, testing::Bool());

} // namespace
