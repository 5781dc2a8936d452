#include "tests/support/UiTest.h"

#include "engine/audio/EngineAudio.h"

#include <algorithm>

namespace test {

UiTest::UiTest(host::FrameSize size) : HostTest(size) {
    // The sounds of an earlier test in the same process are not this test's.
    EngineAudio::Shared().ClearHistory();
    StartMainLoop();
    Screens().AddScreen(stage);
}

UiTest::~UiTest() {
    // Closing screens may call what the test handed them, whose locals are gone.
    EndTheTestsCallbacks();
    Screens().RemoveAllScreens(true);
}

void UiTest::TapAt(int x, int y) {
    Press(x, y);
    Lift(x, y);
}

int UiTest::TimesPlayed(const std::string& soundFile) {
    const auto& history = EngineAudio::Shared().GetHistory();
    return static_cast<int>(
        std::count_if(history.begin(), history.end(), [&](const auto& request) { return request.file == soundFile; }));
}

} // namespace test
