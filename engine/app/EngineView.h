#pragma once

#include "engine/base/Geometry.h"

/// The drawing surface as the game sees it: its size in pixels and the on-screen keyboard.
class EngineView {
public:
    static EngineView& Shared();

    void SetFrameSize(float width, float height);
    EngineSize GetFrameSize() const { return frameSize; }

    /// Records the wish; the platform layer follows `IsKeyboardVisible`.
    void SetKeyboardVisible(bool visible) { keyboardVisible = visible; }
    bool IsKeyboardVisible() const { return keyboardVisible; }
    /// A phone's keyboard opens over the lower part of the frame; a desktop's keys are apart from it.
    void SetKeyboardOnScreen(bool onScreen) { keyboardOnScreen = onScreen; }
    bool IsKeyboardOnScreen() const { return keyboardOnScreen; }

private:
    EngineSize frameSize;
    bool keyboardVisible = false;
    bool keyboardOnScreen = true;
};
