/*
 * Drives a text field through simulated taps, keyboard calls and counted frames, then checks the
 * label's text, the stored string and the lit area on screen. The form hands taps and cursor
 * updates on to its field and is also its delegate. The fixture taps the field's centre while it
 * is being built, so its tests begin with the keyboard open; a tap at (400, 100), to the right of
 * the field, ends the editing. Typed text goes through the renderer to the field being edited,
 * which the last test exercises with two fields on one screen.
 */
#include "display/text/VLSTextFieldTTF.h"

#include "engine/app/Renderer.h"
#include "engine/text/EngineTrueTypeLabel.h"
#include "tests/display/Probes.h"

#include <array>
#include <functional>

namespace {

using namespace velisto;
namespace renderer = engine::renderer;

// The field is made by its member initialiser, which runs before the constructor's body, so the
// body can already size it. Centred on (200, 100) at 200 by 30 points, it covers x from 100 to 300
// and y from 85 to 115.
struct Form : VLSGameScreen, VLSTextFieldDelegate {
    Form() {
        field->SetDimensions({200, 30});
        field->SetCenter(200, 100);
        field->setDelegate(this);
        field->setPlaceHolder("E-mail");
    }

    // The blink test counts frames, so the cursor has to be moved on from the screen's update.
    void Update(std::int64_t) override { field->UpdateCursor(); }
    bool HandleTouchEndAtX(int x, int y) override { return field->HandleTouchEndAtX(x, y); }
    // Returning true refuses the edit. With `refused` set to "x", another "x" is not added and the
    // stored "x" is not deleted, while "ab" still goes in.
    bool onTextFieldInsertText(VLSTextFieldTTF*, const std::string& text) override { return text == refused; }
    bool onTextFieldDeleteBackward(VLSTextFieldTTF*, const std::string& text) override { return text == refused; }

    VLSTextFieldTTF* field = AddChild<VLSTextFieldTTF>("SourceSansPro-Regular", 14, engine::kAlignLeft);
    std::string refused;
};

class TextField : public testing::Test {
protected:
    TextField() { stage.Tap(200, 100); }

    std::string Shown() const { return field.getEngineLabel()->GetText(); }
    std::string ShownAfter(int frames) {
        stage.Frames(frames);
        return Shown();
    }

    // The stage comes first because the form below is made on it, and members are built in the
    // order they are declared. The font served under the name the field asks for is read from the
    // system's DejaVu file, so the measured widths are those of that font.
    test::Stage stage{
        {{"SourceSansPro-Regular.ttf", test::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}}, 1136, 640};
    // Declared ahead of the constructor's tap, so it is already counting when editing first
    // starts.
    test::NotificationCounter detached{VLSTextFieldTTF::kKeyboardDetached};
    Form& form = *stage.Show<Form>();
    VLSTextFieldTTF& field = *form.field;
};

TEST_F(TextField, ShowsTheTailWhileEditingAndTheHeadAfterATapOutside) {
    EXPECT_TRUE(renderer::IsKeyboardVisible());
    // An open keyboard alone gives the field no texture; one is expected only after text has
    // arrived.
    EXPECT_EQ(field.GetTextureSize(), EngineSize{});
    field.setCharLimit(10);
    renderer::InsertText("abcdefghijklmn");
    // The limit of 10 keeps the last ten of the fourteen letters while editing, so "abcd" drops
    // off the front.
    EXPECT_EQ(Shown(), "efghijklmn");
    // Twice the field's 200 by 30 points in each direction, not a size that follows the text.
    EXPECT_EQ(field.GetTextureSize(), (EngineSize{400, 60}));

    stage.Tap(400, 100);
    // At rest the head shows instead: eight letters and three dots under the same limit of 10.
    EXPECT_EQ(ShownAfter(60), "abcdefgh...");
    // The limit shortens only what is shown; the stored string keeps all fourteen letters.
    EXPECT_EQ(field.getString(), "abcdefghijklmn");
    EXPECT_EQ(detached.count, 1);
    EXPECT_FALSE(renderer::IsKeyboardVisible());
}

/// Left, bottom, right and top, in world points (y upwards), around what the frame shows lit near the field, which
/// is 200 by 30 points about (200, 100).
std::array<int, 4> InkNearTheField(test::Stage& stage) {
    stage.Shoot();
    // The bounds start inside out, so the first lit point replaces all four. If nothing is lit
    // they stay that way, with right below left and top below bottom.
    std::array<int, 4> ink{1000, 1000, 0, 0};
    // The scan reaches 50 points past the field's left and right sides and 35 past its bottom and
    // top, so text spilling out of the field would be found.
    for (int y = 50; y < 150; ++y) {
        for (int x = 50; x < 350; ++x) {
            if (stage.ColorAt(static_cast<float>(x), static_cast<float>(y)) == test::kBlack) continue;
            // Right and top lie one past the last lit point: ink in column 299 gives 300, the
            // field's right side.
            ink = {std::min(ink[0], x), std::min(ink[1], y), std::max(ink[2], x + 1), std::max(ink[3], y + 1)};
        }
    }
    return ink;
}

// A name far longer than its field stays on the field's one line, cut at the field's sides: while it is typed its end
// shows, where the typing goes on, and at rest its start, with the accent over its capital as whole as in a short name.
TEST_F(TextField, ALongTextStaysOnOneLineCutAtTheFieldsSides) {
    constexpr int kLeft = 100, kRight = 300, kTop = 115;
    // Ink is whatever is not black, so the text is made white to be found.
    field.setTextFieldFontColor({255, 255, 255});
    renderer::InsertText("Émile");
    stage.Tap(400, 100);
    // No letter of "Émile" reaches below the line, so the bottom of its ink serves as the baseline
    // for the checks that follow.
    const auto [shortLeft, baseline, shortRight, accentTop] = InkNearTheField(stage);
    // Stops here if nothing was drawn, since the later comparisons would then mean nothing.
    ASSERT_GT(accentTop, baseline);
    EXPECT_LT(accentTop, kTop) << "the short name's accent is inside the field";

    stage.Tap(200, 100);
    // Editing resumes on the stored name, so the field now holds "Émile" followed by the long run
    // of m's, which has no descenders or capitals either.
    renderer::InsertText(" mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm mmmm");
    stage.Frames(30); // the cursor is off
    const auto [typedLeft, typedBottom, typedRight, typedTop] = InkNearTheField(stage);
    EXPECT_LE(typedLeft, kLeft + 1) << "cut at the field's left side";
    EXPECT_GE(typedRight, kRight - 8) << "its end at the field's right side";
    EXPECT_LE(typedRight, kRight);
    EXPECT_EQ(typedBottom, baseline) << "one line, on the short name's baseline";
    EXPECT_LT(typedTop, accentTop - 3) << "only lower case shows: the capital is out of sight on the left";

    stage.Tap(400, 100);
    stage.Frames(1);
    const auto [restingLeft, restingBottom, restingRight, restingTop] = InkNearTheField(stage);
    EXPECT_EQ(restingLeft, shortLeft) << "the start shows";
    EXPECT_EQ(restingTop, accentTop) << "the accent whole, as in the short name";
    EXPECT_EQ(restingBottom, baseline);
    EXPECT_GE(restingRight, kRight - 8);
    EXPECT_LE(restingRight, kRight);
}

TEST_F(TextField, TheCursorBlinksAndThePlaceholderWaitsForEditingToEnd) {
    renderer::InsertText("a");
    // Counted from the typing, the checks fall at 4, 5, 30 and 55 frames: no cursor yet at 4,
    // shown at 5, gone at 30 and back at 55.
    EXPECT_EQ(ShownAfter(4), "a");
    EXPECT_EQ(ShownAfter(1), "a|");
    EXPECT_EQ(ShownAfter(25), "a");
    EXPECT_EQ(ShownAfter(25), "a|");
    renderer::DeleteBackward();
    // The field is already empty at this second deletion, which must do no harm. The cursor then
    // stands alone, as the placeholder stays hidden until editing ends.
    renderer::DeleteBackward();
    EXPECT_EQ(ShownAfter(5), "|");
    stage.Tap(400, 100);
    EXPECT_EQ(ShownAfter(5), "E-mail");
}

TEST_F(TextField, APasswordShowsOnlyItsNewestCharacterAndOnlyBriefly) {
    field.setIsPassword(true);
    renderer::InsertText("a");
    renderer::InsertText("b");
    // Typing "b" turns the "a" before it into a star at once; the "b" itself is a star by the time
    // 30 frames have passed.
    EXPECT_EQ(Shown(), "*b");
    EXPECT_EQ(ShownAfter(30), "**");
    renderer::DeleteBackward();
    // A deletion uncovers nothing: the character that becomes the last one stays a star.
    EXPECT_EQ(Shown(), "*");

    field.setString("remembered");
    renderer::DeleteBackward();
    // The number of stars need not follow the stored length: one star is shown here while nine
    // letters are stored.
    EXPECT_EQ(Shown(), "*");
    EXPECT_EQ(field.getString(), "remembere");
}

TEST_F(TextField, CharactersAreNeverSplit) {
    field.setCharLimit(5);
    renderer::InsertText("éééé");
    // Each é takes two bytes in UTF-8, so four of them take eight. The last five bytes would begin
    // in the middle of a character, so only the last two whole ones, four bytes, are shown.
    EXPECT_EQ(Shown(), "éé");
    renderer::DeleteBackward();
    // Counts characters and not bytes: the three left take six bytes.
    EXPECT_EQ(field.getCharCount(), 3);
    field.RemoveCursor();
    EXPECT_EQ(Shown(), "é...");
}

TEST_F(TextField, TheDelegateMayRefuseEditsAndTheReturnKeyEndsThem) {
    renderer::InsertText("x");
    form.refused = "x";
    renderer::InsertText("x");
    renderer::DeleteBackward();
    // The line break acts as the return key: "ab" is kept, editing ends, and neither "cd" nor the
    // later "ef" is stored.
    renderer::InsertText("ab\ncd");
    renderer::InsertText("ef");
    EXPECT_EQ(field.getString(), "xab");
    EXPECT_FALSE(renderer::IsKeyboardVisible());
}

TEST_F(TextField, PuttingTheKeyboardAwayIsAnnouncedTwiceAndADisabledFieldStaysShut) {
    renderer::KeyboardHidden();
    stage.Frames(1);
    // Hiding the keyboard from outside gives two notifications, whereas the tap outside the field
    // in the first test gives one.
    EXPECT_EQ(detached.count, 2);
    field.DisableTouch();
    stage.Tap(200, 100);
    EXPECT_FALSE(renderer::IsKeyboardVisible());
}

// Two fields that both see every tap, in either order of the touch list.
struct TwoFields : VLSGameScreen {
    TwoFields() {
        for (auto [field, y] : {std::pair{upper, 100}, std::pair{lower, 200}}) {
            field->SetDimensions({200, 30});
            field->SetCenter(200, static_cast<float>(y));
        }
    }

    // Hands the tap to both fields whatever the first one answers, so the field being left and the
    // field being entered each hear it, in the order `lowerFirst` picks.
    bool HandleTouchEndAtX(int x, int y) override {
        for (VLSTextFieldTTF* field : lowerFirst ? std::array{lower, upper} : std::array{upper, lower}) {
            field->HandleTouchEndAtX(x, y);
        }
        return false;
    }

    VLSTextFieldTTF* upper = AddChild<VLSTextFieldTTF>("SourceSansPro-Regular", 14, engine::kAlignLeft);
    VLSTextFieldTTF* lower = AddChild<VLSTextFieldTTF>("SourceSansPro-Regular", 14, engine::kAlignLeft);
    bool lowerFirst = false;
};

// However the lower field's editing ends, and whichever field hears a tap first, a tap on the upper field afterwards
// opens the keyboard for it and what is typed lands there.
TEST(TextFields, AFieldLeftForAnotherTakesTheKeyboardBackOnItsNextTap) {
    struct Ending {
        const char* name;
        std::function<void(test::Stage&)> end;
    };
    // The first ending does nothing of its own, because the tap on the upper field that follows in
    // the loop is what ends the lower field's editing. The last taps (600, 500), clear of both
    // fields.
    const Ending endings[] = {
        {"a tap on the other field", [](test::Stage&) {}},
        {"the return key", [](test::Stage&) { renderer::InsertText("\n"); }},
        {"the keyboard put away", [](test::Stage&) { renderer::KeyboardHidden(); }},
        {"a tap outside both", [](test::Stage& stage) { stage.Tap(600, 500); }},
    };
    for (const bool lowerFirst : {false, true}) {
        for (const Ending& ending : endings) {
            SCOPED_TRACE(std::string(ending.name) + (lowerFirst ? ", lower field first" : ", upper field first"));
            // Each of the eight combinations gets a new stage, so no keyboard or field state is
            // carried from one to the next.
            test::Stage stage{
                {{"SourceSansPro-Regular.ttf", test::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")}},
                1136,
                640};
            TwoFields& form = *stage.Show<TwoFields>();
            form.lowerFirst = lowerFirst;
            stage.Tap(200, 100);
            stage.Tap(200, 200);
            renderer::InsertText("b");
            ending.end(stage);
            stage.Tap(200, 100);
            EXPECT_TRUE(renderer::IsKeyboardVisible());
            renderer::InsertText("a");
            // A second tap on the field already being edited must leave the keyboard with it, so
            // "c" joins "a" there.
            stage.Tap(200, 100);
            renderer::InsertText("c");
            EXPECT_EQ(form.upper->getString(), "ac");
            EXPECT_EQ(form.lower->getString(), "b");
        }
    }
}

} // namespace
