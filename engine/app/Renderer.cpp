/*
 * Passes the platform's calls on to the engine's shared objects: touches and the back key go to
 * the running scene's layer, text and keyboard news to the input dispatcher, and background
 * changes to the current application. A touch event first matches finger ids to the touch objects
 * kept from press to lift, then hands the batch to the layer. That table is updated even when no
 * layer takes the touches, so it stays in step with the fingers. Nothing here locks, so the calls
 * belong on one thread.
 */
#include "engine/app/Renderer.h"

#include "engine/app/EngineApplication.h"
#include "engine/app/EngineView.h"
#include "engine/input/EngineInputDispatcher.h"
#include "engine/scene/EngineScene.h"

#include <map>

namespace engine::renderer {
namespace {

using TouchHandler = void (EngineLayer::*)(const EngineTouchSet&);

std::map<int, Ref<EngineTouch>>& FingersDown() {
    static std::map<int, Ref<EngineTouch>> touches;
    return touches;
}

// Looked up afresh for each event, so after a scene change the new layer can get the moves and the
// end of a finger that went down on the old one.
EngineLayer* RunningLayer() {
    const EngineScene* scene = EngineDirector::Shared().GetRunningScene();
    return scene ? scene->GetChild() : nullptr;
}

void Dispatch(TouchHandler handler, const EngineTouchSet& touches) {
    EngineLayer* layer = RunningLayer();
    // A batch can be empty, for example when a move names only fingers that are not in the table.
    if (touches.empty() || !layer || !layer->IsTouchEnabled()) return;
    if (EngineDirector::Shared().IsTouchDispatchEnabled()) (layer->*handler)(touches);
}

EngineTouchSet MoveKnownFingers(const std::vector<Finger>& fingers) {
    EngineTouchSet touches;
    for (const Finger& finger : fingers) {
        const auto found = FingersDown().find(finger.id);
        // An id with no recorded press is skipped, so a layer gets no move or end for a touch that
        // never began.
        if (found == FingersDown().end()) continue;
        found->second->SetLocationInView({finger.x, finger.y});
        touches.push_back(found->second);
    }
    return touches;
}

void Lift(TouchHandler handler, const std::vector<Finger>& fingers) {
    const EngineTouchSet touches = MoveKnownFingers(fingers);
    // Erased before the handler runs and whether or not a layer takes the touches; otherwise a
    // later press with the same id would be ignored. The references in the batch keep the touch
    // objects alive for the handler.
    for (const Finger& finger : fingers) FingersDown().erase(finger.id);
    Dispatch(handler, touches);
}

} // namespace

bool RenderFrame(EngineRasterisation rasterisation) { return EngineDirector::Shared().RunFrame(rasterisation); }

void TouchesBegan(const std::vector<Finger>& fingers) {
    EngineTouchSet touches;
    for (const Finger& finger : fingers) {
        // A second press of an id that is still down is ignored and the first touch object stays.
        if (FingersDown().contains(finger.id)) continue;
        touches.push_back(MakeRef<EngineTouch>(EnginePoint{finger.x, finger.y}));
        FingersDown()[finger.id] = touches.back();
    }
    Dispatch(&EngineLayer::OnTouchesBegan, touches);
}

void TouchesMoved(const std::vector<Finger>& fingers) {
    Dispatch(&EngineLayer::OnTouchesMoved, MoveKnownFingers(fingers));
}

void TouchesEnded(const std::vector<Finger>& fingers) { Lift(&EngineLayer::OnTouchesEnded, fingers); }

void TouchesCancelled(const std::vector<Finger>& fingers) { Lift(&EngineLayer::OnTouchesCancelled, fingers); }

void BackKey() {
    EngineLayer* layer = RunningLayer();
    // The director's touch dispatch switch has no say over the back key.
    if (layer && layer->IsKeypadEnabled()) layer->OnBackKey();
}

void InsertText(const std::string& text) { EngineInputDispatcher::Shared().InsertText(text); }

void DeleteBackward() { EngineInputDispatcher::Shared().DeleteBackward(); }

std::string GetContentText() { return EngineInputDispatcher::Shared().GetContentText(); }

bool IsKeyboardVisible() { return EngineView::Shared().IsKeyboardVisible(); }

void SetKeyboardOnScreen(bool onScreen) { EngineView::Shared().SetKeyboardOnScreen(onScreen); }

void KeyboardShown() {
    EngineInputDispatcher::Shared().Broadcast(&EngineInputDelegate::keyboardWillShow);
    EngineInputDispatcher::Shared().Broadcast(&EngineInputDelegate::keyboardDidShow);
}

void KeyboardHidden() {
    EngineInputDispatcher::Shared().Broadcast(&EngineInputDelegate::keyboardWillHide);
    // Cleared between the two broadcasts, so a wish for the keyboard made during keyboardWillHide
    // is overridden, while one made during keyboardDidHide stands.
    EngineView::Shared().SetKeyboardVisible(false);
    EngineInputDispatcher::Shared().Broadcast(&EngineInputDelegate::keyboardDidHide);
}

void EnterBackground() {
    if (EngineApplication* application = EngineApplication::Current()) application->DidEnterBackground();
}

void EnterForeground() {
    if (EngineApplication* application = EngineApplication::Current()) application->WillEnterForeground();
}

} // namespace engine::renderer
