#include "display/screens/VLSScreenManager.h"
#include "host/script/Player.h"
#include "tests/support/HostTest.h"
#include "ui/popups/TWInteractiveScreen.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class OneButtonScreen : public tarnwick::TWInteractiveScreen {
public:
    void LoadContent() override { LoadLayout("OneButton", 1); }

    int taps = 0;

protected:
    velisto::VLSDrawable* CreateEntry(const velisto::LayoutEntry& entry) override {
        return AddButton(entry, {this, [this] { ++taps; }});
    }
};

class ScriptTest : public test::HostTest {
protected:
    ScriptTest() : HostTest({1024, 768}) {
        StartMainLoop();
        velisto::VLSScreenManager::GetInstance()->AddScreen(screen);
    }

    const Ref<OneButtonScreen> screen = MakeRef<OneButtonScreen>();
};

TEST_F(ScriptTest, TapsAPackedButtonThroughTheTouchPath) {
    Play("# a comment\n\nwait screen OneButton\ntap PlayBtn  \ntap 5 5\nexpect popup none");
    EXPECT_EQ(screen->taps, 1);
    Shot("one_button");
}

TEST_F(ScriptTest, NamesTheLineAndTheReasonOfAFailure) {
    const std::pair<const char*, const char*> cases[] = {
        {"wait frames 1\ntap Absent", "line 2, \"tap Absent\": Absent is not on screen"},
        {"wait popup Absent", "timed out"},
        {"expect coins 5", "coins is 0"},
        {"wait frames many", "many is not a number"},
        {"drag 1 2 3", "an argument is missing"},
        {"back twice", "too many arguments"},
        {"dance", "unknown command"},
    };
    for (const auto& [script, reason] : cases) {
        const auto play = [this, lines = script] { Play(lines); };
        EXPECT_THAT(play, ThrowsMessage<host::ScriptError>(HasSubstr(reason)));
    }
}

} // namespace
