#pragma once

#include "display/screens/VLSLayouter.h"
#include "engine/base/Ref.h"

#include <cstdint>

class EngineArray;

namespace velisto {

/// Base of everything on the screen stack. Make one with `MakeRef` and give it to the screen manager or the loading
/// screen, which retain it; it leaves through `ExitScreen`. Touches arrive in world points.
class VLSGameScreen : public EngineObject, public virtual VLSLayouter {
public:
    virtual void LoadContent();
    virtual void UnloadContent() {}
    /// The loading screen has finished fading this screen in.
    virtual void ScreenRevealed();
    /// Once a frame, with the time since the Unix epoch.
    virtual void Update(std::int64_t /*milliseconds*/) {}
    void Draw() override;
    /// Whether every frame of the screen hides the whole window, so that the screens below it are not drawn.
    virtual bool HidesScreensBelow() const { return false; }
    /// Called instead of `Draw` while a screen above hides this one: what must go on unseen (a countdown, a popup
    /// leaving once it has shrunk) goes on here. What `Draw` does only for the eye waits until it shows again.
    virtual void HiddenFrame() {}
    /// Covered by another screen, and uncovered again.
    virtual void Minimised() {}
    virtual void Maximised() {}
    /// Textures for the loading screen to load, one a frame, before this screen is shown. Null means none.
    virtual EngineArray* GetTextureNames() { return nullptr; }

    /// Each answers whether the screen took the event; it goes no further either way.
    virtual bool HandleTouchAtX(int /*x*/, int /*y*/) { return false; }
    virtual bool HandleTouchMoveAtX(int x, int y);
    virtual bool HandleTouchEndAtX(int x, int y);
    virtual void HandleObjectDrop(EngineObject* /*object*/, int /*x*/, int /*y*/) {}
    virtual void HandlePinchZoom(float zoom, EnginePoint centre, int flag);
    virtual void HandleScreenScrolling(float x, float y);
    virtual void HandleBackButton() {}
    virtual void HandleHomeButton() {}

    /// Passes the entry on to the rectangle form.
    VLSDrawable* CreateCustomObject(const std::string& frameName, const layoutData& entry, bool isAnimation) override;
    virtual VLSBasicObject* CreateCustomObject(const std::string& frameName, const std::string& type, int x, int y,
                                               int w, int h);

    /// The screen manager removes the screen at its next update.
    void ExitScreen() { exitRequested = true; }
    /// Tells the loading screen that the content is ready to be faded in.
    void RevealScreen();
    void LayoutScreen(const std::string& name, int sheetCount) { LoadLayout(name, sheetCount); }
    /// Adds a frame, or a looping animation, centred on the point.
    VLSBasicObject* CreateBasicObject(const std::string& frameName, int x, int y, bool animated);
    static void TranslateObjectForiPad(VLSBasicObject* object);
    static void ApplyObjectScaleFromCenter(VLSBasicObject* object, float scale);

    void EnableZoom() { zoomEnabled = scrollEnabled = true; }
    void DisableZoom() { zoomEnabled = false; }
    void EnableScreenScroll() { scrollEnabled = true; }
    void DisableScreenScroll() { scrollEnabled = false; }
    static void ClampCamera();
    static float Clamp(float value, float low, float high);
    static float ScreenToWorldX(float x);
    static float ScreenToWorldY(float y);
    static float WorldToScreenX(float x);
    static float WorldToScreenY(float y);

    static void PlayBackgroundMusic(const std::string& file, bool loop);
    static void StopBackgroundMusic();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static bool IsBackgroundMusicPlaying();
    static unsigned PlaySoundEffectSimple(const std::string& file, bool loop);
    static void StopSoundEffectWithID(unsigned effectId);
    static void StopAllSoundEffects();
    static void PauseAllSoundEffects();
    static void ResumeAllSoundEffects();

    void HandleAcceleroMeter(float /*x*/, float /*y*/, float /*z*/) {}
    void DragOver(EngineObject* /*object*/, int /*x*/, int /*y*/) {}
    void CallBack(int /*x*/, int /*y*/) {}

    /// A second way in for touches given in view coordinates; the root layer converts its own.
    void TouchBegan(EnginePoint viewPoint);
    void TouchMoved(EnginePoint viewPoint);
    void TouchEnded(EnginePoint viewPoint);
    static EnginePoint convertViewPointToOpenGL(EnginePoint viewPoint);

    /// Survives `RemoveAllScreens(false)`, and so a faded screen change.
    bool keepOnStack = false;
    bool exitRequested = false;
    bool isActive = false;
    /// Set by an owner that has already called `UnloadContent`, so that leaving the stack does not call it again.
    bool contentUnloaded = false;

private:
    bool zoomEnabled = false;
    bool scrollEnabled = false;
    float lastTouchX = 0;
    float lastTouchY = 0;
    int scrollMoveCount = 0;
};

} // namespace velisto
