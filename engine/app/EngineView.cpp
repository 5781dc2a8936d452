/*
 * Holds the one shared view, built on first use, and its frame size.
 */
#include "engine/app/EngineView.h"

EngineView& EngineView::Shared() {
    static EngineView view;
    return view;
}

void EngineView::SetFrameSize(float width, float height) { frameSize = {width, height}; }
