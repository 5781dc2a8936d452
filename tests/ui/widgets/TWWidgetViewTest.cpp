/*
 * Drives widget views, their controllers and some finished widgets through their public calls, and
 * compares the callbacks, geometry and touch results with fixed values. ProbeView writes each
 * callback as its id and an event into one list that the fixture owns, and ProbeController writes
 * its removal through its view into the same list, so the list shows the order of events across
 * objects. Where real touches or frames matter, the widget goes onto the shared stage, and TapAt
 * and Frames act on it from there.
 */
#include "display/tween/Tweener.h"
#include "tests/support/UiTest.h"
#include "ui/widgets/RateUsPromptview.h"
#include "ui/widgets/SpinLoaderWidgetView.h"
#include "ui/widgets/TWTabWidgetView.h"
#include "ui/widgets/TWWidgetPanel.h"
#include "ui/widgets/TWWidgetsManager.h"

namespace velisto {
namespace {

using testing::ElementsAre;

class ProbeView : public TWWidgetView {
public:
    ProbeView(std::string id, std::vector<std::string>& events) : TWWidgetView(std::move(id)), events(events) {}

    void OnInitcompleted() override { Record("init"); }
    void OnViewUnload() override { Record("unload"); }
    void TouchedOnInvalidTouchArea() override { Record("outside"); }
    void OnViewUpdate() override {
        Record("update");
        // Recording comes first because the callback may destroy this very view, as the controller
        // test does; nothing here may touch a member after the call.
        onUpdate();
    }
    void Record(const std::string& event) { events.push_back(GetWidgetId() + " " + event); }

    // Probes such as the root in the first test never set this, yet OnViewUpdate calls it without
    // a check, so an unset Callback has to be callable.
    Callback onUpdate;

private:
    // Borrowed from the fixture, so a probe must be gone before the list is.
    std::vector<std::string>& events;
};

class ProbeController : public TWWidgetController {
public:
    using TWWidgetController::TWWidgetController;

    // Writes "no model" if the model has gone before the callback, so an expected "removed" also
    // proves that the view and its model can still be reached at that point.
    void OnControllerRemoved() override { GetView<ProbeView>()->Record(GetModel() ? "removed" : "no model"); }
};

class WidgetTest : public test::UiTest {
protected:
    // This body runs before the members are destroyed, so views still on the stage unload while
    // the list they write to exists.
    ~WidgetTest() override { stage->removeAllDisplayChildren(); }

    Owned<ProbeView> Probe(std::string id) { return MakeOwned<ProbeView>(std::move(id), events); }

    std::vector<std::string> events;
};

TEST_F(WidgetTest, UpdatesChildrenFirstInIdOrderAndSkipsOneRemovedOnTheWay) {
    const auto root = Probe("root");
    ProbeView* last = root->AddWidget(Probe("c"));
    // The removal happens while root is walking its children, and "c" is still waiting for its
    // turn.
    root->AddWidget(Probe("a"))->onUpdate = ForTheTest([&] { root->RemoveWidget(last); });
    // Capitals sort before small letters, so "B" is updated before "a" although it was added last.
    root->AddWidget(Probe("B"));
    // The same widget is now both a child and a layout object; removing it as a child has to clear
    // both, hence the count of 0 below.
    root->AddLayoutObject(last);

    root->UpdateWidgets();
    EXPECT_THAT(events, ElementsAre("B update", "a update", "c unload", "root update"));
    EXPECT_EQ(root->GetLayoutObjectCount(), 0);
}

TEST_F(WidgetTest, LoadsTwoLazyChildrenPerCallOrOneWithoutAModel) {
    for (const auto& [hasModel, expected] :
         {std::pair{true, std::vector<std::size_t>{3, 5, 6}}, {false, {1, 2, 3, 4, 5, 5}}}) {
        const auto root = Probe("root");
        root->LazyInitWithModel(hasModel ? std::make_unique<TWWidgetModel>() : nullptr);
        for (const char* id : {"1", "2", "3", "4", "5"}) {
            root->AddWidget(Probe(id))->LazyInitWithModel(std::make_unique<TWWidgetModel>());
        }
        events.clear();
        // The five children must record nothing here, since they are not loaded yet: the first
        // total without a model is 1.
        root->UpdateWidgets();

        std::vector<std::size_t> loadedSoFar;
        // The total is stored in the loop's step, after the call, so the call that returns true is
        // counted too.
        for (bool done = false; !done; loadedSoFar.push_back(events.size())) done = root->LazyLoadInUpdate();
        EXPECT_EQ(loadedSoFar, expected);
    }
}

TEST_F(WidgetTest, WorldPositionsAndClipRectanglesFollowEveryAncestor) {
    const auto root = Probe("root");
    auto* panel = root->AddWidget(Probe("middle"))->AddWidget(MakeOwned<TWWidgetPanel>("panel"));
    panel->InitWithLayoutData({"Panel", "Box", 85, 70, 300, 200});
    root->SetOrigin(100, 0);
    // The 300 by 200 box halves to 150 by 100 around the centre 85, 70, which puts its corner at
    // 10, 20; the root's shift of 100 makes that 110, 20.
    EXPECT_EQ(panel->GetClipRectOnScreen(), (EngineRect{{110, 20}, {150, 100}}));

    panel->SetWorldOrigin(0, 0);
    EXPECT_EQ(panel->GetWorldCoordinateX(1), 11);
    panel->SetClipRect({{}, {50, 50}});
    root->SetOrigin(200, 0);
    // The root's move replaces the world origin set by hand: 1 + 10 + 200 is 211, where moving on
    // from 11 by the extra 100 would give 111.
    EXPECT_EQ(panel->GetWorldCoordinateX(1), 211);
    // A rectangle set by hand stays where it was put when an ancestor moves.
    EXPECT_EQ(panel->GetClipRectOnScreen(), (EngineRect{{}, {50, 50}}));
}

TEST_F(WidgetTest, OnlyABlockerSwallowsTouchesOutsideTheValidArea) {
    for (const bool blocker : {false, true}) {
        int taps = 0;
        int areaTaps = 0;
        auto model = std::make_unique<TWWidgetModel>();
        model->fullScreenBlocker = blocker;
        const auto view = Probe("view");
        view->SetOrigin(100, 50);
        view->initWithModel(std::move(model));
        view->AddTapArea({{}, {400, 400}}, Count(taps));
        view->SetValidTouchArea(0, 0, 10, 10, Count(areaTaps));
        // Replaces the small area but keeps its callback, which is why areaTaps still reaches 1
        // from a touch outside the first 10 by 10.
        view->SetValidTouchArea(0, 0, 100, 100);
        events.clear();

        // With the origin at 100, 50 this is the local point 100, 100, so the far edge still
        // belongs to the area; 201 is the first x beyond it. The tap area covers both points, so
        // it cannot be what refuses the second.
        EXPECT_TRUE(view->HandleTouchAtX(200, 150) && view->HandleTouchEndAtX(200, 150));
        EXPECT_EQ(view->HandleTouchAtX(201, 100), blocker);
        EXPECT_EQ(view->HandleTouchEndAtX(201, 100), blocker);
        EXPECT_EQ(taps, 1);
        EXPECT_EQ(areaTaps, 1);
        // A blocker records one event for the touch and its end together, not one for each.
        EXPECT_EQ(events.size(), blocker ? 1U : 0U);
    }
}

TEST_F(WidgetTest, TweensEndOnTheirTargetsAndAFadeToNothingHidesTheView) {
    int taps = 0;
    ProbeView* view = stage->AddTouchableWidget(Probe("view"));
    view->AddTapArea({{}, {50, 50}}, Count(taps));
    view->TweenWidgetViewTo(kTweenEaseNone, 4, {0, 0}, {40, 20});
    view->TweenYScaleTo(0, 0, kTweenEaseNone, 4, 1, 3);
    view->TweenRotateBy(0, 0, kTweenEaseNone, 4, 90);
    view->TweenAlphaTo(0, kTweenEaseInSine, 4);
    Frames(4);
    EXPECT_TRUE(view->getTweeningWidget());
    // This tap still counts, because the view takes touches while it fades; the same tap one frame
    // later finds it hidden.
    TapAt(60, 40);
    Frames(1);
    TapAt(60, 40);

    EXPECT_EQ(taps, 1);
    EXPECT_EQ(view->GetOrigin(), (EnginePoint{40, 20}));
    EXPECT_EQ((EnginePoint{view->GetXScale(), view->GetYScale()}), (EnginePoint{1, 3}));
    EXPECT_EQ(view->GetRotation(), 90);
    EXPECT_FALSE(view->getTweeningWidget() || view->getTweeningWidgetScale() || view->GetVisibility());
}

TEST_F(WidgetTest, AControllerRefreshesEverySixtiethUpdateAndGoesWithItsView) {
    auto view = MakeWidget<ProbeView>(std::make_unique<TWWidgetModel>(), "view", events);
    const Weak<ProbeController> controller = TWWidgetsManager::Register<ProbeController>(view.get(), "Probe", true);
    // Refreshes fall on the 60th and 120th calls, so these 119 give one update and the next call
    // gives the second.
    for (int update = 0; update < 119; ++update) controller->RefreshUIOnUpdate(0);
    // The name is taken, but by a controller of another type, and the lookup then gives null.
    EXPECT_EQ(TWWidgetsManager::GetController<TWGenericWidgetController>("Probe"), nullptr);

    // The view, and with it the controller, is destroyed in the middle of the controller's own
    // refresh.
    view->onUpdate = ForTheTest([&] { view.reset(); });
    controller->RefreshUIOnUpdate(0);
    EXPECT_THAT(events, ElementsAre("view init", "view update", "view update", "view unload", "view removed"));
    EXPECT_FALSE(controller);
    EXPECT_EQ(TWWidgetsManager::GetController("Probe"), nullptr);
}

TEST_F(WidgetTest, RemovingAControllerFreesItsNameWhoeverHoldsIt) {
    const auto view = Probe("view");
    const Weak<TWWidgetController> first = TWWidgetsManager::Register(view.get(), "Shared", false);
    // The second registration takes over the name, while the first controller lives on without it.
    const Weak<TWWidgetController> second = TWWidgetsManager::Register(view.get(), "Shared", false);
    EXPECT_EQ(TWWidgetsManager::GetController("Shared"), second.Get());

    TWWidgetsManager::GetInstance()->RemoveController(first);
    EXPECT_TRUE(!first && second);
    // The second controller is still alive but can no longer be found by name.
    EXPECT_EQ(TWWidgetsManager::GetController("Shared"), nullptr);
}

struct RatingListener : RateUsPromptViewDelegate {
    void NotifyRatingPrompt(bool rateNow) override { answers.push_back(rateNow); }
    std::vector<bool> answers;
};

TEST_F(WidgetTest, TheRatePromptReportsBothChoicesAlsoAfterAReload) {
    RatingListener listener;
    auto* prompt = stage->AddTouchableWidget(
        MakeWidget<RateUsPromptview>(MakeModel<RateUsPromptModel>("KitStage_layout_widget"), "Prompt", &listener));
    TapAt(300, 100);
    prompt->ReloadView();
    TapAt(400, 100);
    // One answer for each tap: the reload must neither lose the listener nor make it hear a tap
    // twice.
    EXPECT_THAT(listener.answers, ElementsAre(true, false));
    EXPECT_EQ(prompt->getNumberOfChildren(), 4);
}

TEST_F(WidgetTest, TabsReportTheirIndexAndMoveTheMarker) {
    std::string reported;
    auto* tabs = stage->AddTouchableWidget(MakeOwned<TWTabWidgetView>());
    for (const float x : {50.0f, 150.0f, 250.0f}) {
        auto tab = MakeOwned<tarnwick::TWButton>();
        tab->InitializeSimple(0, 0, 40, 40, nullptr);
        tab->SetCenter(x, 50);
        tabs->AddTabButton(std::move(tab));
    }
    auto marker = MakeOwned<VLSBasicObject>();
    // Ownership moves to the tabs in the next statement, so the pointer is taken first.
    const VLSBasicObject* shownMarker = marker.get();
    tabs->AddTabSelector(std::move(marker), ForTheTest([&](EngineString* index) { reported = index->GetText(); }));

    TapAt(250, 50);
    // Indexes count from 0 in the order of adding, so the third tab reports "2".
    EXPECT_EQ(reported, "2");
    EXPECT_EQ(shownMarker->GetCenterX(), 250);
}

TEST_F(WidgetTest, TheSpinnerTurns) {
    using namespace tarnwick;
    const auto* view = stage->addDisplayChild(
        MakeWidget<SpinLoaderWidgetView>(MakeModel<SpinLoaderWidgetModel>("LoadingSpinner_layout_widget"), "Spinner"));
    Frames(6);
    // Six frames on the stage bring the spinner to its frame 3.
    EXPECT_EQ(view->GetLayoutObjectByName("Spinner")->GetFrame(), 3);
    Shot("spinner");
}

} // namespace
} // namespace velisto
