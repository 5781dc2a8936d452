/*
 * Passes entry, time and drawing on to the scene's one layer, and does nothing without it.
 */
#include "engine/scene/EngineScene.h"

void EngineScene::OnEnter() {
    if (child) child->OnEnter();
}

void EngineScene::update(float seconds) {
    if (child) child->update(seconds);
}

void EngineScene::Draw() {
    if (child) child->Visit();
}
