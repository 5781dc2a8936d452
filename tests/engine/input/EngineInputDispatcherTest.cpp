/*
 * Types through the renderer's entry points and checks which attached field receives the text.
 * Each Field records its own text and decides through `letsGo` whether another may take over.
 */
#include "engine/app/Renderer.h"
#include "engine/input/EngineInputDelegate.h"

#include <gtest/gtest.h>

namespace {

namespace renderer = engine::renderer;

struct Field : EngineInputDelegate {
    bool canAttachWithIME() override { return true; }
    bool canDetachWithIME() override { return letsGo; }
    void insertText(const std::string& typed) override { text += typed; }
    void deleteBackward() override { text.pop_back(); }
    std::string getContentText() override { return text; }
    void keyboardWillHide(const EngineKeyboardInfo&) override { neighbour.reset(); }

    bool letsGo = true;
    std::string text;
    std::unique_ptr<Field> neighbour;
};

TEST(EngineInputDispatcher, TextGoesToTheAttachedFieldUntilItLetsGo) {
    Field first;
    Field second;
    ASSERT_TRUE(first.attachWithIME());
    first.letsGo = false;
    EXPECT_FALSE(second.attachWithIME());
    EXPECT_FALSE(first.detachWithIME());
    renderer::InsertText("ab");
    renderer::DeleteBackward();

    // So far `first` holds "a", having refused to let go; once it agrees, typing goes to `second`.
    first.letsGo = true;
    EXPECT_TRUE(second.attachWithIME());
    EXPECT_FALSE(first.detachWithIME());
    renderer::InsertText("c");
    EXPECT_EQ(first.text, "a");
    EXPECT_EQ(renderer::GetContentText(), "c");
}

TEST(EngineInputDispatcher, AFieldMayDieWhileTheKeyboardHides) {
    Field owner;
    owner.neighbour = std::make_unique<Field>();
    owner.neighbour->attachWithIME();
    // `owner` answers by destroying the attached neighbour, so the dispatcher loses a delegate in
    // the middle of telling them; the text typed next has nowhere to go.
    renderer::KeyboardHidden();
    renderer::InsertText("lost");
    EXPECT_EQ(renderer::GetContentText(), "");
}

} // namespace
