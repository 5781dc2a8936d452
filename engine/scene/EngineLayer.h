#pragma once

#include "engine/input/EngineTouch.h"
#include "engine/scene/EngineNode.h"

/// The node that fills the window and receives input. Its `Draw` is called once a frame.
class EngineLayer : public EngineNode {
public:
    virtual bool Init();
    /// The scene that holds the layer has started to run.
    virtual void OnEnter() {}

    /// Switches on the four multi-touch callbacks.
    void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }
    bool IsTouchEnabled() const { return touchEnabled; }
    /// Switches on `OnBackKey`.
    void SetKeypadEnabled(bool enabled) { keypadEnabled = enabled; }
    bool IsKeypadEnabled() const { return keypadEnabled; }

    virtual void OnTouchesBegan(const EngineTouchSet& /*touches*/) {}
    virtual void OnTouchesMoved(const EngineTouchSet& /*touches*/) {}
    virtual void OnTouchesEnded(const EngineTouchSet& /*touches*/) {}
    virtual void OnTouchesCancelled(const EngineTouchSet& /*touches*/) {}
    virtual void OnBackKey() {}

private:
    bool touchEnabled = false;
    bool keypadEnabled = false;
};
