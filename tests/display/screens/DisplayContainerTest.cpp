/*
 * Checks the order, ownership and death of a DisplayContainer's children, then how a
 * VLSInteractionHandler passes calls on while its list changes. The fixture puts the probes A, B
 * and C into one list, and their reactions change that list or the handler in the middle of a
 * walk. The journal shows order and count at once, so a second destruction would appear as an
 * extra event.
 */
#include "display/screens/DisplayContainer.h"

#include "display/screens/VLSInteractionHandler.h"
#include "tests/display/Probes.h"

#include <utility>

namespace {

using namespace velisto;
using test::Probe;

class DrawList : public testing::Test {
protected:
    std::string Order() const {
        std::string names;
        for (const VLSDrawable* child : list->getChildren()) names += child->getName();
        return names;
    }

    // Declared before the list and so destroyed after it, which lets children that die with the
    // list still write their last event.
    test::Journal journal;
    std::unique_ptr<DisplayContainer> list = std::make_unique<DisplayContainer>();
    Probe* a = list->AddChild<Probe>(journal, "A");
    Probe* b = list->AddChild<Probe>(journal, "B");
    Probe* c = list->AddChild<Probe>(journal, "C");
    VLSScreenManager& manager = test::Stage::Screens();
};

TEST_F(DrawList, ChildrenMoveToAnIndexOrToTheTop) {
    // Each move starts from the order that the previous one left. The index counts places once the
    // child is taken out: A leaves "ACB" as "CB", and index 1 then gives "CAB". Both -1 and an
    // index past the end, such as 9, put the child last.
    const struct {
        int index;
        Probe* child;
        const char* order;
    } moves[] = {{1, c, "ACB"}, {1, a, "CAB"}, {9, c, "ABC"}, {0, c, "CAB"}, {-1, a, "CBA"}, {2, c, "BAC"}};
    for (const auto& move : moves) {
        list->setIndex(move.index, move.child);
        EXPECT_EQ(Order(), move.order);
    }
    list = nullptr;
    EXPECT_EQ(journal.Take(), "B destroy, A destroy, C destroy");
}

TEST_F(DrawList, AChildRemovedTwiceDuringATouchStaysUntilTheTouchUpAndDiesOnce) {
    manager.HandleTouchAtX(0, 0);
    list->removeAndDestroyDisplayChild(b);
    list->removeAndDestroyDisplayChild(b);
    // The open touch holds the removal back, so B is still a child here. The touch up then carries
    // it out once for both calls.
    EXPECT_EQ(Order(), "ABC");
    manager.HandleTouchEndAtX(0, 0);
    EXPECT_EQ(Order(), "AC");
    EXPECT_EQ(journal.Take(), "B destroy");
}

TEST_F(DrawList, AParkedChildIsNotDestroyedAgainWhenItsListWentFirst) {
    manager.HandleTouchAtX(0, 0);
    list->removeAndDestroyDisplayChild(b);
    // B is still waiting for the touch up when its list destroys everything, so that touch up must
    // find nothing left to do for it.
    list->removeAllDisplayChildren();
    list = nullptr;
    manager.HandleTouchEndAtX(0, 0);
    EXPECT_EQ(journal.Take(), "A destroy, B destroy, C destroy");
}

TEST_F(DrawList, AChildMayRemoveItselfWhileItIsDrawn) {
    a->reactions["draw"] = [this] { list->removeAndDestroyDisplayChild(a); };
    list->Draw();
    // The removal waits for the end of the walk: B and C are still drawn before A dies.
    EXPECT_EQ(journal.Take(), "A draw, B draw, C draw, A destroy");
    EXPECT_EQ(Order(), "BC");
}

TEST_F(DrawList, ADyingChildMayTakeASiblingWithIt) {
    // C dies inside A's destruction, before the list gets to B, and must not be destroyed again
    // when its own turn would come.
    a->reactions["destroy"] = [this] { list->removeAndDestroyDisplayChild(c); };
    list->removeAllDisplayChildren();
    EXPECT_EQ(journal.Take(), "A destroy, C destroy, B destroy");
}

TEST_F(DrawList, OwnershipMovesWithAChildAndNotWithALoan) {
    {
        DisplayContainer other;
        // A changes owner without being destroyed, while B and C are only lent and stay in the
        // first list.
        other.addDisplayChild(list->removeDisplayChild(a));
        other.AddBorrowedChild(b);
        other.AddBorrowedChild(c);
        // Destroying C through its owner also takes it out of the borrower, which then draws only
        // A and B. The end of the scope destroys A but not B.
        list->removeAndDestroyDisplayChild(c);
        other.Draw();
    }
    EXPECT_EQ(journal.Take(), "C destroy, A draw, B draw, A destroy");
    EXPECT_EQ(Order(), "B");
}

using TouchList = DrawList;

TEST_F(TouchList, EachPhaseGoesFromTheFrontToTheFirstTaker) {
    VLSInteractionHandler handler;
    handler.AddToInteractiveList(a);
    handler.AddToInteractiveList(b);
    handler.AddToFrontOfInteractiveList(c);
    // The handler's list runs C, A, B. A takes the down, so B is not asked. Nobody takes the move,
    // so it reaches all three and clears touchConsumed.
    a->takes = b->takes = "down";
    EXPECT_TRUE(handler.HandleTouchAtX(1, 2));
    EXPECT_TRUE(handler.touchConsumed);
    EXPECT_FALSE(handler.HandleTouchMoveAtX(1, 2));
    EXPECT_FALSE(handler.touchConsumed);
    EXPECT_EQ(journal.Take(), "C down, A down, C move, A move, B move");

    handler.RemoveInteractiveList(c);
    // C has left the handler's list, yet it is enabled because it is named as the exception.
    handler.DisableAllInteractionsExcept({c});
    EXPECT_EQ(journal.Take(), "A disable, B disable, C enable");
}

TEST_F(TouchList, ATouchableMayDestroyOthersAndTheHandlerItself) {
    auto handler = std::make_unique<VLSInteractionHandler>();
    for (Probe* probe : {a, b, c}) handler->AddToInteractiveList(probe);
    a->reactions["up"] = [this] { list->removeAndDestroyDisplayChild(b); };
    // The handler dies inside its own call, which must still return the result that C gives
    // afterwards. B, destroyed by A's reaction, gets no up.
    c->reactions["up"] = [&] { handler = nullptr; };
    c->takes = "up";
    EXPECT_TRUE(handler->HandleTouchEndAtX(0, 0));
    EXPECT_EQ(journal.Take(), "A up, B destroy, C up");
}

// Turning every touch off or on tells the touchables as they stood when it began, whatever a touchable does meanwhile.
TEST_F(TouchList, TurningEveryTouchWalksTheListAsItStood) {
    auto handler = std::make_unique<VLSInteractionHandler>();
    for (Probe* probe : {a, b, c}) handler->AddToInteractiveList(probe);
    bool turnedBack = false;
    a->reactions["disable"] = [&] {
        // Only the first disable turns back. Without this, the second DisableAllInteractions would
        // enable A and B again in the middle of its walk.
        if (std::exchange(turnedBack, true)) return;
        handler->RemoveInteractiveList(c);
        handler->EnableAllInteractions();
    };
    handler->DisableAllInteractions();
    // The inner call finds the list without C and enables A and B. The outer walk then goes on
    // with the list it began with and still disables C.
    EXPECT_EQ(journal.Take(), "A disable, A enable, B enable, B disable, C disable");
    handler->DisableAllInteractions();
    EXPECT_EQ(journal.Take(), "A disable, B disable");

    b->reactions["enable"] = [&] { handler = nullptr; };
    handler->AddToInteractiveList(c);
    handler->EnableAllInteractions();
    EXPECT_EQ(journal.Take(), "A enable, B enable, C enable");
}

} // namespace
