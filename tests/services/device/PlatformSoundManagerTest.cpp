/*
 * Tests a sound manager that follows a JSON configuration, reading the results from the shared
 * engine audio. A scratch package supplies the configurations and two silent waves, and calls to
 * Update stand for frames, in which fades move on. The audio object and the game's music switch
 * outlive a single test, so the fixture resets both.
 */
#include "services/device/PlatformSoundManager.h"

#include "core/TWGame.h"
#include "engine/audio/EngineAudio.h"
#include "engine/base/Clock.h"
#include "tests/support/ScratchPackage.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using testing::ElementsAre;

// The text "junk" is an entry that is not an object; loading must get past it to reach ding and
// remote.
constexpr const char* kSounds = R"({"sounds": [
    {"id": "intro", "soundFileName": "intro.wav", "session": "2", "playNext": "loop", "startFade": 0.5, "volume": 0.3},
    {"id": "loop", "soundFileName": "loop.wav", "isLoop": true, "startFade": 0.2, "volume": 0.8}, "junk",
    {"id": "ding", "soundFileName": "ding.wav", "soundType": 1},
    {"id": "remote", "soundFileName": "far.wav", "isLocal": false}]})";

class ConfiguredSounds : public testing::Test {
protected:
    ConfiguredSounds() {
        // The sounds of an earlier test in the same process are not this test's.
        audio.ClearHistory();
        engine::Clock::SetFrozen(true);
        TWGame::GetInstance()->setStatusMusic(true);
        manager.LoadSoundConfigFile("a.json");
    }

    void Update(int frames) {
        while (frames-- > 0) manager.Update();
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> files;
        for (const EngineAudio::Request& request : audio.GetHistory()) files.push_back(request.file);
        return files;
    }

    test::ScratchPackage package{{{"a.json", kSounds},
                                  {"pack/b.json", kSounds},
                                  {"list.json", "[]"},
                                  {"intro.wav", test::SilentWave(500)},
                                  {"loop.wav", test::SilentWave(500)}}};
    EngineAudio& audio = EngineAudio::Shared();
    PlatformSoundManager manager;
};

TEST_F(ConfiguredSounds, LimitsStartsPerFileAndPlaysTheSuccessorInstead) {
    PlatformSoundManager sameFile;
    sameFile.LoadSoundConfigFile("a.json");
    sameFile.PlaySound("intro");
    EXPECT_FLOAT_EQ(audio.GetMusicVolume(), 0.3F);
    manager.PlaySound("intro");
    manager.StopSound("intro");
    // Session 2 allows two starts of the intro. The other manager used the first and this one the
    // second, since both loaded the same configuration file, so the third request plays loop.
    manager.PlaySound("intro");
    Update(1);
    EXPECT_THAT(Played(), ElementsAre("intro.wav", "intro.wav", "loop.wav"));

    audio.ClearHistory();
    manager.LoadSoundConfigFile("b.json", "pack");
    // The same sounds loaded from pack/b.json have a count of their own, so the intro starts
    // again. Its local file keeps the plain name, while the one marked as not local gets the
    // folder.
    manager.PlaySound("intro");
    manager.PlaySound("remote");
    EXPECT_THAT(Played(), ElementsAre("intro.wav", "pack/far.wav"));
}

TEST_F(ConfiguredSounds, FadesInAndOutEveryTime) {
    manager.PlaySound("loop");
    // The music starts at 0.2 and gains 0.01 a frame: 30 frames make 0.5, and 60 more reach the
    // ceiling of 0.8.
    Update(30);
    EXPECT_NEAR(audio.GetMusicVolume(), 0.5, 1e-4);
    Update(60);
    EXPECT_NEAR(audio.GetMusicVolume(), 0.8, 0.011);

    for (int round = 0; round < 2; ++round) {
        manager.FadeBGMSound();
        Update(40);
        // A second call in mid-fade must not start the fade over: the music has to be gone 82
        // frames after the first call.
        manager.FadeBGMSound();
        EXPECT_TRUE(audio.IsMusicPlaying());
        Update(42);
        EXPECT_FALSE(audio.IsMusicPlaying());
        manager.PlaySound("loop");
    }
}

TEST_F(ConfiguredSounds, LeavesMutedMusicSilent) {
    TWGame::GetInstance()->setStatusMusic(false);
    audio.SetMusicVolume(0);
    manager.PlaySound("loop");
    // Ten frames of fading in would lift the volume to 0.3 if the mute were ignored.
    Update(10);
    EXPECT_EQ(audio.GetMusicVolume(), 0);
}

TEST_F(ConfiguredSounds, PlaysNothingWhileSkippingOrWithoutAConfiguration) {
    manager.SetSkipSatus(true);
    manager.PlaySound("ding");
    manager.SetSkipSatus(false);
    manager.LoadSoundConfigFile("");
    manager.PlaySound("ding");
    for (const char* broken : {"missing.json", "list.json"}) {
        manager.LoadSoundConfigFile(broken);
        EXPECT_FALSE(manager.ValidateLoadedData());
        manager.PlaySound("ding");
    }
    // The single ding is the one requested after skipping ended, with a.json still loaded. A
    // failed load drops the old configuration, or the broken files would add more.
    EXPECT_THAT(Played(), ElementsAre("ding.wav"));
}

} // namespace
} // namespace tarnwick
