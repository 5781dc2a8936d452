/*
 * Checks what one rendered frame and the input calls pass on to a scene's layer. The layer notes
 * each call it receives by name and keeps the latest set of touches, so tests can compare the
 * sequence and the identity of fingers. Input tests first render a frame to bring the scene in,
 * then clear the notes and enable touches and keys. The director is shared, so a test that pauses
 * or stops it has to start it again.
 */
#include "engine/app/Renderer.h"

#include "engine/base/Weak.h"
#include "engine/scene/EngineScene.h"

#include <gmock/gmock.h>

namespace {

namespace renderer = engine::renderer;
using testing::ElementsAre;

struct RecordingLayer : EngineLayer {
    void OnEnter() override { events.emplace_back("enter"); }
    void update(float) override { events.emplace_back("update"); }
    void Draw() override { events.emplace_back("draw"); }
    void OnBackKey() override { events.emplace_back("back"); }
    void OnTouchesBegan(const EngineTouchSet& touches) override { Record("began", touches); }
    void OnTouchesMoved(const EngineTouchSet& touches) override { Record("moved", touches); }
    void OnTouchesEnded(const EngineTouchSet& touches) override { Record("ended", touches); }

    void Record(const char* event, const EngineTouchSet& touches) {
        events.emplace_back(event);
        latest = touches;
    }

    std::vector<std::string> events;
    EngineTouchSet latest;
};

class Renderer : public testing::Test {
protected:
    Renderer() {
        auto scene = MakeRef<EngineScene>();
        scene->SetChild(layer);
        director.RunWithScene(scene);
    }

    void StartWithInput() {
        renderer::RenderFrame();
        layer->events.clear();
        layer->SetTouchEnabled(true);
        layer->SetKeypadEnabled(true);
    }

    EngineDirector& director = EngineDirector::Shared();
    const Ref<RecordingLayer> layer = MakeRef<RecordingLayer>();
};

TEST_F(Renderer, APausedDirectorStillDrawsAndAStoppedOneDoesNot) {
    // Held only weakly, so it shows whether the frame lets go of autoreleased objects.
    const Weak<EngineObject> temporary = MakeAutoreleased<EngineObject>();
    renderer::RenderFrame();
    EXPECT_FALSE(temporary);

    director.Pause();
    renderer::RenderFrame();
    director.Resume();
    director.StopAnimation();
    EXPECT_FALSE(renderer::RenderFrame());
    director.StartAnimation();
    // The first frame enters, updates and draws; the paused one adds only a draw, and the stopped
    // one nothing.
    EXPECT_THAT(layer->events, ElementsAre("enter", "update", "draw", "draw"));
}

TEST_F(Renderer, AFingerIsOneObjectForItsWholeLife) {
    StartWithInput();
    renderer::TouchesBegan({{7, 1, 2}, {9, 3, 4}});
    // Keeps the touch itself, so the later checks can tell the same object from an equal one.
    const Ref<EngineTouch> second = layer->latest.at(1);
    // Finger 42 never began, so it is left out of the set the layer gets.
    renderer::TouchesMoved({{9, 5, 6}, {42, 0, 0}});
    EXPECT_THAT(layer->latest, ElementsAre(second));
    EXPECT_EQ(second->GetLocationInView(), (EnginePoint{5, 6}));
    renderer::TouchesEnded({{9, 5, 6}, {7, 1, 2}});
    // Finger 9 has been lifted, so this move reaches nobody and leaves no "moved" after "ended".
    renderer::TouchesMoved({{9, 5, 6}});
    renderer::BackKey();
    EXPECT_THAT(layer->events, ElementsAre("began", "moved", "ended", "back"));
}

TEST_F(Renderer, AFingerLiftedWhileDispatchIsOffCanTouchAgain) {
    StartWithInput();
    renderer::TouchesBegan({{0, 1, 1}});
    director.SetTouchDispatchEnabled(false);
    // The layer does not hear of this lift, but the finger must still be forgotten, or its next
    // touch could not count as a new one.
    renderer::TouchesEnded({{0, 1, 1}});
    director.SetTouchDispatchEnabled(true);
    renderer::TouchesBegan({{0, 1, 1}});
    EXPECT_THAT(layer->events, ElementsAre("began", "began"));
}

} // namespace
