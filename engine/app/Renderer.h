#pragma once

#include "engine/app/EngineDirector.h"

#include <string>
#include <vector>

/// What the platform layer calls on the GL thread to drive the engine. The start call, which makes the
/// application object, belongs to the game.
namespace engine::renderer {

/// One finger, in pixels from the top left of the view. The id stays the same while the finger is down.
struct Finger {
    int id = 0;
    float x = 0;
    float y = 0;
};

/// False when the director is stopped and nothing ran.
bool RenderFrame(EngineRasterisation rasterisation = EngineRasterisation::kDraw);

void TouchesBegan(const std::vector<Finger>& fingers);
void TouchesMoved(const std::vector<Finger>& fingers);
void TouchesEnded(const std::vector<Finger>& fingers);
void TouchesCancelled(const std::vector<Finger>& fingers);
void BackKey();

/// UTF-8; the return key is "\n".
void InsertText(const std::string& text);
void DeleteBackward();
/// The text of the field that holds the keyboard.
std::string GetContentText();
/// Whether the game wants the keyboard on screen.
bool IsKeyboardVisible();
/// Whether the platform's keyboard, once shown, covers part of the frame; it does unless told otherwise.
void SetKeyboardOnScreen(bool onScreen);
/// The platform has shown the keyboard.
void KeyboardShown();
/// The user has put the keyboard away.
void KeyboardHidden();

void EnterBackground();
void EnterForeground();

} // namespace engine::renderer
