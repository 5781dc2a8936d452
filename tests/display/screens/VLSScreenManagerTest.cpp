/*
 * Drives the screen stack and the overlay above it, and compares the journal text that the probes
 * write, so the order of calls is checked along with the calls themselves. AddScreen and
 * RemoveAllScreens act at once, while ExitScreen and the back key wait for a coming frame.
 * NextFrame empties the journal before it runs one frame, so anything heard earlier has to be
 * taken first if it matters.
 */
#include "display/screens/VLSOverlayScreen.h"
#include "engine/app/Renderer.h"
#include "foundation/Hooks.h"
#include "jni/VLSActivityJni.h"
#include "tests/display/Probes.h"

#include <gtest/gtest-spi.h>

namespace {

using namespace velisto;
using test::Probe;
using test::ProbeScreen;

/// A screen that notes only how each frame draws it, and that may hide the screens below it.
struct DrawnScreen : ProbeScreen {
    using ProbeScreen::ProbeScreen;

    // Stays silent so that the journal holds drawing calls only for these screens.
    void Update(std::int64_t) override {}
    void Draw() override { Note("draw"); }
    void HiddenFrame() override { Note("hidden"); }
    bool HidesScreensBelow() const override { return hides; }

    bool hides = false;
};

class ScreenStack : public testing::Test {
protected:
    ProbeScreen* Push(const std::string& name) { return stage.Show<ProbeScreen>(journal, name); }

    std::string NextFrame() {
        journal.Take();
        stage.Frames(1);
        return journal.Take();
    }

    // Lists the stack from the bottom up: in "EBD", D is on top.
    std::string Order() const {
        std::string names;
        for (VLSGameScreen* screen : manager.GetScreens()) names += dynamic_cast<ProbeScreen*>(screen)->name;
        return names;
    }

    // The name serves both as the probe's label in the journal and as its key in the overlay. A
    // key already in use gives null, and the overlay destroys the probe it was handed.
    Probe* AddToOverlay(const std::string& name) {
        return manager.GetOverlay()->AddVLSUpdatable(MakeOwned<Probe>(journal, name), name, true);
    }

    test::Journal journal;
    test::Stage stage;
    VLSScreenManager& manager = stage.Screens();
};

// Two screens are leaving, and the lower one goes first although B asked before A. B then leaves
// without an unload entry because its content is already marked as unloaded. C hears that it is
// uncovered after each removal and gets its first update only in the third frame.
TEST_F(ScreenStack, OneScreenLeavesEachFrameAndNothingElseIsUpdatedMeanwhile) {
    ProbeScreen* a = Push("A");
    ProbeScreen* b = Push("B");
    EXPECT_EQ(journal.Take(), "A load, A covered, B load");
    const ProbeScreen* c = Push("C");
    b->contentUnloaded = true;
    b->ExitScreen();
    a->ExitScreen();
    EXPECT_EQ(NextFrame(), "A unload, C uncovered");
    EXPECT_EQ(NextFrame(), "C uncovered");
    EXPECT_EQ(NextFrame(), "C update");
    EXPECT_TRUE(c->isActive);
}

TEST_F(ScreenStack, KeptScreensSurviveAClearingAndANewOneGoesUnderThem) {
    for (const char* name : {"A", "B", "C", "D"}) Push(name)->keepOnStack = *name == 'B' || *name == 'D';
    journal.Take();
    // False spares the screens marked keepOnStack; true, further down, removes those too.
    manager.RemoveAllScreens(false);
    EXPECT_EQ(journal.Take(), "A unload, C unload, B covered, D covered");
    manager.AddScreenOnBottom(MakeRef<ProbeScreen>(journal, "E"));
    EXPECT_EQ(journal.Take(), "D uncovered, B uncovered, E load");
    EXPECT_EQ(Order(), "EBD");
    manager.RemoveAllScreens(true);
    EXPECT_EQ(Order(), "");
}

TEST_F(ScreenStack, AnEleventhScreenIsRefusedAndFreedAndTheTestFailsSayingSo) {
    for (int index = 0; index < 10; ++index) Push(std::to_string(index));
    journal.Take();
    auto extra = MakeRef<ProbeScreen>(journal, "X");
    // The weak pointer tells whether the refused screen was freed. For that the test must give up
    // its own reference, which the exchange below does.
    const Weak<ProbeScreen> watcher = extra.Get();
    testing::TestPartResultArray failures;
    {
        // Catches the failure that the full stack reports, so that it does not fail this test. The
        // block ends the interception before the assertions, which must report as usual.
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        manager.AddScreen(std::exchange(extra, nullptr));
    }
    // It names what the stack holds, bottom first, for the screens that were left there to be found.
    std::string held = "test::ProbeScreen";
    for (int index = 1; index < 10; ++index) held += ", test::ProbeScreen";
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::HasSubstr("the screen stack is full and refused a screen, holding " + held + " (bottom"));
    EXPECT_EQ(Order(), "0123456789");
    EXPECT_EQ(journal.Take(), "");
    EXPECT_FALSE(watcher);
}

TEST_F(ScreenStack, HooksMayChangeTheStack) {
    const auto a = MakeRef<ProbeScreen>(journal, "A");
    // B is pushed while AddScreen is still busy with A, so A finishes loading underneath it and
    // must not become active. The unload hook goes further: it empties the stack and pushes C in
    // the middle of A's own removal.
    a->reactions["load"] = [this] { Push("B"); };
    a->reactions["unload"] = [this] {
        manager.RemoveAllScreens(true);
        Push("C");
    };
    manager.AddScreen(a);
    EXPECT_EQ(Order(), "AB");
    EXPECT_FALSE(a->isActive);

    a->ExitScreen();
    EXPECT_EQ(NextFrame(), "A unload, B unload, C load, C uncovered");
    EXPECT_EQ(Order(), "C");
}

TEST_F(ScreenStack, TouchesReachTheTopScreenUnlessTheOverlayTakesThatPhase) {
    Push("A");
    Push("B");
    // The overlay hears every phase first. It keeps "down" for itself, so B gets only the move and
    // the release, and the covered A gets nothing.
    AddToOverlay("O")->takes = "down";
    journal.Take();
    stage.Press(100, 50);
    stage.Move(110, 60);
    stage.Release(120, 70);
    EXPECT_EQ(journal.Take(), "O down, O move, B move 110 60, O up, B up 120 70");

    // The raw handler halves its coordinates and cuts towards zero: -3 becomes -1 and 5 becomes 2.
    manager.HandleTouchEndAtX(-3, 5);
    EXPECT_EQ(journal.Take(), "O up, B up -1 2");
}

TEST_F(ScreenStack, TheBackKeyWaitsForTheNextFrameAndTheHomeKeyDoesNot) {
    Push("A");
    journal.Take();
    // Two presses before a frame are both kept and are delivered ahead of that frame's update.
    engine::renderer::BackKey();
    EXPECT_TRUE(activity::HandleBackButton());
    activity::HandleHomeButton();
    EXPECT_EQ(journal.Take(), "A home");
    EXPECT_EQ(NextFrame(), "A back, A back, A update");
}

TEST_F(ScreenStack, OverlayItemsUpdateByNameAndAPooledOneGetsALastUpdate) {
    AddToOverlay("B");
    AddToOverlay("A");
    EXPECT_EQ(AddToOverlay("A"), nullptr);
    EXPECT_EQ(journal.Take(), "B load, A load, A destroy");
    // With false, the item stays for one more update and is then destroyed undrawn. A updates
    // before B although B was added first.
    manager.GetOverlay()->RemoveVLSUpdatable("B", false);
    EXPECT_EQ(NextFrame(), "A update, B update, B destroy, A draw");
}

TEST_F(ScreenStack, AnOverlayItemMayRemoveItselfAndAPooledOneAtOnce) {
    Probe* a = AddToOverlay("A");
    AddToOverlay("B");
    AddToOverlay("C");
    VLSOverlayScreen& overlay = *manager.GetOverlay();
    overlay.RemoveVLSUpdatable("B", false);
    // Changes the overlay's items while they are being updated. B goes at once without the last
    // update it was waiting for, and C must still get its turn.
    a->reactions["update"] = [&overlay] {
        overlay.RemoveVLSUpdatable("B", true);
        overlay.RemoveVLSUpdatable("A", true);
    };
    EXPECT_EQ(NextFrame(), "A update, B destroy, A destroy, C update, C draw");
    EXPECT_EQ(overlay.GetInteractionList().size(), 1U);
}

TEST_F(ScreenStack, AScreenThatHidesTheWindowLeavesThoseBelowUndrawnButTheOverlayAndTheHudDrawn) {
    GetHooks().hudPostDraw = [this] { journal.Add("hud"); };
    std::map<std::string, DrawnScreen*> stack;
    for (const char* name : {"A", "B", "C"}) stack[name] = stage.Show<DrawnScreen>(journal, name);
    AddToOverlay("O");
    const struct {
        std::string hiding;
        std::string frame;
    } rows[] = {
        {"B", "O update, A hidden, B draw, C draw, O draw, hud"},
        {"AC", "O update, A hidden, B hidden, C draw, O draw, hud"},
        // Once nothing hides them, the screens below are drawn again at the very next frame.
        {"", "O update, A draw, B draw, C draw, O draw, hud"},
    };
    for (const auto& row : rows) {
        // Sets all three flags for each row, so nothing carries over from the row before. With
        // "AC", A and C hide what is below them, and the topmost of the two decides that B is
        // hidden as well.
        for (auto& [name, screen] : stack) screen->hides = row.hiding.find(name) != std::string::npos;
        EXPECT_EQ(NextFrame(), row.frame) << "hiding: " << row.hiding;
    }
}

} // namespace
